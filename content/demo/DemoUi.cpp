// The demo's canvas, laid out on the 1080x1920 reference: a header with an outlined title, a
// status label (frame count, last button), and a bottom panel with the three fill methods
// animating, three buttons (one disabled), a scrolling grid of coloured cells and a name field.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "content/CueSource.h"
#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/demo/ButtonFeedback.h"
#include "content/demo/DemoParts.h"
#include "content/demo/DemoRagdoll.h"
#include "content/demo/DemoScene.h"
#include "content/demo/FrameCounter.h"
#include "content/sounds/SoundNames.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/render/VirtualCamera.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace content {

using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vec2;
using platform::World;

namespace {

// Used as both anchor and pivot, it hangs an element from the middle of its parent's top edge,
// with negative y going down.
constexpr Vec2 kTop{0.5f, 1.0f};
using ui::kCentre;
// Thirty cells in five columns make six rows.
constexpr int kGridCells = 30;
constexpr int kGridColumns = 5;

// --- layout, in canvas units --------------------------------------------------------------------

constexpr Vec2 kReferenceResolution{1080, 1920};
constexpr float kHeaderHeight = 170;
constexpr int kTitleFont = 84;
constexpr float kTitleOutline = 5;
// Leaves 20 units below the 170-unit header; change the two together.
constexpr Vec2 kStatusPosition{0, -190};
constexpr float kStatusHeight = 72;
constexpr float kStatusWidth = 760;
// The last-pressed text gets the rest of the status width, 760 - 300 = 460.
constexpr float kFrameCountWidth = 300;
constexpr int kStatusFont = 32;
constexpr float kPanelHeight = 930;
constexpr float kPanelRadius = 48;
// The panel's rows from its top edge, each as wide as the panel allows.
constexpr float kRowWidth = 1000;
// Each row starts 30 units below the end of the one before: the fills end at -250, the buttons at
// -410, the scroll area at -740 and the name field at -890. That leaves 40 of the panel's 930
// units below. A taller row means moving those under it.
constexpr float kFillsY = -30;
constexpr float kButtonsY = -280;
constexpr float kScrollY = -440;
constexpr float kNameFieldY = -770;
constexpr float kFillSize = 220;
constexpr float kFillRadius = 40;
// A distance between centres, so squares of 220 have gaps of 100.
constexpr float kFillX = 320;  // between the three fill squares
constexpr float kGhostAlpha = 0.15f;
constexpr Vec2 kButtonSize{310, 130};
constexpr float kButtonRadius = 32;
// Also between centres: buttons of 310 have gaps of 30 and reach 340 + 155 = 495 to each side,
// just inside the row's half width of 500.
constexpr float kButtonX = 340;  // between the three buttons
constexpr int kButtonFont = 38;
constexpr float kScrollHeight = 300;
constexpr float kFrameAlpha = 0.1f;
constexpr float kFrameRadius = 24;
constexpr float kFieldRadius = 24;
// Five cells, four gaps and two side paddings take 880 + 64 + 32 = 976 of the row's 1000 units.
constexpr Vec2 kCellSize{176, 176};
constexpr float kCellGap = 16;
constexpr float kCellRadius = 20;
constexpr int kCellFont = 44;
constexpr float kNameFieldHeight = 120;
constexpr float kFieldAlpha = 0.92f;
constexpr int kNameLimit = 24;
constexpr int kFieldFont = 44;
constexpr float kFieldMargin = 32;
// The grid's hues: one brightness, channels a third of a turn apart.
constexpr float kHueBase = 0.55f;
// Channels run from 0.15 to 0.95, so they stay within 0 to 1 without clamping.
constexpr float kHueSwing = 0.4f;

namespace pal = palette::demo;

// An element anchored at one point of its parent, placed by its pivot.
RectTransform& Element(World& world, std::string name, RectTransform& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                       Vec2 size) {
  RectTransform& rect = platform::CreateUiObject(world, std::move(name), &parent);
  // With both anchors on one point the size delta is the element's full size, and the position is
  // the offset from that point to the pivot.
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

Image& Rounded(RectTransform& rect, Color colour, float radius) {
  Image& image = rect.gameObject().AddComponent<Image>();
  image.SetColor(colour);
  // A radius of 0 leaves the corners square, as the header uses it.
  image.cornerRadius = radius;
  return image;
}

// A text filling its parent, inset by `margin` on the left and right.
Text& Label(World& world, std::string name, RectTransform& parent, std::string_view words, int fontSize, Color colour,
            platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter, float margin = 0) {
  RectTransform& rect = platform::CreateUiObject(world, std::move(name), &parent);
  rect.Stretch({margin, 0}, {-margin, 0});
  Text& text = rect.gameObject().AddComponent<Text>();
  text.SetText(std::string(words));
  text.fontSize = fontSize;
  text.SetColor(colour);
  text.alignment = alignment;
  // Words must not catch the tap meant for the button or field beneath them.
  text.SetRaycastTarget(false);
  return text;
}

// Evenly spaced hues at one brightness, for the grid cells.
Color Hue(float turn) {
  const auto channel = [turn](float offset) {
    // A cosine peaks once per turn, and the offsets place the three peaks a third of a turn apart.
    // At turn 0 red is 0.55 + 0.4 = 0.95 while green and blue are 0.55 - 0.2 = 0.35; at a third of
    // a turn green has the peak. The three cosines cancel, so the channels add up to 1.65 at any
    // turn, which keeps the brightness even.
    return kHueBase + kHueSwing * std::cos(2 * platform::math::kPi * (turn + offset));
  };
  return {channel(0.0f), channel(2.0f / 3), channel(1.0f / 3), 1};
}

void Header(World& world, RectTransform& canvas) {
  RectTransform& header = platform::CreateUiObject(world, "Header", &canvas);
  // Anchored to both top corners, the header follows the canvas width, so the 0 in its size means
  // no change to that width and only the height is fixed.
  header.SetAnchors({0, 1}, {1, 1});
  header.SetPivot(kTop);
  header.SetSizeDelta({0, kHeaderHeight});
  Rounded(header, pal::kHeader, 0);
  Text& title = Label(world, "Title", header, "ENGINE DEMO", kTitleFont, Color::White());
  title.outlineColor = pal::kInk;
  title.outlineWidth = kTitleOutline;
}

// The status label; returns its "last pressed" text.
Text& Status(World& world, RectTransform& canvas) {
  RectTransform& status = Element(world, "Status", canvas, kTop, kTop, kStatusPosition, {kStatusWidth, kStatusHeight});
  // A radius of half the height rounds the ends into a pill. Taps pass through it, so it does not
  // shield the stage behind.
  Rounded(status, pal::kPanel, kStatusHeight * 0.5f).SetRaycastTarget(false);
  RectTransform& left =
      Element(world, "FrameCount", status, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kFrameCountWidth, kStatusHeight});
  RectTransform& right = Element(world, "LastPressed", status, {1, 0.5f}, {1, 0.5f}, {0, 0},
                                 {kStatusWidth - kFrameCountWidth, kStatusHeight});
  // The counter gets its label here, while the other label goes back to the caller, as button
  // presses write to it.
  left.gameObject().AddComponent<FrameCounter>().label =
      &Label(world, "Text", left, "Frame 0", kStatusFont, Color::White());
  return Label(world, "Text", right, "Last: none", kStatusFont, pal::kStatus);
}

// One rounded square filling and emptying by `method`, over a faint copy of its full shape.
void FillDemo(World& world, RectTransform& row, std::string name, float x, Image::FillMethod method, Color colour,
              float seconds) {
  RectTransform& slot = Element(world, std::move(name), row, kCentre, kCentre, {x, 0}, {kFillSize, kFillSize});
  Rounded(slot, Color::White().WithAlpha(kGhostAlpha), kFillRadius).SetRaycastTarget(false);
  // Made as a child of the faint slot, so it is drawn over it and stretches to the same square.
  RectTransform& fillRect = platform::CreateUiObject(world, "Fill", &slot);
  fillRect.Stretch();
  Image& fill = Rounded(fillRect, colour, kFillRadius);
  fill.SetRaycastTarget(false);
  fill.type = Image::Type::Filled;
  fill.fillMethod = method;
  // The callback holds a plain reference to the image, which therefore has to live as long as the
  // tween runs. The image is also passed as the tween's target.
  world.Get<platform::Tweens>()
      .Value(&fill, 0.0f, 1.0f, seconds, [&fill](float amount) { fill.SetFillAmount(amount); })
      .SetEase(platform::Ease::InOutQuad)
      .SetLoops(-1);
}

void Fills(World& world, RectTransform& panel) {
  RectTransform& row = Element(world, "Fills", panel, kTop, kTop, {0, kFillsY}, {kRowWidth, kFillSize});
  // Unequal times keep the three out of step; with 2, 2.5 and 3 s they start together again only
  // every 30 s.
  FillDemo(world, row, "Horizontal", -kFillX, Image::FillMethod::Horizontal, pal::kFillHorizontal, 2.0f);
  FillDemo(world, row, "Vertical", 0, Image::FillMethod::Vertical, pal::kFillVertical, 2.5f);
  FillDemo(world, row, "Radial", kFillX, Image::FillMethod::Radial360, pal::kFillRadial, 3.0f);
}

platform::Button& MakeButton(World& world, RectTransform& row, std::string_view name, float x, Color colour) {
  // The label doubles as the object's name, so changing the words also changes what the button is
  // found by.
  RectTransform& rect = Element(world, std::string(name), row, kCentre, kCentre, {x, 0}, kButtonSize);
  Rounded(rect, colour, kButtonRadius);
  Label(world, "Label", rect, name, kButtonFont, Color::White());
  platform::Button& button = rect.gameObject().AddComponent<platform::Button>();
  // White leaves the image's own colour as it is, so the state colours act as tints over it.
  button.colors.normalColor = Color::White();
  button.colors.pressedColor = pal::kPressed;
  button.colors.disabledColor = pal::kDisabled;
  return button;
}

void Buttons(World& world, RectTransform& panel, ButtonFeedback& feedback, DemoRagdoll& ragdoll,
             platform::VirtualCamera& closeUp) {
  RectTransform& row = Element(world, "Buttons", panel, kTop, kTop, {0, kButtonsY}, {kRowWidth, kButtonSize.y});
  platform::Button& drop = MakeButton(world, row, demo_names::kDropAgain, -kButtonX, pal::kDropButton);
  platform::Button& view = MakeButton(world, row, demo_names::kSwitchCamera, 0, pal::kCameraButton);
  platform::Button& disabled = MakeButton(world, row, demo_names::kDisabled, kButtonX, pal::kDisabledButton);
  // Greyed out by the disabled colour, yet wired for feedback below like the others, so making it
  // interactive would take no further step there.
  disabled.SetInteractable(false);

  // The handlers hold references that they test at each click, so a press after the ragdoll or
  // camera is gone does nothing.
  platform::Ref<DemoRagdoll> body(ragdoll);
  drop.onClick.Subscribe([body] {
    if (body) body->Drop();
  });
  platform::Ref<platform::VirtualCamera> camera(closeUp);
  view.onClick.Subscribe([camera] {
    // Turning the close-up on puts it above the stage view by priority, and turning it off hands
    // the view back, so one button does both.
    if (camera) camera->SetEnabled(!camera->enabled());
  });
  feedback.Watch(drop, demo_names::kDropAgain);
  feedback.Watch(view, demo_names::kSwitchCamera);
  feedback.Watch(disabled, demo_names::kDisabled);
}

void ScrollGrid(World& world, RectTransform& panel) {
  // The frame holds the scrolling, the viewport inside it does the clipping, and the content
  // inside that is the part that moves.
  RectTransform& frame = Element(world, "Scroll", panel, kTop, kTop, {0, kScrollY}, {kRowWidth, kScrollHeight});
  Rounded(frame, Color::White().WithAlpha(kFrameAlpha), kFrameRadius);
  RectTransform& viewport = platform::CreateUiObject(world, "Viewport", &frame);
  viewport.Stretch();
  // Cuts off the rows outside the viewport, as the content is far taller than the frame.
  viewport.gameObject().AddComponent<platform::RectMask2D>();
  RectTransform& content = platform::CreateUiObject(world, "Content", &viewport);
  content.SetAnchors({0, 1}, {1, 1});
  // Pinned at the top, the content grows downwards and the first row shows at the start.
  content.SetPivot(kTop);
  // The width comes from the anchors and the height from the size fitter further down, so both
  // start at 0.
  content.SetSizeDelta({0, 0});
  auto& grid = content.gameObject().AddComponent<platform::GridLayoutGroup>();
  grid.cellSize = kCellSize;
  grid.spacing = {kCellGap, kCellGap};
  grid.padding = {kCellGap, kCellGap, kCellGap, kCellGap};
  grid.constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = kGridColumns;
  grid.childAlignment = platform::TextAnchor::UpperCenter;
  // Takes the height from the grid: six rows, five gaps and two paddings make 1056 + 80 + 32 =
  // 1168 units, seen through a window of 300. More cells lengthen the scroll by themselves.
  content.gameObject().AddComponent<platform::ContentSizeFitter>().verticalFit =
      platform::ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < kGridCells; ++i) {
    RectTransform& cell = platform::CreateUiObject(world, "Cell " + std::to_string(i + 1), &content);
    // Dividing by the cell count stops the last cell at 29/30 of a turn; a full turn would repeat
    // the first cell's colour.
    Rounded(cell, Hue(static_cast<float>(i) / kGridCells), kCellRadius);
    Label(world, "Number", cell, std::to_string(i + 1), kCellFont, pal::kInk);
  }
  auto& scroll = frame.gameObject().AddComponent<platform::ScrollRect>();
  scroll.content = content;
  scroll.viewport = viewport;
  // The columns already fit the width, so only up and down movement is left on.
  scroll.horizontal = false;
}

void NameField(World& world, RectTransform& panel) {
  RectTransform& rect = Element(world, std::string(demo_names::kNameField), panel, kTop, kTop, {0, kNameFieldY},
                                {kRowWidth, kNameFieldHeight});
  Rounded(rect, Color::White().WithAlpha(kFieldAlpha), kFieldRadius);
  auto& field = rect.gameObject().AddComponent<platform::InputField>();
  field.SetCharacterLimit(kNameLimit);
  // The typed text and the placeholder share font size, alignment and margin, so the first letter
  // typed appears where the hint began.
  field.textComponent =
      Label(world, "Text", rect, "", kFieldFont, pal::kInk, platform::TextAnchor::MiddleLeft, kFieldMargin);
  field.placeholder = Label(world, "Placeholder", rect, "Your name", kFieldFont, pal::kPlaceholder,
                            platform::TextAnchor::MiddleLeft, kFieldMargin);
}

}  // namespace

void BuildDemoUi(World& world, DemoRagdoll& ragdoll, platform::VirtualCamera& closeUp) {
  platform::GameObject& root = world.CreateGameObject("DemoCanvas");
  root.AddComponent<platform::CanvasScaler>().referenceResolution = kReferenceResolution;
  root.AddComponent<platform::Canvas>();
  // Fetched only after the canvas components are added and used without a null check, so the root
  // must have a RectTransform by this point.
  RectTransform& canvas = *root.GetComponent<RectTransform>();

  Header(world, canvas);
  AddCueSource(root);  // the button feedback clicks through it
  // Sits on the same object as the cue source, because Pressed looks for an AudioSource on its own
  // object.
  auto& feedback = root.AddComponent<ButtonFeedback>();
  // Without a clip library `click` keeps its empty value, and Pressed then leaves out the sound
  // but still updates the label.
  if (const auto* clips = world.TryGet<platform::AudioClipLibrary>()) {
    feedback.click = clips->Find(SoundNames::kButtonClick);
  }
  feedback.lastPressedLabel = Status(world, canvas);

  RectTransform& panel = platform::CreateUiObject(world, "Panel", &canvas);
  // Anchored to both bottom corners with its pivot on the bottom edge, the panel spans the canvas
  // width and rises 930 units from the foot of the screen.
  panel.SetAnchors({0, 0}, {1, 0});
  panel.SetPivot({0.5f, 0});
  panel.SetSizeDelta({0, kPanelHeight});
  Rounded(panel, pal::kPanel, kPanelRadius);
  Fills(world, panel);
  Buttons(world, panel, feedback, ragdoll, closeUp);
  ScrollGrid(world, panel);
  NameField(world, panel);
}

}  // namespace content
