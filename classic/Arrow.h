// One arrow of a classic level's supply. Fired with the point it must reach and the objects it
// passes through (decided at release), it flies straight there at a speed set by the distance,
// asks the object it reached what it is, lets it react, and raises the events the shot controller
// counts and scores from: a scored hit raises OnArrowHitReward(points) before OnArrowHit, a miss
// only OnArrowMiss, a smashed breakable OnArrowHitReward and flies on.
#pragma once

#include <span>
#include <vector>

#include "classic/ClassicTuning.h"
#include "classic/TargetObject.h"
#include "core/ArrowType.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

class ArrowCamera;
class AutoRotater;
class IBreakable;
class IHittable;
class IMissObject;
class ParticlesColorHandler;

namespace platform {
class Animator;
class AudioSource;
class Collider;
class Rigidbody;
}  // namespace platform

namespace VadazizEvuvod {

class Arrow final : public platform::Component {
 public:
  static constexpr float kArrivalDistance = 0.5f;
  static constexpr float kImpactImpulse = 250;

  Arrow();

  platform::Event<> OnArrowHit;
  platform::Event<> OnArrowMiss;
  platform::Event<int> OnArrowHitReward;

  // --- skin ------------------------------------------------------------------------------
  ArrowType arrowType = ArrowType::Training;
  platform::Ref<platform::GameObject> currentArrowSkin;
  platform::Ref<platform::GameObject> arrowParent;
  platform::Ref<platform::Animator> arrowAnimation;

  // --- flight ----------------------------------------------------------------------------
  bool isShot = false;
  platform::Vec3 target{0, 0, 0};
  std::vector<TargetObject> detectedTargets;
  int currentTarget = 0;
  platform::Ref<platform::Collider> hitCollider;
  bool hasWindFactor = false;
  std::vector<platform::Vec2> windFactor;
  platform::Vec3 currentWind{0, 0, 0};
  platform::Vec3 adjustedTarget{0, 0, 0};
  platform::Vec3 direction{0, 0, 0};
  float ReachingTime = 2;
  float minSpeed = 0;
  float maxSpeed = 0;
  ClassicTuning::CameraHold cameraHold;  // how long this arrow's view stays on what it struck
  float endDistance = -1;
  float arrowSpeed = -1;

  // --- arrival (valid while the arrival is handled) -----------------------------------------
  IHittable* hitObj = nullptr;
  IMissObject* missObj = nullptr;
  IBreakable* breakableObj = nullptr;
  bool colliderInUse = false;

  // --- presentation ----------------------------------------------------------------------
  platform::Ref<platform::GameObject> arrow;  // the visual arrow handed to targets
  platform::Ref<platform::Rigidbody> rigidBodyChildObj;
  platform::Ref<AutoRotater> autoRotater;
  platform::Ref<platform::GameObject> particles;
  platform::Ref<platform::GameObject> cameraHolder;
  platform::Ref<ArrowCamera> arrowCamScript;
  platform::Ref<ArrowCamera> arrowCam;
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipPtr shootSound;
  platform::AudioClipPtr hitSound;
  platform::AudioClipPtr hitSoundfruit;
  platform::AudioClipPtr hitSoundMiss;

  // --- impact effects handed to targets ----------------------------------------------------
  platform::Ref<platform::GameObject> woodImpact;
  platform::Ref<platform::GameObject> steelImpact;
  platform::Ref<platform::GameObject> concreteImpact;
  platform::Ref<platform::GameObject> glassImpact;
  platform::Ref<ParticlesColorHandler> fruitImpact;

  void Shoot(const platform::Vec3& targetPosition, std::span<const TargetObject> targets,
             platform::Ref<platform::Collider> releaseCollider, bool windEnabled);
  void SetArrowSkin(ArrowType type, platform::GameObject& skin);

  void OnArrowMissMechanism();
  void OnFruitSmashedMechanism();
  void ChangeCamTarget();
  void EnableCamera(bool enable);
  void PlaySoundMiss();
  void TurnOffArrow(bool off);
  platform::Vec2 GetWindFactor();

 protected:
  void Update() override;

 private:
  // Where the arrow rests before its first shot; a re-fired arrow leaves from there again.
  struct RestPose {
    platform::Ref<platform::GameObject> holder;
    platform::Vec3 localPosition{0, 0, 0};
    platform::Quat localRotation{1, 0, 0, 0};
    platform::Vec3 visualLocalPosition{0, 0, 0};
    platform::Quat visualLocalRotation{1, 0, 0, 0};
    platform::Vec3 childLocalPosition{0, 0, 0};
    platform::Quat childLocalRotation{1, 0, 0, 0};
  };

  void CaptureRest();
  void ReturnToRest();
  void Leave();
  platform::Vec3 AimPoint() const;
  void Arrive();
  void OnArrowHitCall();
  void OnArrowMissedCall();
  void OnArrowHitBreakableCall();
  // Tells presentation where points were earned (ClassicRunState::scoredHit).
  void ReportScore(int points);
  void EndFlight();
  void PlayOnce(const platform::AudioClipPtr& clip, float volume);
  void PushVisualChild();
  platform::GameObject* cameraObject() const { return cameraHolder.get(); }

  RestPose rest_;
  bool fired_ = false;
};

}  // namespace VadazizEvuvod
