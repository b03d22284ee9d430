/*
 * Plays one clip through an audio source, silently skipping when either is unset.
 */
#include "classic/AnimationSoundPlayer.h"

#include "platform/audio/AudioSource.h"

void AnimationSoundPlayer::PlayPullSound() {
  platform::AudioSource* source = audioSource.get();
  if (source && audioClip) source->PlayOneShot(audioClip);
}
