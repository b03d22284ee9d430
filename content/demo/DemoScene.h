// The engine demo scene (`archery --demo`): every primitive on a lit stage, a ragdoll that falls
// and can be dropped again or blown about with a tap, line, trail and particle effects, and a
// canvas with every UI element, so the engine's front-end can be looked at on its own.
#pragma once

#include <string_view>

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace content {

// Object names the demo's controls carry (the buttons are named by their labels).
namespace demo_names {
inline constexpr std::string_view kDropAgain = "Drop again";
inline constexpr std::string_view kSwitchCamera = "Switch camera";
inline constexpr std::string_view kDisabled = "Disabled";
inline constexpr std::string_view kNameField = "NameField";
inline constexpr std::string_view kStageView = "StageView";
inline constexpr std::string_view kCloseUpView = "CloseUpView";
}  // namespace demo_names

// Builds the demo into `scene`. Needs the whole engine installed (engine/host/EngineSetup.h).
void BuildDemoScene(platform::World& world, platform::Scene& scene);

}  // namespace content
