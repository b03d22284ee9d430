#include "app/bots/Autoplay.h"

#include "core/ButtonType.h"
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

bool InDuel(const platform::World& world) {
  return world.FindLoadedScene(static_cast<int>(SceneNames::RoundModeController)) != nullptr;
}

std::string EquippedBow(const platform::KeyValueStore& store) {
  return store.GetString(std::string(StringsScript::Equipped) + std::string(NameOf(ButtonType::Bow)));
}

std::string ClashLine(const ClashBot& bot) {
  std::string line = "clash bot: ";
  line += std::to_string(bot.shotsFired());
  line += " shots, ";
  line += std::to_string(bot.assistedShots());
  line += " with aim assistance, ";
  line += std::to_string(bot.weaponPicks());
  line += " weapons picked";
  return line;
}

}  // namespace

// Winning moves on, a revive is taken (it plays a rewarded ad), a loss is retried, and the
// tutorial's dialogues are read and closed.
Autoplay::Autoplay(engine::ScriptedInput& input)
    : input_(input),
      classic_(input),
      fieldShooter_(input),
      ragdollDemo_(input),
      clash_(input),
      classicScreens_(input, {"NextButton", "ReviveButton", "RestartButton", "Button"}) {}

void Autoplay::BeforeFrame(platform::World& world) {
  if (fieldShooter_.BeforeFrame(world) || ragdollDemo_.BeforeFrame(world)) return;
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
  if (InDuel(world)) {
    clash_.BeforeFrame(world);
    return;
  }
  if (!InClassicLevel(world)) return;
  if (classicScreens_.BeforeFrame(world)) return;
  classic_.BeforeFrame(world);
}

// Whether this menu visit goes to the armory first: only for a bow not yet equipped, and tried
// again on later visits when the coins were short.
bool Autoplay::WantsBow(platform::World& world) {
  const platform::KeyValueStore& store = world.Get<platform::KeyValueStore>();
  return store.GetInt(StringsScript::DummyLevel) >= kLevelsBeforeShopping && EquippedBow(store) != kBowToBuy;
}

// Every visit ends with the next level started: after the armory errand, whether it bought,
// equipped or found the coins short, and again after an errand that was given up.
void Autoplay::PlayMenu(platform::World& world) {
  if (!menu_) {
    menu_.emplace(input_, WantsBow(world) ? MenuBot::Errand::BuyBow : MenuBot::Errand::StartNextLevel, kBowToBuy);
  } else if (menu_->gaveUp() || (menu_->done() && menu_->errand() == MenuBot::Errand::BuyBow)) {
    menu_.emplace(input_, MenuBot::Errand::StartNextLevel, kBowToBuy);
  }
  menu_->BeforeFrame(world);
  if (menu_->done() && menu_->errand() == MenuBot::Errand::BuyBow) wentShopping_ = true;
}

std::vector<std::string> Autoplay::Report(platform::World& world) const {
  const platform::KeyValueStore& store = world.Get<platform::KeyValueStore>();
  std::vector<std::string> lines;
  if (fieldShooter_.played()) {
    lines.push_back("field shooter bot: " + std::to_string(fieldShooter_.shotsFired()) + " arrows shot, " +
                    (fieldShooter_.won() ? "won" : "not won"));
  }
  if (ragdollDemo_.taps() > 0) lines.push_back("ragdoll demo bot: " + std::to_string(ragdollDemo_.taps()) + " taps");
  if (!lines.empty()) return lines;
  lines = {
      "classic bot: " + std::to_string(classic_.shotsFired()) + " arrows shot, " +
          std::to_string(classicScreens_.taps()) + " screen buttons tapped",
      "menu bot: " + std::to_string(menuVisits_) + " menu visits" +
          (wentShopping_ ? ", went to buy " + std::string(kBowToBuy) : ""),
      "progress: tutorial " + std::string(store.GetInt(StringsScript::TutorialComplete) ? "complete" : "not complete") +
          ", levels won " + std::to_string(store.GetInt(StringsScript::DummyLevel)) + ", coins " +
          std::to_string(store.GetInt(StringsScript::GameGold)) + ", bow " + EquippedBow(store),
  };
  if (clash_.shotsFired() > 0) lines.push_back(ClashLine(clash_));
  return lines;
}

}  // namespace app
