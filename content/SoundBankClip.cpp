/*
 * Resolves a data field to a sound bank clip, turning a null result into a failure reported on
 * that field.
 */
#include "content/SoundBankClip.h"

#include "content/sounds/GameSounds.h"

namespace content {

platform::AudioClipPtr SoundBankClip(const JsonField& field, platform::AudioClipLibrary& clips) {
  platform::AudioClipPtr clip = GameSounds().FindOrSynthesize(clips, field.String());
  if (!clip) field.Fail("the name of a clip of the sound bank");
  return clip;
}

}  // namespace content
