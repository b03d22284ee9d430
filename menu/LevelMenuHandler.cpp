#include "menu/LevelMenuHandler.h"

#include <algorithm>

#include "core/GameplayManager.h"
#include "core/LevelManager.h"
#include "core/StoredNumbers.h"
#include "core/StringsScript.h"
#include "menu/SceneRefs.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

void LevelMenuHandler::Start() {
  for (const platform::Ref<platform::Button>& back : backButtons) {
    if (back) back->onClick.Subscribe([this] { BackToHome(); });
  }
  if (platform::Button* start = StartMatchButton.get()) start->onClick.Subscribe([this] { StartMatch(); });
  SetUpLevelButtons();
  StartCoroutine(SnapNextFrame());
}

int LevelMenuHandler::DummyLevel() const {
  if (LevelManager::instance()) return LevelManager::instance()->DummyClassicLevelNo();
  return ReadStoredInt(world().Get<platform::KeyValueStore>(), StringsScript::DummyLevel, 0, kStoredLevelRange);
}

int LevelMenuHandler::FrontierButton() const {
  return std::clamp(DummyLevel(), 0, std::max(0, static_cast<int>(levelButtons.size()) - 1));
}

void LevelMenuHandler::SetUpLevelButtons() {
  const int dummy = DummyLevel();
  for (std::size_t i = 0; i < levelButtons.size(); ++i) {
    LevelButton* button = levelButtons[i].get();
    if (!button) continue;
    const int index = static_cast<int>(i);
    button->Activate(dummy >= index);
    const int stars = levelStarsDataScriptable ? levelStarsDataScriptable->GetLevelStarDataByIndex(index) : 0;
    button->SetUpButton(index, *this, stars);
  }
}

platform::Routine LevelMenuHandler::SnapNextFrame() {
  co_await platform::NextFrame{};
  OnLevelPassedDoSnap();
}

void LevelMenuHandler::OnLevelPassedDoSnap() {
  platform::ScrollRect* scroll = levelButtonsScrollRect.get();
  if (!scroll || !scroll->content || levelButtons.empty() || !levelButtons[FrontierButton()]) return;
  auto* tweens = world().TryGet<platform::Tweens>();
  if (!tweens) return;
  platform::RectTransform& content = *scroll->content;
  const platform::RectTransform* viewport =
      scroll->viewport ? scroll->viewport.get() : scroll->GetComponent<platform::RectTransform>();
  const float viewportHeight = viewport ? viewport->rect().height : 0.0f;
  const float y = content.transform().InverseTransformPoint(levelButtons[FrontierButton()]->transform().position()).y;
  platform::RectTransform* target = &content;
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
  const platform::Vec3 offset = local - transform.localPosition();
  rect->SetAnchoredPosition(rect->anchoredPosition() + platform::Vec2(offset.x, offset.y));
}

}  // namespace

void LevelMenuHandler::SetLevelSelectionIndicator() {
  LevelSelectionIndicator* marker = levelSelectionIndicator.get();
  if (!marker || levelButtons.empty()) return;
  const int k = FrontierButton();
  LevelButton* frontier = levelButtons[static_cast<std::size_t>(k)].get();
  if (!frontier) return;
  platform::Transform& transform = marker->transform();
  transform.SetParent(frontier->transform().parent(), true);
  const platform::Vec3 end = frontier->transform().localPosition();
  if (k == 0 || !levelButtons[static_cast<std::size_t>(k - 1)]) {
    PlaceLocal(transform, end);
    return;
  }
  const platform::Vec3 start = levelButtons[static_cast<std::size_t>(k - 1)]->transform().localPosition();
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
  StringsScript::onButtonClickNext() = false;
  StringsScript::onButtonClickHomeRoundMode() = false;
  GameplayManager::LoadGamePlayCurrent();
  menu::Haptic(platform::HapticPreset::MediumImpact);
}

void LevelMenuHandler::BackToHome() {
  FrontMenuPanel* front = frontMenuPanel.get();
  if (front) front->bottomBar.ActivateScreen(BottomButtonActionType::Home, true);
  MenuAnimHandler* anim = menuAnimHandler.get();
  if (anim && anim->gameMode == GameMode::DADEREDODIDA)
    menu::PlayClip(anim->_animationBottomBar, StringsScript::HeaderBottomBarUp);
}

void LevelMenuHandler::SetUpArenaCards() {}

void LevelMenuHandler::ShowArenaLock() {}

void LevelMenuHandler::ScrollLeft() {}

void LevelMenuHandler::ScrollRight() {}

void LevelMenuHandler::SmoothScroll(float) {}

platform::Routine LevelMenuHandler::ScrollTo(float) { co_return; }

void LevelMenuHandler::SetUpFindAMatchButton() {}

void LevelMenuHandler::LoadBattle(SceneNames, int, int) {}
