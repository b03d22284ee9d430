#include "content/clash/controller/RoundModeControllerScene.h"

#include "content/scenes/GameScenes.h"

namespace content {

void BuildRoundModeController(platform::World& world, platform::Scene& scene) { BuildSceneRoot(world, scene); }

}  // namespace content
