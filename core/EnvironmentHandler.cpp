#include "core/EnvironmentHandler.h"

#include "core/SceneNames.h"
#include "platform/runtime/World.h"

void EnvironmentHandler::Start() {
  world().LoadScene(static_cast<int>(SceneNames::ClassicModeController), platform::LoadSceneMode::Additive);
}
