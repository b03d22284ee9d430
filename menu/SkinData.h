// The 3D preview model of one inventory item.
#pragma once

#include "core/SelectedInventoryItemType.h"
#include "platform/core/Ref.h"
#include "platform/object/GameObject.h"

struct SkinData {
  SelectedInventoryItemType skinType = SelectedInventoryItemType::Defalut;
  platform::Ref<platform::GameObject> model;
};
