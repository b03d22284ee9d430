// The classic level's screens as the shot code sees them: the result panels, the score toast and
// the tutorial steps. The screens component implements this; the controller scene builder hands
// it to the aiming and shot controllers. With none handed over, every call is skipped.
#pragma once

#include <concepts>

#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class ClassicScreens {
 public:
  virtual void CallWinPanel() = 0;
  virtual void CallLoosePanel() = 0;
  virtual void CallRevivePanel() = 0;
  virtual void EndTutorial() = 0;
  virtual void LevelScore(int value) = 0;
  virtual void Missed() = 0;
  virtual void SwitchTutorial(bool show) = 0;
  virtual void SwitchTutorialStep(int step) = 0;

 protected:
  ~ClassicScreens() = default;
};

// A checked reference to the component that implements the screens: reads as none once it is gone.
class ClassicScreensRef {
 public:
  ClassicScreensRef() = default;
  // The formatter (clang-format 14) cannot lay out a requires-clause.
  // clang-format off
  template <typename T>
    requires std::derived_from<T, platform::Component> && std::derived_from<T, ClassicScreens>
  ClassicScreensRef(T& screens) : owner_(static_cast<platform::Component&>(screens)), screens_(&screens) {}
  // clang-format on

  ClassicScreens* get() const { return owner_ ? screens_ : nullptr; }
  ClassicScreens* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  platform::Ref<platform::Component> owner_;
  ClassicScreens* screens_ = nullptr;
};
