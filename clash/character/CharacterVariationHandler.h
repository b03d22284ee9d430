// The shared base model and its looks, one per base character type (Defalut, Default_2 ...
// Defalut_5): the body material every variation retextures and the hair each one shows.
#pragma once

#include <memory>
#include <vector>

#include "clash/character/VariationData.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class Material;
}  // namespace platform

class CharacterInGameData;

class CharacterVariationHandler final : public platform::Component {
 public:
  platform::Ref<CharacterInGameData> character;
  std::vector<VariationData> characterVariationData;
  std::shared_ptr<platform::Material> material;

  // Whether `type` is one of the base model's looks.
  static bool IsBaseType(CharacterType type);
  // Shows the base model with the look of `type`: its hair only, its body texture as "_MainTex".
  void ShowVariation(CharacterType type);
};
