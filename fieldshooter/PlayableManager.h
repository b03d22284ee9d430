// The field shooter's older variant: a sequence of steps (PlayableStep), each showing its objects
// until it is completed by itself or by a scene control, with the same drag aiming as the player.
// Completing the last step leaves it on screen: the sequence ends there.
#pragma once

#include <vector>

#include "fieldshooter/AimDrag.h"
#include "fieldshooter/PlayableStep.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class AudioSource;
class Camera;
}  // namespace platform

class PlayableManager final : public platform::Component {
 public:
  std::vector<PlayableStep> playableSteps;
  platform::Ref<platform::AudioSource> audioSource;
  int currentPlayableStep = 0;
  platform::Ref<platform::Camera> aimCamera;
  AimDrag aim;

  void CompletePlayableStep();
  void SetAiming(bool aiming);

 protected:
  void Start() override;
  void Update() override;

 private:
  void BeginStep();
  platform::Routine AutoComplete(float seconds);

  platform::RoutineHandle autoComplete_;
};
