#include "app/bots/Autoplay.h"

#include "clash/archer/BaseArcher.h"
#include "clash/match/VsModeManager.h"
#include "content/GameData.h"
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

std::string DuelLine(int won, int lost, int rematches, int doubled) {
  std::string line = "duels: ";
  line += std::to_string(won);
  line += " won, ";
  line += std::to_string(lost);
  line += " lost; rematches ";
  line += std::to_string(rematches);
  line += ", prizes doubled ";
  line += std::to_string(doubled);
  return line;
}

}  // namespace

bool Autoplay::ResultScreenShown(platform::World& world) {
  return resultScreenObject_.Find(world, kResultScreen) != nullptr;
}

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
  if (resultScreen_ && !ResultScreenShown(world)) CountResultScreenLeft();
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
    PlayDuel(world);
    return;
  }
  if (!InClassicLevel(world)) return;
  duelNext_ = true;
  if (classicScreens_.BeforeFrame(world)) return;
  classic_.BeforeFrame(world);
}

// Whether this menu visit goes to the armory first: only for a bow not yet equipped, and tried
// again on later visits when the coins were short.
bool Autoplay::WantsBow(platform::World& world) {
  const platform::KeyValueStore& store = world.Get<platform::KeyValueStore>();
  return store.GetInt(StringsScript::DummyLevel) >= kLevelsBeforeShopping && EquippedBow(store) != kBowToBuy;
}

// A duel needs the clash mode open and the first arena's entry fee in the purse.
bool Autoplay::CanDuel(platform::World& world) {
  const platform::KeyValueStore& store = world.Get<platform::KeyValueStore>();
  const content::GameData& data = world.Get<content::GameData>();
  return store.GetInt(StringsScript::DummyLevel) >= data.arenasUnlockingLevel &&
         store.GetInt(StringsScript::GameGold) >= data.roundModeDataScriptable.GetBetPrice(kDuelArena);
}

MenuBot::Errand Autoplay::NextErrand(platform::World& world) const {
  return duelNext_ && CanDuel(world) ? MenuBot::Errand::PlayDuel : MenuBot::Errand::StartNextLevel;
}

void Autoplay::StartErrand(MenuBot::Errand errand) {
  menu_.emplace(input_, errand, kBowToBuy);
  framesSinceFindMatch_ = 0;
}

// Every visit ends with the next level or a duel started: after the armory errand, whether it
// bought, equipped or found the coins short, and again after an errand that was given up. A duel
// that does not start (its errand given up, or no arena loaded after the search) leaves the visit
// to the next level.
void Autoplay::PlayMenu(platform::World& world) {
  if (!menu_) {
    StartErrand(WantsBow(world) ? MenuBot::Errand::BuyBow : NextErrand(world));
  } else if (menu_->errand() == MenuBot::Errand::BuyBow && (menu_->done() || menu_->gaveUp())) {
    StartErrand(NextErrand(world));
  } else if (menu_->errand() == MenuBot::Errand::PlayDuel && menu_->done()) {
    if (++framesSinceFindMatch_ > MenuBot::kGiveUpFrames) {
      duelNext_ = false;
      StartErrand(MenuBot::Errand::StartNextLevel);
    }
  } else if (menu_->gaveUp()) {
    if (menu_->errand() == MenuBot::Errand::PlayDuel) duelNext_ = false;
    StartErrand(MenuBot::Errand::StartNextLevel);
  }
  menu_->BeforeFrame(world);
  if (menu_->done() && menu_->errand() == MenuBot::Errand::BuyBow) wentShopping_ = true;
}

// The clash bot plays the turns until the result screen shows.
void Autoplay::PlayDuel(platform::World& world) {
  duelNext_ = false;
  BookResult(world);
  if (ResultScreenShown(world)) {
    LeaveResultScreen(world);
    return;
  }
  clash_.BeforeFrame(world);
}

// Counts the duel's end once, at the death that ends it.
void Autoplay::BookResult(platform::World& world) {
  const VsModeManager* match = VsModeManager::Instance(world);
  if (!match) return;
  if (!match->IsOver()) {
    resultBooked_ = false;
    return;
  }
  if (resultBooked_) return;
  resultBooked_ = true;
  const BaseArcher* player = match->gamePlayers[0].get();
  lastDuelWon_ = player && player->currentState != BaseArcher::ArcherState::Dead;
  ++(lastDuelWon_ ? duelsWon_ : duelsLost_);
}

// A win takes its prize, doubled on every other win; a loss asks for a rematch unless it was the
// rematch already, so that a run never hangs on an arena it keeps losing. An offer whose screen
// never came within reach is given up for the continue button.
void Autoplay::LeaveResultScreen(platform::World& world) {
  if (resultScreen_ && resultScreen_->gaveUp()) {
    resultScreen_.emplace(input_, MenuBot::Errand::TakePrize);
  } else if (!resultScreen_) {
    MenuBot::Errand errand = MenuBot::Errand::TakePrize;
    if (lastDuelWon_ && duelsWon_ % kDoubleEveryWins == 1) errand = MenuBot::Errand::DoublePrize;
    if (!lastDuelWon_ && !playingRematch_) errand = MenuBot::Errand::Rematch;
    playingRematch_ = false;
    resultScreen_.emplace(input_, errand);
  }
  resultScreen_->BeforeFrame(world);
}

// The double prize and the rematch pay off through their advertisement: the screen then goes on
// by itself (home, or the arena again) without its continue button being pressed.
void Autoplay::CountResultScreenLeft() {
  if (resultScreen_->stepsTaken() == 1) {
    if (resultScreen_->errand() == MenuBot::Errand::DoublePrize) ++prizesDoubled_;
    if (resultScreen_->errand() == MenuBot::Errand::Rematch) {
      ++rematches_;
      playingRematch_ = true;
    }
  }
  resultScreen_.reset();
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
  if (duelsWon_ + duelsLost_ > 0) lines.push_back(DuelLine(duelsWon_, duelsLost_, rematches_, prizesDoubled_));
  return lines;
}

}  // namespace app
