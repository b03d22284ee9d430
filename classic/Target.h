// A scoring target: keeps the arrow that hit it (the arrow moves with it), plays its hit
// animation, blinks, and shows the impact effect of its material. A moving target whose motion
// is the animation `animToStopAndPlay` freezes at the release of a shot aimed at it and resumes
// from the same time once the arrow camera is switched off.
#pragma once

#include <string>

#include "classic/IHittable.h"
#include "core/ImpactItemType.h"
#include "platform/animation/Animation.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/render/Renderer.h"

class Target : public platform::Component, public IHittable {
 public:
  int value = 0;
  platform::Ref<platform::GameObject> arrowParent;  // its transform receives the arrow

  // --- motion ---------------------------------------------------------------------------
  platform::Ref<platform::Animation> _animation;
  std::string animName = "Target";
  bool isFinalTarget = false;
  bool isStaticTarget = false;
  bool canStopAndPlay = false;
  std::string animToStopAndPlay;
  float savedTime = 0;
  std::string currentAnim;

  // --- blink ----------------------------------------------------------------------------
  bool canBlink = false;
  platform::Ref<platform::Renderer> meshObjectToBlickOnHit;
  std::shared_ptr<platform::Material> emissionMaterial;
  float duration = 0.6f;
  float frequency = 7;
  bool useSharedMaterial = false;
  platform::Renderer::MaterialList _originalMaterials;
  bool _isBlinking = false;
  std::shared_ptr<platform::Material> material;  // pulsed by StartBlinkAnimation

  // --- impact ---------------------------------------------------------------------------
  ImpactItemType itemType = ImpactItemType::WOOD;
  bool canShowImpact = true;
  platform::Ref<platform::GameObject> impactObj;

  void Hit(platform::GameObject* cameraObject, platform::Transform& arrowTransform,
           VadazizEvuvod::Arrow& arrow) override;
  int GetValue() override { return value; }
  void StopAnim(bool canStop) override;

  void StartBlink();
  void StartBlinkAnimation();

 protected:
  virtual platform::Routine ArrowCameraOff(float delay, platform::Ref<platform::GameObject> cameraObject);
  virtual void OnHitAnimation();
  // Freezes the moving state and remembers its time.
  void FreezeMotion();
  // The moving state back at the frozen time, moving again.
  void ResumeMotion();

 private:
  platform::Routine Blink();
  platform::Routine BlinkAnimation();
};
