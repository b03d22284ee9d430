/*
 * Builds the classic mode's interface in code: the HUD, score pop-ups, toasts, tutorial, and the
 * pause, revive, fail and win cards. BuildClassicScreens finds or makes a root, puts the
 * ClassicModeUiHelper and GamePlayUI components on it, and passes them to builders that create
 * objects and store references to them in those components' fields. The builders share small
 * helpers for placing, painting, captions, buttons, bars and star slots. The HUD starts visible,
 * while the cards, toasts, pop-up labels and tutorial pieces start inactive. Sounds are wired
 * last, because that step copies button references the builders must have filled in first.
 */
#include "content/classic/ClassicScreensBuilder.h"

#include <array>
#include <string>
#include <string_view>

#include "classic/ClassicModeUiHelper.h"
#include "classic/GamePlayUI.h"
#include "classic/RevivePanel.h"
#include "classic/ScorePopUps.h"
#include "classic/Toast.h"
#include "content/CueSource.h"
#include "content/CurrencyIconPool.h"
#include "content/GameData.h"
#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/icons/IconNames.h"
#include "content/sounds/SoundNames.h"
#include "core/ui/CurrencyAnimationManager.h"
#include "core/ui/CurrencyIconBurstHandler.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vec2;
using platform::World;
namespace Sound = SoundNames;

namespace pal = palette::level;

// Default outline width for Write and Caption. Text set straight on a card's own colour passes 0
// instead.
constexpr float kOutline = 4;

// --- layout, in canvas units --------------------------------------------------------------------

// Words sit a little above their box's centre: the font's descenders leave room below.
constexpr float kTextLift = 2;
constexpr float kLabelLift = 4;  // on buttons, ribbons and toasts

// A button: a pill over a darker lip that reads as raised, its label inset in the face.
namespace button {
constexpr int kFontSize = 64;
// Half of kLipHeight, so the lip starts flush with the face's bottom edge and reaches 20 units up.
// A taller lip needs a larger rise, or it hangs out below the face.
constexpr float kLipRise = 10;  // of the lip's centre above the face's bottom edge
// Taken from the whole width, so 12 units at each end: a 560 wide face gets a 536 wide lip.
constexpr float kLipInset = 24;
constexpr float kLipHeight = 20;
constexpr float kLipRadius = 10;
constexpr float kLipShade = 0.7f;
constexpr float kLipAlpha = 0.9f;
// The margin of both sides together: a 560 by 160 face leaves its words a box of 520 by 140.
constexpr Vec2 kLabelInset{40, 20};
constexpr Vec2 kWide{560, 160};       // the pause card's two
constexpr float kAdIconShare = 0.6f;  // of the button's height
}  // namespace button

// A card over a dimmed screen, its title on a ribbon across the top edge.
namespace card {
constexpr float kRadius = 64;
// Both this and kTitleInset are taken from the card's width, not one from the other: an 800 wide
// card gets a 720 wide ribbon and a 660 wide title box.
constexpr float kRibbonInset = 80;
constexpr float kRibbonHeight = 170;
constexpr float kRibbonRadius = 50;
constexpr float kTitleInset = 140;
constexpr float kTitleHeight = 140;
constexpr int kTitleFont = 76;
}  // namespace card

// The coin drawn in the reward row and the purse.
namespace coin {
constexpr float kSize = 96;
}  // namespace coin

// From the top of the level's banner-free area (a level keeps both banner strips free).
namespace hud {
using ui::kTopCentre;
// Positions give centres, so the 270 high panel spans 10 to 280 units below the top. The target
// pill, centred at 320 and 72 high, starts at 284; moving or resizing one means checking the
// other.
constexpr Vec2 kPosition{0, -145};
constexpr Vec2 kSize{660, 270};
constexpr float kRadius = 48;
constexpr Vec2 kStagePosition{0, 82};
constexpr Vec2 kStageSize{600, 80};
constexpr int kStageFont = 58;
// With boxes 240 wide, the score ends 8 units left of the centre and the total starts 8 units
// right of it, so the pair reads as one figure such as 40/120.
constexpr float kPointsGap = 128;  // from the centre to the score and to the total beside it
constexpr Vec2 kScorePosition{-kPointsGap, 10};
constexpr Vec2 kScoreSize{240, 70};
constexpr int kScoreFont = 60;
constexpr Vec2 kTotalPosition{kPointsGap, 6};
constexpr Vec2 kTotalSize{240, 60};
constexpr int kTotalFont = 44;
constexpr float kBarY = -58;
constexpr Vec2 kBarSize{540, 38};
constexpr float kStarSize = 78;
constexpr float kDingVolume = 0.6f;
// A box 40 high centred here runs from -92 to -132, just inside the panel, whose lower edge is at
// -135.
constexpr float kMarkY = -112;  // the points under each star
constexpr Vec2 kMarkSize{90, 40};
constexpr int kMarkFont = 30;
constexpr float kMarkOutline = 3;
// The pill under the bar with the points still to score.
constexpr Vec2 kTargetPosition{0, -320};
constexpr Vec2 kTargetSize{330, 72};
// The label's box ends at 27 and the value's starts at 37, which leaves 10 units between them
// inside the 330 wide pill.
constexpr Vec2 kTargetLabelPosition{-58, kTextLift};
constexpr Vec2 kTargetLabelSize{170, 56};
constexpr int kTargetLabelFont = 36;
constexpr float kTargetLabelOutline = 3;
constexpr Vec2 kTargetValuePosition{92, kTextLift};
constexpr Vec2 kTargetValueSize{110, 56};
constexpr int kTargetValueFont = 44;
constexpr Vec2 kPausePosition{-90, -80};  // from the top-right corner
constexpr Vec2 kPauseSize{124, 124};
constexpr float kPauseIconSize = 80;
}  // namespace hud

namespace toast {
constexpr Vec2 kPosition{0, 260};
constexpr Vec2 kSize{520, 170};
constexpr float kVolume = 0.5f;
constexpr float kHeight = 150;
constexpr float kWidthNice = 480;
constexpr float kWidthMissed = 420;
constexpr float kLabelInset = 40;
constexpr float kLabelHeight = 120;
constexpr int kFont = 72;
constexpr float kLabelOutline = 6;
constexpr Vec2 kReadyPosition{0, 120};
constexpr Vec2 kReadySize{760, 220};
constexpr int kReadyFont = 130;
constexpr float kReadyOutline = 8;
}  // namespace toast

// The "+N" over each scoring hit: a few labels, so quick hits in a row each keep theirs.
namespace popup {
constexpr int kLabels = 3;
constexpr Vec2 kSize{300, 110};
constexpr int kFont = 84;
constexpr float kOutline = 8;  // wide: the gold must read over a gold bullseye too
}  // namespace popup

namespace tutorial {
using ui::kBottomCentre;
constexpr Vec2 kPanelPosition{0, 430};
constexpr Vec2 kPanelSize{900, 150};
constexpr Vec2 kStepSize{840, 110};
constexpr int kStepFont = 50;
constexpr Vec2 kCardSize{880, 720};
constexpr Vec2 kBodyPosition{0, 70};
constexpr Vec2 kBodySize{760, 300};
constexpr int kBodyFont = 50;
constexpr Vec2 kButtonPosition{0, -230};
constexpr Vec2 kButtonSize{520, 150};
}  // namespace tutorial

namespace pause {
constexpr Vec2 kCardSize{800, 760};
constexpr Vec2 kResumePosition{0, 80};
constexpr Vec2 kHomePosition{0, -140};
}  // namespace pause

namespace revive {
constexpr Vec2 kCardSize{840, 980};
constexpr Vec2 kRingPosition{0, 150};
constexpr float kRingSize = 300;
// Smaller than the ring by 70, so a band 35 units wide stays visible around the face as the
// countdown.
constexpr float kFaceSize = 230;
constexpr Vec2 kArrowsPosition{0, 18};
constexpr Vec2 kArrowsSize{200, 100};
constexpr int kArrowsFont = 90;
constexpr Vec2 kLabelPosition{0, -52};
constexpr Vec2 kLabelSize{200, 50};
constexpr int kLabelFont = 36;
constexpr Vec2 kButtonPosition{0, -170};
constexpr Vec2 kButtonSize{600, 160};
constexpr Vec2 kSkipPosition{0, -360};
constexpr Vec2 kSkipSize{400, 110};
constexpr int kSkipFont = 44;
}  // namespace revive

// What the win and fail cards share: the points bar and the reward row under it.
namespace result {
// Measured from the card's centre, so one layout serves both card heights. The reward row ends at
// -30, and the first button on either card must start below that: at -70 on the win card and -80
// on the fail card.
constexpr float kBarY = 150;
constexpr Vec2 kBarSize{640, 48};
constexpr float kStarSize = 84;
constexpr Vec2 kRewardPosition{0, 30};
constexpr Vec2 kRewardSize{520, 120};
constexpr Vec2 kCoinPosition{-170, 0};
constexpr Vec2 kAmountPosition{60, kTextLift};
constexpr Vec2 kAmountSize{300, 100};
constexpr int kAmountFont = 72;
constexpr float kAmountOutline = 5;
constexpr Vec2 kButtonSize{640, 160};
constexpr int kBigFont = 72;
}  // namespace result

namespace win {
constexpr Vec2 kCardSize{920, 1240};
// The middle star, 236 across, tops out at 518, while the ribbon's lower edge on this 1240 high
// card is at 620 - 85 = 535. A bigger or higher star would run under the title.
constexpr std::array<Vec2, 3> kStarPlaces{Vec2{-230, 350}, Vec2{0, 400}, Vec2{230, 350}};
constexpr float kMiddleStarSize = 236;
constexpr float kSideStarSize = 190;
constexpr float kDingVolume = 0.8f;
constexpr Vec2 kDoublePosition{0, -150};
constexpr Vec2 kNextPosition{0, -340};
constexpr Vec2 kHomePosition{0, -510};
constexpr Vec2 kHomeSize{340, 110};
constexpr int kHomeFont = 48;
// The purse in the top-left corner, under the banner's strip, that the reward's coins fly to.
constexpr Vec2 kTopLeft{0, 1};
// Offset from the top-left corner to the pill's centre: at 290 by 110 the pill starts 35 units in
// from the left and 25 down.
constexpr Vec2 kPursePosition{180, -80};
constexpr Vec2 kPurseSize{290, 110};
constexpr Vec2 kPurseLabelPosition{45, kTextLift};
constexpr Vec2 kPurseLabelSize{170, 70};
constexpr int kPurseLabelFont = 40;
constexpr float kPurseLabelOutline = 3;
constexpr Vec2 kPurseCoinPosition{-90, 0};
// The coins of the fly-in.
constexpr float kIconSize = 76;
constexpr float kBurstVolume = 0.15f;
constexpr float kTickVolume = 0.5f;
}  // namespace win

namespace fail {
constexpr Vec2 kCardSize{880, 1000};
constexpr Vec2 kSadPosition{0, 330};
constexpr Vec2 kSadSize{400, 160};
constexpr int kSadFont = 150;
constexpr Vec2 kRetryPosition{0, -160};
constexpr Vec2 kRetrySize{620, 160};
// The "free" badge on the retry button's top-right.
constexpr Vec2 kFreePosition{250, 70};
constexpr Vec2 kFreeSize{150, 64};
constexpr Vec2 kFreeLabelSize{130, 52};
constexpr int kFreeFont = 34;
constexpr float kFreeOutline = 3;
constexpr Vec2 kHomePosition{0, -360};
constexpr Vec2 kHomeSize{400, 120};
constexpr int kHomeFont = 52;
}  // namespace fail

// --- building blocks -------------------------------------------------------------------------

// The screens place most things by their centre.
RectTransform& Node(World& world, const char* name, RectTransform& parent, Vec2 position, Vec2 size,
                    Vec2 anchor = ui::kCentre) {
  // The optional anchor comes last in Node but ahead of position and size in ui::At. The HUD
  // panel, target pill, tutorial panel and coin purse pass their own.
  return ui::At(world, name, parent, anchor, position, size);
}

// Decoration lets pointers through; blockers and button faces catch them.
Image& Paint(RectTransform& rect, Color color, float cornerRadius, bool catchesPointers = false) {
  Image& image = ui::Panel(rect, color, cornerRadius);
  // Written in both cases, so the result does not hang on whatever ui::Panel sets by default.
  image.SetRaycastTarget(catchesPointers);
  return image;
}

Text& Write(RectTransform& rect, std::string_view words, int size, Color color = Color::White(),
            float outline = kOutline) {
  Text& text = ui::Label(rect, std::string(words), size, color, outline);
  // Set here so that callers choose just the outline's width and the lettering keeps one ink
  // colour throughout.
  text.outlineColor = pal::kInk;
  return text;
}

Text& Caption(World& world, const char* name, RectTransform& parent, Vec2 position, Vec2 size, std::string_view words,
              int fontSize, Color color = Color::White(), float outline = kOutline) {
  return Write(Node(world, name, parent, position, size), words, fontSize, color, outline);
}

// The pressable pill without its words.
RectTransform& ButtonFace(World& world, const char* name, RectTransform& parent, Vec2 position, Vec2 size,
                          Color color) {
  RectTransform& rect = Node(world, name, parent, position, size);
  // A radius of half the height rounds the ends fully, and turns a square face such as the 124 by
  // 124 pause button into a circle.
  Paint(rect, color, size.y * 0.5f, true);
  // A darker lip under the face reads as a pressable, raised button.
  RectTransform& lip = Node(world, "Lip", rect, {0, -size.y * 0.5f + button::kLipRise},
                            {size.x - button::kLipInset, button::kLipHeight});
  // The lip's colour follows the face: a channel of 0.5 becomes 0.35. Its alpha is fixed and
  // ignores the face's own. It does not catch pointers, so a touch there falls to the face
  // beneath.
  Paint(lip,
        Color{color.r * button::kLipShade, color.g * button::kLipShade, color.b * button::kLipShade, button::kLipAlpha},
        button::kLipRadius);
  return rect;
}

// The Button component goes on the face's own object, so callers can get the face's rect back from
// the button and hang an icon or a badge on it.
Button& MakeButton(World& world, const char* name, RectTransform& parent, Vec2 position, Vec2 size,
                   std::string_view label, Color color, int fontSize = button::kFontSize) {
  RectTransform& rect = ButtonFace(world, name, parent, position, size, color);
  Caption(world, "Label", rect, {0, kLabelLift}, size - button::kLabelInset, label, fontSize);
  return rect.gameObject().AddComponent<Button>();
}

// A button that plays a rewarded video: the atlas's ad mark sits in the pill's round right end
// and the words are centred in the rest of the face.
Button& AdButton(World& world, const char* name, RectTransform& parent, Vec2 position, Vec2 size,
                 std::string_view label, Color color) {
  RectTransform& rect = ButtonFace(world, name, parent, position, size, color);
  // The centre of the round right end, half a height in from the edge. For a 640 by 160 button it
  // is 240; the icon is 96 wide, so the words may run from -300 to 192, a box 492 wide centred at
  // -54.
  const float iconX = size.x * 0.5f - size.y * 0.5f;
  ui::Icon(world, "AdIcon", rect, ui::kCentre, {iconX, kLabelLift}, size.y * button::kAdIconShare, icons::kAd);
  const float labelRight = iconX - size.y * button::kAdIconShare * 0.5f;
  // kLabelInset covers both sides, so the left side alone takes half of it.
  const float labelLeft = -size.x * 0.5f + button::kLabelInset.x * 0.5f;
  Caption(world, "Label", rect, {(labelLeft + labelRight) * 0.5f, kLabelLift},
          {labelRight - labelLeft, size.y - button::kLabelInset.y}, label, button::kFontSize);
  return rect.gameObject().AddComponent<Button>();
}

// Returns the object it switches off, so a builder can hide something and store the reference in
// one statement. Children of a hidden object stay out of sight until it is activated, whatever
// their own state.
GameObject& Hidden(GameObject& object) {
  object.SetActive(false);
  return object;
}

// A card over a dimmed screen, with a ribbon carrying its title; the dim covers the whole screen,
// the card stays out of the banner strips.
RectTransform& Card(World& world, RectTransform& screen, Vec2 size, std::string_view title, Color ribbon) {
  // The dim catches pointers over the full screen, so nothing behind an open card can be pressed.
  // The card's own panel lets them through, and touches beside its buttons end at the dim as well.
  Paint(ui::Fill(world, "Dim", screen), pal::kScreenDim, 0, true);
  RectTransform& free = ui::BannerFree(world, "BannerFree", screen, ui::BannerSlot::TopAndBottom);
  RectTransform& card = Node(world, "Card", free, {0, 0}, size);
  Paint(card, pal::kCard, card::kRadius);
  // Centred on the card's top edge, so half of its 170 units stands above the card and the other
  // half covers the card's first 85. Content has to start below that.
  RectTransform& band =
      Node(world, "Ribbon", card, {0, size.y * 0.5f}, {size.x - card::kRibbonInset, card::kRibbonHeight});
  Paint(band, ribbon, card::kRibbonRadius);
  Caption(world, "Title", band, {0, kLabelLift}, {size.x - card::kTitleInset, card::kTitleHeight}, title,
          card::kTitleFont);
  return card;
}

// Plain pointers to objects the world holds, used while building: fill goes to the component that
// will drive it, and rect gives MarkX the width for placing stars.
struct Bar {
  Image* fill;
  RectTransform* rect;
};

// The fill covers the whole track and is revealed from the left by its fill amount, rather than
// being resized. That keeps its rounded shape and lets a star's mark be used directly as a share
// of the bar.
Bar MakeBar(World& world, RectTransform& parent, Vec2 position, Vec2 size) {
  RectTransform& back = Node(world, "Bar", parent, position, size);
  Paint(back, pal::kTrack, size.y * 0.5f);
  RectTransform& fillRect = ui::Fill(world, "Fill", back);
  Image& fill = Paint(fillRect, palette::kGold, size.y * 0.5f);
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.fillOrigin = static_cast<int>(Image::OriginHorizontal::Left);
  // A Filled image shows in full at 1, so the bar is emptied here to start without progress.
  fill.SetFillAmount(0);
  return {&fill, &back};
}

// Gives null when the world has no clip library, so the screens can still be built without one.
// Callers pass that null on unchecked.
platform::AudioClipPtr Clip(World& world, std::string_view name) {
  const auto* clips = world.TryGet<platform::AudioClipLibrary>();
  return clips ? clips->Find(name) : nullptr;
}

// A star that plays its ding when it lights up.
void AddDing(World& world, GameObject& star, std::string_view clip, float volume) {
  auto& source = star.AddComponent<platform::AudioSource>();
  source.SetClip(Clip(world, clip));
  source.SetVolume(volume);
  // Nothing here calls Play: activating the star's object is what starts the clip. The object must
  // therefore stay inactive until the star is earned.
  source.SetPlayOnAwake(true);
}

// The atlas's star in a slot's dim tint with the gold star over it (ringing at `volume`, silent at
// 0); returns the gold star, hidden until reached.
GameObject& StarSlot(World& world, RectTransform& parent, Vec2 position, float size, std::string_view ding,
                     float volume) {
  // The unlit slot stays visible. The gold star is its child at the same size and centre, so it
  // covers the slot exactly once it is activated.
  Image& slot = ui::Icon(world, "Star", parent, ui::kCentre, position, size, icons::kStar);
  slot.SetColor(pal::kStarUnlit);
  Image& lit = ui::Icon(world, "Lit", slot.rectTransform(), ui::kCentre, {0, 0}, size, icons::kStar);
  lit.SetColor(palette::kStarGold);
  // At volume 0 no AudioSource is added at all and the ding argument goes unused, as with the
  // small stars on the result bar.
  if (volume > 0) AddDing(world, lit.gameObject(), ding, volume);
  return Hidden(lit.gameObject());
}

// Indexed by star from 0 to 2, in step with kClassicStarMarks, so the first star rings the first
// clip.
constexpr std::array<std::string_view, 3> kDings{Sound::kStarDing1, Sound::kStarDing2, Sound::kStarDing3};

// Gives the x, from the bar's centre, where the fill ends when its amount equals this star's mark,
// so a star lights as the bar reaches it. On the 540 wide HUD bar a mark of 0.5 gives 0 and a mark
// of 1 gives 270. The index is not checked.
float MarkX(const Bar& bar, int star) {
  // sizeDelta is the full width because the bar hangs on a single anchor point. On a stretched
  // rect it would be the difference from the parent's width.
  const float width = bar.rect->sizeDelta().x;
  return -width * 0.5f + kClassicStarMarks[star] * width;
}

// --- screens -----------------------------------------------------------------------------------

void BuildHud(World& world, RectTransform& root, GamePlayUI& ui, ClassicModeUiHelper& helper) {
  // The local hud and the parameter ui share their names with namespaces. A name before :: skips
  // variables in lookup, so hud::kSize and ui::Icon still mean the namespaces.
  RectTransform& hud = Node(world, "GameHudBar", root, hud::kPosition, hud::kSize, hud::kTopCentre);
  Paint(hud, pal::kHud, hud::kRadius);
  ui.gameHudBar = hud.gameObject();
  // Despite its name, targetScore holds the stage caption. The points shown in the target pill go
  // to animTotalPoints further down.
  ui.targetScore =
      Caption(world, "StageCaption", hud, hud::kStagePosition, hud::kStageSize, "STAGE: 1", hud::kStageFont);
  Text& score =
      Caption(world, "Points", hud, hud::kScorePosition, hud::kScoreSize, "0", hud::kScoreFont, palette::kGold);
  score.alignment = platform::TextAnchor::MiddleRight;
  ui.levelScore = score;
  // The slash belongs to this label's text, so whatever rewrites the total has to write the slash
  // too.
  Text& total = Caption(world, "TotalPoints", hud, hud::kTotalPosition, hud::kTotalSize, "/0", hud::kTotalFont);
  total.alignment = platform::TextAnchor::MiddleLeft;
  ui.levelTotalPoints = total;
  const Bar bar = MakeBar(world, hud, {0, hud::kBarY}, hud::kBarSize);
  helper.gamePlayData.fillImage = *bar.fill;
  // The three stars live in separately named fields. These pointer arrays let one loop fill them,
  // and their order must match the order of the marks.
  float* marks[] = {&helper.gamePlayData.star1Value, &helper.gamePlayData.star2Value, &helper.gamePlayData.star3Value};
  std::vector<platform::Ref<Text>>* checks[] = {&ui.levelPointsCheck1, &ui.levelPointsCheck2, &ui.levelPointsCheck3};
  for (int i = 0; i < 3; ++i) {
    *marks[i] = kClassicStarMarks[i];
    const float x = MarkX(bar, i);
    helper.gamePlayData.stars[static_cast<std::size_t>(i)] =
        StarSlot(world, hud, {x, hud::kBarY}, hud::kStarSize, kDings[static_cast<std::size_t>(i)], hud::kDingVolume);
    // Each check field is a list of labels, and this adds one to it: the number under that star.
    checks[i]->emplace_back(Caption(world, "PointMark", hud, {x, hud::kMarkY}, hud::kMarkSize, "0", hud::kMarkFont,
                                    Color::White(), hud::kMarkOutline));
  }
  // GamePlayUI keeps its own set of the marks besides the helper's. Both come from
  // kClassicStarMarks, so the figures under the stars agree with the stars' places on the bar.
  ui.LevelPointsCheck1Value = kClassicStarMarks[0];
  ui.LevelPointsCheck2Value = kClassicStarMarks[1];
  ui.LevelPointsCheck3Value = kClassicStarMarks[2];

  RectTransform& target = Node(world, "TargetPill", root, hud::kTargetPosition, hud::kTargetSize, hud::kTopCentre);
  Paint(target, pal::kTrack, hud::kTargetSize.y * 0.5f);
  Caption(world, "Label", target, hud::kTargetLabelPosition, hud::kTargetLabelSize, "TARGET", hud::kTargetLabelFont,
          palette::kGold, hud::kTargetLabelOutline);
  ui.animTotalPoints =
      Caption(world, "Value", target, hud::kTargetValuePosition, hud::kTargetValueSize, "0", hud::kTargetValueFont);

  // The empty label leaves the face free for the icon placed on it below.
  Button& pause = MakeButton(world, "PauseButton", root, hud::kPausePosition, hud::kPauseSize, "", pal::kCalm);
  // MakeButton anchors at the parent's centre, so the anchor is moved afterwards to the corner
  // that kPausePosition is measured from.
  pause.GetComponent<RectTransform>()->SetAnchors({1, 1}, {1, 1});
  ui::Icon(world, "Icon", *pause.GetComponent<RectTransform>(), ui::kCentre, {0, kLabelLift}, hud::kPauseIconSize,
           icons::kPause);
  ui.PauseButton = pause;
}

// Builds two separate notices: the shot toast, which holds both the gold and the missed pill, and
// the ready panel. Each has its own Toast component and starts hidden.
void BuildToasts(World& world, RectTransform& root, GamePlayUI& ui) {
  RectTransform& toastRect = Node(world, "Toast", root, toast::kPosition, toast::kSize);
  Toast& toast = toastRect.gameObject().AddComponent<Toast>();
  toast._audioSource = AddCueSource(toastRect.gameObject());
  toast._audioSource->SetVolume(toast::kVolume);
  toast._toastAudio = Clip(world, Sound::kUiPop);
  ui.ToastObject = toastRect.gameObject();

  // Two pills of one height, each sized to its words.
  const auto pill = [&](const char* name, float width, Color color, std::string_view words) -> Image& {
    RectTransform& rect = Node(world, name, toastRect, {0, 0}, {width, toast::kHeight});
    Image& image = Paint(rect, color, toast::kHeight * 0.5f);
    Caption(world, "Label", rect, {0, kLabelLift}, {width - toast::kLabelInset, toast::kLabelHeight}, words,
            toast::kFont, Color::White(), toast::kLabelOutline);
    return image;
  };
  // Both pills sit on the same spot, so just one may be active at a time. The gold one is left on
  // and the missed one is hidden, which makes the gold pill the toast's starting state.
  ui.ToastIcon = pill("ToastIcon", toast::kWidthNice, palette::kGold, "NICE SHOT!");
  Image& missed = pill("MissedIcon", toast::kWidthMissed, pal::kMissed, "MISSED");
  ui.missedIcon = missed;
  Hidden(missed.gameObject());
  Hidden(toastRect.gameObject());

  RectTransform& ready = Node(world, "ReadyPanel", root, toast::kReadyPosition, toast::kReadySize);
  // No audio source or clip is assigned to this Toast, unlike the one above.
  ready.gameObject().AddComponent<Toast>();
  Write(ready, "READY?", toast::kReadyFont, palette::kGold, toast::kReadyOutline);
  ui.readyPanel = Hidden(ready.gameObject());
}

// Creates a fixed set of hidden labels, all at the centre of a full-screen area, and hands them to
// ScorePopUps. Nothing is created per hit; more hits at once than kLabels means a label has to be
// reused.
void BuildScorePopUps(World& world, RectTransform& root) {
  RectTransform& area = ui::Fill(world, "ScorePopUps", root);
  ScorePopUps& popUps = area.gameObject().AddComponent<ScorePopUps>();
  for (int i = 0; i < popup::kLabels; ++i) {
    Text& label =
        Caption(world, "ScorePopUp", area, {0, 0}, popup::kSize, "", popup::kFont, palette::kGold, popup::kOutline);
    // Write leaves this flag as ui::Label set it, so it is cleared here: a pop-up must not take
    // the touch that draws the bow.
    label.SetRaycastTarget(false);
    popUps.labels.emplace_back(label);
    Hidden(label.gameObject());
  }
}

// Fills two lists in GamePlayUI, the hint steps and the dialogue cards. Their order here is the
// order of their indexes there: hold before drag, welcome before the closing card.
void BuildTutorial(World& world, RectTransform& root, GamePlayUI& ui) {
  RectTransform& panel =
      Node(world, "TutorialPanel", root, tutorial::kPanelPosition, tutorial::kPanelSize, tutorial::kBottomCentre);
  Paint(panel, pal::kHud, tutorial::kPanelSize.y * 0.5f);
  const std::array<std::string_view, 2> steps{"TOUCH AND HOLD TO DRAW", "DRAG TO AIM, LIFT TO SHOOT"};
  for (std::string_view words : steps) {
    // The steps share one spot in the panel, so they are meant to show one at a time. A step is
    // visible only when both it and the panel are active.
    Text& step = Caption(world, "TutorialStep", panel, {0, 0}, tutorial::kStepSize, words, tutorial::kStepFont);
    ui.tutorialSteps.emplace_back(Hidden(step.gameObject()));
  }
  ui.tutorialPanel = Hidden(panel.gameObject());

  struct Dialogue {
    std::string_view title, body, button;
    void (GamePlayUI::*action)();
  };
  // A null action means the button just closes its dialogue; otherwise it names the GamePlayUI
  // method to call. The first card closes, the second moves on to gameplay.
  const std::array<Dialogue, 2> dialogues{
      Dialogue{"WELCOME, ARCHER!", "Hold to draw the bow, drag to aim and let go to shoot. Hit the target!", "LET'S GO",
               nullptr},
      Dialogue{"GREAT SHOT!", "You are ready for the real contest. Clear the stages and earn coins!", "PLAY",
               &GamePlayUI::SwitchToGameplay}};
  for (const Dialogue& d : dialogues) {
    RectTransform& screen = ui::Fill(world, "TutorialDialogue", root);
    RectTransform& card = Card(world, screen, tutorial::kCardSize, d.title, pal::kCheer);
    Text& body = Caption(world, "Body", card, tutorial::kBodyPosition, tutorial::kBodySize, d.body, tutorial::kBodyFont,
                         pal::kInk, 0);
    // Holds the text at kBodyFont instead of scaling it to the box, so longer wording needs a
    // bigger kBodySize.
    body.bestFit = false;
    Button& button =
        MakeButton(world, "Button", card, tutorial::kButtonPosition, tutorial::kButtonSize, d.button, pal::kGo);
    if (d.action) {
      // The action is copied into the handler because the dialogue table is a local that is gone
      // by the time the button is pressed. The reference to ui stays good, as that component sits
      // on the root above these buttons.
      button.onClick.Subscribe([&ui, action = d.action] { (ui.*action)(); });
    } else {
      button.onClick.Subscribe([&ui] { ui.SwitchTutorialDialogue(false); });
    }
    ui.tutorialDialogues.emplace_back(Hidden(screen.gameObject()));
  }
}

// Stores the buttons in GamePlayUI without subscribing to their clicks, in contrast to the
// tutorial and revive buttons.
void BuildPause(World& world, RectTransform& root, GamePlayUI& ui) {
  RectTransform& screen = ui::Fill(world, "PauseScreen", root);
  RectTransform& card = Card(world, screen, pause::kCardSize, "PAUSED", pal::kCalm);
  ui.ResumeButton = MakeButton(world, "ResumeButton", card, pause::kResumePosition, button::kWide, "RESUME", pal::kGo);
  ui.HomeButtonSettingsScreen =
      MakeButton(world, "HomeButton", card, pause::kHomePosition, button::kWide, "HOME", pal::kCheer);
  ui.PauseScreen = Hidden(screen.gameObject());
}

// The RevivePanel component sits on an outer holder that stays active, and just the inner Panel is
// hidden. The component is thus not switched off together with the screen it shows. It is returned
// so that GamePlayUI can be given a reference.
RevivePanel& BuildRevive(World& world, RectTransform& root, GamePlayUI& ui) {
  RectTransform& holder = ui::Fill(world, "RevivePanel", root);
  RevivePanel& revive = holder.gameObject().AddComponent<RevivePanel>();
  RectTransform& screen = ui::Fill(world, "Panel", holder);
  RectTransform& card = Card(world, screen, revive::kCardSize, "SECOND CHANCE", pal::kReward);
  RectTransform& ring = Node(world, "Countdown", card, revive::kRingPosition, {revive::kRingSize, revive::kRingSize});
  Paint(ring, pal::kTrack, revive::kRingSize * 0.5f);
  RectTransform& fillRect = ui::Fill(world, "Filler", ring);
  Image& filler = Paint(fillRect, palette::kGold, revive::kRingSize * 0.5f);
  filler.type = Image::Type::Filled;
  filler.fillMethod = Image::FillMethod::Radial360;
  // The ring is drawn by the fill amount around the full circle, starting from the top. The
  // smaller face built next covers its middle, so what shows is a band and not a disc.
  filler.fillOrigin = static_cast<int>(Image::Origin360::Top);
  RectTransform& face = Node(world, "Face", ring, {0, 0}, {revive::kFaceSize, revive::kFaceSize});
  Paint(face, pal::kCard, revive::kFaceSize * 0.5f);
  // Fixed text, tied to no tuning value: a change in how many arrows a revive gives has to be made
  // here by hand too.
  Caption(world, "Arrows", face, revive::kArrowsPosition, revive::kArrowsSize, "+5", revive::kArrowsFont, pal::kReward,
          kOutline);
  Caption(world, "Label", face, revive::kLabelPosition, revive::kLabelSize, "ARROWS", revive::kLabelFont, pal::kInk, 0);
  Button& reviveButton =
      AdButton(world, "ReviveButton", card, revive::kButtonPosition, revive::kButtonSize, "REVIVE", pal::kGo);
  // The handlers hold a reference to the panel component on the holder above both buttons, so it
  // does not depend on anything local to this function.
  reviveButton.onClick.Subscribe([&revive] { revive.OnClickedRevive(); });
  Button& skip = MakeButton(world, "SkipButton", card, revive::kSkipPosition, revive::kSkipSize, "NO THANKS",
                            pal::kMissed, revive::kSkipFont);
  skip.onClick.Subscribe([&revive] { revive.UpdateReviveScreen(false); });
  revive.reviveFiller = filler;
  revive.uiController = ui;
  revive.panel = Hidden(screen.gameObject());
  return revive;
}

// The atlas's coin.
RectTransform& Coin(World& world, RectTransform& parent, Vec2 position) {
  RectTransform& coin = Node(world, "Coin", parent, position, {coin::kSize, coin::kSize});
  // White leaves the sprite's own colours untinted, and a radius of 0 adds no rounding to it.
  Paint(coin, Color::White(), 0).SetSprite(ui::IconSprite(icons::kCoin));
  return coin;
}

// The bar of a result screen, its small stars and the reward row; returns the reward's coin.
RectTransform& ResultBody(World& world, RectTransform& card, WinLoosePanelReferences& screen, bool withStars) {
  // The win and fail cards each pass their own WinLoosePanelReferences, so their bars, marks and
  // amounts stay independent of one another.
  const Bar bar = MakeBar(world, card, {0, result::kBarY}, result::kBarSize);
  screen.fillImage = *bar.fill;
  float* marks[] = {&screen.star1Value, &screen.star2Value, &screen.star3Value};
  for (int i = 0; i < 3; ++i) {
    *marks[i] = kClassicStarMarks[i];
    // The marks are set for both cards, but without stars the ProgressBarStars entries stay as
    // they were.
    if (!withStars) continue;
    screen.ProgressBarStars[static_cast<std::size_t>(i)] = StarSlot(
        world, card, {MarkX(bar, i), result::kBarY}, result::kStarSize, kDings[static_cast<std::size_t>(i)], 0.0f);
  }
  RectTransform& row = Node(world, "Reward", card, result::kRewardPosition, result::kRewardSize);
  Paint(row, pal::kRewardRow, result::kRewardSize.y * 0.5f);
  RectTransform& coin = Coin(world, row, result::kCoinPosition);
  Text& amount = Caption(world, "Amount", row, result::kAmountPosition, result::kAmountSize, "0", result::kAmountFont,
                         palette::kGold, result::kAmountOutline);
  amount.alignment = platform::TextAnchor::MiddleLeft;
  // scoreText is the coin amount in the reward row, not the points scored.
  screen.scoreText = amount;
  return coin;
}

// Joins the icon pool to the animation manager and gives the manager to the helper. Coins leave
// from the reward row's coin and land on the purse's; both must already exist, so this runs after
// those are built.
void BuildCoinFlyIn(World& world, RectTransform& root, ClassicModeUiHelper& helper, RectTransform& start,
                    RectTransform& purse) {
  CurrencyIconBurstHandler& handler =
      BuildCurrencyIconPool(world, "CurrencyFlyIn", root,
                            {win::kIconSize, Clip(world, Sound::kCoinBurst), win::kBurstVolume,
                             Clip(world, Sound::kCoinTick), win::kTickVolume});
  CurrencyAnimationManager& effect = handler.gameObject().AddComponent<CurrencyAnimationManager>();
  effect.currencyIconBurstHandler = handler;
  effect.StartPos = start;
  effect.EndPosCoin = purse;
  effect.IconCountToShow_OnAdd = kClassicCoinIconsPerBurst;
  effect.CoinIconToUse = ui::IconSprite(icons::kCoin);
  helper.currAnimManager = effect;
}

// Fills both GamePlayUI, with the buttons and the panel, and the helper, with the stars, bar,
// reward and blocker. The big stars ring as they light up, while the small ones on the bar are
// silent, so an earned star is not heard twice.
RectTransform& BuildWin(World& world, RectTransform& root, GamePlayUI& ui, ClassicModeUiHelper& helper) {
  RectTransform& screen = ui::Fill(world, "WinPanel", root);
  RectTransform& card = Card(world, screen, win::kCardSize, "LEVEL COMPLETE!", pal::kCheer);
  for (std::size_t i = 0; i < 3; ++i) {
    const float size = i == 1 ? win::kMiddleStarSize : win::kSideStarSize;
    helper.WinScreen.ScreenStars[i] = StarSlot(world, card, win::kStarPlaces[i], size, kDings[i], win::kDingVolume);
  }
  // The returned coin is kept as the starting point of the coin flight below.
  RectTransform& coin = ResultBody(world, card, helper.WinScreen, true);
  ui.get2XMoney =
      AdButton(world, "DoubleReward", card, win::kDoublePosition, result::kButtonSize, "x2 REWARD", pal::kReward);
  ui.NextButton = MakeButton(world, "NextButton", card, win::kNextPosition, result::kButtonSize, "NEXT", pal::kGo,
                             result::kBigFont);
  ui.HomeButtonWinScreen =
      MakeButton(world, "HomeButton", card, win::kHomePosition, win::kHomeSize, "HOME", pal::kCalm, win::kHomeFont);
  RectTransform& purseArea = ui::BannerFree(world, "PurseArea", screen, ui::BannerSlot::TopAndBottom);
  RectTransform& pill = Node(world, "CoinPurse", purseArea, win::kPursePosition, win::kPurseSize, win::kTopLeft);
  Paint(pill, pal::kTrack, win::kPurseSize.y * 0.5f);
  Caption(world, "Label", pill, win::kPurseLabelPosition, win::kPurseLabelSize, "COINS", win::kPurseLabelFont,
          palette::kGold, win::kPurseLabelOutline);
  RectTransform& purse = Coin(world, pill, win::kPurseCoinPosition);
  // Fully transparent but catching pointers: while active it swallows presses on the card's
  // buttons without changing the picture. It is made after the card and the purse so that it lies
  // over both.
  RectTransform& blocker = ui::Fill(world, "RewardScreenBlocker", screen);
  Paint(blocker, Color::Clear(), 0, true);
  helper.rewardScreenBlocker = Hidden(blocker.gameObject());
  ui.winPanel = screen.gameObject();
  BuildCoinFlyIn(world, screen, helper, coin, purse);
  // Hidden once everything is in place, so the card, the purse and the flying coins appear and
  // vanish together with the screen.
  Hidden(screen.gameObject());
  return screen;
}

// Shares ResultBody with the win card but asks for no stars, and has no use for the returned coin,
// since no coins fly from here.
void BuildFail(World& world, RectTransform& root, GamePlayUI& ui, ClassicModeUiHelper& helper) {
  RectTransform& screen = ui::Fill(world, "FailPanel", root);
  RectTransform& card = Card(world, screen, fail::kCardSize, "LEVEL FAILED", pal::kFailed);
  Caption(world, "Sad", card, fail::kSadPosition, fail::kSadSize, "\u2639", fail::kSadFont, pal::kMissed, 0);
  ResultBody(world, card, helper.LoseScreen, false);
  Button& restart = MakeButton(world, "RestartButton", card, fail::kRetryPosition, fail::kRetrySize, "RETRY", pal::kGo,
                               result::kBigFont);
  ui.RestartButton = restart;
  // A child of the retry button, so it moves and hides with it. It starts hidden on its own as
  // well, and a retry looks ordinary until the badge is switched on.
  RectTransform& free =
      Node(world, "FreeRetry", *restart.GetComponent<RectTransform>(), fail::kFreePosition, fail::kFreeSize);
  Paint(free, pal::kCheer, fail::kFreeSize.y * 0.5f);
  Caption(world, "Label", free, {0, kTextLift}, fail::kFreeLabelSize, "FREE", fail::kFreeFont, Color::White(),
          fail::kFreeOutline);
  ui.onFreeRetryIcon = Hidden(free.gameObject());
  ui.HomeButtonLossScreen =
      MakeButton(world, "HomeButton", card, fail::kHomePosition, fail::kHomeSize, "HOME", pal::kCalm, fail::kHomeFont);
  ui.failPanel = Hidden(screen.gameObject());
}

// Must follow the builders: the loop at the end copies button references, and these would still be
// empty if it ran earlier.
void WireSounds(World& world, GamePlayUI& ui) {
  ui.audioSource = AddCueSource(ui.gameObject());
  ui.soundWin = Clip(world, Sound::kWinSting);
  ui.soundLost = Clip(world, Sound::kLoseSting);
  ui.soundPopUp = Clip(world, Sound::kUiPop);
  ui.clickSound = Clip(world, Sound::kButtonClick);
  ui.missSound = Clip(world, Sound::kMiss);
  // Bigger scores ring higher.
  for (std::string_view clip :
       {Sound::kScoreTick, Sound::kScoreTick, Sound::kStarDing1, Sound::kStarDing2, Sound::kStarDing3}) {
    // The order counts, lowest first: entries 0 and 1 are both the plain tick, and entries 2 to 4
    // are the three dings.
    ui.scoreCountSfx.push_back(Clip(world, clip));
  }
  // A button added to a screen gets into this list only by being named here. The pause,
  // double-reward, revive and tutorial buttons are not in it.
  for (const auto& button : {ui.ResumeButton, ui.NextButton, ui.HomeButtonWinScreen, ui.HomeButtonLossScreen,
                             ui.HomeButtonSettingsScreen, ui.RestartButton}) {
    ui.clickButtonSounds.push_back(button);
  }
}

// Under a parent that already has a RectTransform the screens stretch to fill it and take part in
// its canvas. With a null or plain parent they get a canvas and a scaler of their own.
RectTransform& ScreensRoot(World& world, platform::Transform* parent) {
  RectTransform* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  if (parentRect) return ui::Fill(world, "ClassicScreens", *parentRect);
  GameObject& canvasObject = world.CreateGameObject("ClassicScreensCanvas", parent);
  RectTransform& rect = canvasObject.AddComponent<RectTransform>();
  canvasObject.AddComponent<platform::CanvasScaler>();
  // The sorting order applies just to this separate canvas. In the other case the order comes from
  // the canvas around the parent.
  canvasObject.AddComponent<platform::Canvas>().SetSortingOrder(kClassicScreensSortingOrder);
  return rect;
}

}  // namespace

// Call once per set of screens: each call builds a complete new hierarchy. The components are
// created and given their data before the builders run, since the builders write into them and the
// handlers keep references to them.
GamePlayUI& BuildClassicScreens(World& world, platform::Transform* parent) {
  RectTransform& root = ScreensRoot(world, parent);
  GameData& data = world.Get<GameData>();
  ClassicModeUiHelper& helper = root.gameObject().AddComponent<ClassicModeUiHelper>();
  // The helper gets pointers into GameData, as does GamePlayUI for its toasts, so that object has
  // to outlive the screens.
  helper.levelStarsDataScriptable = &data.levelStarsDataScriptable;
  helper.playerDataScriptable = &data.playerDataScriptable;
  helper.starRewards = data.classicTuning.starRewards;
  GamePlayUI& ui = root.gameObject().AddComponent<GamePlayUI>();
  ui.classicModeUiHelper = helper;
  ui.toastScriptable = &data.toastScriptable;
  ui.delay = data.classicTuning.reveal.resultScreenDelay;
  ui.tutorialEndDelay = data.classicTuning.reveal.tutorialEndDelay;
  // The HUD alone is built inside the banner-free area here. The cards get the full root, because
  // their dim must cover the banner strips too, and Card makes its own banner-free area.
  BuildHud(world, ui::BannerFree(world, "HudArea", root, ui::BannerSlot::TopAndBottom), ui, helper);
  // From here on the build order is the stacking order, with later siblings above earlier ones:
  // the cards lie over the HUD, the pop-ups and the toasts.
  BuildScorePopUps(world, root);
  BuildToasts(world, root, ui);
  BuildTutorial(world, root, ui);
  BuildPause(world, root, ui);
  ui.revivePanel = BuildRevive(world, root, ui);
  BuildFail(world, root, ui, helper);
  BuildWin(world, root, ui, helper);
  WireSounds(world, ui);
  return ui;
}

}  // namespace content
