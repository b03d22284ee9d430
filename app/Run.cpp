/*
 * Carries one run from its options to an exit code. Fonts and sounds are prepared first, then the
 * host is chosen, and the world gets its store, its devices and one thing to open: a demo, a named
 * scene or the game. The loop then runs frames until a limit, a quit request or a stop signal, and
 * the owed picture, the notes and the summary follow. MakeFrontend settles `headless`, not the
 * flag alone, since a window can fail to open, and much of the later set-up depends on it.
 */
#include "app/Run.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "SoundSourcesFingerprint.h"
#include "app/HeadlessFrontend.h"
#include "app/NamedScenes.h"
#include "app/RunReport.h"
#include "app/ScreenshotPlan.h"
#include "app/ServiceAnswers.h"
#include "app/ServicesSetup.h"
#include "app/WindowFrontend.h"
#include "app/bots/Autoplay.h"
#include "content/ContentError.h"
#include "content/GameData.h"
#include "content/demo/DemoScene.h"
#include "content/demo/DuelScene.h"
#include "content/scenes/GameScenes.h"
#include "content/sounds/GameSounds.h"
#include "core/SceneNames.h"
#include "engine/audio/CachedSoundBank.h"
#include "engine/audio/ClipPrefetch.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/StopSignals.h"
#include "engine/render/text/UiFontPreload.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/device/DeviceInfo.h"

namespace app {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr float kHeadlessDefaultSeconds = 20.0f;   // a headless run without a limit or bots
constexpr float kAutoplayDefaultSeconds = 240.0f;  // the tutorial, levels, shopping and more levels
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr const char* kCacheFolder = "cache";  // in the save folder: what start-up would otherwise bake

// Looks only at the environment, where an empty variable counts as unset. It does not try to
// connect, so opening a window can still fail.
bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

class LogOutput {
 public:
  // Sends each log line to the report, which picks out the scene loads, to stderr and to the file
  // if there is one. The file is appended to, so earlier runs stay in it, and a file that will not
  // open costs only a message.
  LogOutput(platform::World& world, const std::string& file, RunReport& report) {
    if (!file.empty()) {
      file_.open(file, std::ios::app);
      if (!file_) std::fprintf(stderr, "archery: cannot write the log file %s\n", file.c_str());
    }
    world.log().AddSink([this, &report](std::string_view line) {
      report.OnLogLine(line);
      std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
      // The flush after each line keeps the log complete up to the last line if the process dies.
      if (file_) file_ << line << '\n' << std::flush;
    });
  }

 private:
  std::ofstream file_;
};

// Writes the host really used to `headless`, which is true for the flag, for a missing display and
// for a window that did not open. In the last case `error` keeps the window's reason although the
// run goes on, so a filled `error` alone does not mean failure.
std::unique_ptr<Frontend> MakeFrontend(const Options& options, bool& headless, std::string& error) {
  headless = options.headless || !HasDisplay();
  if (!headless) {
    auto window = WindowFrontend::Open(kWidth, kHeight, options.fixedDt, options.autoplay, error);
    if (window) return window;
    std::fprintf(stderr, "archery: no window (%s); running headless\n", error.c_str());
    headless = true;
  }
  return std::make_unique<HeadlessFrontend>(options.fixedDt.value_or(kHeadlessFrame), options.screenshots(), kWidth,
                                            kHeight);
}

void AddSounds(platform::World& world, const std::vector<platform::AudioClipPtr>& sounds) {
  auto& library = world.Get<platform::AudioClipLibrary>();
  for (const platform::AudioClipPtr& clip : sounds) library.Add(clip);
}

// Everything the game adds on top of the engine; a malformed data file ends the run here.
bool InstallGame(platform::World& world, const Options& options, bool headless,
                 const std::vector<platform::AudioClipPtr>& sounds, std::string& error) {
  AddSounds(world, sounds);
  // With no player at hand, headless or with bots, nobody would answer the consent question or
  // watch an ad, so the services are told to do both by themselves.
  ServicesSetup services{.saveDir = options.saveDir,
                         .settingsFile = options.services,
                         .remoteConfigFile = options.remoteConfig,
                         .answerConsentByItself = headless || options.autoplay,
                         .watchAdsByItself = headless || options.autoplay};
  if (headless) services.forcedReachability = world.Get<platform::DeviceInfo>().reachability();
  // Exceptions from the services or the game data become the error text, which Run prints before
  // it returns 1.
  try {
    InstallServices(world, services);
    content::ProvideGameData(world);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  content::RegisterGameScenes(world);
  world.LoadScene(static_cast<int>(SceneNames::Splash));
  return true;
}

constexpr int kDemoSceneIndex = 100;  // beside the game's scenes, never loaded by them

void InstallDemo(platform::World& world, const std::vector<platform::AudioClipPtr>& sounds) {
  AddSounds(world, sounds);
  world.sceneRegistry().Register(kDemoSceneIndex, "EngineDemo", content::BuildDemoScene);
  world.LoadScene(kDemoSceneIndex);
}

void InstallDuelDemo(platform::World& world, const std::vector<platform::AudioClipPtr>& sounds) {
  AddSounds(world, sounds);
  world.sceneRegistry().Register(content::kDuelSceneIndex, std::string(content::kDuelSceneName),
                                 content::BuildDuelScene);
  world.LoadScene(content::kDuelSceneIndex);
}

// A stand-alone scene needs the sounds and the engine alone, as the demos do.
void InstallNamedScene(platform::World& world, const NamedScene& scene,
                       const std::vector<platform::AudioClipPtr>& sounds) {
  AddSounds(world, sounds);
  world.sceneRegistry().Register(scene.index, std::string(scene.name), scene.build);
  world.LoadScene(scene.index);
}

}  // namespace

// Returns 1 only when the game cannot be installed; a failed screenshot or a stop signal still
// gives 0.
int Run(const Options& options) {
  // The fonts load and the sounds are made beside the window's and the game's set-up. A run that
  // draws nothing skips the fonts; one without a sound device makes a clip when it first plays.
  const bool windowed = !options.headless && HasDisplay();
  const engine::BlobCache cache(std::filesystem::path(options.saveDir) / kCacheFolder);
  std::unique_ptr<engine::UiFontPreload> fonts;
  if (windowed || options.screenshots()) fonts = std::make_unique<engine::UiFontPreload>(cache);
  const std::vector<platform::AudioClipPtr> sounds =
      engine::CachedOnDemandClips(content::GameSounds(), cache, kSoundSourcesFingerprint);
  std::optional<engine::ClipPrefetch> prefetch;
  if (windowed) prefetch.emplace(sounds);
  bool headless = false;
  std::string error;
  std::unique_ptr<Frontend> frontend = MakeFrontend(options, headless, error);
  // `windowed` was settled before the window was tried. If it did not open, the run has no sound
  // device to prefetch for.
  if (headless) prefetch.reset();
  // After the window's set-up, so that the host's handlers are the ones that stay.
  engine::CatchStopSignals();

  RunReport report;
  platform::World world(options.seed);
  if (fonts) world.Provide(std::move(fonts));                 // for the renderer that the frontend installs
  world.Provide(std::make_unique<engine::BlobCache>(cache));  // for derived pictures, such as the item cards
  LogOutput log(world, options.logFile, report);
  platform::DeviceSettings device;
  device.applicationVersion = ARCHERY_VERSION;
  device.launchUrls = !headless;
  device.systemClock = !headless;
  engine::InstallStoreAndDevice(world, {.saveDir = options.saveDir, .device = device});
  frontend->Install(world);
  std::optional<ServiceAnswers> serviceAnswers;  // headless, awaited before each frame
  // The parser lets through at most one of the three flags. Without --scene the name is empty, the
  // lookup gives null and the game is installed. Only that last branch can fail, and only a
  // headless game gets serviceAnswers.
  if (options.demo) {
    InstallDemo(world, sounds);
  } else if (options.duelDemo) {
    InstallDuelDemo(world, sounds);
  } else if (const NamedScene* scene = FindNamedScene(options.scene)) {
    InstallNamedScene(world, *scene, sounds);
  } else if (!InstallGame(world, options, headless, sounds, error)) {
    std::fprintf(stderr, "archery: %s\n", error.c_str());
    return 1;
  } else if (headless) {
    serviceAnswers.emplace(world);
  }
  world.FlushSceneLoads();

  // A headless run has no window to close, so without --seconds or --frames it gets a default
  // limit: 20 s, or 240 s with bots, which at 1/60 s a frame is about 1200 or 14400 frames. A
  // windowed run without a limit goes on until it is quit or stopped.
  std::optional<float> limit = options.seconds;
  if (!limit && !options.frames && headless)
    limit = options.autoplay ? kAutoplayDefaultSeconds : kHeadlessDefaultSeconds;
  std::optional<Autoplay> autoplay;
  // Must follow frontend->Install, where the headless host sets its scripted input; before that
  // the pointer is null.
  if (options.autoplay) autoplay.emplace(*frontend->scriptedInput());
  ScreenshotPlan shots(options);
  std::error_code noFolder;  // a folder that cannot be made shows as failed writes
  if (!options.screenshotDir.empty()) std::filesystem::create_directories(options.screenshotDir, noFolder);
  long long frames = 0;
  double elapsed = 0;

  auto takeScreenshot = [&](const std::string& file) {
    std::string why;
    if (frontend->WriteScreenshot(file, why)) {
      report.AddNote("screenshot: " + file);
    } else {
      std::fprintf(stderr, "archery: screenshot failed: %s\n", why.c_str());
    }
  };
  // The small allowance absorbs float rounding. With --fixed-dt 0.02 --seconds 1, fifty frames add
  // up to about 0.99999998, just short of 1; without the allowance a 51st frame would run.
  auto endsAfter = [&](long long frameCount, double time) {
    return (options.frames && frameCount >= *options.frames) || (limit && time >= *limit - 1e-6);
  };

  while (!world.quitRequested() && engine::StopSignalReceived() == 0) {
    if (endsAfter(frames, elapsed)) break;
    if (serviceAnswers) serviceAnswers->AwaitDue();
    const float seconds = frontend->BeginFrame(world);
    if (autoplay) autoplay->BeforeFrame(world);
    // Drawing must be decided before RunFrame, so the frame's end time is worked out ahead. It is
    // the same sum that `elapsed` holds afterwards, so Wants and Take judge alike. A quit or
    // signal during the frame cannot be foreseen here, which is one way a final picture stays
    // owed.
    const bool lastFrame = endsAfter(frames + 1, elapsed + seconds);
    frontend->SetDrawing(shots.Wants(elapsed + seconds, lastFrame));
    world.RunFrame(seconds);
    ++frames;
    elapsed += seconds;
    for (const std::string& file : shots.Take(elapsed, lastFrame)) takeScreenshot(file);
    frontend->EndFrame(world);
  }
  if (const int signal = engine::StopSignalReceived()) {
    report.AddNote("stopped by signal " + std::to_string(signal) + (signal == SIGTERM ? " (SIGTERM)" : " (SIGINT)"));
  }
  // One more frame runs because the last one may not have been drawn; SetDrawing undoes what the
  // loop set. `frames` does not count it.
  if (shots.owesFinalPicture()) {
    frontend->SetDrawing(true);
    if (serviceAnswers) serviceAnswers->AwaitDue();
    world.RunFrame(frontend->BeginFrame(world));
    takeScreenshot(shots.TakeFinalPicture());
  }
  if (const int missed = shots.missedMoments()) {
    report.AddNote("screenshots not taken: " + std::to_string(missed) + " moments after the run's end");
  }
  if (autoplay) {
    for (std::string& line : autoplay->Report(world)) report.AddNote(std::move(line));
  }
  std::fputs(report.Summary(frames, world.time().time, headless).c_str(), stdout);
  return 0;
}

}  // namespace app
