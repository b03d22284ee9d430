// The desktop stand-ins that app::InstallServices puts into a world, looked up once, for a host
// that waits on their answers. They answer on threads of their own and a frame drains whatever
// has arrived: a headless run waits before each frame for the answers due so far, so that it
// depends on its seed and not on how fast the machine ran those threads.
#pragma once

namespace engine {
class AdMobStandIn;
class ConsentStandIn;
class MaxStandIn;
class RemoteConfigStandIn;
class TcpPingKit;
}  // namespace engine
namespace platform {
class World;
}

namespace app {

class ServiceAnswers {
 public:
  explicit ServiceAnswers(platform::World& world);  // after InstallServices

  // Blocks until remote configuration, both ad networks, the consent platform and the ping probe
  // have raised every answer due so far.
  void AwaitDue() const;

 private:
  engine::RemoteConfigStandIn& remoteConfig_;
  engine::AdMobStandIn& admob_;
  engine::MaxStandIn& max_;
  engine::ConsentStandIn& consent_;
  engine::TcpPingKit& ping_;
};

}  // namespace app
