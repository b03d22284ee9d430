// What an animation component blends its clips through: the objects its clips animate, resolved
// from their paths at bind time, and the pose buffers layers blend into before the result goes to
// the transforms. The engine provides it when the component is made.
//
// One evaluation: Capture(); then per layer BeginLayer(), Sample() per playing clip (a weight
// below 1 blends over what the layer holds), MergeLayer(weight); finally Write().
#pragma once

namespace platform {

class AnimationClip;
class GameObject;

class PoseBlender {
 public:
  PoseBlender() = default;
  PoseBlender(const PoseBlender&) = delete;
  PoseBlender& operator=(const PoseBlender&) = delete;
  virtual ~PoseBlender() = default;

  virtual void Reset() = 0;
  // Binds the clip's paths below `root`; returns the slot to sample the clip with.
  virtual int Add(GameObject& root, const AnimationClip& clip) = 0;

  virtual void Capture() = 0;
  virtual void BeginLayer() = 0;
  virtual void Sample(int slot, const AnimationClip& clip, float time, float weight) = 0;
  virtual void MergeLayer(float weight) = 0;
  virtual void Write() const = 0;
};

}  // namespace platform
