/*
 * Drives the level map and the strip of arena cards, and starts games from both. Start sets up
 * levels and arenas, then waits a frame before scrolling to the furthest open level. DummyLevel
 * supplies the player's progress, and FrontierButton turns it into a button index for the scroll
 * and the marker. On the strip, activeModeBtnIndex names the centred card, which decides the lock
 * display and which battle is entered. Entering a battle checks the lock and the balance before
 * LoadBattle hands over to matchmaking.
 */
#include "menu/LevelMenuHandler.h"

#include <algorithm>

#include "core/GameplayManager.h"
#include "core/LevelManager.h"
#include "core/RoundModeDataScriptable.h"
#include "core/StoredNumbers.h"
#include "core/StringsScript.h"
#include "core/ui/PulseAnimation.h"
#include "menu/SceneRefs.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

// Listeners are added without clearing earlier ones, so a second call would make one tap act
// twice.
void LevelMenuHandler::WireButtons() {
  for (const platform::Ref<platform::Button>& back : backButtons) {
    if (back) back->onClick.Subscribe([this] { BackToHome(); });
  }
  if (platform::Button* start = StartMatchButton.get()) start->onClick.Subscribe([this] { StartMatch(); });
  if (platform::Button* find = FindAMatchButton.get()) find->onClick.Subscribe([this] { SetUpFindAMatchButton(); });
  if (platform::Button* left = leftButton.get()) left->onClick.Subscribe([this] { ScrollLeft(); });
  if (platform::Button* right = rightButton.get()) right->onClick.Subscribe([this] { ScrollRight(); });
  for (const platform::Ref<LevelButton>& level : levelButtons) {
    LevelButton* tapped = level.get();
    if (platform::Button* button = tapped ? tapped->button.get() : nullptr)
      button->onClick.Subscribe([tapped] { tapped->OnButtonClick(); });
  }
  for (const platform::Ref<RoundModeButton>& card : ModeButton) {
    // A tap on an arena card enters the centred arena, not necessarily the tapped one, since
    // SetUpFindAMatchButton looks only at activeModeBtnIndex.
    if (platform::Button* button = card ? card->button.get() : nullptr)
      button->onClick.Subscribe([this] { SetUpFindAMatchButton(); });
  }
}

void LevelMenuHandler::Start() {
  SetUpLevelButtons();
  SetUpArenaCards();
  StartCoroutine(SnapNextFrame());
}

int LevelMenuHandler::DummyLevel() const {
  // A live level manager takes precedence; the stored number is read only when there is none.
  if (LevelManager::instance()) return LevelManager::instance()->DummyClassicLevelNo();
  return ReadStoredInt(world().Get<platform::KeyValueStore>(), StringsScript::DummyLevel, 0, kStoredLevelRange);
}

int LevelMenuHandler::FrontierButton() const {
  // Progress can run past the map: level 14 with 10 buttons gives index 9. An empty list gives 0,
  // which is not a valid index, so callers check for emptiness before using it.
  return std::clamp(DummyLevel(), 0, std::max(0, static_cast<int>(levelButtons.size()) - 1));
}

void LevelMenuHandler::SetUpLevelButtons() {
  const int dummy = DummyLevel();
  for (std::size_t i = 0; i < levelButtons.size(); ++i) {
    LevelButton* button = levelButtons[i].get();
    if (!button) continue;
    const int index = static_cast<int>(i);
    // Progress 3 opens indexes 0 to 3, the levels labelled 1 to 4.
    button->Activate(dummy >= index);
    const int stars = levelStarsDataScriptable ? levelStarsDataScriptable->GetLevelStarDataByIndex(index) : 0;
    button->SetUpButton(index, *this, stars);
  }
}

platform::Routine LevelMenuHandler::SnapNextFrame() {
  // Layout runs each frame, so the wait lets it place the buttons before their positions are read.
  co_await platform::NextFrame{};
  OnLevelPassedDoSnap();
}

void LevelMenuHandler::OnLevelPassedDoSnap() {
  platform::ScrollRect* scroll = levelButtonsScrollRect.get();
  if (!scroll || !scroll->content || levelButtons.empty() || !levelButtons[FrontierButton()]) return;
  auto* tweens = world().TryGet<platform::Tweens>();
  if (!tweens) return;
  platform::RectTransform& content = *scroll->content;
  // A scroll view without its own viewport is measured by the rectangle of the scroll object
  // itself.
  const platform::RectTransform* viewport =
      scroll->viewport ? scroll->viewport.get() : scroll->GetComponent<platform::RectTransform>();
  const float viewportHeight = viewport ? viewport->rect().height : 0.0f;
  // Converting into the content's own space makes the result independent of how far the map is
  // scrolled now.
  const float y = content.transform().InverseTransformPoint(levelButtons[FrontierButton()]->transform().position()).y;
  platform::RectTransform* target = &content;
  // The target brings the button to mid-viewport: with a viewport 800 high and the button at y
  // -1000, the content goes to 400 + 1000 = 1400. Only y is driven; x is read afresh at each step
  // and kept.
  tweens->To(
      &content, [target] { return target->anchoredPosition().y; },
      [target](float value) {
        target->SetAnchoredPosition({target->anchoredPosition().x, value});
      },
      viewportHeight * 0.5f - y, kSnapSeconds);
}

namespace {

// A rectangle's place follows its anchored position (layout runs each frame), so a move of a
// UI object goes through it; other objects move their transform.
void PlaceLocal(platform::Transform& transform, const platform::Vec3& local) {
  auto* rect = transform.gameObject().GetComponent<platform::RectTransform>();
  if (!rect) {
    transform.SetLocalPosition(local);
    return;
  }
  // The move is applied as a difference, since local and anchored positions can have different
  // origins. Going from local (10, 20) to (10, 50) adds (0, 30) to the anchored position; z is
  // dropped for UI objects.
  const platform::Vec3 offset = local - transform.localPosition();
  rect->SetAnchoredPosition(rect->anchoredPosition() + platform::Vec2(offset.x, offset.y));
}

void SetInteractable(const platform::Ref<platform::Button>& button, bool interactable) {
  if (platform::Button* b = button.get()) b->SetInteractable(interactable);
}

}  // namespace

void LevelMenuHandler::SetLevelSelectionIndicator() {
  LevelSelectionIndicator* marker = levelSelectionIndicator.get();
  if (!marker || levelButtons.empty()) return;
  const int k = FrontierButton();
  LevelButton* frontier = levelButtons[static_cast<std::size_t>(k)].get();
  if (!frontier) return;
  platform::Transform& transform = marker->transform();
  // The marker joins the buttons' parent before any placing, because the positions below are local
  // to that parent.
  transform.SetParent(frontier->transform().parent(), true);
  const platform::Vec3 end = frontier->transform().localPosition();
  // With no previous button to travel from, the marker goes straight to the frontier level.
  if (k == 0 || !levelButtons[static_cast<std::size_t>(k - 1)]) {
    PlaceLocal(transform, end);
    return;
  }
  const platform::Vec3 start = levelButtons[static_cast<std::size_t>(k - 1)]->transform().localPosition();
  // The marker waits on the previous level during the delay, then the tween carries it to the
  // frontier.
  PlaceLocal(transform, start);
  if (auto* tweens = world().TryGet<platform::Tweens>()) {
    platform::Transform* moved = &transform;
    tweens->Value(marker, start, end, kMarkerMoveSeconds, [moved](const platform::Vec3& p) { PlaceLocal(*moved, p); })
        .SetDelay(kMarkerDelaySeconds);
  }
}

void LevelMenuHandler::SetUpButtonProfile(const platform::Sprite& sprite, const std::string& name) {
  if (LevelSelectionIndicator* marker = levelSelectionIndicator.get()) marker->SetProfile(sprite, name);
}

void LevelMenuHandler::StartGame(LevelButton& button) {
  menu::PlayOneShot(clickSource, clickClip);
  GameplayManager::LoadGamePlayIndex(button.levelIndex);
}

void LevelMenuHandler::StartMatch() {
  menu::PlayOneShot(clickSource, clickClip);
  // BottomBar::Init reads this flag to decide whether to play the Home intro, so it is cleared
  // before the game loads.
  StringsScript::onButtonClickNext() = false;
  StringsScript::onButtonClickHomeRoundMode() = false;
  GameplayManager::LoadGamePlayCurrent();
  menu::Haptic(platform::HapticPreset::MediumImpact);
}

void LevelMenuHandler::BackToHome() {
  FrontMenuPanel* front = frontMenuPanel.get();
  // Passing true forces the switch even if the bar still records Home, without the tap's banner
  // and music changes.
  if (front) front->bottomBar.ActivateScreen(BottomButtonActionType::Home, true);
  MenuAnimHandler* anim = menuAnimHandler.get();
  if (anim && anim->gameMode == GameMode::DADEREDODIDA)
    menu::PlayClip(anim->_animationBottomBar, StringsScript::HeaderBottomBarUp);
}

void LevelMenuHandler::SetUpArenaCards() {
  for (std::size_t i = 0; i < ModeButton.size(); ++i) {
    RoundModeButton* card = ModeButton[i].get();
    if (!card) continue;
    const ModeData* row = roundModeDataScriptable ? roundModeDataScriptable->Find(card->ModeType) : nullptr;
    // A card with no data row is left as it was.
    if (!row) continue;
    currentModeData = *row;
    const RoundModeButton* previous = i > 0 ? ModeButton[i - 1].get() : nullptr;
    // The first arena is open from the start. Card 2 opens once the wins in card 1's arena reach
    // the threshold, and a card whose predecessor is missing stays locked.
    const bool unlocked =
        i == 0 || (previous && roundModeDataScriptable->GetTotalWins(previous->ModeType) >= kWinsToUnlockNextArena);
    card->ConfigureModeBtn(row->totalPrize, row->entryFee, row->totalPlayerWins, row->totalPlayerLosses, row->title,
                           unlocked);
  }
}

RoundModeButton* LevelMenuHandler::CentredCard() const {
  // The result is null for an index outside the strip as well as for an empty slot, so callers
  // test the pointer alone.
  if (activeModeBtnIndex < 0 || activeModeBtnIndex >= static_cast<int>(ModeButton.size())) return nullptr;
  return ModeButton[static_cast<std::size_t>(activeModeBtnIndex)].get();
}

void LevelMenuHandler::ShowArenaLock() {
  const RoundModeButton* card = CentredCard();
  platform::Button* find = FindAMatchButton.get();
  if (!card || !find) return;
  // The find button follows the centred card's lock, and its pulse runs only while a match can be
  // entered.
  find->SetInteractable(!card->isLocked);
  PulseAnimation* pulse = find->GetComponent<PulseAnimation>();
  if (!pulse) return;
  if (card->isLocked) {
    pulse->Pause();
  } else {
    pulse->Restart();
  }
}

void LevelMenuHandler::ScrollLeft() {
  menu::PlayOneShot(clickSource, clickClip);
  const int last = static_cast<int>(ModeButton.size()) - 1;
  // At the first card the index stays put, so it cannot go below zero. With three cards, a tap at
  // index 1 moves to 0, disables left and enables right.
  if (activeModeBtnIndex <= 0) {
    SetInteractable(leftButton, false);
  } else {
    --activeModeBtnIndex;
    ShowArenaLock();
    if (activeModeBtnIndex <= 0) SetInteractable(leftButton, false);
  }
  if (activeModeBtnIndex < last) SetInteractable(rightButton, true);
  // The strip position is a fraction from 0 to 1, and the clamp keeps a step from running past
  // either end.
  SmoothScroll(std::clamp(ScrollOrigin() - scrollStep, 0.0f, 1.0f));
}

void LevelMenuHandler::ScrollRight() {
  menu::PlayOneShot(clickSource, clickClip);
  const int last = static_cast<int>(ModeButton.size()) - 1;
  // For an empty strip last is -1, so the index is not advanced.
  if (activeModeBtnIndex < last) {
    ++activeModeBtnIndex;
    ShowArenaLock();
  }
  if (activeModeBtnIndex >= last) SetInteractable(rightButton, false);
  if (activeModeBtnIndex > 0) SetInteractable(leftButton, true);
  SmoothScroll(std::clamp(ScrollOrigin() + scrollStep, 0.0f, 1.0f));
}

// A tap during a scroll steps on from where that scroll was going, so quick taps still end on a
// card.
float LevelMenuHandler::ScrollOrigin() const {
  // Take a step of 0.5 and a tap while the strip is at 0.2 on its way to 0.5: the next goal is
  // 1.0, not 0.7, which would lie between cards.
  if (scrollRoutine_.IsRunning()) return scrollTarget_;
  const platform::ScrollRect* strip = scrollRect.get();
  return strip ? strip->horizontalNormalizedPosition() : 0.0f;
}

void LevelMenuHandler::SmoothScroll(float target) {
  // The old routine is stopped first so that two of them never write the strip's position in the
  // same frame. ScrollOrigin relies on the target saved next.
  StopCoroutine(scrollRoutine_);
  scrollTarget_ = target;
  scrollRoutine_ = StartCoroutine(ScrollTo(target));
}

platform::Routine LevelMenuHandler::ScrollTo(float target) {
  platform::ScrollRect* strip = scrollRect.get();
  if (!strip) co_return;
  const float start = strip->horizontalNormalizedPosition();
  // A duration of zero skips the loop, avoiding a division by zero, and the strip jumps to the
  // target.
  for (float elapsed = 0; elapsed < ScrollSpeedDuration;) {
    elapsed += world().time().deltaTime;
    // Progress is linear and capped at 1, so a long last frame cannot overshoot.
    const float progress = std::clamp(elapsed / ScrollSpeedDuration, 0.0f, 1.0f);
    strip->SetHorizontalNormalizedPosition(start + progress * (target - start));
    co_await platform::NextFrame{};
  }
  // Setting the exact target removes any rounding left by the interpolation.
  strip->SetHorizontalNormalizedPosition(target);
}

void LevelMenuHandler::SetUpFindAMatchButton() {
  menu::PlayOneShot(clickSource, clickClip);
  const RoundModeButton* card = CentredCard();
  // A locked arena cannot be entered, not even through a neighbouring card's tap.
  if (!card || card->isLocked) return;
  // The balance is only checked here; the bet itself travels on through LoadBattle to the
  // matchmaking handler.
  if (playerDataScriptable && !playerDataScriptable->CanBuyItemOnGold(card->betAmount)) {
    if (PopupManager* popups = popupManager.get()) popups->OpenPopup(PopupType::NotEnoughGold);
    return;
  }
  StringsScript::onButtonClickNext() = false;
  StringsScript::onButtonClickHomeRoundMode() = false;
  LoadBattle(card->ModeType, card->betAmount, card->priceAmount);
  menu::Haptic(platform::HapticPreset::Selection);
}

// The panel shows first: a handler that lives on it can then run its countdown.
void LevelMenuHandler::LoadBattle(SceneNames scene, int bet, int prize) {
  menu::SetShown(matchMakingPanel, true);
  if (MatchMakingHandler* matchMaking = matchMakingHandler.get()) matchMaking->SetSceneToLoad(scene, bet, prize);
  if (MenuAnimHandler* anim = menuAnimHandler.get()) anim->AnimateUi(BottomButtonActionType::MatchMakingScreen);
}
