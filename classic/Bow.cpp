/*
 * Passes a number to the animator's integer parameter, if an animator is set.
 */
#include "classic/Bow.h"

#include "platform/animation/Animator.h"

void Bow::CallPullAnim(int value) {
  if (platform::Animator* driven = animator.get()) driven->SetInteger(kAniType, value);
}
