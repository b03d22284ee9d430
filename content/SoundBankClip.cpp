#include "content/SoundBankClip.h"

#include "engine/audio/synth/SoundBank.h"

namespace content {

platform::AudioClipPtr SoundBankClip(const JsonField& field, platform::AudioClipLibrary& clips) {
  const std::string name = field.String();
  if (platform::AudioClipPtr clip = clips.Find(name)) return clip;
  platform::AudioClipPtr made = engine::SynthesizeSound(name);
  if (!made) field.Fail("the name of a clip of the sound bank");
  clips.Add(made);
  return made;
}

}  // namespace content
