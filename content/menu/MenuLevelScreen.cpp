// The level screen: the classic map, a vertical path of numbered level buttons from level 1 at
// the bottom, each with three stars and a padlock, the player's marker, the play button and the
// back button. The clash mode's part of the screen, the arena strip, is MenuArenaStrip's.
#include <array>
#include <cmath>
#include <string>

#include "content/UiKit.h"
#include "content/icons/IconNames.h"
#include "content/menu/MenuSceneParts.h"
#include "platform/ui/RectMask2D.h"

namespace content::menuscene {

namespace {

using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::Vec2;
using ui::kCentre;
namespace pal = palette::menu;
namespace map = palette::levelmap;

// --- layout, in canvas units --------------------------------------------------------------------

using ui::kBottomCentre;
using ui::kTopCentre;

// The path winds up the map: each level a step higher, swinging from side to side. The trail is
// drawn along the same curve as the levels, with dots in the open stretch between two buttons.
constexpr float kStep = 300;         // between two levels along the path
constexpr float kSwing = 250;        // sideways swing of the path
constexpr float kSwingPhase = 1.1f;  // radians of the swing per level
constexpr float kFirstLevelY = 220;
constexpr float kTopMargin = 200;  // above the last level
constexpr float kMapWidth = 1080;
constexpr int kTrailStepsPerLevel = 12;
constexpr float kTrailWidth = 70;
constexpr float kTrailAlpha = 0.55f;
constexpr std::array<float, 3> kDotPlaces{0.37f, 0.5f, 0.63f};  // of the way to the next level
constexpr float kDotSize = 26;
constexpr float kDotAlpha = 0.9f;
// Bushes beside each level, on the side away from the path's swing; three sizes and distances.
constexpr float kBushX = 330;
constexpr float kBushXStep = 40;
constexpr float kBushRise = 60;
constexpr float kBushSize = 110;
constexpr float kBushSizeStep = 20;

// A level button: a disc with its number, up to three stars below, a lock and a halo when current.
namespace level {
constexpr float kSize = 190;
constexpr float kShadowDrop = 12;
constexpr float kInnerSize = 150;
constexpr float kNumberMargin = 20;
constexpr int kNumberFont = 80;
constexpr float kNumberOutline = 5;
constexpr float kStarStep = 62;
constexpr float kMiddleStarY = -30;  // the middle star hangs lower than the outer two
constexpr float kOuterStarY = -18;
constexpr float kStarSize = 70;
constexpr float kPadlockSize = 100;
constexpr float kHaloSize = 230;
constexpr float kHaloAlpha = 0.35f;
}  // namespace level

// The player's marker beside the current level (left of it, where no other level sits at that
// height): a pin with the avatar pointing at the button, the name over the pin.
namespace marker {
constexpr Vec2 kPinPosition{-190, 20};
constexpr float kPinSize = 120;
constexpr Vec2 kTipAnchor{1, 0.5f};
constexpr Vec2 kTipPosition{-6, 0};
constexpr float kTipSize = 40;
constexpr float kTipRadius = 4;
constexpr float kTipTurn = 45;
constexpr float kAvatarSize = 104;
constexpr int kFaceFont = 78;
constexpr Vec2 kNamePosition{0, 36};
constexpr Vec2 kNameSize{190, 52};
constexpr float kNameAlpha = 0.85f;
constexpr float kNameMargin = 4;
constexpr int kNameFont = 34;
}  // namespace marker

// The fixed controls over the map; the map's view lies between the title and the play button, so
// no level ever sits under either.
constexpr float kViewTop = 350;     // under the header and the title
constexpr float kViewBottom = 260;  // over the play button
constexpr Vec2 kBannerPosition{0, -280};
constexpr Vec2 kBannerSize{640, 110};
constexpr float kBannerAlpha = 0.92f;
constexpr float kBannerMargin = 10;
constexpr int kBannerFont = 60;
constexpr Vec2 kBackPosition{90, -280};
constexpr Vec2 kBackSize{120, 110};
constexpr float kBackIconSize = 84;
constexpr Vec2 kStartPosition{0, 140};
constexpr Vec2 kStartSize{560, 160};
constexpr int kStartFont = 88;

// A point of the path, `level` levels up from the first (fractions lie between two levels).
Vec2 PathPoint(float level) { return {kSwing * std::sin(level * kSwingPhase), kFirstLevelY + level * kStep}; }
Vec2 LevelPosition(int index) { return PathPoint(static_cast<float>(index)); }

LevelButton& BuildLevelButton(MenuScene& scene, RectTransform& content, int index) {
  platform::World& world = scene.world;
  RectTransform& rect = ui::At(world, "Level_" + std::to_string(index + 1), content, kBottomCentre,
                               LevelPosition(index), {level::kSize, level::kSize});
  ui::Disc(world, "Shadow", rect, kCentre, {0, -level::kShadowDrop}, level::kSize, map::kButtonShadow)
      .SetRaycastTarget(false);
  Image& face = ui::Disc(world, "Face", rect, kCentre, {0, 0}, level::kSize, pal::kAccent);
  ui::Disc(world, "Inner", rect, kCentre, {0, 0}, level::kInnerSize, map::kButtonInner).SetRaycastTarget(false);
  auto& button = rect.gameObject().AddComponent<LevelButton>();
  button.levelNo = ui::Label(ui::Fill(world, "Number", rect, level::kNumberMargin), std::to_string(index + 1),
                             level::kNumberFont, Color::White(), level::kNumberOutline);
  for (int star = 0; star < 3; ++star) {
    const Vec2 place{static_cast<float>(star - 1) * level::kStarStep,
                     star == 1 ? level::kMiddleStarY : level::kOuterStarY};
    // A dark slot for every star, the gold one over it once earned.
    ui::Icon(world, "StarSlot" + std::to_string(star + 1), rect, kBottomCentre, place, level::kStarSize, icons::kStar)
        .SetColor(map::kStarSlot);
    Image& earned =
        ui::Icon(world, "Star" + std::to_string(star + 1), rect, kBottomCentre, place, level::kStarSize, icons::kStar);
    earned.SetColor(palette::kStarGold);
    earned.gameObject().SetActive(false);
    button.levelStars.push_back(earned.gameObject());
  }
  RectTransform& lock = ui::Fill(world, "Locked", rect);
  ui::Disc(world, "Dim", lock, kCentre, {0, 0}, level::kSize, map::kLocked).SetRaycastTarget(false);
  ui::Padlock(world, lock, kCentre, {0, 0}, level::kPadlockSize);
  button.lockedIcon = lock.gameObject();
  RectTransform& current = ui::At(world, "Current", rect, kCentre, {0, 0}, {level::kHaloSize, level::kHaloSize});
  ui::Panel(current, palette::kGold.WithAlpha(level::kHaloAlpha), level::kHaloSize * 0.5f).SetRaycastTarget(false);
  current.transform().SetSiblingIndex(0);
  current.gameObject().SetActive(false);
  button.selectedIcon = current.gameObject();
  button.button = ui::MakeButton(rect);
  button.button->targetGraphic = face;
  return button;
}

void BuildPath(platform::World& world, RectTransform& content, int levels) {
  for (int step = 0; step <= (levels - 1) * kTrailStepsPerLevel; ++step) {
    const Vec2 p = PathPoint(static_cast<float>(step) / kTrailStepsPerLevel);
    ui::Disc(world, "Trail", content, kBottomCentre, p, kTrailWidth, map::kTrail.WithAlpha(kTrailAlpha))
        .SetRaycastTarget(false);
  }
  for (int i = 0; i + 1 < levels; ++i) {
    for (float place : kDotPlaces) {
      ui::Disc(world, "PathDot", content, kBottomCentre, PathPoint(static_cast<float>(i) + place), kDotSize,
               pal::kPaper.WithAlpha(kDotAlpha))
          .SetRaycastTarget(false);
    }
  }
}

void BuildScenery(platform::World& world, RectTransform& content, int levels) {
  const Color bushes[] = {map::kBush, map::kBushDark, map::kBushLight};
  for (int i = 0; i < levels; ++i) {
    const Vec2 p = LevelPosition(i);
    const float side = p.x > 0 ? -1.0f : 1.0f;
    const Vec2 place{side * (kBushX + kBushXStep * static_cast<float>(i % 3)), p.y + kBushRise};
    ui::Disc(world, "Bush", content, kBottomCentre, place, kBushSize + kBushSizeStep * static_cast<float>(i % 2),
             bushes[i % 3])
        .SetRaycastTarget(false);
  }
}

LevelSelectionIndicator& BuildMarker(MenuScene& scene, RectTransform& content) {
  platform::World& world = scene.world;
  RectTransform& marker = ui::At(world, "PlayerMarker", content, kBottomCentre, LevelPosition(0), {10, 10});
  RectTransform& pin =
      ui::At(world, "Pin", marker, kCentre, marker::kPinPosition, {marker::kPinSize, marker::kPinSize});
  ui::Panel(pin, Color::White(), marker::kPinSize * 0.5f).SetRaycastTarget(false);
  RectTransform& tip =
      ui::At(world, "Tip", pin, marker::kTipAnchor, marker::kTipPosition, {marker::kTipSize, marker::kTipSize});
  ui::Panel(tip, Color::White(), marker::kTipRadius).SetRaycastTarget(false);
  tip.transform().SetLocalEulerAngles({0, 0, marker::kTipTurn});
  auto& indicator = marker.gameObject().AddComponent<LevelSelectionIndicator>();
  indicator.profileImage = ui::Disc(world, "Avatar", pin, kCentre, {0, 0}, marker::kAvatarSize, pal::kAvatar);
  indicator.profileImage->SetRaycastTarget(false);
  ui::Label(ui::At(world, "Face", pin, kCentre, {0, 0}, {marker::kAvatarSize, marker::kAvatarSize}), "☺",
            marker::kFaceFont, Color::White(), 2);
  RectTransform& name = ui::At(world, "Name", pin, kTopCentre, marker::kNamePosition, marker::kNameSize);
  ui::Panel(name, pal::kPanelDeep.WithAlpha(marker::kNameAlpha), marker::kNameSize.y * 0.5f).SetRaycastTarget(false);
  indicator.nameText =
      ui::Label(ui::Fill(world, "Text", name, marker::kNameMargin), "PLAYER 1", marker::kNameFont, Color::White(), 0);
  return indicator;
}

void BuildMap(MenuScene& scene, RectTransform& content, LevelMenuHandler& handler, platform::ScrollRect& scroll) {
  platform::World& world = scene.world;
  const int levels = scene.data.levelDataScriptable.GetTotalLevelCounts();
  content.SetAnchors(kBottomCentre, kBottomCentre);
  content.SetPivot(kBottomCentre);
  content.SetSizeDelta({kMapWidth, kFirstLevelY + levels * kStep + kTopMargin});
  content.SetAnchoredPosition({0, 0});
  ui::Panel(content, map::kMeadow);
  BuildScenery(world, content, levels);
  BuildPath(world, content, levels);
  for (int i = 0; i < levels; ++i) handler.levelButtons.push_back(BuildLevelButton(scene, content, i));
  handler.levelSelectionIndicator = BuildMarker(scene, content);
  scroll.content = content;
  scroll.horizontal = false;
  handler.levelButtonsScrollRect = scroll;
}

}  // namespace

void BuildLevelScreen(MenuScene& scene) {
  platform::World& world = scene.world;
  RectTransform& screen = ui::Fill(world, "LevelScreen", scene.safeArea);
  scene.levelScreen = &screen;
  ui::Panel(screen, map::kGrass);
  RectTransform& classic = ui::Fill(world, "ClassicContent", screen);
  auto& handler = screen.gameObject().AddComponent<LevelMenuHandler>();
  scene.levels = &handler;

  RectTransform& viewport = ui::Fill(world, "MapView", classic);
  viewport.Stretch({0, kViewBottom}, {0, -kViewTop});
  viewport.gameObject().AddComponent<platform::RectMask2D>();
  auto& scroll = viewport.gameObject().AddComponent<platform::ScrollRect>();
  scroll.viewport = viewport;
  RectTransform& content = platform::CreateUiObject(world, "MapContent", &viewport);
  BuildMap(scene, content, handler, scroll);

  RectTransform& banner = ui::At(world, "Banner", classic, kTopCentre, kBannerPosition, kBannerSize);
  ui::Panel(banner, pal::kPanel.WithAlpha(kBannerAlpha), kBannerSize.y * 0.5f).SetRaycastTarget(false);
  ui::Label(ui::Fill(world, "Text", banner, kBannerMargin), "CLASSIC MODE", kBannerFont, palette::kGold, 3);
  handler.backButtons.push_back(ui::IconButton(world, "BackButton", classic, {0, 1}, kBackPosition, kBackSize,
                                               pal::kAlert, icons::kBack, kBackIconSize));
  handler.StartMatchButton = ui::TextButton(world, "StartButton", classic, kBottomCentre, kStartPosition, kStartSize,
                                            pal::kConfirm, "PLAY", kStartFont);

  handler.frontMenuPanel = scene.front;
  handler.menuAnimHandler = scene.anim;
  handler.popupManager = scene.popups;
  handler.levelStarsDataScriptable = &scene.data.levelStarsDataScriptable;
  handler.playerDataScriptable = &scene.data.playerDataScriptable;
  handler.clickSource = *scene.sounds.effects;
  handler.clickClip = scene.sounds.click;
  scene.profile.levelMenuHandler = handler;
  BuildClashContent(scene, screen, handler);
  handler.WireButtons();

  for (LevelButtonsData& entry : scene.menu.mainScreenButtons) entry.levelsMainPanel = screen.gameObject();
  LevelButtonsData& classicEntry = scene.menu.mainScreenButtons[MenuManager::kClassicEntry];
  classicEntry.correspondingContent = classic.gameObject();
  platform::Ref<LevelMenuHandler> levels = handler;
  classicEntry.OnEnableEvent.Subscribe([levels] {
    if (levels) levels->SetLevelSelectionIndicator();
  });
  screen.gameObject().SetActive(false);
}

}  // namespace content::menuscene
