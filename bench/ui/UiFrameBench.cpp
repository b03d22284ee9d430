// Cost of a frame of a menu-sized UI under a dragging finger (input, layout, raycasts, events,
// the scroll view and the draw list) and with nothing touching it (what a menu on screen costs
// while the player looks). Reports allocations per frame (0 in steady state).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/input/InstallInput.h"
#include "engine/ui/InstallUi.h"
#include "platform/device/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/AllocationCounter.h"

namespace {

using namespace platform;

// A finger that presses, circles over the scroll view for a while, and lifts, forever.
class CirclingFinger final : public InputSource {
 public:
  void Poll(InputSink& sink) override {
    const int phase = frame_++ % 120;
    const Vec2 p(270 + 100 * std::cos(phase * 0.1f), 480 + 150 * std::sin(phase * 0.1f));
    if (phase == 0) sink.PointerDown(0, p);
    else if (phase == 119) sink.PointerUp(0, p);
    else sink.PointerMove(0, p);
  }

 private:
  int frame_ = 0;
};

void BuildMenu(World& world) {
  GameObject& root = world.CreateGameObject("Canvas");
  root.AddComponent<CanvasScaler>();
  RectTransform& canvas = *root.AddComponent<Canvas>().GetComponent<RectTransform>();
  RectTransform& view = CreateUiObject(world, "viewport", &canvas);
  view.SetSizeDelta({900, 1400});
  view.gameObject().AddComponent<Image>();
  view.gameObject().AddComponent<RectMask2D>();
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  RectTransform& content = CreateUiObject(world, "content", &view);
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  GridLayoutGroup& grid = content.gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = {200, 200};
  grid.spacing = {20, 20};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 4;
  content.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = content;
  scroll.horizontal = false;
  for (int i = 0; i < 60; ++i) {
    RectTransform& cell = CreateUiObject(world, "level", &content);
    cell.gameObject().AddComponent<Image>();
    cell.gameObject().AddComponent<Button>();
    RectTransform& label = CreateUiObject(world, "number", &cell);
    label.Stretch();
    label.gameObject().AddComponent<Text>().SetText(std::to_string(i + 1));
  }
}

// No finger on the screen.
class IdleInput final : public InputSource {
 public:
  void Poll(InputSink&) override {}
};

void UiFrames(benchmark::State& state, std::unique_ptr<InputSource> input) {
  World world;
  world.Provide(std::make_unique<Screen>(540, 960));
  engine::InstallInput(world, std::move(input));
  engine::UiSystems ui = engine::InstallUi(world);
  BuildMenu(world);
  UiDrawList list;
  for (int i = 0; i < 240; ++i) {  // warm up: every path and buffer once
    world.RunFrame(1.0f / 60.0f);
    ui.canvases.BuildDrawList(list);
  }
  bench::AllocationScope allocations;
  for (auto _ : state) {
    world.RunFrame(1.0f / 60.0f);
    ui.canvases.BuildDrawList(list);
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations()));
  state.counters["draw_items"] = static_cast<double>(list.size());
}

void BM_UiFrameUnderDrag(benchmark::State& state) { UiFrames(state, std::make_unique<CirclingFinger>()); }
BENCHMARK(BM_UiFrameUnderDrag);

void BM_UiFrameAtRest(benchmark::State& state) { UiFrames(state, std::make_unique<IdleInput>()); }
BENCHMARK(BM_UiFrameAtRest);

}  // namespace
