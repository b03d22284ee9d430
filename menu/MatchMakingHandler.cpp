/*
 * Runs one matchmaking search as a single coroutine. SetSceneToLoad stores the arena, fee and
 * prize, resets the cards and starts Countdown, which ticks the timer, makes the match, fills the
 * pot, takes the fee and loads the arena. The opponent is revealed separately through
 * SetOpponentIcon. Two flags steer the flow: matchMade lets the countdown go on to a match, and
 * found_ shuts the cancel path once there is one.
 */
#include "menu/MatchMakingHandler.h"

#include <string>

#include "core/GameplayManager.h"
#include "core/InventoryDataScriptable.h"
#include "core/PlayerDataScriptable.h"
#include "core/RoundModeDataScriptable.h"
#include "core/StringsScript.h"
#include "core/ui/CurrencyAnimationManager.h"
#include "menu/SceneRefs.h"
#include "platform/runtime/World.h"

void MatchMakingHandler::Start() {
  if (platform::Button* cancel = cancelButton.get()) cancel->onClick.Subscribe([this] { OnCancleMatchMaking(); });
  SetCurrentProfileImage();
  menu::SetLabel(totalBetAmountText, "0");
}

void MatchMakingHandler::SetSceneToLoad(SceneNames scene, int bet, int prize) {
  priceAmount = prize;
  sceneToLoad = scene;
  betAmount = bet;
  menu::SetLabel(totalBetAmountPlayer, std::to_string(bet));
  menu::SetLabel(totalBetAmountEnemy, std::to_string(bet));
  StringsScript::activeEnvironment() = scene;
  if (!playerMatchMakingData.empty()) {
    MatchMakingData& player = playerMatchMakingData.front();
    const int wins = roundModeDataScriptable ? roundModeDataScriptable->GetTotalWins(scene) : 0;
    menu::SetLabel(player.noOfWins, std::to_string(wins));
    if (playerDataScriptable) menu::SetLabel(player.playerName, playerDataScriptable->GetPlayerName());
  }
  SetCurrentProfileImage();
  HideOpponent();
  menu::PlayOneShot(_audioSource, _audioClip);
  // Both flags are set before the coroutine starts: Countdown gives up when matchMade is false,
  // and a found_ left over from an earlier match would make cancelling do nothing.
  matchMade = true;
  found_ = false;
  // Ends a countdown still pending from an earlier search; two running together would each take a
  // fee and load an arena.
  StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown());
}

void MatchMakingHandler::HideOpponent() {
  if (platform::Image* enemy = enemyProfileImage.get()) {
    // Read once, before any reveal has turned the picture white. Reading it again on a later
    // search would store that white as the hidden look.
    if (!hiddenTint_) hiddenTint_ = enemy->color();
    enemy->SetColor(*hiddenTint_);
  }
  menu::SetShown(questionMarkText, true);
  menu::SetShown(MatchMadeText, false);
  // MakeMatch switches this button off, so each new search has to bring it back.
  if (platform::Button* cancel = cancelButton.get()) cancel->gameObject().SetActive(true);
}

void MatchMakingHandler::SetOpponentIcon(const platform::Sprite& avatar, const platform::Sprite& profileImage,
                                         const std::string& name) {
  if (playerDataScriptable) playerDataScriptable->SetEnemyName(name);
  for (MatchMakingData& card : playerMatchMakingData) {
    if (card.type != RoundModePlayerType::Opponent) continue;
    menu::SetImage(card.playerAvatar, avatar);
    if (!card.playerProfileImages.empty()) menu::SetImage(card.playerProfileImages.back(), profileImage);
    RandomWins = world().random().Range(kOpponentWinsMin, kOpponentWinsMax + 1);
    menu::SetLabel(card.noOfWins, std::to_string(RandomWins));
    menu::SetLabel(card.playerName, name);
  }
  if (platform::Image* enemy = enemyProfileImage.get()) enemy->SetColor(platform::Color::White());
  menu::SetShown(questionMarkText, false);
}

void MatchMakingHandler::SetProfileIcon(const platform::Sprite& icon) { menu::SetImage(playerProfileIconImage, icon); }

// Without player data, its shuffle data or an avatar for the character, the pictures already shown
// stay. Without an inventory, charType keeps its last value.
void MatchMakingHandler::SetCurrentProfileImage() {
  if (inventoryDataScriptable) charType = EquippedCharacter(*inventoryDataScriptable);
  if (!playerDataScriptable || !playerDataScriptable->shuffleDataScriptable) return;
  const ShuffleData* avatar = playerDataScriptable->GetPlayerAvatar(charType);
  if (!avatar) return;
  menu::SetImage(playerProfileImage, avatar->playerAvatar);
  if (!playerMatchMakingData.empty()) menu::SetImage(playerMatchMakingData.front().playerAvatar, avatar->playerAvatar);
}

void MatchMakingHandler::UpdateTimerUI(int seconds) {
  menu::SetLabel(timerText, "WAIT FOR " + std::to_string(seconds) + " SEC");
}

// With 5 seconds set, the timer shows 5, 4, 3, 2, 1 for a second each, then MakeMatch writes 0. A
// time of zero or less makes the match at once.
platform::Routine MatchMakingHandler::Countdown() {
  for (timerToShow = matchMakingTime; timerToShow > 0; --timerToShow) {
    UpdateTimerUI(timerToShow);
    co_await platform::WaitForSeconds{1};
  }
  if (!matchMade) co_return;
  MakeMatch();
  // Whole-number division: a prize of 1000 gives steps of 50 and fills the pot in 20 frames. A
  // prize below 20 gives a step of 0, and the loop's second test then skips it, as it would never
  // end.
  const int step = priceAmount / kPotSteps;
  while (pot_ < priceAmount && step > 0) {
    co_await platform::NextFrame{};
    pot_ += step;
    menu::SetLabel(totalBetAmountText, std::to_string(pot_));
  }
  // The fee was stored by SetSceneToLoad, and its caller is the one that checks the player can
  // pay.
  if (playerDataScriptable) playerDataScriptable->SubCoins(betAmount);
  co_await platform::WaitForSeconds{kLoadDelaySeconds};
  OnMatchmakingTimeEnd();
}

void MatchMakingHandler::MakeMatch() {
  found_ = true;
  if (platform::Button* cancel = cancelButton.get()) cancel->gameObject().SetActive(false);
  menu::SetShown(MatchMadeText, true);
  UpdateTimerUI(0);
  menu::Haptic(platform::HapticPreset::RigidImpact);
  if (CurrencyAnimationManager* burst = currencyAnimManager.get())
    burst->ShowCoinBurstEffectMatchMake(kMatchMadeBurst, player2StartPos.get(), true, "Player2");
  if (CurrencyAnimationManager* burst = currencyAnimManager2.get())
    burst->ShowCoinBurstEffectMatchMake(kMatchMadeBurst, player1StartPos.get(), true, "player1");
  menu::SetLabel(totalBetAmountPlayer, "0");
  menu::SetLabel(totalBetAmountEnemy, "0");
  // Starts the count from zero, since pot_ still holds the total of an earlier match.
  pot_ = 0;
  menu::SetLabel(totalBetAmountText, "0");
}

void MatchMakingHandler::OnMatchmakingTimeEnd() { MatchMakingSequence(); }

void MatchMakingHandler::MatchMakingSequence() { GameplayManager::LoadArcheryGame(sceneToLoad); }

// Works only until MakeMatch sets found_, so the fee and the arena load that follow can't be
// interrupted from here. The side buttons come in first, which turns any side-in slide of
// AnimateUi into a no-op.
void MatchMakingHandler::OnCancleMatchMaking() {
  if (found_) return;
  matchMade = false;
  StopCoroutine(countdown_);
  menu::SetShown(matchMakingPanel, false);
  if (MenuAnimHandler* anim = menuAnimHandler.get()) {
    anim->SideButtonIn("MatchMakingHandler OnCancleMatchMaking");
    anim->AnimateUi(BottomButtonActionType::LevelScreen);
  }
}
