// The pieces the demo scene is assembled from, one builder each (DemoScene.cpp puts them
// together). Internal to content/demo.
#pragma once

#include "platform/math/Math.h"

namespace platform {
class VirtualCamera;
class World;
}  // namespace platform

namespace content {

class DemoRagdoll;

// Sky, fog, the sun and the ground the ragdoll falls onto.
void BuildDemoLighting(platform::World& world);
// The eight built-in shapes in a row behind the ragdoll, one glowing, one turning.
void BuildPrimitiveRow(platform::World& world);
// The main camera, the stage view it starts on, and the close-up of the ragdoll's landing place
// that the demo can switch to (disabled until then). Returns the close-up.
platform::VirtualCamera& BuildDemoCameras(platform::World& world);
// A trajectory arc, a spark fountain and a circling sphere with a trail.
void BuildDemoEffects(platform::World& world);
// The canvas over the stage, wired to the ragdoll and the close-up camera.
void BuildDemoUi(platform::World& world, DemoRagdoll& ragdoll, platform::VirtualCamera& closeUp);

}  // namespace content
