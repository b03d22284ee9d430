// Finding objects and components: on an object, below it, above it, and across the world.
#include <gtest/gtest.h>

#include "platform/object/Component.h"
#include "platform/runtime/World.h"

using namespace platform;

namespace {

// Builds one small tree of objects whose markers carry distinct ids, then checks which ids each
// lookup returns and in what order. The fixture sets the tree up anew for each test, so a test may
// destroy parts of it. Because the ids rise in depth-first order, an expected list such as 1, 4,
// 5, 6 shows both which branch was skipped and that parents come before their children.
struct Marker : Component {
  explicit Marker(int markerId = 0) : id(markerId) {}
  int id;
};
struct Special : Marker {
  using Marker::Marker;
};
// No fixture object carries one, so a lookup for it must give null until a test attaches one
// itself.
struct Unused : Component {};

// root [Marker 1]
//   hidden (inactive) [Special 2]
//     deep [Marker 3]
//   shown [Special 4, Marker 5]
//     leaf [Marker 6]
struct QueryTest : ::testing::Test {
  // The world comes first and each parent before its child, because members are initialized in
  // declaration order and every line below uses an earlier one.
  World world;
  GameObject& root = world.CreateGameObject("root");
  GameObject& hidden = world.CreateGameObject("hidden", &root.transform());
  GameObject& deep = world.CreateGameObject("deep", &hidden.transform());
  GameObject& shown = world.CreateGameObject("shown", &root.transform());
  GameObject& leaf = world.CreateGameObject("leaf", &shown.transform());
  QueryTest() {
    root.AddComponent<Marker>(1);
    hidden.AddComponent<Special>(2);
    deep.AddComponent<Marker>(3);
    shown.AddComponent<Special>(4);
    shown.AddComponent<Marker>(5);
    leaf.AddComponent<Marker>(6);
    hidden.SetActive(false);
  }
  template <typename T>
  static std::vector<int> Ids(const std::vector<T*>& found) {
    std::vector<int> ids;
    for (const T* c : found) ids.push_back(c->id);
    return ids;
  }
};

TEST_F(QueryTest, OnTheObjectItself) {
  EXPECT_EQ(shown.GetComponent<Marker>()->id, 4);  // a derived type counts as its base
  EXPECT_EQ(shown.GetComponent<Special>()->id, 4);
  EXPECT_EQ(shown.GetComponent<Unused>(), nullptr);
  std::vector<Marker*> all;
  shown.GetComponents(all);
  EXPECT_EQ(Ids(all), (std::vector<int>{4, 5}));
}

TEST_F(QueryTest, InChildrenDepthFirstSkippingInactiveUnlessAsked) {
  EXPECT_EQ(root.GetComponentInChildren<Special>()->id, 4);
  EXPECT_EQ(root.GetComponentInChildren<Special>(true)->id, 2);
  // The starting object gets no exception: hidden is itself inactive, so neither its own marker 2
  // nor marker 3 below it counts.
  EXPECT_EQ(hidden.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(Ids(root.GetComponentsInChildren<Marker>()), (std::vector<int>{1, 4, 5, 6}));
  EXPECT_EQ(Ids(root.GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(QueryTest, InParentFromTheObjectUpwards) {
  EXPECT_EQ(leaf.GetComponentInParent<Marker>()->id, 6);
  EXPECT_EQ(leaf.GetComponentInParent<Special>()->id, 4);
  EXPECT_EQ(leaf.GetComponentInParent<Unused>(), nullptr);
}

TEST_F(QueryTest, AcrossTheWorld) {
  EXPECT_EQ(world.FindObjectOfType<Special>()->id, 4);
  EXPECT_EQ(world.FindObjectOfType<Special>(true)->id, 2);
  EXPECT_EQ(world.FindObjectOfType<Unused>(), nullptr);
  EXPECT_EQ(Ids(world.FindObjectsOfType<Special>()), (std::vector<int>{4}));
  EXPECT_EQ(Ids(world.FindObjectsOfType<Special>(true)), (std::vector<int>{2, 4}));
  EXPECT_EQ(world.Find("leaf"), &leaf);
  EXPECT_EQ(world.Find("deep"), nullptr);  // inactive
  EXPECT_EQ(world.Find("nobody"), nullptr);
}

TEST_F(QueryTest, DestroyedThingsAreNotFound) {
  world.Destroy(*shown.GetComponent<Special>());
  world.Destroy(leaf);
  EXPECT_EQ(shown.GetComponent<Marker>()->id, 5);
  // Special 2 still exists on hidden, but a search that skips inactive objects passes it by.
  EXPECT_EQ(world.FindObjectOfType<Special>(), nullptr);
  EXPECT_EQ(world.Find("leaf"), nullptr);
  // The lookups above already ignore what was destroyed before any frame has run; this frame shows
  // that the answer stays the same afterwards.
  world.RunFrame(1.0f / 60);
  EXPECT_EQ(Ids(world.FindObjectsOfType<Marker>()), (std::vector<int>{1, 5}));
}

TEST_F(QueryTest, KeptObjectsAreFoundToo) {
  GameObject& kept = world.CreateGameObject("kept");
  kept.AddComponent<Unused>();
  world.DontDestroyOnLoad(kept);
  EXPECT_EQ(world.Find("kept"), &kept);
  EXPECT_NE(world.FindObjectOfType<Unused>(), nullptr);
}

}  // namespace
