// Both animation components keep their clips' paths resolved while the hierarchy stays as it was;
// switched off and on again after objects below were made, renamed, moved or destroyed, they
// find the paths again and drive the objects now at them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/InstallAnimation.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/object/Component.h"
#include "platform/runtime/World.h"

namespace platform {
namespace {

constexpr float kFrame = 0.1f;
constexpr float kPosedX = 3;

// A rig whose clip holds "Spine/Hand" at x = kPosedX; the spine starts with no hand.
struct Rig {
  Rig() : root(world.CreateGameObject("Rig")), spine(world.CreateGameObject("Spine", &root.transform())) {
    engine::InstallAnimation(world);
    clip->Position("Spine/Hand", 0, Vec3(kPosedX, 0, 0)).Position("Spine/Hand", 1, Vec3(kPosedX, 0, 0));
  }
  GameObject& Child(const char* name, GameObject& parent) { return world.CreateGameObject(name, &parent.transform()); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kFrame);
  }

  World world;
  GameObject& root;
  GameObject& spine;
  std::shared_ptr<AnimationClip> clip = std::make_shared<AnimationClip>("Hold", WrapMode::Loop);
};

using Player = std::function<Component&(Rig&)>;

Component& AnimationPlayer(Rig& rig) {
  Animation& player = rig.root.AddComponent<Animation>();
  player.AddClip(rig.clip);
  return player;
}

Component& AnimatorPlayer(Rig& rig) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState(controller->AddLayer("Base"), "Hold", rig.clip);
  Animator& animator = rig.root.AddComponent<Animator>();
  animator.SetController(controller);
  return animator;
}

struct HierarchyChange {
  const char* name;
  // Makes what the first bind sees; returns the object the clip drives then (or none).
  std::function<GameObject*(Rig&)> before;
  // Changes the hierarchy while the player is off; returns the object at the path afterwards.
  std::function<GameObject*(Rig&, GameObject* first)> whileOff;
};

// Two children of the spine named "Hand": the path finds the first.
GameObject* TwoHands(Rig& r) {
  GameObject& first = r.Child("Hand", r.spine);
  r.Child("Hand", r.spine);
  return &first;
}

const std::vector<HierarchyChange>& Changes() {
  static const std::vector<HierarchyChange> changes = {
      {"none", [](Rig& r) { return &r.Child("Hand", r.spine); }, [](Rig&, GameObject* first) { return first; }},
      {"made", [](Rig&) -> GameObject* { return nullptr; },
       [](Rig& r, GameObject*) { return &r.Child("Hand", r.spine); }},
      {"renamed",
       [](Rig& r) -> GameObject* {
         r.Child("Palm", r.spine);
         return nullptr;
       },
       [](Rig& r, GameObject*) {
         GameObject& palm = *r.spine.children().front();
         palm.SetName("Hand");
         return &palm;
       }},
      {"moved under",
       [](Rig& r) -> GameObject* {
         r.world.CreateGameObject("Hand");
         return nullptr;
       },
       [](Rig& r, GameObject*) {
         GameObject& hand = *r.world.Find("Hand");
         hand.transform().SetParent(&r.spine.transform());
         return &hand;
       }},
      {"moved before its namesake", TwoHands,
       [](Rig& r, GameObject*) {
         GameObject& second = *r.spine.children().back();
         second.transform().SetSiblingIndex(0);
         return &second;
       }},
      {"destroyed before its namesake", TwoHands,
       [](Rig& r, GameObject* first) {
         r.world.Destroy(*first);
         return r.spine.children().back().get();
       }},
  };
  return changes;
}

TEST(Rebind, PathsAreFoundAgainAfterTheHierarchyChangedWhileOff) {
  const std::pair<const char*, Player> players[] = {{"Animation", AnimationPlayer}, {"Animator", AnimatorPlayer}};
  for (const auto& [playerName, makePlayer] : players) {
    for (const HierarchyChange& change : Changes()) {
      SCOPED_TRACE(std::string(playerName) + ", " + change.name);
      Rig rig;
      GameObject* first = change.before(rig);
      Component& player = makePlayer(rig);
      rig.Frames(2);
      if (first) {
        ASSERT_EQ(first->transform().localPosition().x, kPosedX);
      }

      player.SetEnabled(false);
      GameObject* now = change.whileOff(rig, first);
      ASSERT_NE(now, nullptr);
      for (const auto& child : rig.spine.children()) child->transform().SetLocalPosition(Vec3(0));
      GameObject* left = first && first != now && !first->IsDestroyed() ? first : nullptr;
      player.SetEnabled(true);
      rig.Frames(2);

      EXPECT_EQ(now->transform().localPosition().x, kPosedX);
      if (left) {
        EXPECT_EQ(left->transform().localPosition().x, 0);  // no longer at the path
      }
    }
  }
}

}  // namespace
}  // namespace platform
