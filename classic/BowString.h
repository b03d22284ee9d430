// The string of a bow model, drawn as a three-point line from the upper limb's tip through the
// nock (which the draw animation pulls back) to the lower limb's tip, refreshed after every
// animation so the string follows the draw.
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class LineRenderer;
}

class BowString final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> upperTip;
  platform::Ref<platform::GameObject> nock;
  platform::Ref<platform::GameObject> lowerTip;
  platform::Ref<platform::LineRenderer> line;

 protected:
  void LateUpdate() override;
};
