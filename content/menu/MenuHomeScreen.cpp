// The home screen and the frame around every screen: the header with the counters and the
// settings button, the side buttons (profile, free coins, free gems), the two mode buttons with
// the clash padlock, the shop with its free-currency offers, and the bottom bar with its tabs.
#include <string>

#include "content/GameData.h"
#include "content/UiKit.h"
#include "content/icons/IconNames.h"
#include "content/menu/MenuSceneParts.h"
#include "content/menu/ScreenLinkedObject.h"
#include "menu/BottonBarButton.h"
#include "menu/MMSideButtonsManager.h"
#include "menu/TabButton.h"

namespace content::menuscene {

namespace {

using platform::Button;
using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vec2;
using ui::kCentre;
namespace pal = palette::menu;

// --- layout, in canvas units --------------------------------------------------------------------

constexpr float kSlideSeconds = 0.3f;  // of the header, side buttons and bottom bar sliding in and out
constexpr float kScreenWidth = 1080;
using ui::kBottomCentre;
using ui::kLeftMiddle;
using ui::kTopCentre;

namespace counter {
// The pill reaches 170 to each side of its centre. The icon, 100 wide at -150, sticks out 30 past
// the left end, and the plus button 7 past the right end.
constexpr Vec2 kSize{340, 96};
constexpr float kAlpha = 0.9f;
constexpr Vec2 kIconPosition{-150, 0};
constexpr float kIconSize = 100;
constexpr Vec2 kAmountPosition{5, 0};
constexpr Vec2 kAmountSize{190, 80};
constexpr int kAmountFont = 52;
constexpr Vec2 kPlusPosition{140, 2};
constexpr Vec2 kPlusSize{74, 74};
constexpr int kPlusFont = 56;
}  // namespace counter

// The two big mode buttons on the home screen.
namespace mode {
// The two buttons' centres are 280 apart and each is 250 high, which leaves 30 between them; the
// upper one's shadow takes 14 of that.
constexpr Vec2 kSize{880, 250};
constexpr float kRadius = 60;
constexpr float kShadowDrop = 14;
constexpr float kShadowShade = 0.5f;
constexpr float kGlossDrop = 40;
constexpr Vec2 kGlossSize{820, 70};
constexpr float kGlossAlpha = 0.15f;
constexpr Vec2 kIconPosition{150, 0};  // from the left edge
constexpr float kIconSize = 190;
constexpr float kRingAlpha = 0.25f;
constexpr int kIconFont = 120;
// Shared by title and subtitle so that their left edges line up. With a width of 560 the text
// starts 180 left of the button's centre, 15 clear of the icon ring, which ends at -195.
constexpr float kTextX = 100;
constexpr Vec2 kTitlePosition{kTextX, 30};
constexpr Vec2 kTitleSize{560, 110};
constexpr int kTitleFont = 92;
constexpr Vec2 kSubtitlePosition{kTextX, -60};
constexpr Vec2 kSubtitleSize{560, 60};
constexpr int kSubtitleFont = 40;
constexpr float kClassicY = 800;
constexpr float kClashY = 520;
// The clash button's lock: a shade over it and the level it opens at.
constexpr float kShadeAlpha = 0.62f;
constexpr Vec2 kUnlocksAtPosition{60, -60};
constexpr Vec2 kUnlocksAtSize{520, 66};
constexpr float kUnlocksAtMargin = 6;
constexpr int kUnlocksAtFont = 40;
constexpr float kPadlockSize = 130;
// The "new" badge tilted over the top-right corner.
constexpr Vec2 kBadgePosition{-70, -10};
constexpr Vec2 kBadgeSize{170, 70};
constexpr int kBadgeFont = 44;
constexpr float kBadgeTilt = -8;
}  // namespace mode

namespace logo {
constexpr Vec2 kPosition{0, -300};
constexpr Vec2 kSize{700, 200};
constexpr Vec2 kTitlePosition{0, 20};
constexpr float kTitleHeight = 140;
constexpr int kTitleFont = 124;
constexpr float kTitleOutline = 7;
constexpr Vec2 kSubtitlePosition{0, -70};
constexpr float kSubtitleHeight = 60;
constexpr int kSubtitleFont = 46;
}  // namespace logo

// The round free-currency buttons of the side column.
namespace side {
// Measured from the top-left corner of the safe area to the column's centre. Its top edge is at
// -520 + 300 = -220, just where the 220 high header ends.
constexpr Vec2 kColumnPosition{110, -520};
constexpr Vec2 kColumnSize{200, 600};
// The column's right edge is at 110 + 100 = 210, so a shift of 380 takes it well past the left
// edge of the safe area, along with the wider name label.
constexpr Vec2 kHiddenOffset{-380, 0};
constexpr float kProfileY = -85;
constexpr float kProfileSize = 170;
constexpr float kAvatarSize = 146;
constexpr int kFaceFont = 110;
constexpr Vec2 kNamePosition{0, -200};
constexpr Vec2 kNameSize{240, 54};
constexpr int kNameFont = 36;
constexpr float kCoinsY = -320;
constexpr float kGemsY = -500;
constexpr float kSize = 150;
// The 16 units less than the button's size leave a white rim 8 wide around the face.
constexpr float kFaceSize = 134;
constexpr Vec2 kPlayPosition{0, 22};
constexpr float kPlaySize = 66;
constexpr Vec2 kIconPosition{0, -30};
constexpr float kCurrencyIconSize = 60;
constexpr Vec2 kTagPosition{0, 4};
constexpr float kTagHeight = 46;
constexpr int kTagFont = 32;
}  // namespace side

namespace header {
constexpr Vec2 kPosition{0, -110};
constexpr Vec2 kSize{kScreenWidth, 220};
// More than the header's height of 220, so the hidden header clears the top of the safe area by
// 60.
constexpr Vec2 kHiddenOffset{0, 280};
constexpr Vec2 kStripPosition{0, 10};
constexpr Vec2 kStripSize{kScreenWidth, 200};
constexpr float kStripAlpha = 0.45f;
constexpr Vec2 kCoinsPosition{-250, 0};
constexpr Vec2 kGemsPosition{130, 0};
constexpr Vec2 kSettingsPosition{440, 0};
constexpr Vec2 kSettingsSize{110, 110};
constexpr float kSettingsIconSize = 84;
}  // namespace header

namespace shop {
constexpr float kShadeAlpha = 0.82f;
constexpr Vec2 kTitlePosition{0, -320};
constexpr Vec2 kTitleSize{900, 120};
constexpr int kTitleFont = 110;
constexpr float kTitleOutline = 6;
constexpr Vec2 kSubtitlePosition{0, -410};
constexpr Vec2 kSubtitleSize{900, 60};
constexpr int kSubtitleFont = 42;
// An offer card: a coloured band with its heading, the reward and the watch button.
constexpr Vec2 kCardSize{860, 300};
constexpr float kCardRadius = 50;
constexpr float kBandDrop = 40;
constexpr float kBandHeight = 80;
constexpr float kHeadingWidth = 800;
constexpr float kHeadingHeight = 70;
constexpr int kHeadingFont = 50;
// Shared by the three parts of the row. Across the 860 wide card the icon ends at -205, the amount
// runs from -190 to 70 and the button from 90 to 390.
constexpr float kRowY = -30;  // of the icon, the amount and the button
constexpr float kIconX = -280;
constexpr float kCurrencyIconSize = 150;
constexpr Vec2 kAmountPosition{-60, kRowY};
constexpr Vec2 kAmountSize{260, 100};
constexpr int kAmountFont = 84;
constexpr Vec2 kWatchPosition{240, kRowY};
constexpr Vec2 kWatchSize{300, 120};
constexpr int kWatchFont = 48;
constexpr float kWatchIconX = -95;
constexpr float kWatchIconSize = 70;
constexpr Vec2 kWatchCaptionPosition{30, 0};
constexpr Vec2 kWatchCaptionSize{170, 90};
constexpr float kWatchCaptionOutline = 3;
// The cards' centres are 340 apart and the cards 300 high, so there are 40 units between them.
constexpr float kCoinsY = -680;
constexpr float kGemsY = -1020;
}  // namespace shop

// The bottom bar: five tabs in a row, the chosen one lit and its icon lifted and grown.
namespace bar {
constexpr Vec2 kPosition{0, 110};
constexpr Vec2 kSize{kScreenWidth, 220};
// While shown, the background's top edge is at 110 - 20 + 130 = 220 above the bottom of the safe
// area; 320 lower puts it 100 below.
constexpr Vec2 kHiddenOffset{0, -320};
constexpr Vec2 kBackgroundPosition{0, -20};
// Wider than the bar and set lower, so it runs 10 past each side and 40 below the bottom of the
// safe area.
constexpr Vec2 kBackgroundSize{1100, 260};
constexpr float kBackgroundRadius = 50;
constexpr float kEdgeDrop = 4;
constexpr Vec2 kEdgeSize{1100, 8};
constexpr float kEdgeAlpha = 0.7f;
constexpr float kTabStep = 216;
// Five tabs at steps of 216 fill the 1080 wide screen exactly. The centres are at -432, -216, 0,
// 216 and 432, so the third tab is in the middle; a sixth would need a new step.
constexpr float kFirstTabX = -2 * kTabStep;
constexpr Vec2 kTabSize{210, 210};
constexpr Vec2 kSelectedPosition{0, 14};
constexpr Vec2 kSelectedSize{196, 200};
constexpr float kSelectedRadius = 40;
constexpr float kSelectedAlpha = 0.95f;
constexpr Vec2 kIconSize{150, 150};
constexpr float kPadlockSize = 90;
constexpr float kGlyphSize = 120;
constexpr float kRestY = 10;  // of the icon, lifted to kLiftY while its tab is chosen
constexpr float kLiftY = 40;
constexpr float kLiftScale = 1.22f;
constexpr float kLiftSeconds = 0.15f;
constexpr Vec2 kTitlePosition{0, 40};
constexpr Vec2 kTitleSize{200, 50};
constexpr int kTitleFont = 36;
}  // namespace bar

// Puts a moving layer inside a frame that itself stays where the layout placed it. The animation
// runs on the parent that Movable makes, so both poses are offsets within the frame. Callers must
// put their content into the returned layer, since what hangs from the frame directly would not
// slide.
RectTransform& SlideRoot(MenuScene& scene, RectTransform& frame, Vec2 shown, Vec2 hidden, const char* inName,
                         const char* outName, platform::Ref<platform::Animation>& target, bool startHidden) {
  RectTransform& slide = ui::Movable(scene.world, "Slide", frame, frame.sizeDelta());
  platform::GameObject& mover = *slide.gameObject().parent();
  // The first clip brings the layer in and the second takes it out. The names follow the motion,
  // so the header comes in with its Down clip while the bottom bar comes in with its Up clip.
  target = ui::Slides(
      mover, {ui::Slide(inName, hidden, shown, kSlideSeconds), ui::Slide(outName, shown, hidden, kSlideSeconds)});
  const Vec2 start = startHidden ? hidden : shown;
  // Neither clip is started here, so the layer has to be put into its starting pose by hand.
  mover.transform().SetLocalPosition({start.x, start.y, 0});
  return slide;
}

// A counter pill: icon, amount and the "+" button to the shop.
struct Counter {
  Text& amount;
  Button& plus;
  RectTransform& icon;
};

Counter CounterPill(platform::World& world, RectTransform& parent, const std::string& name, Vec2 position, bool gems) {
  RectTransform& pill = ui::At(world, name, parent, kCentre, position, counter::kSize);
  // A corner radius of half the height gives the pill fully round ends. Other pills and discs on
  // these screens use the same trick.
  ui::Panel(pill, pal::kPanelDeep.WithAlpha(counter::kAlpha), counter::kSize.y * 0.5f);
  ui::CurrencyIcon(world, pill, counter::kIconPosition, counter::kIconSize, gems);
  Text& amount = ui::Label(ui::At(world, "Amount", pill, kCentre, counter::kAmountPosition, counter::kAmountSize), "0",
                           counter::kAmountFont, Color::White(), 2);
  Button& plus = ui::TextButton(world, "Add", pill, kCentre, counter::kPlusPosition, counter::kPlusSize, pal::kConfirm,
                                "+", counter::kPlusFont);
  // Child 0 is the currency icon because it is created first under the pill. Adding another child
  // ahead of it would make the flying icons land on the wrong spot.
  return {amount, plus, *pill.transform().GetChild(0).gameObject().GetComponent<RectTransform>()};
}

// Builds the button from the back to the front: shadow, face, then gloss, icon and words on the
// face. Later siblings are drawn over earlier ones, so the order of the calls matters.
Button& ModeButton(platform::World& world, RectTransform& home, const std::string& name, float y, Color color,
                   const std::string& title, const std::string& subtitle, const std::string& glyph) {
  RectTransform& rect = ui::At(world, name, home, kBottomCentre, {0, y}, mode::kSize);
  const float shade = mode::kShadowShade;
  // The shadow is the button's own colour at half brightness, 14 lower than the face. It takes no
  // taps, and neither do the gloss and the ring, so they cannot get in the way of the face.
  ui::Panel(ui::At(world, "Shadow", rect, kCentre, {0, -mode::kShadowDrop}, mode::kSize),
            Color{color.r * shade, color.g * shade, color.b * shade, 1}, mode::kRadius)
      .SetRaycastTarget(false);
  RectTransform& face = ui::Fill(world, "Face", rect);
  ui::Panel(face, color, mode::kRadius);
  ui::Panel(ui::At(world, "Gloss", face, kTopCentre, {0, -mode::kGlossDrop}, mode::kGlossSize),
            Color::White().WithAlpha(mode::kGlossAlpha), mode::kGlossSize.y * 0.5f)
      .SetRaycastTarget(false);
  ui::Disc(world, "IconRing", face, kLeftMiddle, mode::kIconPosition, mode::kIconSize,
           Color::White().WithAlpha(mode::kRingAlpha))
      .SetRaycastTarget(false);
  ui::Label(ui::At(world, "Icon", face, kLeftMiddle, mode::kIconPosition, {mode::kIconSize, mode::kIconSize}), glyph,
            mode::kIconFont, Color::White(), 4);
  Text& titleText = ui::Label(ui::At(world, "Title", face, kCentre, mode::kTitlePosition, mode::kTitleSize), title,
                              mode::kTitleFont, Color::White(), 5);
  titleText.alignment = platform::TextAnchor::MiddleLeft;
  Text& sub = ui::Label(ui::At(world, "Subtitle", face, kCentre, mode::kSubtitlePosition, mode::kSubtitleSize),
                        subtitle, mode::kSubtitleFont, pal::kPaper, 2);
  sub.alignment = platform::TextAnchor::MiddleLeft;
  Button& button = ui::MakeButton(rect);
  // The button sits on the outer rectangle, which has no image of its own, so the press feedback
  // is directed to the face.
  button.targetGraphic = face.gameObject().GetComponent<Image>();
  return button;
}

// Starts hidden. The mode entries keep it in unlockedObjects, through which it can be switched on.
platform::GameObject& NewBadge(platform::World& world, RectTransform& button) {
  // Anchored to the button's top-right corner. It spans from 155 left of the corner to 15 right of
  // it, so it hangs slightly over the edge.
  RectTransform& badge = ui::At(world, "NewBadge", button, {1, 1}, mode::kBadgePosition, mode::kBadgeSize);
  ui::Panel(badge, pal::kAlert, mode::kBadgeSize.y * 0.5f).SetRaycastTarget(false);
  ui::Label(ui::Fill(world, "Text", badge), "NEW!", mode::kBadgeFont, Color::White(), 3);
  badge.transform().SetLocalEulerAngles({0, 0, mode::kBadgeTilt});
  badge.gameObject().SetActive(false);
  return badge.gameObject();
}

// Sets no lock fields, unlike the clash entry: this mode has no padlock, no overlay and no opening
// level.
void BuildClassicEntry(MenuScene& scene, RectTransform& home) {
  LevelButtonsData classic;
  classic.mode = GameMode::VADAZIZEVUVOD;
  classic.levelButton = ModeButton(scene.world, home, "ClassicModeButton", mode::kClassicY, pal::kAccent, "CLASSIC",
                                   "HIT THE TARGETS", "◎");
  classic.unlockedObjects.push_back(NewBadge(scene.world, *classic.levelButton->GetComponent<RectTransform>()));
  scene.menu.mainScreenButtons.push_back(std::move(classic));
}

// The lock is laid over a complete button, so unlocking only needs the locked objects hidden and
// nothing rebuilt. The entry starts out locked.
void BuildClashEntry(MenuScene& scene, RectTransform& home) {
  platform::World& world = scene.world;
  LevelButtonsData clash;
  clash.mode = GameMode::DADEREDODIDA;
  clash.levelButton =
      ModeButton(world, home, "ClashModeButton", mode::kClashY, pal::kSpecial, "CLASH", "1 VS 1 DUEL", "⚔");
  RectTransform& rect = *clash.levelButton->GetComponent<RectTransform>();
  clash.unlockedObjects.push_back(NewBadge(world, rect));
  // Created after the badge and before the padlock, so the shade covers the button with its badge
  // while the padlock stays bright on top.
  RectTransform& overlay = ui::Fill(world, "LockedOverlay", rect);
  // The shade and the pill let taps through to the button underneath, so a tap on the locked
  // button still reaches it.
  ui::Panel(overlay, pal::kShade.WithAlpha(mode::kShadeAlpha), mode::kRadius).SetRaycastTarget(false);
  RectTransform& lockPill =
      ui::At(world, "UnlocksAt", overlay, kCentre, mode::kUnlocksAtPosition, mode::kUnlocksAtSize);
  ui::Panel(lockPill, pal::kShade, mode::kUnlocksAtSize.y * 0.5f).SetRaycastTarget(false);
  // Left empty here; the entry carries the label together with the level number to show in it.
  clash.unlockingLevelText =
      ui::Label(ui::Fill(world, "Text", lockPill, mode::kUnlocksAtMargin), "", mode::kUnlocksAtFont, palette::kGold, 2);
  // Uses the mode icon's position, so the padlock sits in the middle of the icon ring.
  RectTransform& padlock = ui::Padlock(world, rect, kLeftMiddle, mode::kIconPosition, mode::kPadlockSize);
  // The level pill is a child of the overlay and goes with it. The padlock is its sibling and
  // needs an entry of its own.
  clash.lockedObjects = {padlock.gameObject(), overlay.gameObject()};
  clash.isLocked = true;
  clash.unlockingLevel = world.Get<GameData>().arenasUnlockingLevel;
  scene.menu.mainScreenButtons.push_back(std::move(clash));
}

void BuildLogo(platform::World& world, RectTransform& home) {
  RectTransform& logo = ui::At(world, "Logo", home, kTopCentre, logo::kPosition, logo::kSize);
  ui::Label(ui::At(world, "Title", logo, kCentre, logo::kTitlePosition, {logo::kSize.x, logo::kTitleHeight}), "ARCHERY",
            logo::kTitleFont, palette::kGold, logo::kTitleOutline);
  ui::Label(ui::At(world, "Subtitle", logo, kCentre, logo::kSubtitlePosition, {logo::kSize.x, logo::kSubtitleHeight}),
            "CLASSIC  &  CLASH", logo::kSubtitleFont, Color::White(), 3);
}

// The gems flag only picks the currency icon; colour and caption are the caller's choice and have
// to match it.
Button& RoundSideButton(platform::World& world, RectTransform& column, const std::string& name, float y, Color color,
                        bool gems, const std::string& caption) {
  RectTransform& rect = ui::At(world, name, column, kTopCentre, {0, y}, {side::kSize, side::kSize});
  ui::Disc(world, "Ring", rect, kCentre, {0, 0}, side::kSize, Color::White());
  RectTransform& face = ui::At(world, "Face", rect, kCentre, {0, 0}, {side::kFaceSize, side::kFaceSize});
  ui::Panel(face, color, side::kFaceSize * 0.5f);
  ui::Icon(world, "Play", face, kCentre, side::kPlayPosition, side::kPlaySize, icons::kPlay);
  ui::CurrencyIcon(world, face, side::kIconPosition, side::kCurrencyIconSize, gems);
  // Centred 4 above the button's lower edge and 46 high, so the tag hangs 19 below it. The
  // column's spacing leaves room for that.
  RectTransform& tag = ui::At(world, "Tag", rect, kBottomCentre, side::kTagPosition, {side::kSize, side::kTagHeight});
  ui::Panel(tag, pal::kAlert, side::kTagHeight * 0.5f).SetRaycastTarget(false);
  ui::Label(ui::Fill(world, "Text", tag), caption, side::kTagFont, Color::White(), 2);
  Button& button = ui::MakeButton(rect);
  button.targetGraphic = face.gameObject().GetComponent<Image>();
  return button;
}

struct Tab {
  BottomButtonActionType type;
  const char* name;
  std::string_view icon;  // none for the locked tabs, which show a padlock
  const char* title;
};

// A null screen is allowed and leaves gameScreen unset, as for the locked tabs. The tab's image,
// highlight, animation and title are all handed to the BottonBarButton at the end, so a part added
// here must be passed on there too.
BottonBarButton& BuildTab(MenuScene& scene, RectTransform& bar, const Tab& tab, float x, RectTransform* screen) {
  platform::World& world = scene.world;
  RectTransform& rect = ui::At(world, tab.name, bar, kCentre, {x, 0}, bar::kTabSize);
  // Fully transparent, but it still takes taps, so the whole 210 by 210 tab responds and not just
  // the icon.
  Image& hit = ui::Panel(rect, Color::White().WithAlpha(0.0f));
  RectTransform& selected = ui::At(world, "Selected", rect, kCentre, bar::kSelectedPosition, bar::kSelectedSize);
  Image& highlight = ui::Panel(selected, palette::kGold.WithAlpha(bar::kSelectedAlpha), bar::kSelectedRadius);
  highlight.SetRaycastTarget(false);
  // The animation moves and scales the parent that Movable makes; the glyph or padlock hangs
  // inside and follows without knowing of it.
  RectTransform& icon = ui::Movable(world, "Icon", rect, bar::kIconSize);
  platform::GameObject& iconMover = *icon.gameObject().parent();
  const platform::Vec3 rest{0, bar::kRestY, 0};
  const platform::Vec3 lifted{0, bar::kLiftY, 0};
  const platform::Vec3 grown{bar::kLiftScale, bar::kLiftScale, 1};
  const platform::Vec3 natural{1, 1, 1};
  iconMover.transform().SetLocalPosition(rest);
  const bool locked = tab.type == BottomButtonActionType::Locked1 || tab.type == BottomButtonActionType::Locked2;
  if (locked) {
    ui::Padlock(world, icon, kCentre, {0, 0}, bar::kPadlockSize);
  } else {
    ui::Icon(world, "Glyph", icon, kCentre, {0, 0}, bar::kGlyphSize, tab.icon);
  }
  // Started without clips because these ones animate position and scale together, while the slides
  // used elsewhere only move.
  platform::Animation& iconAnimation = ui::Slides(iconMover, {});
  const float t = bar::kLiftSeconds;
  // ClampForever holds the last pose. Without it the chosen icon could drop back from y = 40 and
  // scale 1.22 once the 0.15 seconds are over.
  auto active = std::make_shared<platform::AnimationClip>(std::string(StringsScript::BottomBarActive),
                                                          platform::WrapMode::ClampForever);
  active->Position("", 0, rest).Position("", t, lifted).Scale("", 0, natural).Scale("", t, grown);
  auto inactive = std::make_shared<platform::AnimationClip>(std::string(StringsScript::BottomBarInActive),
                                                            platform::WrapMode::ClampForever);
  // The exact reverse of the other clip: it starts where that one ends, so the icon does not jump
  // when the choice moves to another tab.
  inactive->Position("", 0, lifted).Position("", t, rest).Scale("", 0, grown).Scale("", t, natural);
  iconAnimation.AddClip(active);
  iconAnimation.AddClip(inactive);
  RectTransform& title = ui::At(world, "Title", rect, kBottomCentre, bar::kTitlePosition, bar::kTitleSize);
  ui::Label(title, tab.title, bar::kTitleFont, pal::kPanelDeep, 0);
  // Hidden at first; the button holds the title's object so that it can be shown.
  title.gameObject().SetActive(false);

  BottonBarButton& button = rect.gameObject().AddComponent<BottonBarButton>();
  button.type = tab.type;
  button.button = ui::MakeButton(rect);
  button.button->targetGraphic = hit;
  // The target graphic is invisible, so a tint on press would show nothing. The highlight and the
  // lifted icon mark the choice instead.
  button.button->transition = platform::Selectable::Transition::None;
  button.SelectedImage = highlight;
  button.titleText = title.gameObject();
  button._animation = iconAnimation;
  button.isInteractable = !locked;
  if (screen) button.gameScreen = screen->gameObject();
  return button;
}

}  // namespace

// Must run before BuildCurrencyFlyIn, which takes the two counter icons as the landing points of
// the flying coins and gems.
void BuildHeader(MenuScene& scene) {
  platform::World& world = scene.world;
  RectTransform& header = ui::At(world, "Header", scene.safeArea, kTopCentre, header::kPosition, header::kSize);
  // The only one of the three sliding parts that starts hidden: it stays above the screen until
  // its Down clip plays.
  RectTransform& slide = SlideRoot(scene, header, {0, 0}, header::kHiddenOffset, StringsScript::HeaderTopBarDown.data(),
                                   StringsScript::HeaderTopBarUp.data(), scene.anim._animation, true);
  ui::Panel(ui::At(world, "Strip", slide, kCentre, header::kStripPosition, header::kStripSize),
            pal::kPanelDeep.WithAlpha(header::kStripAlpha))
      .SetRaycastTarget(false);
  const Counter coins = CounterPill(world, slide, "CoinCounter", header::kCoinsPosition, false);
  const Counter gems = CounterPill(world, slide, "GemCounter", header::kGemsPosition, true);
  // The order is fixed by the aggregate: both amounts first, then both plus buttons, coins before
  // gems each time.
  scene.front.topBar = {coins.amount, gems.amount, coins.plus, gems.plus};
  // Counter holds references, so this is the address of the icon's own component and stays valid
  // after the local struct is gone.
  scene.coinCounter = &coins.icon;
  scene.gemCounter = &gems.icon;
  scene.front.settingsButton =
      ui::IconButton(world, "SettingsButton", slide, kCentre, header::kSettingsPosition, header::kSettingsSize,
                     pal::kPanel, icons::kSettings, header::kSettingsIconSize);
}

// The popups must already be in the scene, since the manager takes them here. BuildCurrencyFlyIn
// later starts its icons from the free-coins button made here.
void BuildSideButtons(MenuScene& scene) {
  platform::World& world = scene.world;
  RectTransform& column =
      ui::At(world, "SideButtons", scene.safeArea, {0, 1}, side::kColumnPosition, side::kColumnSize);
  RectTransform& slide = SlideRoot(scene, column, {0, 0}, side::kHiddenOffset, StringsScript::SideButtonsIn.data(),
                                   StringsScript::SideButtonsOut.data(), scene.anim.sideButtonsAnimation, false);
  RectTransform& profile =
      ui::At(world, "ProfileButton", slide, kTopCentre, {0, side::kProfileY}, {side::kProfileSize, side::kProfileSize});
  ui::Disc(world, "Ring", profile, kCentre, {0, 0}, side::kProfileSize, palette::kGold);
  Image& avatar = ui::Disc(world, "Avatar", profile, kCentre, {0, 0}, side::kAvatarSize, pal::kAvatar);
  // The avatar passes taps to the larger gold ring behind it, which shows as a rim 12 wide.
  avatar.SetRaycastTarget(false);
  ui::Label(ui::At(world, "Face", profile, kCentre, {0, 0}, {side::kAvatarSize, side::kAvatarSize}), "☺",
            side::kFaceFont, Color::White(), 3);
  Text& name = ui::Label(ui::At(world, "Name", slide, kTopCentre, side::kNamePosition, side::kNameSize), "PLAYER 1",
                         side::kNameFont, Color::White(), 3);
  Button& profileButton = ui::MakeButton(profile);
  scene.profile.mm_ProfileImage = avatar;
  scene.profile.playerNameText = name;

  // This manager lives on the shared managers object. The shop adds a second one to its own
  // screen, so each set of offers has its own buttons and its own fly-in.
  auto& buttons = scene.managers.AddComponent<MMSideButtonsManager>();
  scene.sideButtons = &buttons;
  buttons.profileButton = profileButton;
  buttons.freeCoinsButton =
      RoundSideButton(world, slide, "FreeCoinsButton", side::kCoinsY, pal::kConfirm, false, "FREE");
  buttons.freeDiamondsButton =
      RoundSideButton(world, slide, "FreeGemsButton", side::kGemsY, pal::kAction, true, "FREE");
  buttons.popupManager = scene.popups;
  buttons.playerDataScriptable = &scene.data.playerDataScriptable;
}

// Must run before BuildBottomBar, which reads scene.homeScreen for the home tab.
void BuildHomeScreen(MenuScene& scene, RectTransform& screens) {
  RectTransform& home = ui::Fill(scene.world, "HomeScreen", screens);
  scene.homeScreen = &home;
  BuildLogo(scene.world, home);
  // The classic entry goes into mainScreenButtons first and the clash entry second; anything that
  // finds them by index depends on this order.
  BuildClassicEntry(scene, home);
  BuildClashEntry(scene, home);
  scene.menu.menuAnimHandler = scene.anim;
  // The effects source is dereferenced, so the scene's sounds must be set up before this screen.
  scene.menu.clickSource = *scene.sounds.effects;
  scene.menu.clickClip = scene.sounds.click;
}

// Returns the screen for BuildBottomBar, which links it to the shop tab.
RectTransform& BuildShopScreen(MenuScene& scene, RectTransform& screens) {
  platform::World& world = scene.world;
  RectTransform& shop = ui::Fill(world, "ShopScreen", screens);
  ui::Panel(shop, pal::kPanelDeep.WithAlpha(shop::kShadeAlpha)).SetRaycastTarget(false);
  ui::Label(ui::At(world, "Title", shop, kTopCentre, shop::kTitlePosition, shop::kTitleSize), "SHOP", shop::kTitleFont,
            palette::kGold, shop::kTitleOutline);
  ui::Label(ui::At(world, "Subtitle", shop, kTopCentre, shop::kSubtitlePosition, shop::kSubtitleSize),
            "WATCH A VIDEO, EARN REWARDS", shop::kSubtitleFont, Color::White(), 2);
  // Builds one card and returns its watch button. The amount is only the text on the card: nothing
  // here passes the number on to the manager, so the words and the reward given must be kept equal
  // by hand.
  auto offer = [&](const std::string& name, float y, Color color, const std::string& amount, bool gems) -> Button& {
    RectTransform& card = ui::At(world, name, shop, kTopCentre, {0, y}, shop::kCardSize);
    ui::Panel(card, pal::kPanel, shop::kCardRadius);
    // Half its height below the card's top edge, so the band lies flush with that edge across the
    // full width.
    ui::Panel(ui::At(world, "Band", card, kTopCentre, {0, -shop::kBandDrop}, {shop::kCardSize.x, shop::kBandHeight}),
              color, shop::kBandHeight * 0.5f)
        .SetRaycastTarget(false);
    ui::Label(
        ui::At(world, "Heading", card, kTopCentre, {0, -shop::kBandDrop}, {shop::kHeadingWidth, shop::kHeadingHeight}),
        gems ? "FREE GEMS" : "FREE COINS", shop::kHeadingFont, Color::White(), 3);
    ui::CurrencyIcon(world, card, {shop::kIconX, shop::kRowY}, shop::kCurrencyIconSize, gems);
    ui::Label(ui::At(world, "Amount", card, kCentre, shop::kAmountPosition, shop::kAmountSize), amount,
              shop::kAmountFont, palette::kGold, 4);
    // The atlas's ad mark leads the words: watching a video pays the offer.
    Button& watch = ui::TextButton(world, "WatchButton", card, kCentre, shop::kWatchPosition, shop::kWatchSize,
                                   pal::kConfirm, "", 0);
    RectTransform& face = *watch.GetComponent<RectTransform>();
    ui::Icon(world, "AdIcon", face, kCentre, {shop::kWatchIconX, 0}, shop::kWatchIconSize, icons::kAd);
    ui::Label(ui::At(world, "Caption", face, kCentre, shop::kWatchCaptionPosition, shop::kWatchCaptionSize), "WATCH",
              shop::kWatchFont, Color::White(), shop::kWatchCaptionOutline);
    return watch;
  };
  // No profile button is set on this manager, as the shop shows none.
  auto& offers = shop.gameObject().AddComponent<MMSideButtonsManager>();
  scene.shopOffers = &offers;
  offers.freeCoinsButton = offer("CoinsOffer", shop::kCoinsY, pal::kAccent, "+200", false);
  offers.freeDiamondsButton = offer("GemsOffer", shop::kGemsY, pal::kAction, "+10", true);
  offers.playerDataScriptable = &scene.data.playerDataScriptable;
  offers.popupManager = scene.popups;
  // Hidden only after everything is built and linked; the shop tab holds the object as its screen.
  shop.gameObject().SetActive(false);
  return shop;
}

// Needs the home screen, the level screen, the popups, the sounds and the animation handler in the
// scene already. The inventory and the shop come in as arguments.
void BuildBottomBar(MenuScene& scene, RectTransform& inventory, RectTransform& shop) {
  platform::World& world = scene.world;
  RectTransform& frame = ui::At(world, "BottomBar", scene.safeArea, kBottomCentre, bar::kPosition, bar::kSize);
  // Starts shown, unlike the header, and slides in with its Up clip and out with its Down clip.
  RectTransform& slide = SlideRoot(scene, frame, {0, 0}, bar::kHiddenOffset, StringsScript::HeaderBottomBarUp.data(),
                                   StringsScript::HeaderBottomBarDown.data(), scene.anim._animationBottomBar, false);
  ui::Panel(ui::At(world, "Background", slide, kCentre, bar::kBackgroundPosition, bar::kBackgroundSize), pal::kPanel,
            bar::kBackgroundRadius);
  ui::Panel(ui::At(world, "Edge", slide, kTopCentre, {0, -bar::kEdgeDrop}, bar::kEdgeSize),
            palette::kGold.WithAlpha(bar::kEdgeAlpha))
      .SetRaycastTarget(false);
  // The order here is both the order on the screen from left to right and that of
  // bottomBarButtons. The locked tabs have an empty icon name, which is never used since BuildTab
  // gives them a padlock.
  const Tab tabs[] = {{BottomButtonActionType::Shop, "ShopTab", icons::kShop, "SHOP"},
                      {BottomButtonActionType::Inventory, "InventoryTab", icons::kArmory, "ARMORY"},
                      {BottomButtonActionType::Home, "HomeTab", icons::kHome, "HOME"},
                      {BottomButtonActionType::Locked1, "Locked1Tab", {}, "SOON"},
                      {BottomButtonActionType::Locked2, "Locked2Tab", {}, "SOON"}};
  // The local name does not hide the layout namespace: before a double colon the compiler looks
  // only for namespaces and types, so bar::kTabStep still finds the constant.
  BottomBar& bar = scene.front.bottomBar;
  float x = bar::kFirstTabX;
  for (const Tab& tab : tabs) {
    // The locked tabs fall through to null and so open no screen.
    RectTransform* screen = tab.type == BottomButtonActionType::Shop        ? &shop
                            : tab.type == BottomButtonActionType::Inventory ? &inventory
                            : tab.type == BottomButtonActionType::Home      ? scene.homeScreen
                                                                            : nullptr;
    bar.bottomBarButtons.push_back(BuildTab(scene, slide, tab, x, screen));
    x += bar::kTabStep;
  }
  bar.animHandler = scene.anim;
  // The level screen is handed over separately because no tab stands for it.
  bar.levelScreenPanel = scene.levelScreen->gameObject();
  // Both music sources go to the bar, the shop's own beside the one for the other screens, while
  // clicks use the shared effects source.
  bar.musicAudioSourceOther = *scene.sounds.music;
  bar.musicAudioSourceShop = *scene.sounds.shopMusic;
  bar.audioSource = *scene.sounds.effects;
  bar._audioClip = scene.sounds.click;
  scene.front.playerDataScriptable = &scene.data.playerDataScriptable;
  scene.front.popupManager = scene.popups;
}

}  // namespace content::menuscene
