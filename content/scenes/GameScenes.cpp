/*
 * Ties each SceneNames value to the function that builds that scene, so that the world's scene
 * registry can later find the builder by number or name.
 */
#include "content/scenes/GameScenes.h"

#include <string>

#include "content/clash/arenas/Arenas.h"
#include "content/clash/controller/RoundModeControllerScene.h"
#include "content/classic/ClassicControllerScene.h"
#include "content/classic/Environments.h"
#include "content/menu/MainMenuScene.h"
#include "core/SceneNames.h"
#include "platform/runtime/World.h"

namespace content {

namespace {

// Number and name both derive from the same enum value, so they cannot disagree. The builder is
// handed over, not run, so registering creates no objects.
void Register(platform::World& world, SceneNames scene, platform::SceneBuilder builder) {
  world.sceneRegistry().Register(static_cast<int>(scene), std::string(NameOf(scene)), std::move(builder));
}

}  // namespace

// A new SceneNames value needs its own line here, or the registry has no builder for it.
void RegisterGameScenes(platform::World& world) {
  Register(world, SceneNames::Splash, BuildSplashScene);
  Register(world, SceneNames::MainMenu, BuildMainMenu);
  Register(world, SceneNames::ClassicModeController, BuildClassicModeController);
  Register(world, SceneNames::RoundModeController, BuildRoundModeController);
  Register(world, SceneNames::ClassicModeDesert, BuildClassicModeDesert);
  Register(world, SceneNames::ClassicModeInterior, BuildClassicModeInterior);
  Register(world, SceneNames::ClassicModeDockyard, BuildClassicModeDockyard);
  Register(world, SceneNames::RoundModeDesert, BuildRoundModeDesert);
  Register(world, SceneNames::RoundModeSnow, BuildRoundModeSnow);
  Register(world, SceneNames::RoundModeIsland, BuildRoundModeIsland);
}

}  // namespace content
