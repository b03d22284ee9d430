// One look of the shared base model: the hair shown and the body texture for a character type.
#pragma once

#include <memory>

#include "core/CharacterType.h"
#include "platform/core/Ref.h"
#include "platform/object/GameObject.h"
#include "platform/render/Texture.h"

struct VariationData {
  CharacterType type = CharacterType::Defalut;
  std::shared_ptr<const platform::Texture> bodyTexture;
  platform::Ref<platform::GameObject> hairMesh;
};
