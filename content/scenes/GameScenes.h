// Every scene of the game, registered with the world under its SceneNames number and name, and
// the builders behind them. Register once, before the first load of Splash.
#pragma once

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace content {

void RegisterGameScenes(platform::World& world);

void BuildSplashScene(platform::World& world, platform::Scene& scene);
// An empty root named after the scene, for the scenes whose modes add their content below it.
void BuildSceneRoot(platform::World& world, platform::Scene& scene);

}  // namespace content
