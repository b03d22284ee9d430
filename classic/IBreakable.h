// A breakable object (fruit, for one): bursts, scores its value and lets the arrow fly on.
#pragma once

namespace platform {
class GameObject;
}
namespace VadazizEvuvod {
class Arrow;
}

class IBreakable {
 public:
  virtual void Smash(VadazizEvuvod::Arrow& arrow, platform::GameObject* cameraObject) = 0;
  virtual int GetValue() = 0;
  virtual void HandleAnim(bool canHandle) = 0;

 protected:
  ~IBreakable() = default;
};
