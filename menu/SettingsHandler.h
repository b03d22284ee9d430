// The settings popup: the sound and music switches over "GameSound_Pref" and "GameMusic_Pref",
// applied to the scene's sources, and the privacy-policy and more-games links.
#pragma once

#include <string_view>
#include <vector>

#include "menu/SettingsData.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class SettingsHandler final : public platform::Component {
 public:
  std::vector<SettingsData> settingsData;
  std::vector<platform::Ref<platform::AudioSource>> soundAudioSource;
  platform::Ref<platform::AudioSource> MusicAudioSource;
  platform::Ref<platform::AudioSource> MusicAudioSource2;

  void Sound(SettingsData& item, bool off);
  void Music(SettingsData& item, bool off);
  void PrivacyPolicy();
  void MoreGames();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void Persist(std::string_view key, bool off);
};
