// A headless world for classic level pieces: every engine system (real Bullet, real SQLite in a
// temporary save folder), the log kept line by line, and helpers to run frames and to fire a
// real arrow from the shooting position.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "classic/Arrow.h"
#include "classic/ComponentInterface.h"
#include "classic/IBreakable.h"
#include "classic/IHittable.h"
#include "classic/Target.h"
#include "content/GameData.h"
#include "content/classic/Levels.h"
#include "engine/host/EngineSetup.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/World.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace classiclevels {

using TempFolder = testsupport::TempFolder;

class LevelWorld {
 public:
  static constexpr float kFrame = 0.02f;

  LevelWorld() : engine(engine::InstallHeadlessEngine(world, {.saveDir = folder.path()})) {}

  void Frame() { world.RunFrame(kFrame); }
  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Frame();
  }
  platform::Physics& physics() { return world.Get<platform::Physics>(); }

  // An arrow at the shooting position with a visual child and a camera object.
  VadazizEvuvod::Arrow& MakeArrow() {
    platform::GameObject& object = world.CreateGameObject("Arrow");
    object.transform().SetPosition(content::kShootingPosition);
    auto& arrow = object.AddComponent<VadazizEvuvod::Arrow>();
    arrow.minSpeed = 10;
    arrow.maxSpeed = 40;
    arrow.cameraHold = content::LoadClassicTuning(content::DataFolder() / "classic.json").cameraHold;
    arrow.arrow = world.CreateGameObject("Visual", &object.transform());
    arrow.cameraHolder = world.CreateGameObject("ArrowCamera");
    return arrow;
  }

  // Fires towards `point` as the release does: the breakables the ray meets are passed through
  // on the way to the first other collider, which the arrow ends on (a hittable is appended).
  void Fire(VadazizEvuvod::Arrow& arrow, const platform::Vec3& point) {
    const platform::Vec3 from = arrow.transform().position();
    std::vector<TargetObject> passed;
    std::vector<platform::Collider*> disabled;
    platform::RaycastHit hit;
    platform::Vec3 end = point;
    while (physics().Raycast(from, point - from, hit, 50)) {
      end = hit.point;
      platform::GameObject& object = hit.collider->gameObject();
      if (!GetComponentInterface<IBreakable>(object)) {
        if (GetComponentInterface<IHittable>(object)) passed.push_back({hit.point, hit.collider});
        break;
      }
      passed.push_back({hit.point, hit.collider});
      hit.collider->SetEnabled(false);
      disabled.push_back(hit.collider.get());
    }
    for (platform::Collider* collider : disabled) collider->SetEnabled(true);
    arrow.Shoot(end, passed, hit.collider, false);
  }

  TempFolder folder;
  platform::World world;
  engine::HeadlessEngine engine;
  testsupport::LogCapture log{world};
};

}  // namespace classiclevels
