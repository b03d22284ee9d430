// A classic environment scene (desert, interior or dockyard): its start-up object with the parent
// of the level's targets. The environment's own geometry joins with classic mode's content.
#include "content/scenes/GameScenes.h"

#include "core/EnvironmentHandler.h"
#include "platform/runtime/World.h"
#include "platform/scene/Scene.h"

namespace content {

void BuildClassicEnvironmentScene(platform::World& world, platform::Scene& scene) {
  platform::GameObject& root = world.CreateGameObject(scene.name());
  platform::GameObject& levelParent = world.CreateGameObject("LevelParent", &root.transform());
  root.AddComponent<EnvironmentHandler>().levelParentParentObj = levelParent;
}

}  // namespace content
