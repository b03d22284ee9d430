/*
 * Drives a match from its opening view through alternating turns to the end. Awake installs the
 * manager as the world's match, Start wires the buttons and launches the opening routine, and that
 * routine hands out the first turn after a delay. Later turns arrive through SwitchArchersTurn,
 * until GameOver sets the flag that stops them. Button handlers report each choice with the arena
 * and match number.
 */
#include "clash/match/VsModeManager.h"

#include <string>

#include "clash/archer/BaseArcher.h"
#include "core/GameplayManager.h"
#include "core/StoredNumbers.h"
#include "core/StringsScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/VirtualCamera.h"
#include "platform/routine/Routine.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "services/CustomAdsScript.h"

namespace {

constexpr std::string_view kMode = "Round";
constexpr std::string_view kHomePlacement = "VsMode_OnPausedMainMenu";
constexpr std::size_t kOpeningView = 1;

void Play(const platform::Ref<platform::AudioSource>& source, const platform::AudioClipPtr& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

VsModeManager* VsModeManager::Instance(platform::World& world) {
  // Gives null when no match is installed or when the installed one is of another type.
  return dynamic_cast<VsModeManager*>(ClashMatch::Of(world));
}

void VsModeManager::Awake() {
  // A second manager in the same world removes its own object and leaves the first installed.
  if (ClashMatch::Of(world())) {
    world().Destroy(gameObject());
    return;
  }
  ClashMatch::Install(world(), this);
}

void VsModeManager::OnDestroy() {
  // The check matters for such a duplicate: its destruction must not uninstall the manager still
  // running the match.
  if (ClashMatch::Of(world()) == this) ClashMatch::Install(world(), nullptr);
}

void VsModeManager::Start() {
  StartGame();
  Play(_audioSourceGameStarter, audioClipWistle);
}

std::string VsModeManager::ArenaName() const { return std::string(NameOf(StringsScript::activeEnvironment())); }

std::string VsModeManager::MatchNumber() const {
  const std::string key = ArenaName() + std::string(StringsScript::ArenaLevel);
  return std::to_string(ReadStoredInt(world().Get<platform::KeyValueStore>(), key, 1, kStoredLevelRange));
}

void VsModeManager::ReportAction(std::initializer_list<std::string_view> actions) const {
  // The match number goes first, so in match 3 a resume click is sent as "3", "PauseScreen",
  // "ClickedResumeBtn".
  std::vector<std::string> texts{MatchNumber()};
  for (std::string_view action : actions) texts.emplace_back(action);
  KestrowMediation::CustomAdsScript::SendLevelActions(kMode, ArenaName(), texts);
}

void VsModeManager::StartGame() {
  ReportAction({"Started"});
  if (pauseButton) pauseButton->onClick.Subscribe([this] { OnClickPauseGame(); });
  if (homeButton) homeButton->onClick.Subscribe([this] { OnClickHomeButton(); });
  if (resumeButton) resumeButton->onClick.Subscribe([this] { OnClickResumeButton(); });
  SetOpeningView(true);
  StartCoroutine(Opening());
}

void VsModeManager::SetOpeningView(bool enabled) {
  // The opening view is the second camera, so at least two are needed.
  if (playerCameras.size() <= kOpeningView) return;
  if (platform::VirtualCamera* view = playerCameras[kOpeningView].get()) view->SetEnabled(enabled);
}

platform::Routine VsModeManager::Opening() {
  co_await platform::WaitForSeconds{startDelay};
  // The first turn starts while the opening view is still on, and the view is released after it.
  SwitchArchersTurn();
  SetOpeningView(false);
}

void VsModeManager::SwitchArchersTurn() {
  // Also stops the opening routine from giving out a turn if the match ended during the delay.
  if (over_) return;
  // currentArcher names whoever shoots on this call and is advanced at the end. With two archers
  // it goes from 0 to 1 and back to 0.
  const std::size_t turn = static_cast<std::size_t>(currentArcher);
  if (BaseArcher* archer = gamePlayers[turn].get()) archer->TryToShoot();
  const bool playersTurn = turn == 0;
  for (std::size_t index = 0; index < gamePlayers.size(); ++index) {
    // Both archers are told, with true for the one whose turn it is.
    if (BaseArcher* archer = gamePlayers[index].get()) archer->ShowTurnToast(index == turn);
  }
  Show(enemyIndicatorImage, playersTurn);
  currentArcher = (currentArcher + 1) % static_cast<int>(gamePlayers.size());
}

void VsModeManager::GameOver(bool) {
  // A second call, such as when both archers die, changes nothing.
  if (over_) return;
  over_ = true;
  Show(gameplayScreen, false);
}

void VsModeManager::OnClickPauseGame() {
  Play(bgAudioSource, soundClick);
  Play(bgAudioSource, soundPopUp);
  Show(PauseScreen, true);
}

void VsModeManager::OnClickResumeButton() {
  Play(bgAudioSource, soundClick);
  ReportAction({"PauseScreen", "ClickedResumeBtn"});
  Show(PauseScreen, false);
}

void VsModeManager::OnClickHomeButton() {
  Play(bgAudioSource, soundClick);
  ReportAction({"PauseScreen", "ClickedHomeBtn"});
  // The interstitial is optional; with no ads instance the main menu is loaded all the same.
  if (KestrowMediation::CustomAdsScript* ads = KestrowMediation::CustomAdsScript::Instance().get()) {
    ads->ShowIntersitial(kHomePlacement, KestrowMediation::InterstitialType::Mediation, true, true);
  }
  GameplayManager::LoadMainMenuFromGamePlay();
}
