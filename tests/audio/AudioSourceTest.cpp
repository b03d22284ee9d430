// Sound sources on objects of a headless world: the null device advances playback by the fixed
// frame time, and, asked to mix, its last block shows what the frame would have sounded like.
#include <gtest/gtest.h>

#include "ClipFactory.h"
#include "engine/audio/InstallAudio.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

using audio_test::ConstantClip;
using platform::AudioSource;

namespace {

// Audio sources are played on objects of a world whose frames are stepped by hand, and each frame
// moves playback on by the same 0.02 s. The fixture turns mixing on in the headless device, so a
// test can check both what a source reports and the samples of the last frame. Steady clips make
// the expected sample a simple product or sum of volumes. Two tests at the end need no fixture:
// one checks clip validation, the other a world with no audio installed.
constexpr float kFrame = 0.02f;  // 960 samples at 48 kHz

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() { device.SetMixing(true); }
  AudioSource& MakeSource(const char* name = "speaker") {
    auto& source = world.CreateGameObject(name).AddComponent<AudioSource>();
    // Off, so that a sound starts only when the test asks for it.
    source.SetPlayOnAwake(false);
    return source;
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }
  // The last frame's left channel was `value` throughout.
  void ExpectHeard(float value) {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(device.lastBlock().size(), 960u * 2);
    for (float s : device.lastBlock()) ASSERT_FLOAT_EQ(s, value);
  }

  platform::World world;
  // Installed into the world above, so it must be declared after it.
  engine::NullAudioDevice& device = engine::InstallHeadlessAudio(world);
};

TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthAtTheFixedFrameTime) {
  AudioSource& source = MakeSource();
  source.SetVolume(0.5f);
  source.PlayOneShot(ConstantClip(1.0f, 0.1f));  // five frames long
  RunFrames(4);
  EXPECT_TRUE(source.isPlaying());
  ExpectHeard(0.5f);
  // The fifth frame brings playback to 0.1 s, the clip's full length. Silence is checked a frame
  // later, because the fifth block still holds sound.
  RunFrames(1);
  EXPECT_FALSE(source.isPlaying());
  RunFrames(1);
  ExpectHeard(0.0f);
}

TEST_F(AudioSourceTest, VolumeScaleAndLaterVolumeChangesReachPlayingOneShots) {
  AudioSource& source = MakeSource();
  source.PlayOneShot(ConstantClip(0.8f, 1.0f), 0.5f);
  RunFrames(1);
  // 0.8 times the scale 0.5 is 0.4. The scale stays with the one-shot, so halving the source's
  // volume later gives 0.2.
  ExpectHeard(0.4f);
  source.SetVolume(0.5f);
  RunFrames(1);
  ExpectHeard(0.2f);
  source.SetMute(true);
  RunFrames(1);
  ExpectHeard(0.0f);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, ListenerVolumeSilencesEverySource) {
  MakeSource("a").PlayOneShot(ConstantClip(0.25f, 1.0f));
  MakeSource("b").PlayOneShot(ConstantClip(0.25f, 1.0f));
  RunFrames(1);
  // The two sources add up: 0.25 + 0.25.
  ExpectHeard(0.5f);
  world.Get<platform::AudioListener>().SetVolume(0.0f);
  RunFrames(1);
  ExpectHeard(0.0f);
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWrapsItsTime) {
  AudioSource& source = MakeSource();
  source.SetClip(ConstantClip(0.5f, 0.05f));
  source.SetLoop(true);
  source.Play();
  RunFrames(12);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.04f, 1e-5f);  // 0.24 s into a 0.05 s loop
  ExpectHeard(0.5f);
  // The clip stands at 0.04 of 0.05 s, so without looping it runs out within the next frame.
  source.SetLoop(false);
  RunFrames(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsAndPlayResumesWhereItStopped) {
  AudioSource& source = MakeSource();
  source.SetClip(ConstantClip(0.5f, 1.0f));
  source.Play();
  RunFrames(2);
  source.Pause();
  RunFrames(3);
  EXPECT_FALSE(source.isPlaying());
  ExpectHeard(0.0f);
  // Play on a paused source resumes it at 0.04 s, the two frames played before the pause; the
  // three paused frames add nothing.
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.04f, 1e-5f);
  source.Play();  // not paused any more: restarts
  EXPECT_NEAR(source.time(), 0.0f, 1e-6f);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndItsOneShots) {
  AudioSource& source = MakeSource();
  source.SetClip(ConstantClip(0.5f, 1.0f));
  source.Play();
  source.PlayOneShot(ConstantClip(0.25f, 1.0f));
  source.Stop();
  RunFrames(1);
  EXPECT_FALSE(source.isPlaying());
  ExpectHeard(0.0f);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsOnlyTheClip) {
  AudioSource& source = MakeSource();
  source.SetClip(ConstantClip(0.5f, 1.0f));
  source.Play();
  source.PlayOneShot(ConstantClip(0.25f, 1.0f));
  // Clearing the clip ends the 0.5 voice, while the one-shot's 0.25 plays on.
  source.SetClip(nullptr);
  RunFrames(1);
  ExpectHeard(0.25f);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAtStartAndOnEveryReEnable) {
  // Made without MakeSource, which would turn play on awake off.
  auto& source = world.CreateGameObject("music").AddComponent<AudioSource>();
  source.SetClip(ConstantClip(0.5f, 10.0f));
  // Adding the component and setting a clip does not start it; the first frame does.
  EXPECT_FALSE(source.isPlaying());
  RunFrames(1);
  EXPECT_TRUE(source.isPlaying());
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  source.gameObject().SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, AnInactiveSourceDoesNotPlay) {
  AudioSource& source = MakeSource();
  source.gameObject().SetActive(false);
  // The request is dropped, not kept for later: the frame that follows is silent.
  source.PlayOneShot(ConstantClip(0.5f, 1.0f));
  RunFrames(1);
  EXPECT_FALSE(source.isPlaying());
  ExpectHeard(0.0f);
}

TEST_F(AudioSourceTest, DestroyingTheObjectEndsItsSounds) {
  AudioSource& source = MakeSource();
  source.PlayOneShot(ConstantClip(0.5f, 1.0f));
  world.Destroy(source.gameObject());
  RunFrames(1);
  // The mixer is asked, not the source, because the source is destroyed along with its object.
  EXPECT_EQ(world.Get<engine::AudioSystem>().mixer().activeVoices(), 0);
  ExpectHeard(0.0f);
}

TEST_F(AudioSourceTest, ApplicationPauseHoldsPlayback) {
  AudioSource& source = MakeSource();
  source.SetClip(ConstantClip(0.5f, 1.0f));
  source.Play();
  RunFrames(1);
  world.SetApplicationPaused(true);
  RunFrames(5);
  ExpectHeard(0.0f);
  world.SetApplicationPaused(false);
  // Only the one frame before the pause counts; the five frames run during it leave the position
  // alone.
  EXPECT_NEAR(source.time(), 0.02f, 1e-5f);
}

TEST_F(AudioSourceTest, LibraryFindsClipsByNameAndTheLatestWins) {
  auto& library = world.Get<platform::AudioClipLibrary>();
  library.Add(std::make_shared<platform::AudioClip>("hit", 1, 44100, std::vector<float>(441, 0.1f)));
  // Both clips last 0.01 s (441 / 44100 and 480 / 48000), so it is the channel count that shows
  // the second replaced the first.
  library.Add(std::make_shared<platform::AudioClip>("hit", 2, 48000, std::vector<float>(960, 0.2f)));
  const auto hit = library.Find("hit");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->channels(), 2);
  EXPECT_FLOAT_EQ(hit->length(), 0.01f);
  EXPECT_EQ(library.Find("miss"), nullptr);
  EXPECT_EQ(library.size(), 1u);
}

TEST(AudioClip, RejectsMalformedData) {
  // Rejected in turn: three channels, a rate of zero, and three samples, which do not make whole
  // stereo frames.
  EXPECT_THROW(platform::AudioClip("c", 3, 48000, {}), std::invalid_argument);
  EXPECT_THROW(platform::AudioClip("c", 1, 0, {}), std::invalid_argument);
  EXPECT_THROW(platform::AudioClip("c", 2, 48000, {0.0f, 0.0f, 0.0f}), std::invalid_argument);
}

TEST(AudioWithoutSystem, SourcesStaySilent) {
  // A bare world, with no InstallHeadlessAudio call: Play must do nothing, and do so without
  // failing.
  platform::World world;
  auto& source = world.CreateGameObject("speaker").AddComponent<AudioSource>();
  source.SetClip(ConstantClip(0.5f, 1.0f));
  source.Play();
  world.RunFrame(kFrame);
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
