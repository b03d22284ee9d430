// One of the player's bows as the shot controller lists them: its kind and its model, shown only
// while it is the equipped one.
#pragma once

#include "core/BowType.h"
#include "platform/core/Ref.h"
#include "platform/object/GameObject.h"

struct PlayerBows {
  ::BowType BowType = ::BowType::ForestCabin;
  platform::Ref<platform::GameObject> Bow;

  void Activate(bool show) const {
    if (platform::GameObject* model = Bow.get()) model->SetActive(show);
  }
};
