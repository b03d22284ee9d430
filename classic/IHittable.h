// A target: scores its value and keeps the arrow that hit it.
#pragma once

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace VadazizEvuvod {
class Arrow;
}

class IHittable {
 public:
  virtual void Hit(platform::GameObject* cameraObject, platform::Transform& arrowTransform,
                   VadazizEvuvod::Arrow& arrow) = 0;
  virtual int GetValue() = 0;
  // Freezes (true) or releases (false) a moving target's animation around a shot.
  virtual void StopAnim(bool canStop) = 0;

 protected:
  ~IHittable() = default;
};
