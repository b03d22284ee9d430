/*
 * Runs the shot cycle of a classic level and decides when the level is won or lost. Awake equips
 * the stored bow and arrow skin, and Start links the arrows' events to this object. Pull and
 * CancelAim move the bow and its camera during an aim, and ReleaseArrow fires the selected arrow.
 * The arrow's events then come back to advance arrowIndex and to judge the score in
 * CallLevelPassed and CallLevelLost. Those steps share arrowIndex, availableArrows,
 * isArrowRewarded and isGameOver, so a change to one of these affects both the supply and the
 * result.
 */
#include "classic/Controller.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "classic/Arrow.h"
#include "classic/Bow.h"
#include "core/InventoryDataScriptable.h"
#include "core/LevelManager.h"
#include "core/StoredNumbers.h"
#include "core/StringsScript.h"
#include "core/VibrationManager.h"
#include "platform/animation/Animation.h"
#include "platform/render/VirtualCamera.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/CustomAdsScript.h"

using VadazizEvuvod::Arrow;

namespace {

bool InTutorial() { return LevelManager::instance() && LevelManager::instance()->isTutorial; }

// The stored item name without its kind's suffix ("ForestCabinBow" -> "ForestCabin").
std::string WithoutWord(std::string text, std::string_view word) {
  // The search resumes where the word was cut out, so text that moved up is checked too. The word
  // must not be empty: an empty one matches at the same place forever.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) text.erase(at, word.size());
  return text;
}

}  // namespace

// --- set-up ----------------------------------------------------------------------------------

void Controller::Awake() {
  EquipBow();
  EquipArrowSkin();
}

void Controller::EquipBow() {
  const std::string stored = inventoryDataScriptable ? inventoryDataScriptable->LoadEquippedBow() : std::string();
  // A missing or unknown stored name falls back to the ForestCabin bow.
  currentBowType = TryParseEnum<BowType>(WithoutWord(stored, "Bow")).value_or(BowType::ForestCabin);
  for (const PlayerBows& bow : playerGameBows) {
    if (bow.BowType != currentBowType) continue;
    equippedBow = bow;
    bow.Activate(true);
  }
}

void Controller::EquipArrowSkin() {
  const std::string stored = inventoryDataScriptable ? inventoryDataScriptable->LoadEquippedArrow() : std::string();
  currentArrowType = TryParseEnum<ArrowType>(WithoutWord(stored, "Arrow")).value_or(ArrowType::Training);
  const auto skin = static_cast<std::size_t>(currentArrowType);
  // Without a template for this skin, neither the display arrow nor the real arrows are changed.
  if (skin >= arrowSkins.size() || !arrowSkins[skin]) return;
  const ObjectTemplate& make = arrowSkins[skin];
  if (platform::GameObject* parent = DummyDisplayArrowParent.get()) {
    platform::GameObject& display = make(world(), parent->transform());
    display.transform().SetLocalPosition({0, 0, 0});
    display.transform().SetLocalRotation(platform::math::Identity());
    DummyDisplayArrow = display;
  }
  // The reward arrows get their skin now as well, because RewardArrows only swaps the lists.
  for (const auto* list : {&availableArrows, &arrowToBeRewarded}) {
    for (const platform::Ref<Arrow>& arrow : *list) {
      if (!arrow) continue;
      platform::GameObject* parent = arrow->arrowParent.get();
      // Every arrow gets an instance of its own, placed under its arrowParent or, without one,
      // under the arrow itself.
      arrow->SetArrowSkin(currentArrowType, make(world(), parent ? parent->transform() : arrow->transform()));
    }
  }
}

void Controller::Start() {
  // Taken before a draw can zoom the camera; CancelAim and ReleaseArrow both return to this value.
  if (platform::VirtualCamera* camera = bowCamera.get()) initialCamFov = camera->fieldOfView;
  for (const platform::Ref<Arrow>& arrow : availableArrows) {
    if (arrow) Subscribe(*arrow);
  }
  if (platform::Button* button = rewardButton.get()) {
    // The checked reference makes a click do nothing once this controller is gone.
    rewardClick_ = button->onClick.Subscribe([self = platform::Ref<Controller>(this)] {
      if (self) self->OnArrowRewardButtonClick();
    });
    button->gameObject().SetActive(false);
  }
  UpdateArrowText();
}

void Controller::OnDisable() {
  for (const platform::Ref<Arrow>& arrow : availableArrows) {
    if (arrow) Unsubscribe(*arrow, false, true);
  }
  if (Arrow* onString = SelectedArrow()) Unsubscribe(*onString, true, false);
}

void Controller::Subscribe(Arrow& arrow) {
  const platform::Ref<Controller> self(this);
  ArrowLinks links{.arrow = arrow};
  // A hit and a miss both advance the count, so an arrow must raise just one of them per shot;
  // raising both would use up two arrows.
  links.hit = arrow.OnArrowHit.Subscribe([self] {
    if (self) self->IncrementArrow();
  });
  links.missCount = arrow.OnArrowMiss.Subscribe([self] {
    if (self) self->IncrementArrow();
  });
  links.missText = arrow.OnArrowMiss.Subscribe([self] {
    if (self) self->ShowTargetMissedText();
  });
  links.rewardScore = arrow.OnArrowHitReward.Subscribe([self](int value) {
    if (self) self->CallLevelPassed(value);
  });
  links.rewardToast = arrow.OnArrowHitReward.Subscribe([self](int value) {
    if (self) self->ShowLevelScore(value);
  });
  links_.push_back(std::move(links));
}

void Controller::Unsubscribe(Arrow& arrow, bool hit, bool missAndReward) {
  for (ArrowLinks& links : links_) {
    if (links.arrow.get() != &arrow) continue;
    // The exchange leaves 0 behind, so a repeated call does not hand in an id that was already
    // given up.
    if (hit) arrow.OnArrowHit.Unsubscribe(std::exchange(links.hit, 0));
    if (!missAndReward) continue;
    arrow.OnArrowMiss.Unsubscribe(std::exchange(links.missCount, 0));
    arrow.OnArrowMiss.Unsubscribe(std::exchange(links.missText, 0));
    arrow.OnArrowHitReward.Unsubscribe(std::exchange(links.rewardScore, 0));
    arrow.OnArrowHitReward.Unsubscribe(std::exchange(links.rewardToast, 0));
  }
}

// --- draw and release ------------------------------------------------------------------------

void Controller::Pull() {
  Bow* bow = currentBow.get();
  if (!bow) return;
  bow->CallPullAnim(Bow::kDraw);
  // The zoom waits for the full draw; until then only the bow's animation advances.
  if (!bow->isPulledMax) return;
  platform::VirtualCamera* camera = bowCamera.get();
  if (!camera) return;
  // A zoom-out still running would write the same field of view and work against the zoom-in.
  zoomOut_.Kill();
  // The step is a share of the distance left, so the zoom slows as it nears its end: at 0.1, a
  // view of 60 bound for 40 goes to 58, then 56.2. The clamp keeps a long frame from overshooting.
  const float step = platform::math::Clamp01(fovLerpDelay * world().time().deltaTime);
  camera->fieldOfView += (finalCamFov - camera->fieldOfView) * step;
}

bool Controller::IsPulledMax() const { return currentBow && currentBow->isPulledMax; }

// Runs on every idle frame: a zoom-out already on its way is left to finish rather than started
// again, so an idle frame costs nothing.
void Controller::CancelAim() {
  if (Bow* bow = currentBow.get()) {
    // IsPulledMax turns false at once, and the next Pull has to reach full draw again before it
    // zooms.
    bow->isPulledMax = false;
    bow->CallPullAnim(Bow::kRelease);
  }
  ShowCloseAim(false);
  platform::VirtualCamera* camera = bowCamera.get();
  if (!camera || camera->fieldOfView == initialCamFov || zoomOut_.IsActive()) return;
  zoomOut_ = world().Get<platform::Tweens>().To(
      camera, [camera] { return camera->fieldOfView; }, [camera](float fov) { camera->fieldOfView = fov; },
      initialCamFov, kCancelZoomSeconds);
}

void Controller::ReleaseArrow(const platform::Vec3& target, std::span<const TargetObject> targets,
                              platform::Ref<platform::Collider> hitCollider) {
  Arrow* arrow = SelectedArrow();
  // Checked before the bow or camera is touched, so a refused release leaves both as they are.
  if (arrow && arrow->isShot) return;  // an arrow in flight is never fired again
  if (Bow* bow = currentBow.get()) {
    bow->CallPullAnim(Bow::kRelease);
    bow->CallReleaseAnim(true);
  }
  // The view jumps back at release, whereas CancelAim eases it back.
  SetBowCameraFov(initialCamFov);
  if (arrow) arrow->Shoot(target, targets, std::move(hitCollider), hasWindFactor);
  ShowCloseAim(false);
}

void Controller::SetBowCameraFov(float fov) {
  platform::VirtualCamera* camera = bowCamera.get();
  if (!camera) return;
  // Otherwise a running zoom-out would overwrite the value set below.
  zoomOut_.Kill();
  camera->fieldOfView = fov;
}

Bow* Controller::SelectedBow() const { return currentBow.get(); }

// Counts the arrows behind the current one: with five arrows and index 1, three remain.
// UpdateArrowText includes the current arrow and shows 4.
int Controller::getRemainingArrows() const { return static_cast<int>(availableArrows.size()) - arrowIndex - 1; }

Arrow* Controller::SelectedArrow() {
  if (availableArrows.empty()) return nullptr;
  // This lookup can change state: an index past the end goes back to 0, and the counts and
  // CallLevelLost read the same index.
  if (arrowIndex >= static_cast<int>(availableArrows.size())) arrowIndex = 0;
  return availableArrows[static_cast<std::size_t>(arrowIndex)].get();
}

void Controller::ShowCloseAim(bool show) const {
  if (platform::GameObject* control = closeAimButton.get()) control->SetActive(show);
}

// --- counting and results --------------------------------------------------------------------

void Controller::IncrementArrow() {
  // Advanced in the tutorial too, so the next arrow is selected there; the counter, reward button
  // and vibration below are skipped.
  ++arrowIndex;
  if (InTutorial()) return;
  UpdateArrowText();
  // Relies on the count UpdateArrowText has just refreshed. With five arrows, the button appears
  // once the index reaches 4, and it stays away after the reward has been used.
  if (remainingArrowsCount <= 1 && !isArrowRewarded) {
    if (platform::Button* button = rewardButton.get()) button->gameObject().SetActive(true);
  }
  if (VibrationManager::instance()) VibrationManager::instance()->HapticFeedback(platform::HapticPreset::RigidImpact);
}

void Controller::UpdateArrowText() {
  remainingArrowsCount = static_cast<int>(availableArrows.size()) - arrowIndex;
  if (platform::Text* text = totalArrowsRemaining.get()) text->SetText(std::to_string(remainingArrowsCount));
  if (platform::Animation* animation = ArrowCountSubAnim.get()) {
    animation->Stop();
    animation->Play();
  }
}

void Controller::ShowTargetMissedText() {
  if (ClassicScreens* screens = gamePlayUi.get()) screens->Missed();
}

void Controller::ShowLevelScore(int value) {
  if (ClassicScreens* screens = gamePlayUi.get()) screens->LevelScore(value);
}

void Controller::CallLevelPassed(int value) {
  LevelManager* levels = LevelManager::instance();
  if (!levels) return;
  if (levels->isTutorial) {
    // Weaker hits let the tutorial go on, and isGameOver keeps it from ending twice.
    if (value < tutorialEndValue || isGameOver) return;
    if (ClassicScreens* screens = gamePlayUi.get()) screens->EndTutorial();
    levels->IsTutorialCompleted();
    isGameOver = true;
    return;
  }
  // A score that does not pass yet is no loss by itself; CallLevelLost first checks whether the
  // arrows have run out.
  if (!levels->IsLevelPassed(value)) {
    CallLevelLost();
    return;
  }
  if (isGameOver) return;
  WinLevel();
}

void Controller::CallLevelLost() {
  LevelManager* levels = LevelManager::instance();
  if (!levels || levels->isTutorial) return;
  // With five arrows, nothing is decided while the index is below 4.
  if (arrowIndex < static_cast<int>(availableArrows.size()) - 1 || isGameOver) return;
  // Both sides are converted before dividing, since whole-number division would give 0 for a score
  // below the total. A score of 60 out of 100 gives 0.6, which wins with a passShare of 0.5.
  const float ratio =
      static_cast<float>(levels->GetCurrLevelScore()) / static_cast<float>(levels->GetLevelTotalPoints());
  if (ratio >= passShare) {
    world().log().Write("levelPassed");
    WinLevel();
    return;
  }
  // The first time the arrows run out, the revive panel is offered and isGameOver stays false, so
  // play can go on with the reward arrows.
  if (!isArrowRewarded) {
    if (ClassicScreens* screens = gamePlayUi.get()) screens->CallRevivePanel();
    return;
  }
  // The win state is kept outside this object, and a win recorded there rules out the lose screen.
  if (StringsScript::classicModeState() == ClassicModeState::Won) return;
  world().log().Write("LevelFailed");
  if (ClassicScreens* screens = gamePlayUi.get()) screens->CallLoosePanel();
  isGameOver = true;
}

void Controller::WinLevel() {
  StringsScript::classicModeState() = ClassicModeState::Won;
  // The stored level numbers move on only if the manager marks this level as the current one;
  // other wins leave them alone.
  if (LevelManager::instance() && LevelManager::instance()->isCurrentLevel) {
    auto& store = world().Get<platform::KeyValueStore>();
    store.SetInt(StringsScript::Level, ReadStoredInt(store, StringsScript::Level, 0, kStoredLevelRange) + 1);
    store.SetInt(StringsScript::DummyLevel, ReadStoredInt(store, StringsScript::DummyLevel, 0, kStoredLevelRange) + 1);
  }
  if (ClassicScreens* screens = gamePlayUi.get()) screens->CallWinPanel();
  isGameOver = true;
}

// --- the free arrows -------------------------------------------------------------------------

void Controller::OnArrowRewardButtonClick() {
  KestrowMediation::CustomAdsScript* ads = KestrowMediation::CustomAdsScript::Instance().get();
  if (!ads) return;
  // The arrows are handed out in the callback, not at the click, and the controller may be gone by
  // the time it comes.
  ads->ShowRewardedVideo("ClassicMode_GetFreeArrows", [self = platform::Ref<Controller>(this)] {
    if (self) self->RewardArrows();
  });
}

// Unfired arrows are replaced, not added to.
void Controller::RewardArrows() {
  availableArrows = arrowToBeRewarded;
  for (const platform::Ref<Arrow>& arrow : availableArrows) {
    // Start linked only the first list; without this the new arrows would neither advance the
    // index nor report a score.
    if (arrow) Subscribe(*arrow);
  }
  if (platform::Button* button = rewardButton.get()) button->gameObject().SetActive(false);
  // Reset before the text is updated: an index of 5 left over with three new arrows would show -2.
  arrowIndex = 0;
  // From here on the reward button is not shown again, and running out of arrows leads to the lose
  // screen.
  isArrowRewarded = true;
  UpdateArrowText();
}

void Controller::CalculateWindFactor() {
  if (!LevelManager::instance()) return;
  const platform::Vec3 wind = LevelManager::instance()->GetWindFactorByLevel();
  if (platform::GameObject* icon = arrowImage.get()) {
    // The angle comes from x and y alone, with 0 degrees along positive x: a wind of (3, 4, 0)
    // turns the icon by about 53 degrees, and the text below reads 5.00.
    icon->transform().SetLocalRotation(
        platform::math::Euler(0, 0, std::atan2(wind.y, wind.x) * platform::math::kRad2Deg));
  }
  if (platform::Text* text = windFactor.get()) {
    char formatted[32];
    // The size limit cuts off a very long number instead of writing past the buffer.
    std::snprintf(formatted, sizeof formatted, "%.2f", static_cast<double>(glm::length(wind)));
    text->SetText(formatted);
  }
  if (platform::GameObject* icon = windEffectIcon.get()) icon->SetActive(true);
}
