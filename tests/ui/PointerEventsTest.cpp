// Touches through the event system: which control a finger is over, when a button clicks, how
// drags begin, and enter/exit as a held finger slides across controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Text.h"

namespace {

using namespace uitest;

// The world has the default 1080x1920 size, where the canvas scale is 1, so canvas units and
// pixels are interchangeable in these tests.
class PointerEventsTest : public ::testing::Test {
 protected:
  PointerEventsTest() {
    // A 400x200 button at the centre of the 1080x1920 reference screen, with a label.
    Image& image = ui.Box("button", ui.canvas, {0, 0}, {400, 200});
    button = &image.gameObject().AddComponent<Button>();
    button->onClick.Subscribe([this] { ++clicks; });
    RectTransform& label = ui.Element("label", image.rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    label.gameObject().AddComponent<Text>().SetText("Play");
    // Runs a frame so the button is laid out before a test sends its first touch.
    ui.Frame();
  }

  // Holds a finger down for one frame, asks while it is still held, then lifts it so that the next
  // call starts with no touch. Finger 5 keeps this apart from Tap, which uses finger 0. With the
  // button active, a call at inside is also a full press and lift on it.
  bool Over(Vec2 point) {
    ui.script.Press(5, point);
    ui.Frame();
    // Has to be read before the release, because a lifted finger no longer counts as over
    // anything.
    const bool over = events().IsPointerOverGameObject(5);
    ui.script.Release(5);
    ui.Frame();
    return over;
  }

  EventSystem& events() { return ui.ui.events; }

  UiWorld ui;
  Button* button = nullptr;
  int clicks = 0;
  // The button covers x 340 to 740 and y 860 to 1060, so this is its centre, and outside, at y
  // 1300, lies 240 pixels above its top edge.
  const Vec2 inside{540, 960};
  const Vec2 outside{540, 1300};
};

// The table shows that a click needs both the press and the lift on the button; leaving it in
// between does no harm as long as the finger comes back.
TEST_F(PointerEventsTest, ButtonClicksOnlyWhenLiftedOverItWhileInteractable) {
  struct Case {
    const char* name;
    std::vector<Vec2> path;  // press at the first point, move through the rest, lift at the last
    bool interactable;
    bool groupInteractable;
    bool cancel;
    int clicks;
  };
  // The button's upper and right edges, y 1060 and x 740, are themselves outside, so (739, 1059)
  // is the last whole pixel inside that corner.
  const Vec2 in{540, 960}, out{540, 1300}, edge{739, 1059};
  const Case cases[] = {
      {"tap", {in}, true, true, false, 1},
      {"tap at the inner edge", {edge}, true, true, false, 1},
      {"slide off and lift outside", {in, out}, true, true, false, 0},
      {"press outside, lift inside", {out, in}, true, true, false, 0},
      {"slide off and back", {in, out, in}, true, true, false, 1},
      {"not interactable", {in}, false, true, false, 0},
      {"group not interactable", {in}, true, false, false, 0},
      {"cancelled", {in}, true, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per case, so no touch or button state carries over; the fixture's own button
    // plays no part here.
    UiWorld world;
    GameObject& group = CreateUiObject(world.world, "group", &world.canvas).gameObject();
    // Stretched over the canvas, so a button centred in the group is also centred on the screen,
    // where the case's points expect it.
    group.GetComponent<RectTransform>()->Stretch();
    group.AddComponent<CanvasGroup>().SetInteractable(c.groupInteractable);
    Image& image = world.Box("button", *group.GetComponent<RectTransform>(), {0, 0}, {400, 200});
    Button& b = image.gameObject().AddComponent<Button>();
    b.SetInteractable(c.interactable);
    int count = 0;
    b.onClick.Subscribe([&] { ++count; });
    world.script.Press(0, c.path.front());
    for (std::size_t i = 1; i < c.path.size(); ++i) {
      // The waits keep the press, the moves and the lift apart in the script, so the points in the
      // middle of a path are really visited.
      world.script.Wait(1);
      world.script.MoveTo(0, c.path[i]);
    }
    world.script.Wait(1);
    // A cancel takes the place of the lift. The finger is still over an interactable button, yet
    // no click may follow.
    if (c.cancel) {
      world.script.Cancel(0);
    } else {
      world.script.Release(0);
    }
    world.RunScript();
    EXPECT_EQ(count, c.clicks);
  }
}

TEST_F(PointerEventsTest, ButtonTintFollowsPressAndInteractability) {
  Image& image = *button->GetComponent<Image>();
  EXPECT_EQ(image.tint(), button->colors.normalColor);
  ui.script.Press(0, inside);
  ui.Frame();
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(image.tint(), button->colors.pressedColor);
  // The finger is still down, but having left the button it no longer shows it as pressed.
  ui.script.MoveTo(0, outside);
  ui.Frame();
  EXPECT_EQ(image.tint(), button->colors.normalColor);
  ui.script.Release(0);
  ui.Frame();
  // No frame runs before the check, so the disabled tint has to be applied by the call itself.
  button->SetInteractable(false);
  EXPECT_EQ(image.tint(), button->colors.disabledColor);
}

TEST_F(PointerEventsTest, PointerOverAControlDependsOnRaycastTargets) {
  EXPECT_TRUE(Over(inside));
  EXPECT_FALSE(Over(outside));
  EXPECT_FALSE(events().IsPointerOverGameObject(5));  // the finger is gone

  // The label alone (button image transparent to pointers) still counts: it is a target too.
  button->GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_TRUE(Over(inside));
  button->gameObject().GetComponentInChildren<Text>()->SetRaycastTarget(false);
  EXPECT_FALSE(Over(inside));
  button->GetComponent<Image>()->SetRaycastTarget(true);
  EXPECT_TRUE(Over(inside));

  // The image is the one target left here, as the label was switched off above. The group on the
  // button's object has to hide it although its own raycast flag is on.
  button->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
  EXPECT_FALSE(Over(inside));
  // Restored first, so that the next check fails to hit because of the inactive object and not
  // because of the group.
  button->GetComponent<CanvasGroup>()->blocksRaycasts = true;
  button->gameObject().SetActive(false);
  EXPECT_FALSE(Over(inside));
}

TEST_F(PointerEventsTest, TopmostGraphicTakesTheTouch) {
  // A later sibling draws over the button and takes the press.
  Image& cover = ui.Box("cover", ui.canvas, {0, 0}, {100, 100});
  ui.Tap(inside);
  EXPECT_EQ(clicks, 0);
  // The finger has already been lifted; the pointer data still holds the object its last raycast
  // hit.
  EXPECT_EQ(events().pointer(0)->pointerCurrentRaycast.get(), &cover.gameObject());

  // Made transparent to pointers, it lets the press through.
  cover.SetRaycastTarget(false);
  ui.Tap(inside);
  EXPECT_EQ(clicks, 1);

  // A canvas sorted above takes it whatever the hierarchy says.
  RectTransform& overlay = ui.MakeCanvas("Overlay", 5);
  Image& blocker = ui.Box("blocker", overlay, {0, 0}, {1000, 1000});
  ui.Tap(inside);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events().pointer(0)->pointerCurrentRaycast.get(), &blocker.gameObject());
  // The main canvas has order 0, so -5 puts the overlay beneath it and the same tap reaches the
  // button again.
  overlay.GetComponent<Canvas>()->SetSortingOrder(-5);
  ui.Tap(inside);
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEventsTest, HeldFingerSlidingOntoAControlEntersIt) {
  Image& area = ui.Box("close", ui.canvas, {0, 500}, {200, 200});
  EventTrigger& trigger = area.gameObject().AddComponent<EventTrigger>();
  std::vector<std::string> log;
  trigger.onPointerEnter.Subscribe([&](PointerEventData&) { log.push_back("enter"); });
  trigger.onPointerExit.Subscribe([&](PointerEventData&) { log.push_back("exit"); });
  trigger.onPointerUp.Subscribe([&](PointerEventData&) { log.push_back("up"); });
  // The area spans y 1360 to 1560. The finger goes down at (540, 1700), above it, and slides to
  // its centre at (540, 1460). The final false leaves the finger down, so the log can be checked
  // before the lift.
  ui.script.Drag(0, outside + Vec2(0, 400), inside + Vec2(0, 500), 2, false);
  ui.RunScript();
  EXPECT_EQ(log, (std::vector<std::string>{"enter"}));
  // Lifting the finger ends the hover, which is why an exit arrives without any further movement.
  ui.script.Release(0);
  ui.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));  // the press began elsewhere: no up here
}

TEST_F(PointerEventsTest, DragBeginsPastTheThresholdAndEndsOnTheLift) {
  // Centred at (540, 360), the start point, and 600x400 in size, so the whole drag stays on the
  // pad.
  Image& pad = ui.Box("pad", ui.canvas, {0, -600}, {600, 400});
  EventTrigger& trigger = pad.gameObject().AddComponent<EventTrigger>();
  std::vector<std::string> log;
  Vec2 dragged{0, 0};
  trigger.onBeginDrag.Subscribe([&](PointerEventData&) { log.push_back("begin"); });
  // Summing the deltas shows how much movement the handler was given, which is less than the
  // finger travelled.
  trigger.onDrag.Subscribe([&](PointerEventData& e) { dragged += e.delta; });
  trigger.onEndDrag.Subscribe([&](PointerEventData&) { log.push_back("end"); });
  const Vec2 start{540, 360};
  ui.script.Press(0, start);
  ui.script.Wait(1);
  ui.script.MoveTo(0, start + Vec2(6, 0));  // within the 10-pixel threshold
  ui.RunScript();
  EXPECT_TRUE(log.empty());
  ui.script.MoveTo(0, start + Vec2(30, 0));
  ui.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  // The finger is 30 pixels from the start, but the 6 moved before the drag began are not
  // delivered: 30 - 6 = 24.
  EXPECT_EQ(dragged, Vec2(24, 0));
  ui.script.MoveTo(0, start + Vec2(30, -40));
  ui.Frame();
  ui.script.Release(0);
  ui.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "end"}));
  // The last move adds (0, -40) to the (24, 0) so far, and the lift adds nothing.
  EXPECT_EQ(dragged, Vec2(24, -40));
}

}  // namespace
