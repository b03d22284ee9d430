/*
 * Assembles the stage by calling the builders in turn; the ragdoll and the close-up camera must
 * exist before the canvas, whose buttons drop the one and toggle the other.
 */
#include "content/demo/DemoScene.h"

#include "content/demo/DemoParts.h"
#include "content/demo/DemoRagdoll.h"
#include "content/demo/TapExplosion.h"
#include "platform/runtime/World.h"

namespace content {

void BuildDemoScene(platform::World& world, platform::Scene&) {
  BuildDemoLighting(world);
  BuildPrimitiveRow(world);
  DemoRagdoll& ragdoll = BuildDemoRagdoll(world, {0, 0, 0});
  ragdoll.gameObject().AddComponent<TapExplosion>().ragdoll = ragdoll;
  platform::VirtualCamera& closeUp = BuildDemoCameras(world);
  BuildDemoEffects(world);
  BuildDemoUi(world, ragdoll, closeUp);
}

}  // namespace content
