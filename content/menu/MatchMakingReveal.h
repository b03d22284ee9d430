// The matchmaking screen's show, on its panel: each time the panel opens the opponent's card goes
// back to hidden (dark picture and avatar, no name, no wins; the handler hides the ring and shows
// the "?"), then while the countdown runs the card flicks through the opponent pool's avatars and
// names, and `revealLeadSeconds` before the countdown ends the picker chooses the real opponent,
// whose picture, avatar and initial the card then shows with a pop. The pictures take their
// sprites' catalogue colours, as the duel's head-up display does.
#pragma once

#include <string>

#include "content/SpriteCatalogue.h"
#include "menu/MatchMakingHandler.h"
#include "menu/ShuffleIconsHandler.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {

class MatchMakingReveal final : public platform::Component {
 public:
  static constexpr float kDefaultRevealLead = 2;
  static constexpr float kDefaultShuffleStep = 0.12f;

  platform::Ref<MatchMakingHandler> matchMakingHandler;
  platform::Ref<ShuffleIconsHandler> shuffleIconsHandler;
  const SpriteCatalogue* sprites = nullptr;
  platform::Ref<platform::Text> opponentInitial;  // over the opponent's picture once revealed
  platform::Color hiddenFace = platform::Color::White();
  std::string searchingName;  // the opponent's name line before the reveal
  float revealLeadSeconds = kDefaultRevealLead;
  float shuffleStepSeconds = kDefaultShuffleStep;

 protected:
  void OnEnable() override;

 private:
  const MatchMakingData* Card(RoundModePlayerType type) const;
  platform::Image* OpponentPicture() const;
  void ShowPlayer();
  void HideOpponent();
  void ShowCandidate(const ShuffleData& candidate);
  void ShowOpponent(const ShuffleData& opponent);
  void Paint(platform::Image* image, const platform::Sprite& sprite, platform::Color fallback) const;
  platform::Routine Shuffle();
};

}  // namespace content
