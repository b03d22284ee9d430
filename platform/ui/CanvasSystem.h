// Keeps the enabled canvases, fits them to the screen and lays out what changed since the last
// pass (at input time, so pointers meet this frame's layout, and when the draw list is built, for
// what the frame's updates changed; a frame that changed nothing costs a look at each canvas),
// finds the topmost graphic under a screen point, and lists what to draw.
#pragma once

#include <vector>

#include "platform/runtime/WorldSystem.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

class Canvas;
class GameObject;
class Graphic;
class LayoutController;
class Screen;

class CanvasSystem final : public WorldSystem {
 public:
  explicit CanvasSystem(const Screen& screen);

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // Enabled canvases, bottom first.
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  // Enabled layout groups and fitters, whose settings each pass compares.
  void Watch(LayoutController& controller);
  void Unwatch(LayoutController& controller);

  void UpdateLayout();
  // The topmost raycast target under the point (pixels), or null.
  Graphic* Raycast(Vec2 screenPoint) const;
  void BuildDrawList(UiDrawList& out);

  void OnInput() override { UpdateLayout(); }

 private:
  void SortCanvases();

  const Screen& screen_;
  std::vector<Canvas*> canvases_;
  std::vector<LayoutController*> controllers_;
};

}  // namespace platform
