#include "app/bots/Autoplay.h"

#include "core/SceneNames.h"
#include "core/StringsScript.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"

namespace app {
namespace {

bool InClassicLevel(const platform::World& world) {
  return world.FindLoadedScene(static_cast<int>(SceneNames::ClassicModeController)) != nullptr;
}

}  // namespace

void Autoplay::BeforeFrame(platform::World& world) {
  if (InClassicLevel(world)) classic_.BeforeFrame(world);
}

std::vector<std::string> Autoplay::Report(platform::World& world) const {
  const platform::KeyValueStore& store = world.Get<platform::KeyValueStore>();
  return {
      "classic bot: " + std::to_string(classic_.shotsFired()) + " arrows shot",
      "progress: tutorial " + std::string(store.GetInt(StringsScript::TutorialComplete) ? "complete" : "not complete") +
          ", levels won " + std::to_string(store.GetInt(StringsScript::DummyLevel)) + ", coins " +
          std::to_string(store.GetInt(StringsScript::GameGold)),
  };
}

}  // namespace app
