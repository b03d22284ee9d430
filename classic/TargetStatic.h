// A target that never moves and does not keep the arrow: a hit counts its value (0 included),
// sounds like a miss and shows the impact effect of its material.
#pragma once

#include "classic/IHittable.h"
#include "core/ImpactItemType.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class TargetStatic final : public platform::Component, public IHittable {
 public:
  platform::Ref<platform::GameObject> arrowParent;
  int value = 0;
  ImpactItemType itemType = ImpactItemType::CONCRETE;
  bool canShowImpact = true;
  platform::Ref<platform::GameObject> impactObj;

  void Hit(platform::GameObject* cameraObject, platform::Transform& arrowTransform,
           VadazizEvuvod::Arrow& arrow) override;
  int GetValue() override { return value; }
  void StopAnim(bool canStop) override {}
};
