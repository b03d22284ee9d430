// The SDL output device on SDL's own drivers, no sound card needed: "dummy" opens and pulls
// blocks on SDL's audio thread, "disk" also writes every pulled block to a file, so the test
// reads back what the mixer sent to the device. A driver that does not exist falls back to
// the null device.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "audio/ClipFactory.h"
#include "engine/audio/SdlAudioDevice.h"
#include "platform/audio/AudioSource.h"

namespace {

namespace fs = std::filesystem;

// Polls `done` until it holds; the deadline is generous, only there so a broken device fails
// instead of hanging.
bool WaitFor(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
  // A world with SDL audio on `driver`; the log lines land in `lines`.
  std::unique_ptr<platform::World> MakeWorld(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    auto world = std::make_unique<platform::World>();
    world->log().AddSink([this](std::string_view line) { lines.emplace_back(line); });
    engine::InstallSdlAudio(*world);
    return world;
  }
  platform::AudioSource& MakeSource(platform::World& world) {
    auto& source = world.CreateGameObject("speaker").AddComponent<platform::AudioSource>();
    source.SetPlayOnAwake(false);
    return source;
  }

  std::vector<std::string> lines;
};

TEST_F(SdlAudioDeviceTest, DummyDriverOpensAndItsThreadPullsTheMixer) {
  auto world = MakeWorld("dummy");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "audio: SDL output on dummy (48000 Hz, float32 stereo, 1024 frames)");
  platform::AudioSource& source = MakeSource(*world);
  source.SetClip(audio_test::ConstantClip(0.5f, 10.0f));
  source.Play();
  source.PlayOneShot(audio_test::ConstantClip(0.5f, 0.05f));
  // No game frame runs: only SDL's thread can move the voices on.
  EXPECT_TRUE(WaitFor([&] { return source.time() > 0.1f; }));
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  world.reset();  // stops the device while its thread may be mid-block
}

TEST_F(SdlAudioDeviceTest, DiskDriverReceivesTheMixedSamples) {
  const fs::path file = fs::temp_directory_path() / ("archery-sdl-disk-" + std::to_string(getpid()) + ".raw");
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  auto world = MakeWorld("disk");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "audio: SDL output on disk (48000 Hz, float32 stereo, 1024 frames)");
  platform::AudioSource& source = MakeSource(*world);
  source.SetVolume(0.5f);
  source.PlayOneShot(audio_test::ConstantClip(0.5f, 0.1f));
  EXPECT_TRUE(WaitFor([&] { return !source.isPlaying(); }));
  world.reset();

  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  float value;
  while (in.read(reinterpret_cast<char*>(&value), sizeof value)) samples.push_back(value);
  fs::remove(file);
  // Silence until the one-shot started, then 0.1 s of it at half volume in both channels.
  std::size_t heard = 0;
  for (float s : samples) {
    ASSERT_TRUE(s == 0.0f || s == 0.25f) << s;
    heard += s == 0.25f ? 1 : 0;
  }
  EXPECT_EQ(heard, 4800u * 2);
}

TEST_F(SdlAudioDeviceTest, MissingDriverFallsBackToTheNullDevice) {
  auto world = MakeWorld("no-such-driver");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("warning: audio: no output device (", 0), 0u) << lines[0];
  EXPECT_TRUE(lines[0].ends_with("); mixing silently"));
  // The null device advances playback by the frame time.
  platform::AudioSource& source = MakeSource(*world);
  source.PlayOneShot(audio_test::ConstantClip(0.5f, 0.05f));
  world->RunFrame(0.02f);
  EXPECT_TRUE(source.isPlaying());
  for (int i = 0; i < 3; ++i) world->RunFrame(0.02f);
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
