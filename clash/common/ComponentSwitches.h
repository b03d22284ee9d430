// Small null-safe moves the fighters make on optional parts of their objects: a one-shot sound
// that may have no source or clip, a component (view, collider, animator) that may be missing.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"

namespace clash_parts {

inline void PlayOnce(platform::AudioSource* source, const platform::AudioClipPtr& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

inline void Switch(platform::Component* component, bool enabled) {
  if (component) component->SetEnabled(enabled);
}

}  // namespace clash_parts
