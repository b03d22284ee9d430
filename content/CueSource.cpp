/*
 * Adds audio sources with play-on-awake turned off; the overload with a clip builds on the plain
 * one, so both share that setting.
 */
#include "content/CueSource.h"

namespace content {

platform::AudioSource& AddCueSource(platform::GameObject& object) {
  auto& source = object.AddComponent<platform::AudioSource>();
  source.SetPlayOnAwake(false);
  return source;
}

platform::AudioSource& AddCueSource(platform::GameObject& object, platform::AudioClipPtr clip, float volume) {
  auto& source = AddCueSource(object);
  source.SetClip(std::move(clip));
  source.SetVolume(volume);
  return source;
}

}  // namespace content
