// The field shooter's game controller: the start screen, then the fight; the player's first shot
// starts the music and wakes the enemies; each kill lights its icon, and `maxKills` kills win:
// the screen fades to black, the environment is swapped for the after-the-win one and the
// completion screen shows as the black fades away. The last allowed arrow without enough kills
// shows the defeat screen.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class AudioSource;
class Image;
class Text;
}  // namespace platform

class NPCShooter;
class Player;

class Playable2 final : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> bgAudioSource;
  platform::Ref<platform::GameObject> startScreen;
  platform::Ref<platform::GameObject> gameplayScreen;
  float startScreenDuration = 2.5f;
  platform::Ref<Player> playablePlayer;
  std::vector<platform::Ref<NPCShooter>> npcShooters;  // in kill-icon order
  std::vector<platform::Ref<platform::GameObject>> npcKilledIcons;
  platform::Ref<platform::Image> screenFader;
  int maxKills = 4;
  int totalKills = 0;
  int maxArrows = 10;
  int totalArrow = 0;
  std::vector<platform::Ref<platform::GameObject>> Environments;  // during play, after the win
  platform::Ref<platform::GameObject> defeatScreen;
  platform::Ref<platform::GameObject> completeScreen;
  float fadeDuration = 1;
  float holdBlackDuration = 0.5f;
  platform::Ref<platform::Text> arrowsLeftText;  // the HUD's count of arrows still to land

  // The player's first shot: music, and every enemy wakes with its index.
  void StartFight();
  void RefreshKillsProgress(int index);
  // An arrow of the player has landed.
  void CountArrow();

  bool won() const { return won_; }
  bool lost() const { return lost_; }

 protected:
  void Start() override;

 private:
  platform::Routine ShowStartScreen();
  platform::Routine WinSequence();
  platform::Routine Fade(float from, float to);
  void SetFaderAlpha(float alpha);
  void ShowArrowsLeft();

  bool won_ = false;
  bool lost_ = false;
};
