// The short camera flight at the start of a classic level: the camera rig jumps to a random
// viewpoint of the level and, once the loading screen is gone, glides back to the shooting pose
// (its parent's origin); aiming is held until it lands or the player skips the flight.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

class LevelStartCamAnimHandler final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> cameraBaseToMove;  // the rig; its parent stands at the shooting pose
  std::vector<platform::Ref<platform::GameObject>> listOfMovePoints;
  float rotationSpeed = 5;
  float lerpSpeed = 3;
  platform::Event<> onStartGame;
  bool canStartGame = false;

  void AnimateCamera();
  void StartGamePlay();
  void CancelAnimation() { StartGamePlay(); }

 protected:
  void Start() override;

 private:
  platform::Routine Flight();
  bool Landed() const;
  static bool LoadingScreenShown();

  platform::RoutineHandle flight_;
};
