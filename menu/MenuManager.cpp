/*
 * Works out which game modes are open from the player's level and drives the buttons that lead to
 * their level screens. Enabling first settles an entry's lock and look, then subscribes its
 * button, and last replays a screen request left in the StringsScript flags, so the replay sees
 * fresh locks. Clicks and replays both go through LevelButtonsActions, which either pulses the
 * padlock or switches the screens. The stored played mark links these steps: while it is unset, an
 * open mode's unlockedObjects can be shown.
 */
#include "menu/MenuManager.h"

#include <string>

#include "core/LevelManager.h"
#include "core/StoredNumbers.h"
#include "core/StringsScript.h"
#include "menu/SceneRefs.h"
#include "menu/TabButton.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Tweens.h"
#include "services/CustomAdsScript.h"

namespace {
constexpr const char* kUnlocksAt = "UNLOCKS AT LVL ";
// The test shortcut's level: past every mode's unlock.
constexpr int kSkippedToLevel = 25;
}  // namespace

platform::KeyValueStore& MenuManager::store() const { return world().Get<platform::KeyValueStore>(); }

// A live LevelManager takes precedence; the stored number is read only without one, and defaults
// to 0.
int MenuManager::DummyLevel() const {
  if (LevelManager::instance()) return LevelManager::instance()->DummyClassicLevelNo();
  return ReadStoredInt(store(), StringsScript::DummyLevel, 0, kStoredLevelRange);
}

int MenuManager::Played(GameMode mode) const { return store().GetInt(menu::PlayedKey(mode), 0); }

void MenuManager::OnEnable() {
  gameMode = GameMode::MainMenu;
  for (std::size_t i = 0; i < mainScreenButtons.size(); ++i) {
    LevelButtonsData& entry = mainScreenButtons[i];
    // Runs before the button check, so an entry without a button still gets its lock state, text
    // and pictures.
    InitGameMode(entry);
    if (!entry.levelButton) continue;
    // The handler captures the index and looks the entry up at click time, so it holds no pointer
    // that a reallocation of the vector could leave dangling.
    buttonSubscriptions_.push_back(
        {i, entry.levelButton->onClick.Subscribe([this, i] { LevelButtonsActions(mainScreenButtons[i]); })});
  }
  if (auto* ads = KestrowMediation::CustomAdsScript::Instance().get()) {
    ads->ShowBanner(KestrowMediation::BannerType::SimpleBanner, KestrowMediation::BannerPosition::TopCenter,
                    KestrowMediation::BannerPosition::BottomCenter);
  }
  ReopenRequestedScreen();
}

// The stored indexes must still be valid here, so the list may not shrink while the component is
// enabled. Clearing the pairs lets the next OnEnable subscribe afresh.
void MenuManager::OnDisable() {
  for (const auto& [index, subscription] : buttonSubscriptions_) {
    if (platform::Button* b = mainScreenButtons[index].levelButton.get()) b->onClick.Unsubscribe(subscription);
  }
  buttonSubscriptions_.clear();
}

// Needs both entries and serves at most one request: Next is tested before the clash Home, and a
// clash mode that has just opened overrides both.
void MenuManager::ReopenRequestedScreen() {
  if (mainScreenButtons.size() <= kClashEntry) return;
  LevelButtonsData& clash = mainScreenButtons[kClashEntry];
  // The test is for equality: with an unlocking level of 5, a player at level 5 who has not opened
  // clash stays on the main menu, while at level 6 a Next request goes through.
  if (DummyLevel() == clash.unlockingLevel && Played(GameMode::DADEREDODIDA) <= 0) {
    StringsScript::onButtonClickNext() = false;  // the player sees the newly unlocked clash mode first
    return;
  }
  if (StringsScript::onButtonClickNext()) {
    world().log().Write("OnButtonClickedNext");
    MenuAnimHandler* anim = menuAnimHandler.get();
    if (anim) anim->activeScreentype = BottomButtonActionType::Home;
    // The Next flag has to be still set during this call, because LevelButtonsActions reads it to
    // leave the played mark unwritten.
    LevelButtonsActions(mainScreenButtons[kClassicEntry]);
    if (anim) {
      anim->SideButtonOut();
      anim->TopBarDown();
    }
    return;
  }
  if (StringsScript::onButtonClickHomeRoundMode()) {
    world().log().Write("OnButtonClickHomeClashMode");
    LevelButtonsActions(clash);
  }
}

// An entry that is already open skips the lock test, so this method can turn a lock off but never
// on.
void MenuManager::InitGameMode(LevelButtonsData& entry) {
  if (!entry.isLocked) {
    if (Played(entry.mode) > 0) return;
    if (mainScreenButtons.size() > kClashEntry && DummyLevel() == mainScreenButtons[kClashEntry].unlockingLevel) return;
    for (const auto& object : entry.unlockedObjects) menu::SetShown(object, true);
    return;
  }
  entry.isLocked = IfModeLocked(entry);
  if (TabButton* tab = entry.linkedInventoryBtn.get()) tab->UpdateTabBtn(entry.isLocked);
  if (platform::Text* text = entry.unlockingLevelText.get())
    text->SetText(kUnlocksAt + std::to_string(entry.unlockingLevel));
  if (entry.isLocked) return;
  // The shorter list sets the bound, so a picture without a matching sprite keeps the one it has.
  for (std::size_t i = 0; i < entry.unlockingImages.size() && i < entry.unlockingSprites.size(); ++i) {
    if (platform::Image* image = entry.unlockingImages[i].get()) image->SetSprite(entry.unlockingSprites[i]);
  }
  for (const auto& object : entry.lockedObjects) menu::SetShown(object, false);
  if (Played(entry.mode) > 0) return;
  for (const auto& object : entry.unlockedObjects) menu::SetShown(object, true);
}

void MenuManager::PulsePadlock(LevelButtonsData& entry) {
  // The running pulse is finished first, so that two pulses never scale the same padlock at once.
  lockTween.Complete();
  if (entry.lockedObjects.empty() || !entry.lockedObjects[0]) return;
  auto* tweens = world().TryGet<platform::Tweens>();
  if (!tweens) return;
  platform::Ref<platform::GameObject> padlock = entry.lockedObjects[0];
  lockTween = tweens->Scale(padlock->transform(), kLockPulseScale, kLockPulseSeconds)
                  .SetLoops(kLockPulseLoops)
                  .OnComplete([this, padlock] {
                    // The padlock is captured as a Ref and tested again, since the object may be
                    // gone by the time the pulse ends.
                    if (padlock) padlock->transform().SetLocalScale({1, 1, 1});
                    lockTween = {};
                  });
}

void MenuManager::LevelButtonsActions(LevelButtonsData& entry) {
  if (entry.isLocked) {
    PulsePadlock(entry);
    return;
  }
  const std::string playedKey = menu::PlayedKey(entry.mode);
  // The first opening by hand stores the mark and hides the unlockedObjects; a replayed Next does
  // neither, so they remain for the player's own first click.
  if (store().GetInt(playedKey, 0) <= 0 && !StringsScript::onButtonClickNext()) {
    store().SetInt(playedKey, 1);
    for (const auto& object : entry.unlockedObjects) menu::SetShown(object, false);
  }
  MenuAnimHandler* anim = menuAnimHandler.get();
  if (anim) anim->gameMode = entry.mode;
  menu::PlayOneShot(clickSource, clickClip);
  if (anim) anim->AnimateUi(BottomButtonActionType::LevelScreen);
  for (LevelButtonsData& e : mainScreenButtons) e.EnableScreen(e.mode == entry.mode);
  menu::Haptic(platform::HapticPreset::Selection);
  if (KestrowMediation::CustomAdsScript::Instance()) {
    KestrowMediation::CustomAdsScript::SendActions({"MainMenu", "SelectedMode", std::string(NameOf(entry.mode))});
  }
}

// Answers from the entry's current flag, not from the level, so it is meaningful only after
// OnEnable has run InitGameMode. A list too short to hold the entry counts as unlocked.
bool MenuManager::IsLocked(ButtonType type) const {
  const int index = type == ButtonType::Skins ? kClashEntry : kClassicEntry;
  if (static_cast<int>(mainScreenButtons.size()) <= index) return false;
  return mainScreenButtons[static_cast<std::size_t>(index)].isLocked;
}

// The unlocking level itself is already open: for 5, level 4 is locked and level 5 is not.
bool MenuManager::IfModeLocked(const LevelButtonsData& entry) const { return DummyLevel() < entry.unlockingLevel; }

void MenuManager::TestSkipLevel() {
  store().SetInt(StringsScript::Level, kSkippedToLevel);
  store().SetInt(StringsScript::DummyLevel, kSkippedToLevel);
}
