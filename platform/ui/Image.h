// A drawn rectangle: a sprite or plain colour, drawn whole (Simple), with fixed borders (Sliced)
// or partly (Filled: a bar or a clock-hand wedge showing fillAmount of the whole), with optional
// rounded corners. The whole rectangle catches pointers, whatever part of it is filled.
#pragma once

#include <utility>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

class Image final : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where a fill starts. Horizontal: Left, Right; Vertical: Bottom, Top; Radial360: the edge
  // Bottom, Right, Top or Left.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // one of the Origin enumerations above, by fill method
  bool fillClockwise = true;
  float cornerRadius = 0;  // canvas units; 0 draws square corners
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

 private:
  Sprite sprite_;
  float fillAmount_ = 1;
};

}  // namespace platform
