// A surface that catches a shot that reached no target and turns it into a miss.
#pragma once

namespace platform {
class GameObject;
}
namespace VadazizEvuvod {
class Arrow;
}

class IMissObject {
 public:
  virtual void Hit(VadazizEvuvod::Arrow& arrow, platform::GameObject* cameraObject) = 0;

 protected:
  ~IMissObject() = default;
};
