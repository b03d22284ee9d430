/*
 * Ties a name to a clip and takes over the clip's wrap mode, so the clip must not be null.
 */
#include "platform/animation/AnimationState.h"

#include "platform/animation/AnimationHash.h"

namespace platform {

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : name_(std::move(name)), nameHash_(AnimationHash(name_)), clip_(std::move(clip)), wrapMode_(clip_->wrapMode()) {}

float AnimationState::normalizedTime() const {
  const float length = clip_->length();
  // An empty clip gives 0 instead of dividing by zero.
  return length > 0 ? static_cast<float>(time_ / length) : 0.0f;
}

}  // namespace platform
