/*
 * Switches the shared base model between looks by toggling hair objects and swapping one
 * material's texture.
 */
#include "clash/character/CharacterVariationHandler.h"

#include "clash/character/CharacterInGameData.h"
#include "platform/render/Material.h"

bool CharacterVariationHandler::IsBaseType(CharacterType type) {
  switch (type) {
    case CharacterType::Defalut:
    case CharacterType::Default_2:
    case CharacterType::Default_3:
    case CharacterType::Default_4:
    case CharacterType::Defalut_5: return true;
    case CharacterType::YoGirl:
    case CharacterType::Rabbit:
    case CharacterType::Deamon:
    case CharacterType::Premium: return false;
  }
  // Reached only by a value outside the enumerators; leaving out a default lets compilers warn
  // when a new type is not listed.
  return false;
}

void CharacterVariationHandler::ShowVariation(CharacterType type) {
  if (CharacterInGameData* model = character.get()) model->gameObject().SetActive(true);
  // Another look's hair may be showing from an earlier set-up.
  for (const VariationData& variation : characterVariationData) {
    // Hiding all hair in a pass of its own keeps a mesh shared by two looks from being hidden
    // again after it was shown.
    if (platform::GameObject* hair = variation.hairMesh.get()) hair->SetActive(false);
  }
  for (const VariationData& variation : characterVariationData) {
    if (variation.type != type) continue;
    if (platform::GameObject* hair = variation.hairMesh.get()) hair->SetActive(true);
    if (material) material->SetTexture(platform::Material::kMainTexture, variation.bodyTexture);
  }
}
