// A breakable object (fruit, a glass pane, a pop-up board): when the arrow reaches it, it bursts
// into its pieces, scores its value and lets the arrow fly on to what lies behind. While a shot
// is aimed at it its own animation can freeze, and its scene events tell the level about the aim
// (`OnSetTarget`) and the burst (`OnBreak`).
#pragma once

#include <string>
#include <vector>

#include "classic/IBreakable.h"
#include "core/FruitType.h"
#include "core/ImpactItemType.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

class Breakables final : public platform::Component, public IBreakable {
 public:
  int value = 0;
  platform::Ref<platform::GameObject> mesh;  // the whole model, hidden on the burst
  std::vector<platform::Ref<platform::Rigidbody>> ObjectBreakableParts;
  float hitForce = 10;
  float pushRadius = 5;
  platform::Ref<platform::GameObject> forceOrigin;

  platform::AudioClipPtr _hitSound;
  platform::Ref<platform::AudioSource> audioSource;
  platform::Ref<platform::CapsuleCollider> _collider;

  platform::Ref<platform::Animation> _animation;
  std::string animToStop;
  bool canStop = false;
  float savedTime = 0;

  ImpactItemType itemType = ImpactItemType::FRUIT;
  FruitType fruitTypeIs = FruitType::Apple;
  bool canShowImpact = true;
  platform::Ref<platform::GameObject> impactObj;

  platform::Event<> OnBreak;
  platform::Event<> OnSetTarget;

  void Smash(VadazizEvuvod::Arrow& arrow, platform::GameObject* cameraObject) override;
  int GetValue() override { return value; }
  void HandleAnim(bool canHandle) override;

 protected:
  void Start() override;

 private:
  platform::Routine AfterSmash(platform::Ref<platform::GameObject> cameraObject, float holdSeconds);
  void Burst(const platform::Vec3& at);
};
