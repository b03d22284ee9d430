/*
 * Builds the duel's canvas in layers: a gameplay screen with everything used during play, and a
 * pause overlay above it. Under the gameplay screen an invisible touch area comes first, then both
 * archers' corners, the impact icons, the pause button, the tutorial steps and the opening banner.
 * References go out by three ways: the archers get their health bar and toast, the display
 * component its images, names and icons, and the returned bundle the objects that the scene
 * builder links further. Impact icons, tutorial steps and the overlay are built hidden and wait
 * for other code to show them.
 */
#include "content/clash/controller/RoundModeHud.h"

#include <memory>
#include <string>

#include "clash/archer/BaseArcher.h"
#include "clash/match/GamePlayUIRoundMode.h"
#include "content/GameData.h"
#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/clash/archers/ArcherHud.h"
#include "content/clash/controller/ArcherPortrait.h"
#include "content/icons/IconNames.h"
#include "core/StringsScript.h"
#include "platform/animation/AnimationClip.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventTrigger.h"

namespace content {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Vec2;
namespace pal = palette::match;
namespace fight = palette::fight;

namespace {

// Canvas units of the 1080 x 1920 portrait layout; x mirrors for the opponent's top-right corner.
constexpr Vec2 kReferenceResolution{1080, 1920};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
// Under each name plate: the profile picture in a ring, the character's avatar on its inner side.
constexpr Vec2 kProfilePosition{104, -256};
constexpr float kProfileSize = 128;
constexpr float kRingWidth = 8;
// Given for the left corner; Mirrored turns 186 into -186 for the opponent.
constexpr Vec2 kAvatarPosition{186, -296};
constexpr float kAvatarSize = 76;
constexpr float kAvatarIconSize = 52;
constexpr int kInitialFont = 60;
// The opening banner over the arena: the duel's call and the arena's title, popping in and out on
// its own while the opening view holds the screen.
constexpr Vec2 kOpeningPosition{0, -560};  // low, clear of both archers
constexpr Vec2 kOpeningSize{780, 290};
constexpr Vec2 kOpeningCallPosition{0, 36};
constexpr Vec2 kOpeningCallSize{800, 180};
constexpr int kOpeningCallFont = 130;
constexpr Vec2 kOpeningTitlePosition{0, -88};
constexpr Vec2 kOpeningTitleSize{760, 70};
constexpr int kOpeningTitleFont = 54;
constexpr float kOpeningIn = 0.35f;
// Together with kOpeningGone this sets the way out: full size until 2.55 s, then shrinking for a
// quarter of a second.
constexpr float kOpeningOut = 2.55f;  // gone before the first turn's banner at 3 s
constexpr float kOpeningGone = 2.8f;
// The pause button between the two plates.
constexpr Vec2 kPausePosition{0, -110};
constexpr Vec2 kPauseSize{96, 96};
constexpr float kPauseIconSize = 58;
// The impact icons of the opponent's wounds, the player's tally: a column on the left edge below
// the turn banners (the right edge holds the angle read-out).
constexpr Vec2 kImpactFirst{150, -570};
// Rows are 62 high, so a step of 74 leaves a gap of 12. The six icons sit at -570, -644 and so on
// down to -940.
constexpr float kImpactStep = 74;
constexpr Vec2 kImpactSize{250, 62};
constexpr int kImpactFont = 34;
// The pause overlay's card.
constexpr Vec2 kCardSize{780, 660};
// Larger than the card by 16 each way, which shows as a rim of 8 on every side. The rim's corner
// radius grows by the same 8, so the curves stay parallel.
constexpr Vec2 kCardRimSize{796, 676};
constexpr float kCardRadius = 56;
constexpr Vec2 kTitlePosition{0, 200};
constexpr Vec2 kTitleSize{640, 130};
constexpr int kTitleFont = 104;
constexpr Vec2 kResumePosition{0, 10};
constexpr Vec2 kHomePosition{0, -180};
constexpr Vec2 kMenuButtonSize{540, 140};
constexpr int kMenuButtonFont = 64;
constexpr float kHomeIconSize = 76;
constexpr Vec2 kHomeIconPosition{-190, 0};
// The tutorial steps, low on the screen, clear of the weapon panel that they replace.
constexpr Vec2 kTutorialPosition{0, 620};
constexpr Vec2 kTutorialSize{920, 250};
constexpr Vec2 kTutorialTextSize{860, 150};
constexpr Vec2 kTutorialTextPosition{0, 26};
constexpr Vec2 kTutorialHintPosition{0, -80};
constexpr Vec2 kTutorialHintSize{800, 60};
constexpr int kTutorialFont = 64;
constexpr int kTutorialHintFont = 40;

// Ties a kind of hit to its icon: the type is what the display finds it by, the name completes the
// object's name and the text is what the player reads.
struct ImpactLabel {
  BodyPartType type;
  const char* name;
  const char* text;
};
// The order here is the order on screen, from top to bottom. Each row has its place whether or not
// the ones above it are showing.
constexpr ImpactLabel kImpacts[] = {
    {BodyPartType::HeadShot, "HeadShot", "HEADSHOT"},     {BodyPartType::SkullShot, "SkullShot", "SKULL SHOT"},
    {BodyPartType::HeartShot, "HeartShot", "HEART SHOT"}, {BodyPartType::DoubleShot, "DoubleShot", "DOUBLE SHOT"},
    {BodyPartType::Crippled, "Crippled", "CRIPPLED"},     {BodyPartType::KneeHit, "KneeHit", "KNEE HIT"},
};

struct TutorialText {
  const char* name;
  const char* line;
  const char* hint;
};
// Needs at least as many entries as RoundModeHudParts has tutorial steps, since the builder
// indexes it by step.
constexpr TutorialText kTutorial[] = {
    {"TutorialStep0", "TOUCH AND HOLD\nANYWHERE", "to draw your weapon"},
    {"TutorialStep1", "DRAG UP OR DOWN TO AIM", "let go to shoot"},
};

// Only x changes sign: {104, -256} becomes {-104, -256} on the right. It relies on the right
// side's anchor being the top right corner.
Vec2 Mirrored(Vec2 at, bool left) { return {left ? at.x : -at.x, at.y}; }

// All that differs between the two corners. The anchor and the left flag have to agree, as the
// flag decides the sign of x and the corner of the name plate.
struct SideLook {
  const char* name;
  ui::Vec2 anchor;
  bool left;
  Color ring;
  Color bar;
  const char* turnText;
};

// Fills one corner and passes the results on: health bar and toast to the archer, images and name
// label through the three references to the display component. Text and colours come from the
// profile; the sprites themselves are not set here.
void Side(platform::World& world, const GameData& data, RectTransform& screen, const SideLook& look, BaseArcher& archer,
          const ShuffleData& profile, const platform::Sprite& profilePicture,
          platform::Ref<platform::Image>& profileImage, platform::Ref<platform::Image>& avatarImage,
          platform::Ref<platform::Text>& nameText) {
  const clash::ArcherHudParts parts =
      clash::BuildArcherHud(world, screen, look.left ? clash::HudCorner::TopLeft : clash::HudCorner::TopRight,
                            look.name, look.bar, look.turnText);
  archer.healthBarFill = parts.healthBarFill;
  archer.toastAnimation = parts.toastAnimation;
  nameText = parts.nameLabel;
  // The ring colour doubles as the fallback, so a picture without a catalogue entry shows as a
  // plain disc in the side's colour.
  profileImage = clash::ProfilePicture(
      world, std::string(look.name) + "Profile", screen, look.anchor, Mirrored(kProfilePosition, look.left),
      {kProfileSize, kRingWidth, look.ring, clash::CatalogueColour(data, profilePicture, look.ring)},
      clash::Initial(profile.playerName), kInitialFont);
  // The badge's ring is the same on both sides, while the fallback for its face is still the
  // side's own colour.
  avatarImage = clash::AvatarBadge(
      world, std::string(look.name) + "Avatar", screen, look.anchor, Mirrored(kAvatarPosition, look.left),
      {kAvatarSize, kRingWidth, pal::kPortraitRing, clash::CatalogueColour(data, profile.playerAvatar, look.ring)},
      kAvatarIconSize);
}

void ImpactIcons(platform::World& world, RectTransform& screen, GamePlayUIRoundMode& hud) {
  float y = kImpactFirst.y;
  for (const ImpactLabel& impact : kImpacts) {
    RectTransform& pill = ui::At(world, std::string(round_mode_names::kImpactIcon) + impact.name, screen, kTopLeft,
                                 {kImpactFirst.x, y}, kImpactSize);
    // A radius of half the height, 31, rounds the ends fully. The face is inset by 4 and its
    // radius is 4 less, 27, so the rim has an even width.
    ui::Panel(pill, pal::kImpactRim, kImpactSize.y * 0.5f).SetRaycastTarget(false);
    ui::Panel(ui::Fill(world, "Face", pill, 4), pal::kImpact, kImpactSize.y * 0.5f - 4).SetRaycastTarget(false);
    ui::Label(ui::Fill(world, "Label", pill, 8), impact.text, kImpactFont, Color::White(), 3);
    pill.gameObject().SetActive(false);
    // The display gets the type and the object as a pair, so it can show an icon by the kind of
    // hit without knowing its name.
    hud.hitImpacts.push_back({impact.type, pill.gameObject()});
    y -= kImpactStep;
  }
}

// The empty path addresses the animated object itself. Scale rises from 0 to 1.12 at 0.245 s,
// settles at 1 by 0.35 s, holds until 2.55 s and is back at 0 by 2.8 s. ClampForever keeps that
// last value, so the banner stays gone without being switched off.
std::shared_ptr<platform::AnimationClip> OpeningClip() {
  auto clip = std::make_shared<platform::AnimationClip>("OpeningBanner", platform::WrapMode::ClampForever);
  clip->Scale("", 0, {0, 0, 1})
      .Scale("", kOpeningIn * 0.7f, {1.12f, 1.12f, 1})
      .Scale("", kOpeningIn, {1, 1, 1})
      .Scale("", kOpeningOut, {1, 1, 1})
      .Scale("", kOpeningGone, {0, 0, 1});
  clip->SetInterpolation(platform::Interpolation::Smooth);
  return clip;
}

void OpeningBanner(platform::World& world, GameData& data, RectTransform& screen) {
  RectTransform& frame = ui::At(world, "OpeningFrame", screen, ui::kCentre, kOpeningPosition, kOpeningSize);
  RectTransform& banner = ui::Movable(world, "OpeningBanner", frame, kOpeningSize);
  ui::Panel(banner, pal::kCardRim, 60).SetRaycastTarget(false);
  ui::Panel(ui::Fill(world, "Face", banner, 8), pal::kCard, 54).SetRaycastTarget(false);
  ui::Label(ui::At(world, "Call", banner, ui::kCentre, kOpeningCallPosition, kOpeningCallSize), "DUEL!",
            kOpeningCallFont, palette::kGold, 8);
  // An environment without an entry gives null; the banner then shows the call with an empty
  // title.
  const ModeData* arena = data.roundModeDataScriptable.Find(StringsScript::activeEnvironment());
  ui::Label(ui::At(world, "Arena", banner, ui::kCentre, kOpeningTitlePosition, kOpeningTitleSize),
            arena ? arena->title : std::string(), kOpeningTitleFont, Color::White(), 4);
  // The animation sits on the banner's parent, so rim, face and both labels scale as one.
  GameObject& group = banner.transform().parent()->gameObject();
  // Matches the clip's first key. Without it the banner could show at full size before the
  // animation is first applied.
  group.transform().SetLocalScale({0, 0, 1});
  ui::Slides(group, {OpeningClip()}).Play("OpeningBanner");
}

// A child of the canvas, not of the gameplay screen, so the two can be shown and hidden
// independently.
void PauseOverlay(platform::World& world, RectTransform& canvas, RoundModeHudParts& parts) {
  RectTransform& dim = ui::Fill(world, std::string(round_mode_names::kPauseScreen), canvas);
  ui::Panel(dim, pal::kOverlayDim);  // catches every touch while it shows
  ui::Panel(ui::At(world, "CardRim", dim, ui::kCentre, {0, 0}, kCardRimSize), pal::kCardRim, kCardRadius + 8);
  RectTransform& card = ui::At(world, "Card", dim, ui::kCentre, {0, 0}, kCardSize);
  ui::Panel(card, pal::kCard, kCardRadius);
  ui::Label(ui::At(world, "Title", card, ui::kCentre, kTitlePosition, kTitleSize), "PAUSED", kTitleFont, palette::kGold,
            6);
  parts.resumeButton = &ui::TextButton(world, std::string(round_mode_names::kResumeButton), card, ui::kCentre,
                                       kResumePosition, kMenuButtonSize, pal::kResume, "RESUME", kMenuButtonFont);
  platform::Button& home = ui::TextButton(world, std::string(round_mode_names::kHomeButton), card, ui::kCentre,
                                          kHomePosition, kMenuButtonSize, pal::kHome, "HOME", kMenuButtonFont);
  // Measured from the button's centre: the button reaches 270 to the left, and the icon covers
  // -228 to -152, clear of the centred word.
  ui::Icon(world, "Icon", *home.gameObject().GetComponent<RectTransform>(), ui::kCentre, kHomeIconPosition,
           kHomeIconSize, icons::kHome);
  parts.homeButton = &home;
  parts.pauseScreen = &dim.gameObject();
  // Hidden only after everything is built; the match manager receives this object as its pause
  // screen.
  dim.gameObject().SetActive(false);
}

// The bundle's fixed number of steps sets how many panels are made. They all share one place, so
// only one should be showing at a time.
void TutorialSteps(platform::World& world, RectTransform& screen, RoundModeHudParts& parts) {
  for (std::size_t step = 0; step < parts.tutorialSteps.size(); ++step) {
    const TutorialText& text = kTutorial[step];
    RectTransform& panel = ui::At(world, text.name, screen, ui::kBottomCentre, kTutorialPosition, kTutorialSize);
    // Lets touches through to the touch area: the steps ask the player to hold and drag anywhere,
    // including on the panel itself.
    ui::Panel(panel, pal::kTutorialPanel, 48).SetRaycastTarget(false);
    ui::Label(ui::At(world, "Line", panel, ui::kCentre, kTutorialTextPosition, kTutorialTextSize), text.line,
              kTutorialFont, pal::kTutorialInk, 5);
    ui::Label(ui::At(world, "Hint", panel, ui::kCentre, kTutorialHintPosition, kTutorialHintSize), text.hint,
              kTutorialHintFont, pal::kTutorialHint, 3);
    panel.gameObject().SetActive(false);
    parts.tutorialSteps[step] = &panel.gameObject();
  }
}

}  // namespace

// The bundle holds plain pointers to objects owned by the world; they are valid only while those
// objects exist.
RoundModeHudParts BuildRoundModeHud(platform::World& world, GameData& data, BaseArcher& player, BaseArcher& opponent,
                                    GamePlayUIRoundMode& hud) {
  RoundModeHudParts parts;
  GameObject& root = world.CreateGameObject(std::string(round_mode_names::kCanvas));
  root.AddComponent<platform::CanvasScaler>().referenceResolution = kReferenceResolution;
  root.AddComponent<platform::Canvas>();
  parts.canvas = &root;
  RectTransform& canvas = *root.GetComponent<RectTransform>();

  RectTransform& screen = ui::Fill(world, std::string(round_mode_names::kGameplayScreen), canvas);
  parts.gameplayScreen = &screen.gameObject();
  // First under the screen, so that every control drawn later takes its touches first.
  RectTransform& touch = ui::Fill(world, std::string(round_mode_names::kTouchArea), screen);
  // Fully transparent, but still a target for touches: unlike the decorative panels it keeps its
  // raycast target on, and the event trigger depends on that.
  ui::Panel(touch, Color::White().WithAlpha(0));
  parts.touchArea = &touch.gameObject().AddComponent<platform::EventTrigger>();

  // The player's profile is a local copy with name and picture filled in, the opponent's a
  // reference to the selected profile. Both are only needed while the corners are built.
  const ShuffleData mine = clash::PlayerLook(world, data, player.characterType);
  const ShuffleData& theirs = StringsScript::selectedProfileData();
  Side(world, data, screen, {"Player", kTopLeft, true, pal::kPortraitRingPlayer, fight::kBarPlayer, "YOUR TURN"},
       player, mine, mine.playerProfileImage, hud.playerProfileImage, hud.playerAvatarImage, hud.playerName);
  Side(world, data, screen,
       {"Opponent", kTopRight, false, pal::kPortraitRingOpponent, fight::kBarOpponent, "OPPONENT'S TURN"}, opponent,
       theirs, theirs.playerProfileImage, hud.enemyProfileImage, hud.enemyAvatarImage, hud.enemyName);
  ImpactIcons(world, screen, hud);

  parts.pauseButton = &ui::IconButton(world, std::string(round_mode_names::kPauseButton), screen, ui::kTopCentre,
                                      kPausePosition, kPauseSize, pal::kPauseButton, icons::kPause, kPauseIconSize);
  TutorialSteps(world, screen, parts);
  OpeningBanner(world, data, screen);
  // Built after the gameplay screen and beside it on the canvas, so it also covers what the scene
  // builder later adds to that screen.
  PauseOverlay(world, canvas, parts);
  return parts;
}

}  // namespace content
