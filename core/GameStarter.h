// The start-up object of the Splash scene: applies the stored music and sound switches, asks for
// 300 frames per second, shows "V " + the application version and, after startLoadingDelay
// seconds, hands over to the services package. Once the package reports its start-up done it
// sends the game-start event and opens the tutorial (first launch) or the main menu. Meanwhile
// the splash shows "Loading... NN%" from the progress bar that the scene fills.
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class AudioSource;
class Image;
class Text;
}  // namespace platform

class GameStarter final : public platform::Component {
 public:
  platform::Ref<platform::Text> versionText;
  platform::Ref<platform::Image> progressBar;
  platform::Ref<platform::Text> progressPercentage;
  platform::Ref<platform::AudioSource> bgMusic;
  platform::Ref<platform::AudioSource> sfxAudioSource;
  float startLoadingDelay = 3;
  bool isLoading = false;

  void StartLoadingScene() { isLoading = true; }

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Routine SplashSequence();
  platform::Routine StartServices();
  void ApplyAudioSettings();

  int shownPercent_ = -1;  // the text is rebuilt only when the number changes
};
