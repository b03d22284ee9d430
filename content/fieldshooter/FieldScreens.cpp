/*
 * Creates the whole user interface under one canvas and returns pointers to the parts the game
 * changes later. Screens are added in drawing order: play display, start screen, the two result
 * cards, and last the fader that lies over them all. Each is a full-size panel that can be toggled
 * as a unit, and only the start screen and the transparent fader are left active. Decorations turn
 * off raycasts so that presses go through them to whatever is behind.
 */
#include "content/fieldshooter/FieldScreens.h"

#include <string>

#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/icons/IconNames.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"

namespace content::field {

using platform::GameObject;
using platform::RectTransform;
using platform::Vec2;
namespace pal = palette::field;
namespace names = screen_names;

namespace {

// Portrait layout. The positions and sizes below are in units of this resolution, which the scaler
// fits to the real screen.
constexpr Vec2 kReferenceResolution{1080, 1920};
constexpr Vec2 kTopRight{1, 1};
// Head-up display
constexpr Vec2 kKillBarAt{0, -150};
constexpr float kKillSlot = 100;
constexpr float kKillSpacing = 120;
constexpr Vec2 kArrowsAt{-125, -150};
constexpr Vec2 kArrowsSize{200, 110};
constexpr Vec2 kHintAt{0, 250};
constexpr Vec2 kHintSize{880, 120};
constexpr Vec2 kCommentAt{0, -380};
constexpr Vec2 kCommentSize{760, 150};
// Measured from the centre of the crosshair to the inner end of each tick.
constexpr float kCrosshairGap = 26;
constexpr float kCrosshairLength = 44;
constexpr float kCrosshairWidth = 7;
constexpr float kLetterbox = 110;
// Start screen and cards
constexpr Vec2 kTitleAt{0, 560};
constexpr Vec2 kCardSize{880, 720};
constexpr Vec2 kCardAt{0, -250};
constexpr Vec2 kButtonSize{560, 150};
constexpr float kCorner = 40;
constexpr float kStarSpacing = 150;
constexpr float kStarBig = 150;
constexpr float kStarSmall = 120;
constexpr float kShadeAlpha = 0.3f;

platform::CanvasGroup& Group(GameObject& object) { return object.AddComponent<platform::CanvasGroup>(); }

// A corner radius of half the height turns the ends into full half circles, so the shape suits
// boxes wider than they are tall.
RectTransform& Pill(platform::World& world, const char* name, RectTransform& parent, Vec2 anchor, Vec2 at, Vec2 size,
                    float alpha) {
  RectTransform& rect = ui::At(world, name, parent, anchor, at, size);
  ui::Panel(rect, pal::kShade.WithAlpha(alpha), size.y / 2).SetRaycastTarget(false);
  return rect;
}

platform::Text& Caption(platform::World& world, const char* name, RectTransform& parent, Vec2 at, Vec2 size,
                        std::string text, int fontSize, platform::Color colour) {
  return ui::Label(ui::At(world, name, parent, ui::kCentre, at, size), std::move(text), fontSize, colour, 4);
}

// Lays the slots out symmetrically about the middle of the bar. With 3 enemies the bar is 3 * 120
// + 60 = 420 wide and the slots sit at x -120, 0 and 120; with 2 they sit at -60 and 60.
void KillIcons(platform::World& world, RectTransform& hud, int enemies, FieldScreens& screens) {
  const float width = kKillSpacing * static_cast<float>(enemies) + 60;
  RectTransform& bar = Pill(world, "KillBar", hud, ui::kTopCentre, kKillBarAt, {width, kKillSlot + 36}, 0.55f);
  for (int i = 0; i < enemies; ++i) {
    const float x = (static_cast<float>(i) - (enemies - 1) / 2.0f) * kKillSpacing;
    platform::Image& slot =
        ui::Disc(world, "KillSlot" + std::to_string(i), bar, ui::kCentre, {x, 0}, kKillSlot, pal::kKillOff);
    // The lit disc is a child of the dark one and slightly smaller, so the slot remains as a rim
    // when it is shown.
    platform::Image& lit = ui::Disc(world, "KillIcon" + std::to_string(i), slot.rectTransform(), ui::kCentre, {0, 0},
                                    kKillSlot - 12, pal::kKillOn);
    ui::Label(ui::Fill(world, "Mark", lit.rectTransform()), "X", 72, pal::kInk, 4);
    lit.gameObject().SetActive(false);
    // Pushed in slot order, so killIcons[i] is the i-th icon from the left and there is one for
    // each enemy.
    screens.killIcons.push_back(&lit.gameObject());
  }
}

void AimPanel(platform::World& world, RectTransform& hud, FieldScreens& screens) {
  RectTransform& panel = ui::Fill(world, names::kAimPanel, hud);
  screens.aimPanel = &Group(panel.gameObject());
  // Starts both transparent and inactive, so whoever shows the panel has to activate it and raise
  // alpha as well.
  screens.aimPanel->alpha = 0;
  screens.aimPanel->blocksRaycasts = false;
  // Letterbox bands: the view narrows as the bow comes up.
  for (const Vec2 anchor : {ui::kTopCentre, ui::kBottomCentre}) {
    // Items are placed by their centre, so each band is moved in by half its height: -55 from the
    // top edge, where anchor.y is 1, and +55 from the bottom.
    const Vec2 inward{0, (0.5f - anchor.y) * kLetterbox};
    ui::Panel(ui::At(world, "Letterbox", panel, anchor, inward, {kReferenceResolution.x, kLetterbox}),
              pal::kVignette.WithAlpha(0.3f))
        .SetRaycastTarget(false);
  }
  // Distance to a tick's centre: 26 + 44 / 2 = 48, so a tick covers 26 to 70 from the middle and
  // the gap stays clear around the dot.
  const float reach = kCrosshairGap + kCrosshairLength / 2;
  const struct {
    Vec2 at;
    Vec2 size;
  } ticks[] = {{{0, reach}, {kCrosshairWidth, kCrosshairLength}},
               {{0, -reach}, {kCrosshairWidth, kCrosshairLength}},
               {{reach, 0}, {kCrosshairLength, kCrosshairWidth}},
               {{-reach, 0}, {kCrosshairLength, kCrosshairWidth}}};
  for (const auto& tick : ticks) {
    ui::Panel(ui::At(world, "CrosshairTick", panel, ui::kCentre, tick.at, tick.size), pal::kCrosshair, 3)
        .SetRaycastTarget(false);
  }
  ui::Disc(world, "CrosshairDot", panel, ui::kCentre, {0, 0}, 14, pal::kKillOn).SetRaycastTarget(false);
  RectTransform& hint = Pill(world, "ReleaseHint", panel, ui::kBottomCentre, kHintAt, kHintSize, 0.55f);
  ui::Label(ui::Fill(world, "Text", hint), "RELEASE TO SHOOT", 58, pal::kInk, 3);
  panel.gameObject().SetActive(false);
}

void Hud(platform::World& world, RectTransform& canvas, int enemies, int arrows, FieldScreens& screens) {
  RectTransform& hud = ui::Fill(world, names::kGameplay, canvas);
  screens.gameplay = &hud.gameObject();
  // Built before the kill bar and the quiver so that the letterbox bands are drawn beneath them.
  AimPanel(world, hud, screens);
  KillIcons(world, hud, enemies, screens);
  RectTransform& quiver = Pill(world, "ArrowsLeft", hud, kTopRight, kArrowsAt, kArrowsSize, 0.55f);
  ui::Icon(world, "ArrowsIcon", quiver, ui::kLeftMiddle, {55, 0}, 76, icons::kArrows);
  // The starting number is written once here; later changes go through the returned pointer.
  screens.arrowsLeft = &ui::Label(ui::At(world, "Count", quiver, ui::kCentre, {36, 0}, {120, 100}),
                                  std::to_string(arrows), 70, pal::kInk, 4);

  RectTransform& idle = ui::Fill(world, names::kDefaultPanel, hud);
  screens.defaultPanel = &idle.gameObject();
  // Takes the same place as the release hint in the aim panel, so the two panels are meant to be
  // shown in turn, not together.
  RectTransform& hint = Pill(world, "AimHint", idle, ui::kBottomCentre, kHintAt, kHintSize, 0.55f);
  ui::Label(ui::Fill(world, "Text", hint), "HOLD TO DRAW, DRAG TO AIM", 52, pal::kInk, 3);
  idle.gameObject().SetActive(false);

  RectTransform& comment = ui::At(world, names::kComment, hud, ui::kTopCentre, kCommentAt, kCommentSize);
  screens.comment = &ui::Panel(comment, pal::kGood, kCommentSize.y / 2);
  screens.comment->SetRaycastTarget(false);
  // The text starts empty and the pill hidden, so text and colour need setting before it is shown.
  screens.commentText = &ui::Label(ui::Fill(world, "Text", comment), "", 76, pal::kInk, 4);
  comment.gameObject().SetActive(false);
  hud.gameObject().SetActive(false);
}

// The counts in the subtitle are baked into the text here, so they must be the same ones the game
// is played with.
void Start(platform::World& world, RectTransform& canvas, int enemies, int arrows, FieldScreens& screens) {
  RectTransform& start = ui::Fill(world, names::kStart, canvas);
  screens.start = &start.gameObject();
  ui::Panel(ui::At(world, "TopShade", start, ui::kTopCentre, {0, -450}, {kReferenceResolution.x, 900}),
            pal::kShade.WithAlpha(kShadeAlpha))
      .SetRaycastTarget(false);
  Caption(world, "Title", start, kTitleAt, {1000, 200}, "FIELD ARCHER", 150, palette::kGold);
  Caption(world, "Subtitle", start, kTitleAt + Vec2(0, -170), {1000, 90},
          "Drop " + std::to_string(enemies) + " archers with " + std::to_string(arrows) + " arrows", 62, pal::kInk);
  RectTransform& how = Pill(world, "HowTo", start, ui::kCentre, kTitleAt + Vec2(0, -320), {820, 110}, 0.6f);
  ui::Label(ui::Fill(world, "Text", how), "Hold, drag, release", 54, pal::kInk, 3);
}

// Plain pointers to objects living in the world, which this struct does not own. The card itself
// is included so that a caller can add more to it.
struct CardParts {
  GameObject* screen;
  RectTransform* card;
  platform::Button* button;
};

// Shared layout for both result screens. The card is a child of a full-size screen object, and
// that outer object is what gets hidden and returned, so toggling it takes title, line and button
// along.
CardParts Card(platform::World& world, RectTransform& canvas, const char* name, const char* title,
               platform::Color titleColour, const std::string& line, const char* buttonName, const char* caption) {
  RectTransform& screen = ui::Fill(world, name, canvas);
  RectTransform& card = ui::At(world, "Card", screen, ui::kCentre, kCardAt, kCardSize);
  ui::Panel(card, pal::kCard.WithAlpha(0.94f), kCorner);
  Caption(world, "Title", card, {0, 230}, {820, 160}, title, 104, titleColour);
  Caption(world, "Line", card, {0, 90}, {820, 90}, line, 56, pal::kInk);
  platform::Button& button =
      ui::TextButton(world, buttonName, card, ui::kCentre, {0, -215}, kButtonSize, pal::kConfirm, caption, 64);
  screen.gameObject().SetActive(false);
  return {&screen.gameObject(), &card, &button};
}

}  // namespace

FieldScreens BuildFieldScreens(platform::World& world, int enemies, int arrows) {
  GameObject& root = world.CreateGameObject(names::kCanvas);
  root.AddComponent<platform::CanvasScaler>().referenceResolution = kReferenceResolution;
  root.AddComponent<platform::Canvas>();
  // Fetched after the canvas components have been added, and dereferenced without a check, so the
  // root must have its RectTransform by this point.
  RectTransform& canvas = *root.GetComponent<RectTransform>();
  FieldScreens screens;
  Hud(world, canvas, enemies, arrows, screens);
  Start(world, canvas, enemies, arrows, screens);
  const CardParts defeat = Card(world, canvas, names::kDefeat, "OUT OF ARROWS", pal::kBad, "The archers hold the field",
                                names::kRetry, "TRY AGAIN");
  screens.defeat = defeat.screen;
  screens.retry = defeat.button;
  const CardParts complete =
      Card(world, canvas, names::kComplete, "FIELD CLEARED!", palette::kGold,
           "All " + std::to_string(enemies) + " archers are down", names::kPlayAgain, "PLAY AGAIN");
  screens.complete = complete.screen;
  screens.playAgain = complete.button;
  // Stars go on the winning card only, at x -150, 0 and 150. The middle one is larger and sits 20
  // higher, giving a shallow arch.
  for (int i = 0; i < 3; ++i) {
    const bool middle = i == 1;
    ui::Icon(world, "Star", *complete.card, ui::kCentre,
             {static_cast<float>(i - 1) * kStarSpacing, middle ? -10.0f : -30.0f}, middle ? kStarBig : kStarSmall,
             icons::kStar);
  }
  // Added last to cover every screen. It begins with alpha 0 and ignores raycasts, otherwise this
  // invisible sheet would swallow presses on the buttons below.
  RectTransform& fader = ui::Fill(world, names::kFader, canvas);
  screens.fader = &ui::Panel(fader, platform::Color::Black().WithAlpha(0));
  screens.fader->SetRaycastTarget(false);
  return screens;
}

}  // namespace content::field
