// The level screen: the classic map, a vertical path of numbered level buttons from level 1 at
// the bottom, each with three stars and a padlock, the player's marker, the play button and the
// back button. The clash mode's part of the screen joins with clash mode.
#include <cmath>
#include <string>

#include "content/UiKit.h"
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

constexpr float kStep = 260;  // between two levels along the path
constexpr float kSwing = 250;  // sideways swing of the path
constexpr float kFirstLevelY = 260;

Vec2 LevelPosition(int index) { return {kSwing * std::sin(index * 1.1f), kFirstLevelY + index * kStep}; }

LevelButton& BuildLevelButton(MenuScene& scene, RectTransform& content, int index) {
  platform::World& world = scene.world;
  RectTransform& rect = ui::At(world, "Level_" + std::to_string(index + 1), content, {0.5f, 0}, LevelPosition(index), {190, 190});
  ui::Disc(world, "Shadow", rect, kCentre, {0, -12}, 190, palette::levelmap::kButtonShadow).SetRaycastTarget(false);
  Image& face = ui::Disc(world, "Face", rect, kCentre, {0, 0}, 190, pal::kAccent);
  ui::Disc(world, "Inner", rect, kCentre, {0, 0}, 150, palette::levelmap::kButtonInner).SetRaycastTarget(false);
  auto& button = rect.gameObject().AddComponent<LevelButton>();
  button.levelNo = ui::Label(ui::Fill(world, "Number", rect, 20), std::to_string(index + 1), 80, Color::White(), 5);
  for (int star = 0; star < 3; ++star) {
    RectTransform& s = ui::At(world, "Star" + std::to_string(star + 1), rect, {0.5f, 0}, {(star - 1) * 62.0f, star == 1 ? -30.0f : -18.0f}, {70, 70});
    ui::Label(s, "★", 64, palette::kGold, 3);
    s.gameObject().SetActive(false);
    button.levelStars.push_back(s.gameObject());
  }
  RectTransform& lock = ui::Fill(world, "Locked", rect);
  ui::Disc(world, "Dim", lock, kCentre, {0, 0}, 190, palette::levelmap::kLocked).SetRaycastTarget(false);
  ui::Padlock(world, lock, kCentre, {0, 0}, 100);
  button.lockedIcon = lock.gameObject();
  RectTransform& current = ui::At(world, "Current", rect, kCentre, {0, 0}, {230, 230});
  ui::Panel(current, palette::kGold.WithAlpha(0.35f), 115).SetRaycastTarget(false);
  current.transform().SetSiblingIndex(0);
  current.gameObject().SetActive(false);
  button.selectedIcon = current.gameObject();
  button.button = ui::MakeButton(rect);
  button.button->targetGraphic = face;
  return button;
}

void BuildPath(platform::World& world, RectTransform& content, int levels) {
  for (int i = 0; i + 1 < levels; ++i) {
    const Vec2 a = LevelPosition(i);
    const Vec2 b = LevelPosition(i + 1);
    for (int dot = 1; dot < 4; ++dot) {
      const Vec2 p = a + (b - a) * (dot / 4.0f);
      ui::Disc(world, "PathDot", content, {0.5f, 0}, p, 30, pal::kPaper.WithAlpha(0.85f)).SetRaycastTarget(false);
    }
  }
}

void BuildScenery(platform::World& world, RectTransform& content, int levels) {
  const Color bushes[] = {palette::levelmap::kBush, palette::levelmap::kBushDark, palette::levelmap::kBushLight};
  for (int i = 0; i < levels; ++i) {
    const Vec2 p = LevelPosition(i);
    const float side = p.x > 0 ? -1.0f : 1.0f;
    ui::Disc(world, "Bush", content, {0.5f, 0}, {side * (330 + 40 * (i % 3)), p.y + 60}, 110.0f + 20 * (i % 2), bushes[i % 3])
        .SetRaycastTarget(false);
  }
}

LevelSelectionIndicator& BuildMarker(MenuScene& scene, RectTransform& content) {
  platform::World& world = scene.world;
  RectTransform& marker = ui::At(world, "PlayerMarker", content, {0.5f, 0}, LevelPosition(0), {10, 10});
  RectTransform& pin = ui::At(world, "Pin", marker, kCentre, {0, 175}, {130, 130});
  ui::Panel(pin, Color::White(), 65).SetRaycastTarget(false);
  RectTransform& tip = ui::At(world, "Tip", pin, {0.5f, 0}, {0, -6}, {40, 40});
  ui::Panel(tip, Color::White(), 4).SetRaycastTarget(false);
  tip.transform().SetLocalEulerAngles({0, 0, 45});
  auto& indicator = marker.gameObject().AddComponent<LevelSelectionIndicator>();
  indicator.profileImage = ui::Disc(world, "Avatar", pin, kCentre, {0, 0}, 112, pal::kAvatar);
  indicator.profileImage->SetRaycastTarget(false);
  ui::Label(ui::At(world, "Face", pin, kCentre, {0, 0}, {112, 112}), "☺", 84, Color::White(), 2);
  RectTransform& name = ui::At(world, "Name", pin, {0.5f, 1}, {0, 36}, {260, 52});
  ui::Panel(name, pal::kPanelDeep.WithAlpha(0.85f), 26).SetRaycastTarget(false);
  indicator.nameText = ui::Label(ui::Fill(world, "Text", name, 4), "PLAYER 1", 34, Color::White(), 0);
  return indicator;
}

void BuildMap(MenuScene& scene, RectTransform& content, LevelMenuHandler& handler, platform::ScrollRect& scroll) {
  platform::World& world = scene.world;
  const int levels = scene.data.levelDataScriptable.GetTotalLevelCounts();
  content.SetAnchors({0.5f, 0}, {0.5f, 0});
  content.SetPivot({0.5f, 0});
  content.SetSizeDelta({1080, kFirstLevelY + levels * kStep + 200});
  content.SetAnchoredPosition({0, 0});
  ui::Panel(content, palette::levelmap::kMeadow);
  ui::Panel(ui::At(world, "River", content, {0.5f, 0}, {0, content.sizeDelta().y * 0.5f}, {140, content.sizeDelta().y}),
            palette::levelmap::kWater.WithAlpha(0.35f))
      .SetRaycastTarget(false);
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
  ui::Panel(screen, palette::levelmap::kGrass);
  RectTransform& classic = ui::Fill(world, "ClassicContent", screen);
  auto& handler = screen.gameObject().AddComponent<LevelMenuHandler>();
  scene.levels = &handler;

  RectTransform& viewport = ui::Fill(world, "MapView", classic);
  viewport.Stretch({0, 0}, {0, -200});
  viewport.gameObject().AddComponent<platform::RectMask2D>();
  auto& scroll = viewport.gameObject().AddComponent<platform::ScrollRect>();
  scroll.viewport = viewport;
  RectTransform& content = platform::CreateUiObject(world, "MapContent", &viewport);
  BuildMap(scene, content, handler, scroll);

  RectTransform& banner = ui::At(world, "Banner", classic, {0.5f, 1}, {0, -280}, {640, 110});
  ui::Panel(banner, pal::kPanel.WithAlpha(0.92f), 55).SetRaycastTarget(false);
  ui::Label(ui::Fill(world, "Text", banner, 10), "CLASSIC MODE", 60, palette::kGold, 3);
  handler.backButtons.push_back(ui::TextButton(world, "BackButton", classic, {0, 1}, {90, -280}, {120, 110}, pal::kAlert, "‹", 90));
  handler.StartMatchButton = ui::TextButton(world, "StartButton", classic, {0.5f, 0}, {0, 140}, {560, 160}, pal::kConfirm, "PLAY", 88);

  handler.frontMenuPanel = scene.front;
  handler.menuAnimHandler = scene.anim;
  handler.popupManager = scene.popups;
  handler.levelStarsDataScriptable = &scene.data.levelStarsDataScriptable;
  handler.playerDataScriptable = &scene.data.playerDataScriptable;
  handler.clickSource = *scene.sounds.effects;
  handler.clickClip = scene.sounds.click;
  scene.profile.levelMenuHandler = handler;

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
