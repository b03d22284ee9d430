// Keeps the enabled canvases, fits them to the screen and runs their layout each frame (at input
// time, so pointers meet this frame's layout, and again when the draw list is built), finds the
// topmost graphic under a screen point, and lists what to draw.
#pragma once

#include <vector>

#include "platform/runtime/WorldSystem.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

class Canvas;
class GameObject;
class Graphic;
class Screen;

class CanvasSystem final : public WorldSystem {
 public:
  explicit CanvasSystem(const Screen& screen);

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // Enabled canvases, bottom first.
  const std::vector<Canvas*>& canvases() const { return canvases_; }

  void UpdateLayout();
  // The topmost raycast target under the point (pixels), or null.
  Graphic* Raycast(Vec2 screenPoint) const;
  void BuildDrawList(UiDrawList& out);

  void OnInput() override { UpdateLayout(); }

 private:
  void SortCanvases();

  const Screen& screen_;
  std::vector<Canvas*> canvases_;
};

}  // namespace platform
