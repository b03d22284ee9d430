/*
 * Checks how rendering components enter and leave the registry's lists, what the headless renderer
 * counts from them, and how lines and trails keep their points. Each test sets up its own world,
 * changes components through their public calls and reads the result back. Enabling and activation
 * show in the lists at once, whereas destruction, render statistics and trail points are read
 * after a frame has run. The trail tests therefore use the number of frames as their clock.
 */
#include <gtest/gtest.h>

#include "RenderWorld.h"
#include "engine/render/MeshLibrary.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace {

using namespace platform;
using render_test::RenderWorld;

// Compares addresses, so it looks for this very component and not for an equal one.
template <typename T>
bool Listed(const std::vector<T*>& list, const T& member) {
  return std::find(list.begin(), list.end(), &member) != list.end();
}

TEST(RenderRegistry, ComponentsAreListedExactlyWhileEnabledAndActive) {
  RenderWorld scene;
  GameObject& parent = scene.world.CreateGameObject("parent");
  GameObject& object = scene.world.CreateGameObject("box", &parent.transform());
  MeshRenderer& mesh = object.AddComponent<MeshRenderer>();
  Camera& camera = object.AddComponent<Camera>();
  Light& light = object.AddComponent<Light>();
  LineRenderer& line = object.AddComponent<LineRenderer>();
  // Held by reference, so the later checks see the lists as they change.
  const auto& meshes = scene.registry.meshes.members();
  const auto& cameras = scene.registry.cameras.members();
  EXPECT_TRUE(Listed(meshes, mesh));
  EXPECT_TRUE(Listed(cameras, camera));
  EXPECT_TRUE(Listed(scene.registry.lights.members(), light));
  EXPECT_TRUE(Listed(scene.registry.lines.members(), line));

  mesh.SetEnabled(false);
  EXPECT_FALSE(Listed(meshes, mesh));
  EXPECT_TRUE(Listed(cameras, camera));
  mesh.SetEnabled(true);
  EXPECT_TRUE(Listed(meshes, mesh));

  parent.SetActive(false);  // deactivating an ancestor counts
  EXPECT_FALSE(Listed(meshes, mesh));
  EXPECT_FALSE(Listed(cameras, camera));
  // Switched off while its parent is inactive: being listed needs both the component's own flag
  // and an active chain of ancestors, so reactivating the parent must not bring it back.
  mesh.SetEnabled(false);
  parent.SetActive(true);
  EXPECT_FALSE(Listed(meshes, mesh)) << "a disabled component stays out on reactivation";
  EXPECT_TRUE(Listed(cameras, camera));
  mesh.SetEnabled(true);

  scene.world.Destroy(camera);
  // The checks after Destroy wait for a frame, so the test doesn't rely on removal at the call
  // itself.
  scene.Frames(1);
  EXPECT_FALSE(Listed(cameras, camera));
  EXPECT_TRUE(Listed(meshes, mesh));
  // Destroying the parent takes the child and its remaining components along, which empties the
  // lists.
  scene.world.Destroy(parent);
  scene.Frames(1);
  EXPECT_TRUE(meshes.empty());
  EXPECT_TRUE(scene.registry.lights.members().empty());
  EXPECT_TRUE(scene.registry.lines.members().empty());
}

TEST(RenderRegistry, ComponentsInAnInactiveObjectJoinWhenItActivates) {
  RenderWorld scene;
  GameObject& object = scene.world.CreateGameObject("late");
  object.SetActive(false);
  // Added while the object is inactive, the component must wait for activation before it is
  // listed.
  MeshRenderer& mesh = object.AddComponent<MeshRenderer>();
  EXPECT_FALSE(Listed(scene.registry.meshes.members(), mesh));
  object.SetActive(true);
  EXPECT_TRUE(Listed(scene.registry.meshes.members(), mesh));
}

TEST(RenderRegistry, TheNullRendererCountsWhatEachCameraWouldDraw) {
  RenderWorld scene;
  Camera& main = scene.AddCamera("main");
  // The two masks are complements: this camera leaves out layer 8 and the other sees nothing else,
  // so no mesh is counted twice.
  main.cullingMask = ~(1 << 8);
  Camera& ui = scene.AddCamera("ui");
  ui.cullingMask = 1 << 8;
  ui.depth = 1;

  auto solid = std::make_shared<Material>("Solid");
  for (int i = 0; i < 3; ++i) {
    MeshRenderer& box = scene.world.CreateGameObject("box").AddComponent<MeshRenderer>();
    box.SetPrimitive(PrimitiveType::Box);
    box.SetSharedMaterial(solid);
  }
  MeshRenderer& twoSlots = scene.world.CreateGameObject("two").AddComponent<MeshRenderer>();
  twoSlots.SetPrimitive(PrimitiveType::Quad);
  // Each material slot counts as a draw of the whole quad, so this object adds 2 meshes and 2 * 2
  // triangles.
  twoSlots.SetSharedMaterials({solid, solid});
  twoSlots.gameObject().SetLayer(8);
  // A renderer without a mesh must add nothing to the counts.
  scene.world.CreateGameObject("no mesh").AddComponent<MeshRenderer>();

  LineRenderer& line = scene.world.CreateGameObject("line").AddComponent<LineRenderer>();
  line.SetPositionCount(1);
  scene.world.CreateGameObject("sun").AddComponent<Light>();

  scene.Frames(1);
  engine::RenderStats stats = scene.renderer.lastFrame();
  EXPECT_EQ(stats.cameras, 2);
  EXPECT_EQ(stats.meshes, 3 + 2);
  // Three boxes of 12 triangles and the quad's two draws of 2 make 40.
  EXPECT_EQ(stats.triangles, 3 * 12 + 2 * 2);
  EXPECT_EQ(stats.lines, 0) << "one point draws nothing";
  EXPECT_EQ(stats.lights, 1);

  line.SetPositionCount(5);
  scene.Frames(1);
  EXPECT_EQ(scene.renderer.lastFrame().lines, 1);
  EXPECT_EQ(scene.renderer.framesRendered(), 2);
}

TEST(RenderRegistry, PrimitivesAreSharedThroughTheMeshLibrary) {
  RenderWorld scene;
  MeshRenderer& a = scene.world.CreateGameObject("a").AddComponent<MeshRenderer>();
  MeshRenderer& b = scene.world.CreateGameObject("b").AddComponent<MeshRenderer>();
  a.SetPrimitive(PrimitiveType::Capsule);
  b.SetPrimitive(PrimitiveType::Capsule);
  // Equal pointers show that both renderers hold one mesh, not two alike.
  EXPECT_EQ(a.mesh(), b.mesh());
  EXPECT_EQ(a.mesh()->name, "Capsule");
}

TEST(LineRenderer, PointsInLocalSpaceFollowTheObject) {
  RenderWorld scene;
  LineRenderer& line = scene.world.CreateGameObject("line").AddComponent<LineRenderer>();
  const Vec3 points[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}};
  line.SetPositions(points);
  line.transform().SetPosition({10, 0, 0});
  // Points are in world space until the flag is cleared, so moving the object has no effect yet;
  // afterwards its x of 10 is added to the point's 1.
  EXPECT_EQ(line.WorldPosition(2), Vec3(1, 0, 1));
  line.useWorldSpace = false;
  EXPECT_EQ(line.WorldPosition(2), Vec3(11, 0, 1));
  line.startWidth = 1;
  line.endWidth = 0;
  line.widthMultiplier = 0.5f;
  // Halfway from 1 to 0 is 0.5, times the multiplier 0.5 gives 0.25.
  EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 0.25f);
  // Shrinking the count keeps the leading points.
  line.SetPositionCount(2);
  EXPECT_EQ(line.positions(), (std::vector<Vec3>{{0, 0, 0}, {0, 0, 1}}));
}

TEST(TrailRenderer, LaysPointsAsTheObjectMovesAndForgetsThemAfterItsTime) {
  RenderWorld scene;
  Camera& camera = scene.AddCamera("cam");
  (void)camera;
  GameObject& arrow = scene.world.CreateGameObject("arrow");
  TrailRenderer& trail = arrow.AddComponent<TrailRenderer>();
  trail.time = 0.5f;
  trail.minVertexDistance = 0.1f;
  for (int i = 0; i < 50; ++i) {  // 1 m per frame of 0.02 s, for 1 s
    arrow.transform().SetPosition({0, 0, static_cast<float>(i)});
    scene.Frames(1);
  }
  // Points older than 0.5 s (25 frames) are gone.
  EXPECT_GE(trail.positionCount(), 24);
  // One point per frame and 25 frames of life, with one either way for rounding of the summed
  // times.
  EXPECT_LE(trail.positionCount(), 26);
  // Points run from oldest at index 0 to newest at the end.
  EXPECT_EQ(trail.GetPosition(trail.positionCount() - 1), Vec3(0, 0, 49));
  EXPECT_LT(trail.GetPoint(0).age, 0.5f + 1e-4f);
  EXPECT_EQ(scene.renderer.lastFrame().trails, 1);

  scene.Frames(5);  // standing still lays no new points
  // Five more frames expire about five points: at most 26 - 5 = 21.
  EXPECT_LE(trail.positionCount(), 21);
  trail.emitting = false;
  arrow.transform().SetPosition({0, 0, 100});
  // Thirty frames are 0.6 s, longer than the trail's 0.5 s, so the old points expire, and the jump
  // to z = 100 lays none while emitting is off.
  scene.Frames(30);
  EXPECT_EQ(trail.positionCount(), 0);

  trail.emitting = true;
  scene.Frames(1);
  // An empty trail lays its first point without the object having to move.
  EXPECT_EQ(trail.positionCount(), 1);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
}

TEST(TrailRenderer, AFullRingDropsItsOldestPoint) {
  RenderWorld scene;
  GameObject& arrow = scene.world.CreateGameObject("arrow");
  TrailRenderer& trail = arrow.AddComponent<TrailRenderer>();
  trail.SetCapacity(4);
  for (int i = 0; i < 10; ++i) {
    arrow.transform().SetPosition({static_cast<float>(i), 0, 0});
    scene.Frames(1);
  }
  ASSERT_EQ(trail.positionCount(), 4);
  // Positions 0 to 9 were laid and the last four remain, so index 0 is x = 6. Indices count from
  // the oldest point, wherever the ring has wrapped.
  EXPECT_EQ(trail.GetPosition(0), Vec3(6, 0, 0));
  EXPECT_EQ(trail.GetPosition(3), Vec3(9, 0, 0));
}

}  // namespace
