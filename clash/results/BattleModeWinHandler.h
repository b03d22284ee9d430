// The end of a duel: the moment an archer dies the result is booked (the arena's win or loss,
// the prize and 2 to 4 gems for a win, the spawn pair advanced after a win, the arena's match
// number advanced for every finished match), and 2.5 s later the result screen shows both cards
// with the double-prize or rematch offer (each behind a rewarded advertisement), continue to the
// arena strip and home.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "clash/results/WinScreenData.h"
#include "core/RoundModePlayerType.h"
#include "core/SceneNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Sprite.h"

class CurrencyAnimationManager;
class GamePlayUIRoundMode;
class PlayerDataScriptable;
class RoundModeDataScriptable;
class SpawnHandler;

namespace platform {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace platform

class BattleModeWinHandler final : public platform::Component {
 public:
  static constexpr int kGemsMin = 2;  // a win's gems, drawn uniformly
  static constexpr int kGemsMax = 4;
  static constexpr float kResultScreenDelaySeconds = 2.5f;  // game time
  static constexpr float kHomeAfterDoubleSeconds = 3;
  static constexpr int kDoublePrizeBurst = 340;
  static constexpr float kWinClipVolume = 0.75f;

  // --- scene-set -------------------------------------------------------------------------
  platform::Ref<platform::GameObject> VictoryScreen;
  platform::Ref<platform::GameObject> victoryTitle;  // the screen's banner after a win
  platform::Ref<platform::GameObject> defeatTitle;   // and after a loss
  // What the surviving archer turns to face while the result waits: the camera.
  platform::Ref<platform::GameObject> survivorLooksAt;
  std::vector<WinScreenData> winScreenData;  // one card per side
  platform::Ref<SpawnHandler> spawnHandler;
  platform::Ref<platform::Text> totalDiamondsEarned;
  platform::Ref<platform::Text> totalTrophiesEarned;
  platform::Ref<platform::Text> totalStarsEarned;
  platform::Ref<platform::Text> topBarCoins;
  platform::Ref<platform::Text> topBarGems;
  platform::Ref<platform::Text> topBarName;
  platform::Ref<platform::Image> topBarProfileImage;
  platform::Ref<platform::Button> get2XButton;
  platform::Ref<platform::Button> revengeButton;
  platform::Ref<platform::Button> continueButton;
  platform::Ref<platform::Button> exitButton;
  platform::Ref<platform::GameObject> winscreenDisabler;  // blocks the screen's input
  RoundModeDataScriptable* roundModeDataScriptable = nullptr;
  PlayerDataScriptable* playerDataScriptable = nullptr;
  platform::Ref<CurrencyAnimationManager> currencyAnimManager;
  platform::Ref<GamePlayUIRoundMode> gameplayUiRoundMode;
  platform::Ref<platform::AudioSource> sfxAudioSource;
  platform::AudioClipPtr winClip;
  platform::AudioClipPtr transitionClip;

  // --- state -----------------------------------------------------------------------------
  std::string playerName;
  std::string enemyName;
  SceneNames sceneName = SceneNames::RoundModeDesert;
  int totalWinPrize = 0;
  int totalLossPrize = 0;
  int earnedGems = kGemsMin;

  // Called by the dying archer with the winner; books the result once.
  void GameResults(RoundModePlayerType winner);
  void Get2XMoney();
  void Reward2XMoney();
  void RequestRematch();
  void Rematch();
  void Continue();
  void Home();
  void OnClickHomeButton();
  void UpdateCurrency();
  void UpdateTopBarProfile(const std::string& name, const platform::Sprite& image);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Routine ShowResultScreen(RoundModePlayerType winner);
  platform::Routine HomeAfterDoubledPrize();
  // Time scale 1, the rewarded advertisement whose reward calls `reward`, the button hidden.
  void ShowRewardedOffer(const platform::Ref<platform::Button>& button, void (BattleModeWinHandler::*reward)());
  WinScreenData* Card(RoundModePlayerType type);
  void FaceTheCamera(RoundModePlayerType winner);
  // "<arena>_Level": the arena's running match number.
  std::string MatchNumberKey() const;
  // [match just played, "ResultScreen", action] for the arena.
  void ReportResultAction(std::string_view action) const;

  bool booked_ = false;
  bool doubled_ = false;
  platform::SubscriptionId coinsSubscription_ = 0;
};
