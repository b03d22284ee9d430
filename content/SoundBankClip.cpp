#include "content/SoundBankClip.h"

#include "engine/audio/synth/SoundBank.h"

namespace content {

platform::AudioClipPtr SoundBankClip(const JsonField& field, platform::AudioClipLibrary& clips) {
  platform::AudioClipPtr clip = engine::FindOrSynthesizeSound(clips, field.String());
  if (!clip) field.Fail("the name of a clip of the sound bank");
  return clip;
}

}  // namespace content
