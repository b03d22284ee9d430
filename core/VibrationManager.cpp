/*
 * Keeps one manager per run state as the instance and passes haptic calls on to the platform's
 * Haptics service. Awake claims the instance, Start loads the stored switch into that service, and
 * the play methods leave the switch to the service, since they do not test CanVibrate.
 */
#include "core/VibrationManager.h"

#include "core/GameRunState.h"
#include "core/StringsScript.h"
#include "platform/haptics/Haptics.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"

VibrationManager*& VibrationManager::instance() { return GameRunState::Current().vibrationManagerInstance; }

void VibrationManager::Awake() {
  if (!instance()) instance() = this;
}

void VibrationManager::Start() {
  auto& store = world().Get<platform::KeyValueStore>();
  if (!store.HasKey(StringsScript::CanVibrate)) store.SetInt(StringsScript::CanVibrate, 1);
  SetHapticValue(store.GetInt(StringsScript::CanVibrate, 1) != 0);
}

void VibrationManager::OnDestroy() {
  // A manager that found the slot taken must not clear it for the one that holds it.
  if (instance() == this) instance() = nullptr;
}

void VibrationManager::HapticFeedback(platform::HapticPreset preset) {
  if (auto* haptics = world().TryGet<platform::Haptics>()) haptics->Play(preset, false);
}

void VibrationManager::VibrateOnImpact() {
  if (auto* haptics = world().TryGet<platform::Haptics>()) haptics->Play(platform::HapticPreset::HeavyImpact, true);
}

void VibrationManager::SetHapticValue(bool value) {
  CanVibrate = value;
  if (auto* haptics = world().TryGet<platform::Haptics>()) haptics->SetHapticsEnabled(value);
}
