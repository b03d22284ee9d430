// The start-up scene: the splash screen (the key art, the title, version, a progress bar that the
// scene's tween fills, the loading text) with its music, the GameStarter that runs the launch, and the objects
// that live for the whole run: the scene manager with the level manager and haptics, the loading
// screen, and the services package's persistent object.
#include <string>

#include "content/GameData.h"
#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/KeyArt.h"
#include "content/scenes/ServicesObject.h"
#include "core/DontDestroyHelper.h"
#include "core/GameStarter.h"
#include "core/GameplayManager.h"
#include "core/LevelManager.h"
#include "core/Loading.h"
#include "core/VibrationManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

namespace {

using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vec2;

constexpr float kSplashFillSeconds = 10;  // the launch delay plus the services' start steps
constexpr int kLoadingScreenOrder = 100;  // over every scene's own canvases

// --- layout, in canvas units --------------------------------------------------------------------
// Both screens share one look: the key art, the title on a plate near the top and a bar near the
// bottom, all inside the banner-free area (a banner may show over either screen, top or bottom).

namespace title {
constexpr Vec2 kPlatePosition{0, -250};  // from the top of the banner-free area
constexpr Vec2 kPlateSize{900, 330};
constexpr float kPlateRadius = 60;
constexpr float kPlateAlpha = 0.55f;
constexpr Vec2 kTitlePosition{0, 50};
constexpr Vec2 kTitleSize{860, 200};
constexpr int kTitleFont = 160;
constexpr float kTitleOutline = 8;
constexpr Vec2 kSubtitlePosition{0, -95};
constexpr Vec2 kSubtitleSize{800, 80};
constexpr int kSubtitleFont = 52;
constexpr float kSubtitleOutline = 3;
}  // namespace title

// The bar: a dark frame with the fill inset in it, its words above it.
namespace bar {
constexpr Vec2 kPosition{0, 150};  // from the bottom of the banner-free area
constexpr Vec2 kSize{800, 52};
constexpr float kFrameRadius = 26;
constexpr float kInset = 6;
constexpr float kFillRadius = 20;
constexpr Vec2 kLabelPosition{0, 85};
constexpr Vec2 kLabelSize{800, 70};
constexpr int kLabelFont = 46;
constexpr float kLabelOutline = 3;
constexpr Vec2 kCaptionPosition{0, 160};  // the loading screen's word over the bar's
constexpr Vec2 kCaptionSize{800, 90};
constexpr int kCaptionFont = 72;
constexpr Vec2 kVersionPosition{0, 40};
constexpr Vec2 kVersionSize{600, 56};
constexpr int kVersionFont = 34;
}  // namespace bar

RectTransform& CanvasRoot(platform::World& world, std::string name, int sortingOrder) {
  platform::GameObject& object = world.CreateGameObject(std::move(name));
  object.AddComponent<platform::CanvasScaler>();
  object.AddComponent<platform::Canvas>().SetSortingOrder(sortingOrder);
  return *object.GetComponent<RectTransform>();
}

Text& Words(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor, Vec2 position, Vec2 size,
            std::string text, int fontSize, Color color, float outline) {
  Text& label = ui::Label(ui::At(world, std::move(name), parent, anchor, position, size), std::move(text), fontSize,
                          color, outline);
  label.SetRaycastTarget(false);
  return label;
}

platform::AudioSource& SoundPlayer(platform::World& world, std::string name, platform::Transform& parent,
                                   platform::AudioClipPtr clip, bool loop) {
  auto& source = world.CreateGameObject(std::move(name), &parent).AddComponent<platform::AudioSource>();
  source.SetClip(std::move(clip));
  source.SetLoop(loop);
  return source;
}

// The parts both screens show: the key art over all of `screen`, the title on its plate, and the
// bar with its words, returned with the area they lie in.
struct ScreenParts {
  RectTransform& area;
  Image& fill;
  Text& label;
};

ScreenParts BuildScreenParts(platform::World& world, RectTransform& screen, Color fillColour) {
  BuildKeyArt(world, screen);
  RectTransform& area = ui::BannerFree(world, "BannerFree", screen, ui::BannerSlot::TopAndBottom);
  RectTransform& plate = ui::At(world, "TitlePlate", area, ui::kTopCentre, title::kPlatePosition, title::kPlateSize);
  ui::Panel(plate, palette::splash::kPlate.WithAlpha(title::kPlateAlpha), title::kPlateRadius).SetRaycastTarget(false);
  Words(world, "Title", plate, ui::kCentre, title::kTitlePosition, title::kTitleSize, "ARCHERY", title::kTitleFont,
        palette::kGold, title::kTitleOutline);
  Words(world, "Subtitle", plate, ui::kCentre, title::kSubtitlePosition, title::kSubtitleSize, "CLASSIC  &  CLASH",
        title::kSubtitleFont, palette::splash::kSubtitle, title::kSubtitleOutline);

  RectTransform& frame = ui::At(world, "BarFrame", area, ui::kBottomCentre, bar::kPosition, bar::kSize);
  ui::Panel(frame, palette::splash::kBarFrame, bar::kFrameRadius).SetRaycastTarget(false);
  RectTransform& fillRect = ui::Fill(world, "Fill", frame, bar::kInset);
  Image& fill = ui::Panel(fillRect, fillColour, bar::kFillRadius);
  fill.SetRaycastTarget(false);
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.fillOrigin = static_cast<int>(Image::OriginHorizontal::Left);
  fill.SetFillAmount(0);
  Text& label = Words(world, "BarText", area, ui::kBottomCentre, bar::kPosition + bar::kLabelPosition, bar::kLabelSize,
                      "", bar::kLabelFont, Color::White(), bar::kLabelOutline);
  return {area, fill, label};
}

struct SplashScreen {
  Text& version;
  Image& progressBar;
  Text& progress;
};

SplashScreen BuildSplashScreen(platform::World& world) {
  RectTransform& canvas = CanvasRoot(world, "SplashCanvas", 0);
  const ScreenParts parts = BuildScreenParts(world, canvas, palette::splash::kBar);
  Text& version = Words(world, "Version", parts.area, ui::kBottomCentre, bar::kVersionPosition, bar::kVersionSize, "",
                        bar::kVersionFont, Color::White(), bar::kLabelOutline);
  Image& fill = parts.fill;
  if (auto* tweens = world.TryGet<platform::Tweens>()) {
    tweens->Value(&fill, 0.0f, 1.0f, kSplashFillSeconds, [&fill](float amount) { fill.SetFillAmount(amount); })
        .SetEase(platform::Ease::OutQuad);
  }
  return {version, fill, parts.label};
}

// The loading screen's root stays active (an empty canvas draws nothing); the screen below it is
// what the transitions show and what hides itself.
platform::GameObject& BuildLoadingScreen(platform::World& world) {
  RectTransform& canvas = CanvasRoot(world, "LoadingCanvas", kLoadingScreenOrder);
  canvas.gameObject().AddComponent<DontDestroyHelper>();
  RectTransform& screen = platform::CreateUiObject(world, "LoadingScreen", &canvas);
  screen.gameObject().SetActive(false);
  screen.Stretch();
  // Catches the pointer, as the flat background did, so nothing under the screen takes a tap.
  ui::Panel(screen, Color::Clear());
  const ScreenParts parts = BuildScreenParts(world, screen, palette::kGold);
  Words(world, "Caption", parts.area, ui::kBottomCentre, bar::kPosition + bar::kCaptionPosition, bar::kCaptionSize,
        "LOADING", bar::kCaptionFont, palette::kGold, title::kTitleOutline * 0.5f);
  Loading& loading = screen.gameObject().AddComponent<Loading>();
  loading.fillImage = parts.fill;
  parts.label.SetText("0%");
  loading.loadingAmountText = parts.label;
  return screen.gameObject();
}

void BuildRunObjects(platform::World& world, platform::GameObject& loadingScreen) {
  GameData& data = world.Get<GameData>();
  platform::GameObject& managers = world.CreateGameObject("GameplayManager");
  managers.AddComponent<DontDestroyHelper>();
  LevelManager& levels = managers.AddComponent<LevelManager>();
  levels.levelDataScriptable = &data.levelDataScriptable;
  managers.AddComponent<VibrationManager>();
  GameplayManager& gameplay = managers.AddComponent<GameplayManager>();
  gameplay.levelManager = levels;
  gameplay.roundModeDataScriptable = &data.roundModeDataScriptable;
  gameplay.inventoryDataScriptable = &data.inventoryDataScriptable;
  gameplay.LoadingCanvas = loadingScreen;
}

}  // namespace

void BuildSplashScene(platform::World& world, platform::Scene& scene) {
  BuildServicesObject(world);
  BuildRunObjects(world, BuildLoadingScreen(world));
  const SplashScreen screen = BuildSplashScreen(world);

  const GameData& data = world.Get<GameData>();
  platform::GameObject& starterObject = world.CreateGameObject("GameStarter");
  GameStarter& starter = starterObject.AddComponent<GameStarter>();
  starter.versionText = screen.version;
  starter.progressBar = screen.progressBar;
  starter.progressPercentage = screen.progress;
  starter.bgMusic = SoundPlayer(world, "BGMusic", starterObject.transform(), data.splashSounds.music, true);
  starter.sfxAudioSource = SoundPlayer(world, "SFX", starterObject.transform(), data.splashSounds.effect, false);
}

}  // namespace content
