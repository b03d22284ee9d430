// The match the fighters' tests play in: it counts the turn hand-ons and the game-overs the
// fighters report, and is installed on its world for as long as it lives.
#pragma once

#include "clash/match/ClashMatch.h"
#include "platform/runtime/World.h"

namespace clash_fight_test {

class TestMatch final : public ClashMatch {
 public:
  explicit TestMatch(platform::World& world) : world_(world) { ClashMatch::Install(world, this); }
  ~TestMatch() override { ClashMatch::Install(world_, nullptr); }
  TestMatch(const TestMatch&) = delete;
  TestMatch& operator=(const TestMatch&) = delete;

  void SwitchArchersTurn() override { ++turnsHandedOn; }
  void GameOver(bool winStatus) override {
    ++gameOvers;
    playerWon = winStatus;
  }

  int turnsHandedOn = 0;
  int gameOvers = 0;
  bool playerWon = false;

 private:
  platform::World& world_;
};

}  // namespace clash_fight_test
