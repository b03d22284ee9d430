// The scenes whose modes build their own content under one root named after the scene: the main
// menu, the two controller scenes loaded on top of a gameplay scene, and the clash arenas.
#include "content/scenes/GameScenes.h"

#include "platform/runtime/World.h"
#include "platform/scene/Scene.h"

namespace content {

void BuildSceneRoot(platform::World& world, platform::Scene& scene) { world.CreateGameObject(scene.name()); }

}  // namespace content
