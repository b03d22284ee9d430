// The base of the components that size or place elements during the layout pass (layout groups
// and content size fitters). Their settings are plain fields, so the canvas system asks each
// enabled one every pass whether they changed, and lays out again only where they did.
#pragma once

#include "platform/object/Component.h"

namespace platform {

class LayoutController : public Component {
 public:
  // Whether what this controller lays out by changed since the last call (true on the first).
  virtual bool TakeSettingsChange() = 0;

 protected:
  LayoutController() = default;
  void OnEnable() override;
  void OnDisable() override;

  // Updates `last` to `now`; true when they differed.
  template <typename T>
  static bool Changed(T& last, const T& now) {
    if (last == now) return false;
    last = now;
    return true;
  }
};

}  // namespace platform
