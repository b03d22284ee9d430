// The start-up of a classic environment scene (desert, interior, dockyard): it holds the parent
// of the level's targets and loads the shared classic controller scene on top of itself.
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class EnvironmentHandler final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> levelParentParentObj;  // its transform parents the targets

 protected:
  void Start() override;
};
