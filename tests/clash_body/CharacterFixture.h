// A character model standing on a ground box in the whole headless engine (real Bullet, real
// animation, null renderer), run at the physics step so every frame advances physics once.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "clash/character/CharacterInGameData.h"
#include "clash/ragdoll/RagdollBehavior.h"
#include "content/clash/characters/CharacterModels.h"
#include "content/clash/characters/HumanoidRig.h"
#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/World.h"
#include "support/HeadlessLaunch.h"

namespace clash_body_test {

using namespace platform;
using State = RagdollBehavior::RagdollState;

inline constexpr float kFrame = 0.02f;

class CharacterTest : public ::testing::Test {
 protected:
  explicit CharacterTest(CharacterType type = CharacterType::Defalut) {
    GameObject& ground = world.CreateGameObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({40, 1, 40});
    character = &content::clash::BuildCharacterModel(world, type, nullptr);
    ragdoll = character->ragdollBehavior.get();
    Frames(5);
  }

  void Frames(int count) { host.RunFrames(count); }
  // Runs frames until `done` holds or `seconds` of frames have passed; the frames it took.
  int RunUntil(const std::function<bool()>& done, double seconds = 10) {
    const int limit = static_cast<int>(seconds / kFrame);
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(1);
      if (done()) return frame;
    }
    ADD_FAILURE() << "not reached in " << seconds << " s of frames";
    return limit;
  }

  Rigidbody& Body(std::string_view bone) const {
    for (Rigidbody* body : ragdoll->ragdollRigidbodies()) {
      if (body->name() == bone) return *body;
    }
    throw std::runtime_error("no body " + std::string(bone));
  }
  Animator& animator() const { return *character->animator.get(); }
  int BaseStateHash() const { return animator().GetCurrentAnimatorStateInfo(0).shortNameHash; }

  testsupport::HeadlessLaunch launch{{.frameTime = kFrame}};
  engine::HeadlessHost& host = launch.host();
  World& world = launch.world();
  CharacterInGameData* character = nullptr;
  RagdollBehavior* ragdoll = nullptr;
};

}  // namespace clash_body_test
