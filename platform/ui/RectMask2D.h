// Clips the subtree to this element's rectangle: nothing below draws outside it, and pointers
// outside it reach nothing below. Scroll views put one on their viewport.
#pragma once

#include "platform/object/Component.h"

namespace platform {

class RectMask2D final : public Component {};

}  // namespace platform
