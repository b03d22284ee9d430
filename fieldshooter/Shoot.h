// The get-up demo's tap, on the camera: a tap on the walking figure knocks it over away from the
// camera (and a little up), harder the longer the finger was held, up to `_maximumForce` after
// `_maximumForceTime` seconds.
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class Camera;
}

class Shoot final : public platform::Component {
 public:
  float _maximumForce = 1;
  float _maximumForceTime = 1;
  float _timeMouseButtonDown = 0;
  platform::Ref<platform::Camera> _camera;

  // How hard a knock is after holding for `heldSeconds`.
  float ForceMagnitude(float heldSeconds) const;
  int knocks() const { return knocks_; }

 protected:
  void Update() override;

 private:
  int knocks_ = 0;
};
