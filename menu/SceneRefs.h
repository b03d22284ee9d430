// Null-safe helpers for the scene-set references of the menu's components: showing an object,
// setting a label or a picture, playing a one-shot through a source, playing a named clip on an
// animation, the haptics preset behind the run's VibrationManager, and a stored flag of a game
// mode.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/GameMode.h"
#include "core/StringsScript.h"
#include "core/VibrationManager.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace menu {

inline void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.get()) o->SetActive(shown);
}

inline void SetLabel(const platform::Ref<platform::Text>& text, std::string value) {
  if (platform::Text* t = text.get()) t->SetText(std::move(value));
}

inline void SetImage(const platform::Ref<platform::Image>& image, const platform::Sprite& sprite) {
  if (platform::Image* i = image.get()) i->SetSprite(sprite);
}

inline void PlayOneShot(const platform::Ref<platform::AudioSource>& source, const platform::AudioClipPtr& clip) {
  if (platform::AudioSource* s = source.get(); s && clip) s->PlayOneShot(clip);
}

inline void PlayClip(const platform::Ref<platform::Animation>& animation, std::string_view name) {
  if (platform::Animation* a = animation.get()) a->Play(name);
}

inline void Haptic(platform::HapticPreset preset) {
  if (VibrationManager::instance()) VibrationManager::instance()->HapticFeedback(preset);
}

// The "<mode>_Played" key: 1 once the player opened that mode's level screen by hand.
inline std::string PlayedKey(GameMode mode) { return std::string(NameOf(mode)) + std::string(StringsScript::Played); }

}  // namespace menu
