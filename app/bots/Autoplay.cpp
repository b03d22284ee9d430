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

// Winning moves on, a revive is taken (it plays a rewarded ad), a loss is retried, and the
// tutorial's dialogues are read and closed.
Autoplay::Autoplay(engine::ScriptedInput& input)
    : classic_(input), classicScreens_(input, {"NextButton", "ReviveButton", "RestartButton", "Button"}) {}

void Autoplay::BeforeFrame(platform::World& world) {
  if (!InClassicLevel(world)) return;
  if (classicScreens_.BeforeFrame(world)) return;
  classic_.BeforeFrame(world);
}

std::vector<std::string> Autoplay::Report(platform::World& world) const {
  const platform::KeyValueStore& store = world.Get<platform::KeyValueStore>();
  return {
      "classic bot: " + std::to_string(classic_.shotsFired()) + " arrows shot, " +
          std::to_string(classicScreens_.taps()) + " screen buttons tapped",
      "progress: tutorial " + std::string(store.GetInt(StringsScript::TutorialComplete) ? "complete" : "not complete") +
          ", levels won " + std::to_string(store.GetInt(StringsScript::DummyLevel)) + ", coins " +
          std::to_string(store.GetInt(StringsScript::GameGold)),
  };
}

}  // namespace app
