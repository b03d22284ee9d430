// A camera view for the camera director: while enabled it competes by priority to drive the
// director's real camera (CameraDirector.h). Its pose is its transform's, unless it follows a
// target (position = target + followOffset, in world space) or looks at one (rotation turns its
// forward to the target).
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace platform {

struct CameraPose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;
};

class VirtualCamera : public Component {
 public:
  int priority = 10;
  float fieldOfView = 60.0f;
  Vec3 followOffset{0, 0, 0};

  Transform* follow() const;
  void SetFollow(Transform* target);
  Transform* lookAt() const;
  void SetLookAt(Transform* target);

  // The pose this view asks for now.
  CameraPose Evaluate() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<GameObject> follow_;
  Ref<GameObject> lookAt_;
};

}  // namespace platform
