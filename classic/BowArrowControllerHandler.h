// The aiming controller of a classic level. A touch inside the aiming area draws the bow; at
// full draw the filtered drag turns the bow within its limits and then the camera; lifting the
// finger (or the draw timer running out) releases. At release a ray walk along the line of sight
// fixes the arrow's end point and the ordered objects it will pass through, and the shot
// controller fires. Nothing runs while the level is not in play.
#pragma once

#include <vector>

#include "classic/ClassicScreens.h"
#include "classic/Gradient.h"
#include "classic/TargetObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/input/Touch.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

class Controller;
class IBreakable;
class IHittable;
class LevelHandler;

namespace VadazizEvuvod {
class Arrow;
}
namespace platform {
class AudioSource;
class Image;
class RectTransform;
}  // namespace platform

class BowArrowControllerHandler final : public platform::Component {
 public:
  static constexpr float kTimerRate = 4;  // timer units per second: 50 units last 12.5 s
  static constexpr float kFollowBlendRate = 15;
  static constexpr float kTurnRate = 2.5f;
  static constexpr float kAimingLoopDelay = 1.5f;

  // --- input -------------------------------------------------------------------------------
  platform::Ref<platform::RectTransform> TouchInputArea;
  platform::TouchPhase touchPhase = platform::TouchPhase::Began;
  platform::Vec2 touchPosition{0, 0};
  platform::Vec2 touchLerpPosition{0, 0};
  platform::Vec2 localTouchPoint{0, 0};
  bool UiTouchCheck = true;

  // --- drag filter -------------------------------------------------------------------------
  float TouchLerpDampning = 1;
  float minFollowValue = 0.15f;
  float maxFollowValue = 200;
  float lerpingFollowSpeed = 0;
  platform::Vec2 persistentTouchDirection{0, 0};
  platform::Vec2 touchPositionDiffrence{0, 0};
  float inputDeadzone = 0.5f;

  // --- turning -----------------------------------------------------------------------------
  platform::Vec2 TouchRotationValue{0.01f, 0.01f};
  platform::Ref<platform::GameObject> BowArrow_LeftRotateObject;
  platform::Ref<platform::GameObject> BowArrow_UpDownRotateObject;
  platform::Vec2 BowArrowRotationLimits{50, 50};
  platform::Ref<platform::GameObject> Camera_LeftRotateObject;
  platform::Ref<platform::GameObject> Camera_UpDownRotateObject;
  platform::Vec2 CameraRotationLimits{50, 50};
  platform::Ref<platform::GameObject> cameraBase;
  platform::Vec2 targetBowRotationValues{0, 0};
  platform::Vec2 currentBowRotationValues{0, 0};
  platform::Vec2 targetCameraRotationValues{0, 0};
  platform::Vec2 currentCameraRotationValues{0, 0};
  bool IsBowOverRotatingOn_X = false;
  bool IsBowOverRotatingOn_Y = false;

  // --- shot state --------------------------------------------------------------------------
  bool IsBowPulled = false;
  bool canShootArrow = false;
  bool isReady = false;
  bool isTimeRemaining = true;
  bool hasTime = false;

  // --- timer -------------------------------------------------------------------------------
  float maxTime = 50;
  float currentTime = 0;
  platform::Ref<platform::Image> fillImage;
  Gradient fillGradient;

  // --- release -----------------------------------------------------------------------------
  platform::Ref<platform::GameObject> ShootOrigin;
  float shootRange = 50;
  platform::LayerMask DetectableLayersForArrow = platform::kDefaultRaycastLayers;
  platform::RaycastHit hit;
  platform::Vec3 target{0, 0, 0};
  std::vector<TargetObject> detectedObjects;
  IHittable* ihittable = nullptr;
  IBreakable* iBreakable = nullptr;

  // --- effects -----------------------------------------------------------------------------
  platform::Ref<platform::GameObject> flash;
  platform::Ref<platform::AudioSource> _audioSource;
  platform::AudioClipPtr _audioClipReady;
  platform::AudioClipPtr _audioClipMove;
  platform::AudioClipPtr _audioClipAiming;
  float moveSoundCooldown = 0.15f;
  float moveSoundTimer = 0;
  platform::Ref<platform::GameObject> cameraObj;
  platform::Ref<platform::GameObject> TestTouchPos;
  platform::Ref<platform::GameObject> TestTouchLerpPos;

  // --- links -------------------------------------------------------------------------------
  platform::Ref<Controller> controller;
  platform::Ref<LevelHandler> levelHandler;
  ClassicScreensRef gameplayUI;
  platform::Ref<platform::GameObject> closeAimButton;  // the close-aim control of the screens

  // --- tutorial ----------------------------------------------------------------------------
  bool isTutorial = false;
  float arrowDelay = 2;

  void StartTutorial();
  void EndTutorial() { isTutorial = false; }
  void OnEnteredTrigger();
  void CancelPlayerAim();
  void HandleArrowHit();
  void HandleArrowMiss();
  void SwitchTimer(bool on);
  void ResetTimer();
  bool IsFinished() const { return currentTime <= 0; }

  bool IsInValidTouchArea();
  // Casts the line of sight through breakables: fills `target`, `detectedObjects`, `hit`.
  void RayWalk();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct ArrowLinks {
    platform::Ref<VadazizEvuvod::Arrow> arrow;
    platform::SubscriptionId hit = 0;
    platform::SubscriptionId miss = 0;
  };

  bool CheckTimer();
  void RefreshBar() const;
  void TouchCall();
  void OnFullDraw();
  void LerpTouchPosition();
  void RotatePlayer();
  void RotateCamera();
  void TryShoot();
  void AfterLanding();
  void ResetPos();
  void StopAimingLoop() const;
  void ShowCloseAim(bool show) const;
  void PlaceFlash() const;
  bool Cast(const platform::Vec3& origin, const platform::Vec3& direction);
  void WalkThroughBreakables(const platform::Vec3& origin, const platform::Vec3& direction);
  platform::Routine ShowTutorialAfterDelay();
  void Subscribe(VadazizEvuvod::Arrow& arrow);
  bool FingerLifted() const;

  std::vector<ArrowLinks> links_;
  // The draw timer released while the finger stayed down: that finger draws nothing until lifted.
  bool ignoreUntilLifted_ = false;
};
