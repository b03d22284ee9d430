// A headless world with scripted input, a screen, the UI systems and one canvas scaled from a
// 1080x1920 reference layout, plus helpers to build elements and drive frames.
#pragma once

#include <string>

#include "engine/input/InstallInput.h"
#include "engine/ui/InstallUi.h"
#include "platform/device/Screen.h"
#include "platform/runtime/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

using namespace platform;

class UiWorld {
 public:
  explicit UiWorld(int width = 1080, int height = 1920)
      : screen(world.Provide(std::make_unique<Screen>(width, height))),
        script(engine::InstallScriptedInput(world)),
        ui(engine::InstallUi(world)),
        canvas(MakeCanvas("Canvas", 0)) {}

  RectTransform& MakeCanvas(std::string name, int sortingOrder) {
    GameObject& object = world.CreateGameObject(std::move(name));
    object.AddComponent<CanvasScaler>();
    object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    return *object.GetComponent<RectTransform>();
  }

  // An element anchored at one point (or between two), with its pivot, position and size.
  RectTransform& Element(const std::string& name, RectTransform& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                         Vec2 position, Vec2 size) {
    RectTransform& rect = CreateUiObject(world, name, &parent);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
  }

  // A centred image of `size` at `position` from the parent's centre.
  Image& Box(const std::string& name, RectTransform& parent, Vec2 position, Vec2 size) {
    RectTransform& rect = Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return rect.gameObject().AddComponent<Image>();
  }

  void Frame() { world.RunFrame(1.0f / 60.0f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Plays the script out, plus the frame where events squeezed into its last frame land.
  void RunScript() {
    while (!script.idle()) Frame();
    Frame();
  }
  void Tap(Vec2 point) {
    script.Press(0, point);
    script.Release(0);
    RunScript();
  }
  // Centre of the screen in pixels.
  Vec2 Centre() const { return {screen.width() * 0.5f, screen.height() * 0.5f}; }

  World world;
  Screen& screen;
  engine::ScriptedInput& script;
  engine::UiSystems ui;
  RectTransform& canvas;
};

}  // namespace uitest
