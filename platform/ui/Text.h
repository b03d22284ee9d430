// A drawn string (UTF-8) in the canvas's font: size, colour, alignment inside the rectangle, an
// optional outline, and best fit, which lets the renderer shrink the size (down to minSize) until
// the text fits the rectangle.
#pragma once

#include <string>
#include <utility>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class Text final : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  int fontSize = 40;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  Color outlineColor = Color::Black();
  float outlineWidth = 0;  // canvas units; 0 draws no outline
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;

 private:
  std::string text_;
};

}  // namespace platform
