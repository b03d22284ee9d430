// Component look-ups answer from the per-world kind table what dynamic_cast answers: a class finds
// itself, its bases and the interfaces it implements (at the right address), and nothing else,
// on the first ask and on every later one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/object/Component.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/World.h"

using namespace platform;

namespace {

struct Scorer {  // an interface that is no component, placed after the Component base
  virtual ~Scorer() = default;
  virtual int Score() const = 0;
};
struct Animal : Component {};
struct Bird : Animal {};
struct Parrot final : Bird, Scorer {
  int Score() const override { return 7; }
};
struct Stone : Component, Scorer {
  int Score() const override { return 1; }
};

struct Case {
  std::string asked;
  std::function<bool(Component&)> found;  // what GetComponent finds is this very component
  std::vector<std::string> kindsThatAre;
};

template <typename T>
Case Asking(std::string asked, std::vector<std::string> kindsThatAre) {
  return {std::move(asked),
          [](Component& c) {
            T* found = c.gameObject().GetComponent<T>();
            EXPECT_EQ(found, dynamic_cast<T*>(&c));
            return found != nullptr;
          },
          std::move(kindsThatAre)};
}

TEST(ComponentKindTest, LookUpsAgreeWithDynamicCastForClassesBasesAndInterfaces) {
  World world;
  std::vector<std::pair<std::string, Component*>> components;
  auto add = [&](const std::string& kind, auto tag) {
    using T = typename decltype(tag)::type;
    components.emplace_back(kind, &world.CreateGameObject(kind).AddComponent<T>());
  };
  add("Animal", std::type_identity<Animal>{});
  add("Bird", std::type_identity<Bird>{});
  add("Parrot", std::type_identity<Parrot>{});
  add("Stone", std::type_identity<Stone>{});
  add("BoxCollider", std::type_identity<BoxCollider>{});
  add("SphereCollider", std::type_identity<SphereCollider>{});
  const std::vector<Case> cases = {
      Asking<Component>("Component", {"Animal", "Bird", "Parrot", "Stone", "BoxCollider", "SphereCollider"}),
      Asking<Animal>("Animal", {"Animal", "Bird", "Parrot"}),
      Asking<const Bird>("const Bird", {"Bird", "Parrot"}),
      Asking<Parrot>("Parrot", {"Parrot"}),
      Asking<Scorer>("Scorer", {"Parrot", "Stone"}),
      Asking<Collider>("Collider", {"BoxCollider", "SphereCollider"}),
      Asking<BoxCollider>("BoxCollider", {"BoxCollider"}),
  };
  for (int round = 0; round < 2; ++round) {  // the first ask fills the table, the second reads it
    for (const Case& c : cases) {
      for (const auto& [kind, component] : components) {
        const bool expected = std::find(c.kindsThatAre.begin(), c.kindsThatAre.end(), kind) != c.kindsThatAre.end();
        EXPECT_EQ(c.found(*component), expected) << kind << " as " << c.asked << ", round " << round;
      }
    }
  }
}

TEST(ComponentKindTest, InterfaceFoundAtItsOwnAddressAndSkippedOnceDestroyed) {
  World world;
  GameObject& object = world.CreateGameObject("perch");
  object.AddComponent<Stone>();
  Parrot& parrot = object.AddComponent<Parrot>();
  std::vector<Scorer*> scorers;
  object.GetComponents(scorers);
  ASSERT_EQ(scorers.size(), 2u);
  EXPECT_EQ(scorers[0]->Score(), 1);
  EXPECT_EQ(scorers[1], static_cast<Scorer*>(&parrot));
  EXPECT_EQ(scorers[1]->Score(), 7);
  world.Destroy(parrot);
  EXPECT_EQ(object.GetComponent<Bird>(), nullptr);
  EXPECT_EQ(parrot.As<Scorer>(), nullptr);
}

}  // namespace
