#include "app/bots/Autoplay.h"

#include "core/SceneNames.h"
#include "core/StringsScript.h"
#include "platform/runtime/World.h"
#include "platform/scene/Scene.h"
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
    : input_(input),
      classic_(input),
      classicScreens_(input, {"NextButton", "ReviveButton", "RestartButton", "Button"}) {}

void Autoplay::BeforeFrame(platform::World& world) {
  if (const platform::Scene* menu = world.FindLoadedScene(static_cast<int>(SceneNames::MainMenu))) {
    if (menu != menuScene_) {
      menuScene_ = menu;
      menu_.reset();
      ++menuVisits_;
    }
    PlayMenu(world);
    return;
  }
  menuScene_ = nullptr;
  if (!InClassicLevel(world)) return;
  if (classicScreens_.BeforeFrame(world)) return;
  classic_.BeforeFrame(world);
}

void Autoplay::PlayMenu(platform::World& world) {
  const bool shop =
      !boughtBow_ && world.Get<platform::KeyValueStore>().GetInt(StringsScript::DummyLevel) >= kLevelsBeforeShopping;
  if (!menu_ || (menu_->done() && boughtBow_ && menu_->errand() == MenuBot::Errand::BuyBow)) {
    menu_.emplace(input_, shop ? MenuBot::Errand::BuyBow : MenuBot::Errand::StartNextLevel, kBowToBuy);
  }
  menu_->BeforeFrame(world);
  if (menu_->done() && menu_->errand() == MenuBot::Errand::BuyBow) boughtBow_ = true;
}

std::vector<std::string> Autoplay::Report(platform::World& world) const {
  const platform::KeyValueStore& store = world.Get<platform::KeyValueStore>();
  return {
      "classic bot: " + std::to_string(classic_.shotsFired()) + " arrows shot, " +
          std::to_string(classicScreens_.taps()) + " screen buttons tapped",
      "menu bot: " + std::to_string(menuVisits_) + " menu visits" +
          (boughtBow_ ? ", went to buy " + std::string(kBowToBuy) : ""),
      "progress: tutorial " + std::string(store.GetInt(StringsScript::TutorialComplete) ? "complete" : "not complete") +
          ", levels won " + std::to_string(store.GetInt(StringsScript::DummyLevel)) + ", coins " +
          std::to_string(store.GetInt(StringsScript::GameGold)) + ", bow " + store.GetString("Equipped_Bow"),
  };
}

}  // namespace app
