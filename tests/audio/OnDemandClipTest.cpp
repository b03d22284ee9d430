// Clips made on demand: nothing is rendered until a sound plays or its samples are read, then
// once; the sound is heard exactly as a clip made up front; a render that fails or makes
// malformed samples is reported on the read that needed it, and a later read tries again.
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
