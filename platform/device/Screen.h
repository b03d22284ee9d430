// The screen the game draws to, in pixels with the origin at the lower-left corner (as touch
// positions are). The host keeps it current: window size, pixel density, the safe area that
// notches and rounded corners leave, and the orientation. Provided to the world as a system.
#pragma once

#include "platform/math/Rect.h"

namespace platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
 public:
  Screen(int width = 540, int height = 960) { Resize(width, height); }

  int width() const { return width_; }
  int height() const { return height_; }
  float aspect() const { return height_ > 0 ? static_cast<float>(width_) / height_ : 1.0f; }
  float dpi() const { return dpi_; }
  const Rect& safeArea() const { return safeArea_; }
  ScreenOrientation orientation() const { return orientation_; }
  bool fullScreen() const { return fullScreen_; }

  // A resize resets the safe area to the whole screen.
  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
    safeArea_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  }
  void SetDpi(float dpi) { dpi_ = dpi; }
  void SetSafeArea(const Rect& area) { safeArea_ = area; }
  void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }
  void SetFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }

 private:
  int width_ = 0;
  int height_ = 0;
  float dpi_ = 160;
  Rect safeArea_;
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
  bool fullScreen_ = false;
};

}  // namespace platform
