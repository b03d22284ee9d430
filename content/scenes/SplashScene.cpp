// The start-up scene: the splash screen (title, version, a progress bar that the scene's tween
// fills, the loading text) with its music, the GameStarter that runs the launch, and the objects
// that live for the whole run: the scene manager with the level manager and haptics, the loading
// screen, and the services package's persistent object.
#include <string>

#include "content/GameData.h"
#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/scenes/GameScenes.h"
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

// The bars of both screens: a dark frame with the fill inset in it.
namespace bar {
constexpr Vec2 kSize{800, 48};
constexpr float kFrameRadius = 14;
constexpr float kInset = 4;
constexpr float kFillRadius = 12;
}  // namespace bar

namespace splash {
constexpr Vec2 kTitleAnchor{0.5f, 0.62f};
constexpr Vec2 kTitleSize{960, 220};
constexpr int kTitleFont = 150;
constexpr float kTitleOutline = 6;
constexpr Vec2 kSubtitlePosition{0, -170};
constexpr Vec2 kSubtitleSize{960, 90};
constexpr int kSubtitleFont = 56;
constexpr Vec2 kBarAnchor{0.5f, 0.18f};
constexpr Vec2 kProgressPosition{0, 80};
constexpr Vec2 kProgressSize{800, 70};
constexpr int kProgressFont = 46;
constexpr Vec2 kVersionAnchor{0.5f, 0.04f};
constexpr Vec2 kVersionSize{600, 60};
constexpr int kVersionFont = 36;
}  // namespace splash

namespace loadingScreen {
constexpr Vec2 kCaptionPosition{0, 120};
constexpr Vec2 kCaptionSize{800, 90};
constexpr int kCaptionFont = 70;
constexpr Vec2 kAmountPosition{0, -80};
constexpr Vec2 kAmountSize{400, 70};
constexpr int kAmountFont = 46;
}  // namespace loadingScreen

RectTransform& CanvasRoot(platform::World& world, std::string name, int sortingOrder) {
  platform::GameObject& object = world.CreateGameObject(std::move(name));
  object.AddComponent<platform::CanvasScaler>();
  object.AddComponent<platform::Canvas>().SetSortingOrder(sortingOrder);
  return *object.GetComponent<RectTransform>();
}

// An element anchored at one point of its parent, `size` canvas units large.
RectTransform& Element(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor, Vec2 position,
                       Vec2 size) {
  RectTransform& rect = platform::CreateUiObject(world, std::move(name), &parent);
  rect.SetAnchors(anchor, anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

Image& Panel(RectTransform& rect, Color color) {
  Image& image = rect.gameObject().AddComponent<Image>();
  image.SetColor(color);
  return image;
}

Image& FillBar(RectTransform& rect, Color color) {
  Image& bar = Panel(rect, color);
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.fillOrigin = static_cast<int>(Image::OriginHorizontal::Left);
  bar.cornerRadius = bar::kFillRadius;
  bar.SetFillAmount(0);
  return bar;
}

Text& Label(RectTransform& rect, std::string text, int fontSize, Color color) {
  Text& label = rect.gameObject().AddComponent<Text>();
  label.SetText(std::move(text));
  label.fontSize = fontSize;
  label.SetColor(color);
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

// A bar's frame at `anchor`; returns the rectangle its fill goes in.
RectTransform& BarFrame(platform::World& world, const char* frameName, const char* fillName, RectTransform& parent,
                        Vec2 anchor) {
  RectTransform& frame = Element(world, frameName, parent, anchor, {0, 0}, bar::kSize);
  Panel(frame, palette::splash::kBarFrame).cornerRadius = bar::kFrameRadius;
  RectTransform& fill = platform::CreateUiObject(world, fillName, &frame);
  fill.Stretch({bar::kInset, bar::kInset}, {-bar::kInset, -bar::kInset});
  return fill;
}

struct SplashScreen {
  Text& version;
  Image& progressBar;
  Text& progress;
};

SplashScreen BuildSplashScreen(platform::World& world) {
  RectTransform& canvas = CanvasRoot(world, "SplashCanvas", 0);
  RectTransform& background = platform::CreateUiObject(world, "Background", &canvas);
  background.Stretch();
  Panel(background, palette::splash::kBackground);
  Label(Element(world, "Title", canvas, splash::kTitleAnchor, {0, 0}, splash::kTitleSize), "ARCHERY",
        splash::kTitleFont, palette::kGold)
      .outlineWidth = splash::kTitleOutline;
  Label(Element(world, "Subtitle", canvas, splash::kTitleAnchor, splash::kSubtitlePosition, splash::kSubtitleSize),
        "CLASSIC  &  CLASH", splash::kSubtitleFont, palette::splash::kSubtitle);
  RectTransform& fill = BarFrame(world, "ProgressFrame", "ProgressFill", canvas, splash::kBarAnchor);
  Image& bar = FillBar(fill, palette::splash::kBar);
  Text& progress = Label(
      Element(world, "ProgressText", canvas, splash::kBarAnchor, splash::kProgressPosition, splash::kProgressSize), "",
      splash::kProgressFont, Color::White());
  Text& version = Label(Element(world, "Version", canvas, splash::kVersionAnchor, {0, 0}, splash::kVersionSize), "",
                        splash::kVersionFont, palette::splash::kHint);
  if (auto* tweens = world.TryGet<platform::Tweens>()) {
    tweens->Value(&bar, 0.0f, 1.0f, kSplashFillSeconds, [&bar](float amount) { bar.SetFillAmount(amount); })
        .SetEase(platform::Ease::OutQuad);
  }
  return {version, bar, progress};
}

// The loading screen's root stays active (an empty canvas draws nothing); the screen below it is
// what the transitions show and what hides itself.
platform::GameObject& BuildLoadingScreen(platform::World& world) {
  RectTransform& canvas = CanvasRoot(world, "LoadingCanvas", kLoadingScreenOrder);
  canvas.gameObject().AddComponent<DontDestroyHelper>();
  RectTransform& screen = platform::CreateUiObject(world, "LoadingScreen", &canvas);
  screen.gameObject().SetActive(false);
  screen.Stretch();
  Panel(screen, palette::splash::kLoadingBackground);
  Label(Element(world, "Caption", screen, ui::kCentre, loadingScreen::kCaptionPosition, loadingScreen::kCaptionSize),
        "LOADING", loadingScreen::kCaptionFont, palette::kGold);
  RectTransform& fill = BarFrame(world, "BarFrame", "Fill", screen, ui::kCentre);
  Loading& loading = screen.gameObject().AddComponent<Loading>();
  loading.fillImage = FillBar(fill, palette::kGold);
  loading.loadingAmountText =
      Label(Element(world, "Amount", screen, ui::kCentre, loadingScreen::kAmountPosition, loadingScreen::kAmountSize),
            "0%", loadingScreen::kAmountFont, Color::White());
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
