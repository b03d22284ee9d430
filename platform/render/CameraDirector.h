// The camera director: each frame, after all per-frame updates, the enabled virtual camera with
// the highest priority (on a tie, the one enabled last) is the live view, and the director puts
// its brain camera (the main camera unless one is set) at that view's pose and field of view.
// When the live view changes from one view to another the brain eases in and out from where it
// was to the new view over blendTime seconds (0 cuts). With no enabled view the brain stays
// where it is. Provided to the world as a system, before the renderer.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/object/Component.h"
#include "platform/render/VirtualCamera.h"
#include "platform/runtime/WorldSystem.h"

namespace platform {

class Camera;
class World;

class CameraDirector : public WorldSystem {
 public:
  explicit CameraDirector(World& world);

  Camera* brain() const;
  // Null returns to the main camera.
  void SetBrain(Camera* camera);

  VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
  bool IsBlending() const { return blending_; }
  // 0 at the start of a blend, 1 at its end (1 when not blending).
  float blendProgress() const;

  float blendTime = 0;
  bool ignoreTimeScale = false;

  // Virtual cameras enlist as they are enabled and leave as they are disabled.
  void Enlist(VirtualCamera& camera);
  void Leave(VirtualCamera& camera);

  void OnRender() override;

 private:
  struct Candidate {
    VirtualCamera* camera;
    std::uint64_t enabledOrder;
  };

  VirtualCamera* PickLive() const;
  void SwitchTo(VirtualCamera* next, const Camera* brain);
  CameraPose CurrentPose(const CameraPose& target);
  static CameraPose PoseOf(const Camera& camera);
  static void Apply(const CameraPose& pose, Camera& camera);

  World& world_;
  Ref<Camera> brain_;
  std::vector<Candidate> candidates_;
  std::uint64_t enableCounter_ = 0;
  Ref<VirtualCamera> live_;
  bool hadLive_ = false;
  CameraPose blendFrom_;
  float blendElapsed_ = 0;
  float blendDuration_ = 0;
  bool blending_ = false;
};

}  // namespace platform
