// The duel demo's match: it gives the two archers their turns one after the other as they hand
// them on, shows who won when one dies, and starts a fresh duel a few seconds later.
#pragma once

#include <array>

#include "clash/match/ClashMatch.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class Text;
}  // namespace platform

namespace content {

class DuelArcher;

class DuelDriver final : public platform::Component, public ClashMatch {
 public:
  static constexpr float kFirstTurnSeconds = 1.5f;
  static constexpr float kTurnGapSeconds = 0.6f;
  static constexpr float kRematchSeconds = 6;

  std::array<platform::Ref<DuelArcher>, 2> archers;  // [0] the player's side, who starts
  platform::Ref<platform::GameObject> resultBanner;  // shown with the result
  platform::Ref<platform::Text> resultLabel;
  int sceneIndex = -1;  // reloaded for the rematch

  void SwitchArchersTurn() override;
  void GameOver(bool winStatus) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine GiveTurn(float realSeconds);
  platform::Routine Rematch();

  int current_ = 1;  // the first hand-on goes to archers[0]
  bool over_ = false;
};

}  // namespace content
