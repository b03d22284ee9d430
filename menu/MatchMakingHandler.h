// The matchmaking screen of the main menu: the player's card and a hidden opponent card, both
// carrying the entry fee as their bet, the "WAIT FOR n SEC" countdown (on game time) during which
// the opponent picker reveals a computer opponent dressed up as another player, then the made
// match: coin bursts, the pot counting up to the prize frame by frame, the fee taken, and the
// arena loaded 2 s later. Cancelling during the countdown takes nothing and loads nothing.
// The handler runs its routines on its own object, so that object stays active while the panel
// comes and goes (on the panel itself works too: the arena strip shows the panel first).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CharacterType.h"
#include "core/SceneNames.h"
#include "menu/MatchMakingData.h"
#include "menu/MenuAnimHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

class CurrencyAnimationManager;
class InventoryDataScriptable;
class PlayerDataScriptable;
class RoundModeDataScriptable;

class MatchMakingHandler final : public platform::Component {
 public:
  static constexpr int kOpponentWinsMin = 1;  // the revealed opponent's win count, drawn uniformly
  static constexpr int kOpponentWinsMax = 14;
  static constexpr int kPotSteps = 20;           // the pot grows by prize / kPotSteps per frame
  static constexpr int kMatchMadeBurst = 320;    // the coin bursts' value when the match is made
  static constexpr float kLoadDelaySeconds = 2;  // from the fee to the arena load, game time
  static constexpr int kAuthoredMatchMakingTime = 5;

  // --- scene-set -------------------------------------------------------------------------
  std::vector<MatchMakingData> playerMatchMakingData;  // [0] is the player's card
  platform::Ref<platform::GameObject> matchMakingPanel;
  platform::Ref<platform::Button> cancelButton;
  platform::Ref<platform::Image> enemyProfileImage;  // tinted until the opponent is revealed
  platform::Ref<platform::Image> playerProfileImage;
  platform::Ref<platform::Image> playerProfileIconImage;
  platform::Ref<platform::GameObject> questionMarkText;  // shown until the reveal
  platform::Ref<platform::Text> totalBetAmountPlayer;
  platform::Ref<platform::Text> totalBetAmountEnemy;
  platform::Ref<platform::Text> totalBetAmountText;  // the pot
  platform::Ref<platform::Text> timerText;
  platform::Ref<platform::GameObject> MatchMadeText;
  int matchMakingTime = kAuthoredMatchMakingTime;  // seconds
  PlayerDataScriptable* playerDataScriptable = nullptr;
  InventoryDataScriptable* inventoryDataScriptable = nullptr;
  RoundModeDataScriptable* roundModeDataScriptable = nullptr;
  platform::Ref<MenuAnimHandler> menuAnimHandler;
  platform::Ref<CurrencyAnimationManager> currencyAnimManager;   // bursts from player2StartPos
  platform::Ref<CurrencyAnimationManager> currencyAnimManager2;  // bursts from player1StartPos
  platform::Ref<platform::RectTransform> player1StartPos;
  platform::Ref<platform::RectTransform> player2StartPos;
  platform::Ref<platform::AudioSource> _audioSource;
  platform::AudioClipPtr _audioClip;

  // --- state -----------------------------------------------------------------------------
  int timerToShow = 0;
  int betAmount = 0;    // the entry fee
  int priceAmount = 0;  // the prize
  SceneNames sceneToLoad = SceneNames::RoundModeDesert;
  bool matchMade = false;
  int RandomWins = 1;
  CharacterType charType = CharacterType::Defalut;

  // Opens a search in `scene`: called by the arena strip once the player's coins cover the fee.
  void SetSceneToLoad(SceneNames scene, int bet, int prize);
  // The opponent picker's reveal.
  void SetOpponentIcon(const platform::Sprite& avatar, const platform::Sprite& profileImage, const std::string& name);
  void SetProfileIcon(const platform::Sprite& icon);
  // The player's card shows the equipped character's avatar.
  void SetCurrentProfileImage();
  void UpdateTimerUI(int seconds);
  void OnMatchmakingTimeEnd();
  void MatchMakingSequence();
  void OnCancleMatchMaking();

  // The running pot, as shown.
  int pot() const { return pot_; }

 protected:
  void Start() override;

 private:
  platform::Routine Countdown();
  // The opponent's card goes back to its hidden look for every new search.
  void HideOpponent();
  void MakeMatch();

  platform::RoutineHandle countdown_;
  int pot_ = 0;
  bool found_ = false;                         // the match is made: the search can no longer be cancelled
  std::optional<platform::Color> hiddenTint_;  // as the scene tinted it, read at the first search
};
