/*
 * Builds the current level under the scene's parent object, then brings in the classic controller
 * scene.
 */
#include "core/EnvironmentHandler.h"

#include "core/LevelManager.h"
#include "core/SceneNames.h"
#include "platform/runtime/World.h"

void EnvironmentHandler::Start() {
  if (LevelManager::instance() && levelParentParentObj) {
    LevelManager::instance()->ActivateCurrLevel(levelParentParentObj->transform());
  }
  // Additive keeps this environment and its targets loaded beside the controller.
  world().LoadScene(static_cast<int>(SceneNames::ClassicModeController), platform::LoadSceneMode::Additive);
}
