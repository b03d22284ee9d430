// Clips made on demand: nothing is rendered until a sound plays or its samples are read, then
// once; the sound is heard exactly as a clip made up front; a render that fails or makes
// malformed samples is reported on the read that needed it, and a later read tries again. A clip
// given its shape plays on the headless device without being made at all, ending and looping
// exactly as a made one, and is made on the first frame that mixes it.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "ClipFactory.h"
#include "engine/audio/InstallAudio.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"

namespace {

using audio_test::ConstantClip;
using audio_test::CountedClip;
using audio_test::CountedShapedClip;
using platform::AudioClip;
using platform::AudioSource;

constexpr float kFrame = 0.02f;

TEST(OnDemandClip, RendersOnlyWhenPlayedAndOnceAndSoundsAsAClipMadeUpFront) {
  platform::World world;
  engine::NullAudioDevice& device = engine::InstallHeadlessAudio(world);
  device.SetMixing(true);
  std::atomic<int> renders{0};
  auto& library = world.Get<platform::AudioClipLibrary>();
  library.Add(CountedClip(renders, 0.25f, 0.1f));
  auto& source = world.CreateGameObject("speaker").AddComponent<AudioSource>();
  source.SetPlayOnAwake(false);
  source.SetClip(library.Find("counted"));
  world.RunFrame(kFrame);
  EXPECT_EQ(renders, 0) << "added to the library and set on a source, not played";

  source.Play();
  EXPECT_EQ(renders, 1);
  world.RunFrame(kFrame);
  ASSERT_EQ(device.lastBlock().size(), 960u * 2);
  for (float s : device.lastBlock()) ASSERT_FLOAT_EQ(s, 0.25f);
  for (int i = 0; i < 4; ++i) world.RunFrame(kFrame);
  EXPECT_FALSE(source.isPlaying()) << "its length is known as for any clip: five frames";
  source.PlayOneShot(source.clip());
  EXPECT_EQ(renders, 1);
}

TEST(OnDemandClip, ReportsFailuresOnTheReadThatNeededItAndTriesAgain) {
  int attempts = 0;
  const AudioClip failing("flaky", [&attempts] {
    if (++attempts == 1) throw std::runtime_error("recipe failed");
    return AudioClip::Samples{2, 48000, {0.1f, 0.2f}};
  });
  EXPECT_EQ(failing.name(), "flaky");
  EXPECT_THROW(failing.frames(), std::runtime_error);
  EXPECT_EQ(failing.frames(), 1);
  EXPECT_EQ(failing.channels(), 2);
  EXPECT_EQ(attempts, 2);
}

TEST(OnDemandClip, GivenItsShapeItKnowsItUnmadeAndRejectsARenderOfAnother) {
  int renders = 0;
  const AudioClip clip("shaped", AudioClip::Shape{2, 48000, 3}, [&renders] {
    ++renders;
    return AudioClip::Samples{2, 48000, {0.1f, 0.2f}};
  });
  EXPECT_EQ(clip.frames(), 3);
  EXPECT_EQ(clip.channels(), 2);
  EXPECT_EQ(clip.frequency(), 48000);
  EXPECT_FLOAT_EQ(clip.length(), 3.0f / 48000);
  EXPECT_EQ(renders, 0);
  EXPECT_THROW(clip.Render(), std::invalid_argument) << "one frame rendered, three promised";
  EXPECT_EQ(renders, 1);
  EXPECT_THROW(AudioClip("bad", AudioClip::Shape{3, 48000, 1}, [] { return AudioClip::Samples{}; }),
               std::invalid_argument);
}

// Played where nothing mixes, a shaped clip is never made, yet it ends and wraps on the frames a
// made one does; once the device mixes, the playing voice is made and heard from where it is.
TEST(OnDemandClip, AShapedClipPlaysUnmadeOnTheSilentDeviceAsAMadeOneDoes) {
  struct Case {
    const char* name;
    bool loop;
    float seconds;
  };
  for (const Case& c : {Case{"one-shot source", false, 0.1f}, Case{"loop", true, 0.05f}}) {
    SCOPED_TRACE(c.name);
    platform::World world;
    engine::NullAudioDevice& device = engine::InstallHeadlessAudio(world);
    std::atomic<int> renders{0};
    AudioSource* sources[2];
    const platform::AudioClipPtr clips[] = {CountedShapedClip(renders, 0.25f, c.seconds),
                                            ConstantClip(0.25f, c.seconds)};
    for (int i = 0; i < 2; ++i) {
      sources[i] = &world.CreateGameObject("speaker").AddComponent<AudioSource>();
      sources[i]->SetPlayOnAwake(false);
      sources[i]->SetLoop(c.loop);
      sources[i]->SetClip(clips[i]);
      sources[i]->Play();
    }
    for (int frame = 0; frame < 8; ++frame) {
      world.RunFrame(kFrame);
      ASSERT_EQ(sources[0]->isPlaying(), sources[1]->isPlaying()) << "frame " << frame;
      ASSERT_FLOAT_EQ(sources[0]->time(), sources[1]->time()) << "frame " << frame;
    }
    EXPECT_EQ(sources[0]->isPlaying(), c.loop);
    EXPECT_EQ(renders, 0);

    sources[0]->Play();
    sources[1]->Stop();
    world.RunFrame(kFrame);
    device.SetMixing(true);
    world.RunFrame(kFrame);
    EXPECT_EQ(renders, 1);
    ASSERT_EQ(device.lastBlock().size(), 960u * 2);
    EXPECT_FLOAT_EQ(device.lastBlock().front(), 0.25f) << "made on the frame that first mixes it";
  }
}

struct Malformed {
  const char* what;
  AudioClip::Samples samples;
};

class MalformedRender : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedRender, IsRejectedAsAClipMadeUpFrontWouldBe) {
  const AudioClip clip("bad", [] { return GetParam().samples; });
  EXPECT_THROW(clip.Render(), std::invalid_argument);
  EXPECT_THROW(AudioClip("bad", GetParam().samples.channels, GetParam().samples.frequency, GetParam().samples.samples),
               std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Clips, MalformedRender,
                         ::testing::Values(Malformed{"three_channels", {3, 48000, {}}},
                                           Malformed{"no_rate", {1, 0, {}}},
                                           Malformed{"half_a_frame", {2, 48000, {0.0f, 0.0f, 0.0f}}}),
                         [](const auto& param) { return std::string(param.param.what); });

}  // namespace
