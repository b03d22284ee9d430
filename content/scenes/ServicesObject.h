// The services package's persistent object, built in the start-up scene so that the facade
// CustomAdsScript::Instance() exists from the first frame: SDKManager, RemoteValuesScript and the
// ads side with the facade. The world must already hold the package's context and service kits.
#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace content {

platform::GameObject& BuildServicesObject(platform::World& world);

}  // namespace content
