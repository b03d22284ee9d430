// The match manager of a duel: the opening overview, then strict alternation of turns starting
// with the player, the opponent's marker during the player's turns, the end at a death, and the
// pause overlay (which does not stop the clock) with its way home through an interstitial. The
// fighters reach it through ClashMatch; VsModeManager::Instance(world) is the match running in
// that world.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "clash/match/ClashMatch.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

class BaseArcher;

namespace platform {
class AudioSource;
class Button;
class VirtualCamera;
}  // namespace platform

class VsModeManager final : public platform::Component, public ClashMatch {
 public:
  static constexpr float kStartDelaySeconds = 3;  // game time

  std::array<platform::Ref<BaseArcher>, 2> gamePlayers;  // [0] the player's ArcheryPlayer, [1] the ArcheryNpc
  int currentArcher = 0;
  std::vector<platform::Ref<platform::VirtualCamera>> playerCameras;  // [1] the opening overview
  float startDelay = kStartDelaySeconds;
  platform::Ref<platform::GameObject> enemyIndicatorImage;
  platform::Ref<platform::GameObject> gameplayScreen;
  platform::Ref<platform::GameObject> PauseScreen;
  platform::Ref<platform::Button> pauseButton;
  platform::Ref<platform::Button> homeButton;
  platform::Ref<platform::Button> resumeButton;
  platform::Ref<platform::AudioSource> bgAudioSource;
  platform::Ref<platform::AudioSource> _audioSourceGameStarter;
  platform::AudioClipPtr soundClick;
  platform::AudioClipPtr soundPopUp;
  platform::AudioClipPtr audioClipWistle;

  // The match of `world`, null when none runs.
  static VsModeManager* Instance(platform::World& world);

  void StartGame();
  void SwitchArchersTurn() override;
  void GameOver(bool winStatus) override;
  void OnClickPauseGame();
  void OnClickHomeButton();
  void OnClickResumeButton();

  bool IsOver() const { return over_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The arena's scene name and the match's running number there, as the reports name them.
  std::string ArenaName() const;
  std::string MatchNumber() const;
  void ReportAction(std::initializer_list<std::string_view> actions) const;
  void SetOpeningView(bool enabled);
  platform::Routine Opening();

  bool over_ = false;
};
