// Marks its (root) object to survive every scene load.
#pragma once

#include "platform/object/Component.h"
#include "platform/runtime/World.h"

class DontDestroyHelper final : public platform::Component {
 protected:
  void Awake() override { world().DontDestroyOnLoad(gameObject()); }
};
