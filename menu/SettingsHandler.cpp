/*
 * Applies the sound and music switches to the audio sources, the popup's buttons and the store in
 * one step. Enabling replays the stored values through the same Sound and Music methods that the
 * taps use, so the buttons and the muting cannot drift apart. Both methods take `off`, the reverse
 * of the stored number.
 */
#include "menu/SettingsHandler.h"

#include "core/StringsScript.h"
#include "platform/audio/AudioListener.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "services/CustomAdsScript.h"

namespace {
void Mute(const platform::Ref<platform::AudioSource>& source, bool mute) {
  if (platform::AudioSource* s = source.get()) s->SetMute(mute);
}
}  // namespace

void SettingsHandler::OnEnable() {
  const auto& store = world().Get<platform::KeyValueStore>();
  // A missing key reads as 1, so both switches start on for a new player.
  const int sound = store.GetInt(StringsScript::GameSound, 1);
  const int music = store.GetInt(StringsScript::GameMusic, 1);
  for (SettingsData& item : settingsData) {
    // Going through Sound also writes the value just read back to the store, which leaves the
    // setting unchanged.
    if (item.type == SettingsButtonType::Sound) Sound(item, sound == 0);
    if (item.type == SettingsButtonType::Music) Music(item, music == 0);
  }
}

void SettingsHandler::Start() {
  for (SettingsData& item : settingsData) {
    // The handlers keep this pointer into settingsData, so the vector must not be resized after
    // Start.
    SettingsData* data = &item;
    if (item.type == SettingsButtonType::Sound) {
      // The on button is the one visible while sound is on, so tapping it passes true to turn
      // sound off.
      if (item.OnButton) item.OnButton->onClick.Subscribe([this, data] { Sound(*data, true); });
      if (item.OffButton) item.OffButton->onClick.Subscribe([this, data] { Sound(*data, false); });
    }
    if (item.type == SettingsButtonType::Music) {
      if (item.OnButton) item.OnButton->onClick.Subscribe([this, data] { Music(*data, true); });
      if (item.OffButton) item.OffButton->onClick.Subscribe([this, data] { Music(*data, false); });
    }
  }
}

void SettingsHandler::Sound(SettingsData& item, bool off) {
  auto* listener = world().TryGet<platform::AudioListener>();
  for (const platform::Ref<platform::AudioSource>& source : soundAudioSource) {
    Mute(source, off);
    if (listener) listener->SetVolume(off ? 0.0f : 1.0f);
  }
  item.Activate(off);
  Persist(StringsScript::GameSound, off);
}

// Both music sources follow the one switch, and a source that is not set is skipped.
void SettingsHandler::Music(SettingsData& item, bool off) {
  Mute(MusicAudioSource, off);
  Mute(MusicAudioSource2, off);
  item.Activate(off);
  Persist(StringsScript::GameMusic, off);
}

// A switch persists at once: the tap is the player's last word on it.
void SettingsHandler::Persist(std::string_view key, bool off) {
  auto& store = world().Get<platform::KeyValueStore>();
  // The store holds 1 for on and 0 for off, so the flag is inverted here, matching the `== 0`
  // tests in OnEnable.
  store.SetInt(key, off ? 0 : 1);
  store.Flush();
}

void SettingsHandler::PrivacyPolicy() {
  if (auto* ads = KestrowMediation::CustomAdsScript::Instance().get()) ads->OpenLink_PrivacyPolicy();
}

void SettingsHandler::MoreGames() {
  if (auto* ads = KestrowMediation::CustomAdsScript::Instance().get()) ads->OpenLink_MoreGames();
}
