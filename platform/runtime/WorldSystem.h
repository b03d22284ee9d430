// A system of the world (physics, tweens, animation, input, rendering...): told about each phase
// of the frame, in the order the world runs them. Systems are also services that components look
// up with World::Get<T>().
#pragma once

namespace platform {

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;

  virtual void OnInput() {}                  // first in the frame
  virtual void OnPhysicsStep(float step) {}  // after the FixedUpdate callbacks of each step
  virtual void OnTweens() {}                 // after routines
  virtual void OnAnimation() {}              // after tweens
  virtual void OnRender() {}                 // after LateUpdate
  virtual void OnEndOfFrame() {}             // after destroys and scene loads
  virtual void OnApplicationPause(bool paused) {}
};

}  // namespace platform
