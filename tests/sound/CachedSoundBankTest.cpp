// The sound bank through its disk cache: a clip is the same bytes whether it was synthesised,
// read back from the cache or made again after the cache was damaged or made by another
// synthesiser; and a run without a window plays its sounds without making them and bakes no
// fonts.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "app/ServicesSetup.h"
#include "content/GameData.h"
#include "content/scenes/GameScenes.h"
#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundNames.h"
#include "core/SceneNames.h"
#include "engine/audio/CachedSoundBank.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/DeviceInfo.h"
#include "support/HeadlessLaunch.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace content::SoundNames;

constexpr const char* kSynthesiser = "synthesiser-under-test";

// The clips these tests read: short ones (an effect and a loop) keep them quick.
const std::string_view kChecked[] = {kUiPop, kWindAmbience};

platform::AudioClipPtr CachedClip(const engine::BlobCache& cache, std::string_view name,
                                  const std::string& synthesiser = kSynthesiser) {
  for (const platform::AudioClipPtr& clip : engine::CachedOnDemandClips(content::GameSounds(), cache, synthesiser)) {
    if (clip->name() == name) return clip;
  }
  return nullptr;
}

void ExpectSynthesised(const platform::AudioClip& clip) {
  const platform::AudioClipPtr made = content::GameSounds().Synthesize(clip.name());
  ASSERT_EQ(clip.channels(), made->channels());
  ASSERT_EQ(clip.frequency(), made->frequency());
  ASSERT_EQ(clip.frames(), made->frames());
  EXPECT_EQ(std::memcmp(clip.samples().data(), made->samples().data(), made->samples().size_bytes()), 0);
}

std::vector<char> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path FileOf(const engine::BlobCache& cache, std::string_view name) {
  return cache.PathOf("sound-" + std::string(name));
}

TEST(CachedSoundBank, ListsEveryRecipeAndMakesNothingUntilASampleIsRead) {
  const testsupport::TempFolder folder;
  const engine::BlobCache cache(folder.path() / "cache");
  const auto clips = engine::CachedOnDemandClips(content::GameSounds(), cache, kSynthesiser);
  ASSERT_EQ(clips.size(), content::GameSounds().recipes().size());
  for (std::size_t i = 0; i < clips.size(); ++i) EXPECT_EQ(clips[i]->name(), content::GameSounds().recipes()[i].name);
  EXPECT_FALSE(fs::exists(cache.folder()));
}

TEST(CachedSoundBank, AStoredClipIsReadBackAsSynthesisedAndNotRewritten) {
  const testsupport::TempFolder folder;
  const engine::BlobCache cache(folder.path() / "cache");
  for (const std::string_view name : kChecked) {
    SCOPED_TRACE(std::string(name));
    ExpectSynthesised(*CachedClip(cache, name));
    const auto written = fs::last_write_time(FileOf(cache, name));
    ExpectSynthesised(*CachedClip(cache, name));
    EXPECT_EQ(fs::last_write_time(FileOf(cache, name)), written) << "a matching copy is read, not made again";
  }
}

struct Change {
  const char* what;
  std::function<void(const fs::path&)> apply;  // to the stored file
  std::string synthesiser;                     // of the run that reads it
};

class ChangedCopy : public ::testing::TestWithParam<Change> {};

TEST_P(ChangedCopy, IsSynthesisedAgainAndReplaced) {
  const testsupport::TempFolder folder;
  const engine::BlobCache cache(folder.path() / "cache");
  for (const std::string_view name : kChecked) {
    SCOPED_TRACE(std::string(name));
    CachedClip(cache, name)->Render();
    const std::vector<char> before = Bytes(FileOf(cache, name));
    GetParam().apply(FileOf(cache, name));

    ExpectSynthesised(*CachedClip(cache, name, GetParam().synthesiser));
    const std::vector<char> after = Bytes(FileOf(cache, name));
    EXPECT_EQ(after.size(), before.size());
    const auto replaced = fs::last_write_time(FileOf(cache, name));
    CachedClip(cache, name, GetParam().synthesiser)->Render();
    EXPECT_EQ(fs::last_write_time(FileOf(cache, name)), replaced) << "the replacement is good and kept";
  }
}

void Rewrite(const fs::path& file, const std::function<void(std::vector<char>&)>& change) {
  std::vector<char> bytes = Bytes(file);
  change(bytes);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cache, ChangedCopy,
    ::testing::Values(
        Change{"removed", [](const fs::path& f) { fs::remove(f); }, kSynthesiser},
        Change{"cut_short", [](const fs::path& f) { Rewrite(f, [](auto& b) { b.resize(b.size() - 4); }); },
               kSynthesiser},
        Change{"sample_flipped", [](const fs::path& f) { Rewrite(f, [](auto& b) { b[b.size() / 2] ^= 0x10; }); },
               kSynthesiser},
        Change{"header_only", [](const fs::path& f) { Rewrite(f, [](auto& b) { b.resize(32); }); }, kSynthesiser},
        Change{"another_synthesiser", [](const fs::path&) {}, "synthesiser-changed"}),
    [](const auto& param) { return std::string(param.param.what); });

// What the cache folder holds after a headless run of `frames` frames, with a screenshot or not.
std::set<std::string> CachedAfterHeadlessRun(long long frames, bool screenshot) {
  const testsupport::TempFolder saveDir;
  app::Options options;
  options.headless = true;
  options.frames = frames;
  options.saveDir = saveDir.path().string();
  if (screenshot) options.screenshot = (saveDir.path() / "shot.png").string();
  EXPECT_EQ(app::Run(options), 0);
  std::set<std::string> names;
  if (!fs::exists(saveDir.path() / "cache")) return names;
  for (const auto& entry : fs::directory_iterator(saveDir.path() / "cache")) names.insert(entry.path().stem().string());
  return names;
}

// The splash plays the menu music from its first frame, but nothing hears a headless run: the
// sounds it plays are never synthesised, nor the fonts baked.
TEST(HeadlessRun, MakesNoSoundsAndNoFonts) {
  const std::set<std::string> cached = CachedAfterHeadlessRun(30, false);
  for (const std::string& name : cached) EXPECT_FALSE(name.starts_with("sound-")) << name;
  EXPECT_FALSE(cached.contains("atlas-DejaVuSans"));
}

// The same from inside the game: the music the splash starts is playing, a second in, with no
// copy of it made.
TEST(HeadlessRun, PlaysTheMenuMusicUnmade) {
  testsupport::HeadlessLaunch launch;
  platform::World& world = launch.world();
  const engine::BlobCache cache(launch.saveDir() / "cache");
  for (platform::AudioClipPtr& clip : engine::CachedOnDemandClips(content::GameSounds(), cache, kSynthesiser))
    world.Get<platform::AudioClipLibrary>().Add(std::move(clip));
  app::InstallServices(world, {.saveDir = launch.saveDir(),
                               .answerConsentByItself = true,
                               .forcedReachability = world.Get<platform::DeviceInfo>().reachability()});
  content::ProvideGameData(world);
  content::RegisterGameScenes(world);
  launch.host().LoadFirstScene(static_cast<int>(SceneNames::Splash));
  launch.host().RunSeconds(1.0f);

  const platform::AudioSource* music = nullptr;
  for (const platform::AudioSource* source : world.FindObjectsOfType<platform::AudioSource>()) {
    if (source->clip() && source->clip()->name() == kMenuMusic) music = source;
  }
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_GT(music->time(), 0.5f);
  EXPECT_LE(music->time(), 1.0f);
  EXPECT_FALSE(fs::exists(FileOf(cache, kMenuMusic)));
}

TEST(HeadlessRun, WithAScreenshotBakesTheFontsForTheNextRun) {
  const std::set<std::string> cached = CachedAfterHeadlessRun(2, true);
  EXPECT_TRUE(cached.contains("atlas-DejaVuSans"));
  EXPECT_TRUE(cached.contains("atlas-DejaVuSans-Bold"));
}

}  // namespace
