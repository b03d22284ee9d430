/*
 * Settles a duel in two stages: GameResults books the outcome at once, then a coroutine waits and
 * opens the result screen. Start has to run before either, because it fills the names, the arena
 * and the prize that both stages read. Coins added later come back through the OnCoinsAddition
 * subscription, which redraws the top bar. The double prize and the rematch pass through
 * ShowRewardedOffer and take effect only when the advertisement calls back, while continue and
 * home act directly. Reports sent from the result screen rely on the match number having been
 * advanced by the booking.
 */
#include "clash/results/BattleModeWinHandler.h"

#include <string>

#include "clash/archer/BaseArcher.h"
#include "clash/match/EnvironmentHandlerRoundMode.h"
#include "clash/match/GamePlayUIRoundMode.h"
#include "clash/match/SpawnHandler.h"
#include "clash/results/LookAt.h"
#include "core/GameplayManager.h"
#include "core/PlayerDataScriptable.h"
#include "core/RoundModeDataScriptable.h"
#include "core/StoredNumbers.h"
#include "core/StringsScript.h"
#include "core/VibrationManager.h"
#include "core/ui/CurrencyAnimationManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/CustomAdsScript.h"

namespace {

using KestrowMediation::BannerPosition;
using KestrowMediation::BannerType;
using KestrowMediation::CustomAdsScript;

constexpr std::string_view kMode = "Round";
constexpr std::string_view kRewardedEvent = "VsMode_On2xReward";  // the double prize's and the rematch's
constexpr std::string_view kInterstitialPlacement = "VsMode_OnLevelComplete";

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Show(const platform::Ref<platform::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void Play(const platform::Ref<platform::AudioSource>& source, const platform::AudioClipPtr& clip, float volume) {
  if (source && clip) source->PlayOneShot(clip, volume);
}

void Haptic(platform::HapticPreset preset) {
  if (VibrationManager::instance()) VibrationManager::instance()->HapticFeedback(preset);
}

void ShowBanner(BannerPosition position) {
  if (CustomAdsScript* ads = CustomAdsScript::Instance().get())
    ads->ShowBanner(BannerType::SimpleBanner, position, BannerPosition::BottomCenter);
}

// Taking the member function as a parameter lets one helper wire all four buttons. The callback
// tests its reference at click time, so a click that finds the handler gone does nothing.
template <typename Handler>
void OnClick(const platform::Ref<platform::Button>& button, Handler* handler, void (Handler::*action)()) {
  if (button)
    button->onClick.Subscribe([self = platform::Ref<Handler>(*handler), action] {
      if (self) (self.get()->*action)();
    });
}

}  // namespace

void BattleModeWinHandler::Start() {
  ShowBanner(BannerPosition::BottomCenter);
  // The stored names with the game's own defaults, as the head-up display shows them: a player
  // who never named themselves is "PLAYER 1" on both, never a blank card.
  if (playerDataScriptable) {
    playerName = playerDataScriptable->GetPlayerName();
    enemyName = playerDataScriptable->GetEnemyName();
  }
  // The arena comes from the spawn handler's environment if there is one, then from a search of
  // the world, and last from the stored active environment. The prize, the win count and the match
  // number key all depend on it.
  EnvironmentHandlerRoundMode* environment = spawnHandler ? spawnHandler->environmentHandler.get() : nullptr;
  if (!environment) environment = world().FindObjectOfType<EnvironmentHandlerRoundMode>();
  sceneName = environment ? environment->sceneName : StringsScript::activeEnvironment();
  totalLossPrize = 0;
  // Read once and kept, so the booking and the later doubling pay the same amount. Without the
  // data asset the prize is 0.
  totalWinPrize = roundModeDataScriptable ? roundModeDataScriptable->OnWinGetModePrize(sceneName) : 0;
  OnClick(get2XButton, this, &BattleModeWinHandler::Get2XMoney);
  OnClick(revengeButton, this, &BattleModeWinHandler::RequestRematch);
  OnClick(continueButton, this, &BattleModeWinHandler::Continue);
  OnClick(exitButton, this, &BattleModeWinHandler::Home);
}

// The callback captures a bare this, so the subscription must not outlive the enabled state;
// OnDisable ends it with the id kept here.
void BattleModeWinHandler::OnEnable() {
  if (playerDataScriptable)
    coinsSubscription_ = playerDataScriptable->OnCoinsAddition.Subscribe([this] { UpdateCurrency(); });
}

void BattleModeWinHandler::OnDisable() {
  if (playerDataScriptable) playerDataScriptable->OnCoinsAddition.Unsubscribe(coinsSubscription_);
  coinsSubscription_ = 0;
}

// Gives the first card of that side, or null if the scene has none, so callers test the result.
// The pointer leads into winScreenData and holds only while that vector is left unchanged.
WinScreenData* BattleModeWinHandler::Card(RoundModePlayerType type) {
  for (WinScreenData& card : winScreenData) {
    if (card.type == type) return &card;
  }
  return nullptr;
}

std::string BattleModeWinHandler::MatchNumberKey() const {
  return std::string(NameOf(sceneName)) + std::string(StringsScript::ArenaLevel);
}

void BattleModeWinHandler::GameResults(RoundModePlayerType winner) {
  // A second report, for instance when both archers die, must not pay the prize or advance the
  // match number again.
  if (booked_) return;
  booked_ = true;
  UpdateCurrency();
  WinScreenData* mine = Card(RoundModePlayerType::Player);
  WinScreenData* theirs = Card(RoundModePlayerType::Opponent);
  const bool won = winner == RoundModePlayerType::Player;
  // A loss changes no coins here: it records one loss, puts the prize on the opponent's card and
  // offers the rematch.
  if (!won) {
    totalLossPrize = 0;
    if (roundModeDataScriptable) roundModeDataScriptable->SetAndSaveTotalWinsAndLosses(sceneName, 0, 1);
    if (theirs) SetText(theirs->betAmountText, std::to_string(totalWinPrize));
    SetText(totalDiamondsEarned, "0");
    SetText(totalStarsEarned, "0");
    SetText(totalTrophiesEarned, "0");
    Show(revengeButton, true);
    if (mine) SetText(mine->betAmountText, std::to_string(totalLossPrize));
    Haptic(platform::HapticPreset::Failure);
  } else {
    if (spawnHandler && spawnHandler->environmentHandler) spawnHandler->environmentHandler->IncrementSpawnPointIndex();
    if (roundModeDataScriptable) roundModeDataScriptable->SetAndSaveTotalWinsAndLosses(sceneName, 1, 0);
    // The upper bound is excluded, hence the + 1: Range(2, 5) yields 2, 3 or 4.
    earnedGems = world().random().Range(kGemsMin, kGemsMax + 1);
    if (playerDataScriptable) {
      playerDataScriptable->AddCoins(totalWinPrize);
      playerDataScriptable->AddDiamonds(earnedGems);
    }
    if (mine) SetText(mine->betAmountText, std::to_string(totalWinPrize));
    SetText(totalDiamondsEarned, std::to_string(earnedGems));
    // Read after the win has been recorded above, so that this win can count among the trophies.
    const int wins = roundModeDataScriptable ? roundModeDataScriptable->GetTotalWins(sceneName) : 0;
    SetText(totalTrophiesEarned, std::to_string(wins));
    Show(get2XButton, true);
    if (theirs) SetText(theirs->betAmountText, std::to_string(totalLossPrize));
    Play(sfxAudioSource, winClip, kWinClipVolume);
    Haptic(platform::HapticPreset::Success);
  }
  platform::KeyValueStore& store = world().Get<platform::KeyValueStore>();
  const std::string key = MatchNumberKey();
  // Wins and losses both advance the number. With nothing stored the match is 1: it is reported as
  // 1 and 2 is stored for the next duel.
  const int match = ReadStoredInt(store, key, 1, kStoredLevelRange);
  CustomAdsScript::SendLevelActions(kMode, NameOf(sceneName), {std::to_string(match), won ? "Win" : "Lose"});
  store.SetInt(key, match + 1);
  FaceTheCamera(winner);
  // Started last, so the whole booking is done before the wait begins and does not depend on the
  // result screen ever opening.
  StartCoroutine(ShowResultScreen(winner));
}

void BattleModeWinHandler::FaceTheCamera(RoundModePlayerType winner) {
  if (!spawnHandler || !survivorLooksAt) return;
  // The winner's enum value serves as the index, so m_Players must keep the same order as
  // RoundModePlayerType.
  BaseArcher* survivor = spawnHandler->m_Players[static_cast<std::size_t>(winner)].get();
  if (!survivor || !survivor->characterRoot) return;
  // The added component turns the survivor a little each frame during the wait, instead of
  // snapping it round.
  survivor->characterRoot->gameObject().AddComponent<LookAt>().target = survivorLooksAt;
}

platform::Routine BattleModeWinHandler::ShowResultScreen(RoundModePlayerType winner) {
  // Slow motion stretches this wait: at a time scale of 0.5 the 2.5 seconds last 5 real ones.
  co_await platform::WaitForSeconds{kResultScreenDelaySeconds};
  ShowBanner(BannerPosition::TopCenter);
  // Both titles are set before the screen is shown, so it opens with the right one.
  Show(victoryTitle, winner == RoundModePlayerType::Player);
  Show(defeatTitle, winner != RoundModePlayerType::Player);
  Show(VictoryScreen, true);
  if (CustomAdsScript* ads = CustomAdsScript::Instance().get())
    ads->ShowIntersitial(kInterstitialPlacement, KestrowMediation::InterstitialType::Mediation, true, true);
  Play(sfxAudioSource, transitionClip, 1);
  const int profileIndex = world().Get<platform::KeyValueStore>().GetInt(StringsScript::PlayerProfileIndex, 0);
  const ShuffleData& opponent = StringsScript::selectedProfileData();
  // Each card is filled twice over: pictures by side, then name and marks by outcome. If the
  // opponent won, the player's card takes the losing marks and the other the winning ones. Without
  // player data the player's card keeps its scene pictures but still gets its name.
  for (WinScreenData& card : winScreenData) {
    const bool players = card.type == RoundModePlayerType::Player;
    if (players && playerDataScriptable) {
      const platform::Sprite profile = playerDataScriptable->GetProfileIcon(profileIndex);
      UpdateTopBarProfile(playerName, profile);
      const CharacterType character = gameplayUiRoundMode ? gameplayUiRoundMode->charType : CharacterType::Defalut;
      // The avatar may be missing for this character; the card then gets an empty sprite while the
      // profile picture is still set.
      const ShuffleData* own = playerDataScriptable->GetPlayerAvatar(character);
      card.SetUpPlayerData(own ? own->playerAvatar : platform::Sprite{}, profile);
    } else if (!players) {
      card.SetUpPlayerData(opponent.playerAvatar, opponent.playerProfileImage);
    }
    const std::string& name = players ? playerName : enemyName;
    if (card.type == winner) {
      card.SetUpWinData(name);
    } else {
      card.SetUpLooseData(name);
    }
  }
}

void BattleModeWinHandler::ReportResultAction(std::string_view action) const {
  // GameResults has already stored the following match's number, so one is taken off: after match
  // 4 the store holds 5 and the report says 4.
  const int next = ReadStoredInt(world().Get<platform::KeyValueStore>(), MatchNumberKey(), 1, kStoredLevelRange);
  CustomAdsScript::SendLevelActions(kMode, NameOf(sceneName),
                                    {std::to_string(next - 1), "ResultScreen", std::string(action)});
}

// The reward runs only from the advertisement's callback, never from the click itself. Hiding the
// button straight after the request keeps the offer from being taken twice.
void BattleModeWinHandler::ShowRewardedOffer(const platform::Ref<platform::Button>& button,
                                             void (BattleModeWinHandler::*reward)()) {
  world().time().timeScale = 1;
  if (CustomAdsScript* ads = CustomAdsScript::Instance().get()) {
    ads->ShowRewardedVideo(kRewardedEvent, [self = platform::Ref<BattleModeWinHandler>(*this), reward] {
      if (self) (self.get()->*reward)();
    });
  }
  Show(button, false);
}

void BattleModeWinHandler::Get2XMoney() { ShowRewardedOffer(get2XButton, &BattleModeWinHandler::Reward2XMoney); }

void BattleModeWinHandler::Reward2XMoney() {
  // Guards the payment itself, so a repeated callback cannot add the prize again.
  if (doubled_) return;
  doubled_ = true;
  Show(winscreenDisabler, true);
  ReportResultAction("ClaimedMultipliedReward");
  // The first share was paid when the win was booked, so one more makes the double: for a prize of
  // 100, 100 is added here and the card shows 200.
  if (playerDataScriptable) playerDataScriptable->AddCoins(totalWinPrize);
  if (WinScreenData* mine = Card(RoundModePlayerType::Player))
    SetText(mine->playerWinAmountsText, std::to_string(2 * totalWinPrize));
  if (CurrencyAnimationManager* flyIn = currencyAnimManager.get())
    flyIn->ShowCoinBurstEffect(kDoublePrizeBurst, flyIn->StartPos.get());
  StartCoroutine(HomeAfterDoubledPrize());
}

// Leaves through OnClickHomeButton rather than Home, so the automatic exit is not reported as a
// press of the home button.
platform::Routine BattleModeWinHandler::HomeAfterDoubledPrize() {
  co_await platform::WaitForSeconds{kHomeAfterDoubleSeconds};
  OnClickHomeButton();
}

void BattleModeWinHandler::RequestRematch() { ShowRewardedOffer(revengeButton, &BattleModeWinHandler::Rematch); }

// The bet for the new duel is taken here, once the advertisement has granted the rematch, and
// before the arena is loaded again.
void BattleModeWinHandler::Rematch() {
  ReportResultAction("ClickedRematchBtn");
  world().time().timeScale = 1;
  if (playerDataScriptable && roundModeDataScriptable)
    playerDataScriptable->SubCoins(roundModeDataScriptable->GetBetPrice(sceneName));
  GameplayManager::LoadArcheryGame(StringsScript::activeEnvironment());
}

// Like the other exits, this restores the time scale before leaving, so a slowed or paused duel
// does not carry its speed into the next scene.
void BattleModeWinHandler::Continue() {
  world().time().timeScale = 1;
  ReportResultAction("ClickedContinueBtn");
  GameplayManager::OnButtonClickHomeRoundMode();
}

void BattleModeWinHandler::Home() {
  world().time().timeScale = 1;
  ReportResultAction("ClickedHomeBtn");
  GameplayManager::LoadMainMenuFromGamePlay();
}

void BattleModeWinHandler::OnClickHomeButton() {
  world().time().timeScale = 1;
  GameplayManager::LoadMainMenuFromGamePlay();
}

void BattleModeWinHandler::UpdateCurrency() {
  // Without player data the top bar keeps its present texts.
  if (!playerDataScriptable) return;
  SetText(topBarCoins, std::to_string(playerDataScriptable->GetCoins()));
  SetText(topBarGems, std::to_string(playerDataScriptable->GetDiamonds()));
}

void BattleModeWinHandler::UpdateTopBarProfile(const std::string& name, const platform::Sprite& image) {
  SetText(topBarName, name);
  if (topBarProfileImage) topBarProfileImage->SetSprite(image);
}
