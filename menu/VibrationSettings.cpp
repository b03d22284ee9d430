/*
 * Keeps the stored choice, the haptics service and the two buttons in step. Start loads the choice
 * and wires the buttons; after that each tap goes through Switch, which saves it, passes it on and
 * redraws.
 */
#include "menu/VibrationSettings.h"

#include "core/StringsScript.h"
#include "core/VibrationManager.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"

void VibrationSettings::Start() {
  auto& store = world().Get<platform::KeyValueStore>();
  // With no stored choice yet, vibration defaults to on and is saved, so the read below finds 1
  // and not its fallback 0.
  if (!store.HasKey(StringsScript::CanVibrate)) {
    store.SetInt(StringsScript::CanVibrate, 1);
    if (VibrationManager::instance()) VibrationManager::instance()->SetHapticValue(true);
  }
  CanVibrate = store.GetInt(StringsScript::CanVibrate, 0) != 0;
  Refresh(false);
  if (platform::Button* on = OnBtn.get()) on->onClick.Subscribe([this] { Switch(true); });
  if (platform::Button* off = OffBtn.get()) off->onClick.Subscribe([this] { Switch(false); });
}

void VibrationSettings::Switch(bool on) {
  // Set before Refresh, which picks the usable button from this field.
  CanVibrate = on;
  auto& store = world().Get<platform::KeyValueStore>();
  store.SetInt(StringsScript::CanVibrate, on ? 1 : 0);
  store.Flush();
  if (VibrationManager::instance()) VibrationManager::instance()->SetHapticValue(on);
  Refresh(false);
}

void VibrationSettings::Refresh(bool animate) {
  const auto apply = [this, animate](platform::Button* button, bool usable, platform::Animation* anim) {
    if (!button) return;
    button->SetInteractable(usable);
    if (ShouldTurnOffObject) button->gameObject().SetActive(usable);
    if (animate && usable && anim) anim->Play();
  };
  apply(OnBtn.get(), !CanVibrate, OnAnim.get());
  apply(OffBtn.get(), CanVibrate, OffAnim.get());
}
