// The mixer on its own, mixed block by block on the test's thread as a device would.
#include <gtest/gtest.h>

#include <vector>

#include "ClipFactory.h"
#include "engine/audio/AudioMixer.h"

using audio_test::ConstantClip;
using audio_test::SamplesClip;
using engine::AudioMixer;

namespace {

// Sounds are started on mixer channels, a chosen number of frames is mixed, and the samples,
// playing state and position are compared with values worked out by hand. Time passes only when a
// test mixes or advances, so every result is exact to the frame and needs no device or waiting.
// The fixture's mixer follows one listener, whose volume and pause apply to all its channels. The
// last test runs a second mixer beside it that advances without producing samples.
class AudioMixerTest : public ::testing::Test {
 protected:
  // Mixes `frames` stereo frames and returns them interleaved.
  std::vector<float> Mix(int frames) {
    // The buffer starts at 99, far outside the clamped range, so a sample the mixer leaves
    // unwritten fails the comparison.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
  }
  // Frames are interleaved left then right, so the even indexes are the left channel.
  std::vector<float> Left(const std::vector<float>& block) {
    std::vector<float> left;
    for (std::size_t i = 0; i < block.size(); i += 2) left.push_back(block[i]);
    return left;
  }

  // Must be declared before the mixer, whose constructor takes it. Tests change it afterwards and
  // expect the next block to follow.
  platform::AudioListener listener;
  AudioMixer mixer{48000, listener, 8};
};

// The expected sample is sample times volume times listener volume, or 0 when muted: 0.8 * 0.5 *
// 0.5 = 0.2.
struct GainCase {
  float sample;
  float volume;
  bool mute;
  float listenerVolume;
  float expected;
};

TEST_F(AudioMixerTest, VolumeMuteAndListenerScaleEveryFrameOfBothChannels) {
  const GainCase cases[] = {
      {1.0f, 0.5f, false, 1.0f, 0.5f}, {1.0f, 1.0f, true, 1.0f, 0.0f},    {1.0f, 1.0f, false, 0.25f, 0.25f},
      {0.8f, 0.5f, false, 0.5f, 0.2f}, {-0.6f, 0.5f, false, 1.0f, -0.3f}, {1.0f, 0.0f, false, 1.0f, 0.0f},
  };
  for (const GainCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "sample " << c.sample << " volume " << c.volume << " mute " << c.mute
                                    << " listener " << c.listenerVolume);
    listener.SetVolume(c.listenerVolume);
    const auto channel = mixer.OpenChannel();
    mixer.SetParameters(channel, {c.volume, 1.0f, c.mute, false});
    // The clip has 4800 frames, so it cannot run out within the 256 mixed here.
    mixer.Play(channel, ConstantClip(c.sample, 0.1f));
    for (float s : Mix(256)) EXPECT_FLOAT_EQ(s, c.expected);
    EXPECT_TRUE(mixer.IsPlaying(channel)) << "a muted source still plays";
    // Closing the channel ends its voice, which would otherwise add to the next case's sum.
    mixer.CloseChannel(channel);
  }
}

TEST_F(AudioMixerTest, VoicesAddAndTheSumIsClamped) {
  struct SumCase {
    float a, b, expected;
  };
  // The raw sums are 0.7, 1.4 and -1.6; the last two are cut to 1 and -1.
  for (const SumCase& c : {SumCase{0.3f, 0.4f, 0.7f}, SumCase{0.7f, 0.7f, 1.0f}, SumCase{-0.8f, -0.8f, -1.0f}}) {
    const auto first = mixer.OpenChannel();
    const auto second = mixer.OpenChannel();
    mixer.Play(first, ConstantClip(c.a, 0.1f));
    // One voice is a clip and the other a one-shot, so the sum covers both kinds.
    mixer.PlayOneShot(second, ConstantClip(c.b, 0.1f), 1.0f);
    for (float s : Mix(64)) EXPECT_FLOAT_EQ(s, c.expected);
    mixer.CloseChannel(first);
    mixer.CloseChannel(second);
  }
}

TEST_F(AudioMixerTest, LoopWrapsAndAOneShotEndsAtItsLastFrame) {
  const auto looped = mixer.OpenChannel();
  mixer.SetParameters(looped, {1.0f, 1.0f, false, true});
  mixer.Play(looped, SamplesClip({0.0f, 0.1f, 0.2f, 0.3f}));
  // Ten frames of a four-frame loop are two full rounds and two frames more, which leaves the
  // position at frame 2.
  const std::vector<float> expected{0.0f, 0.1f, 0.2f, 0.3f, 0.0f, 0.1f, 0.2f, 0.3f, 0.0f, 0.1f};
  const auto left = Left(Mix(10));
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(left[i], expected[i]) << i;
  EXPECT_TRUE(mixer.IsPlaying(looped));
  EXPECT_FLOAT_EQ(mixer.Time(looped), 2.0f / 48000.0f);

  mixer.CloseChannel(looped);
  const auto once = mixer.OpenChannel();
  mixer.Play(once, SamplesClip({0.5f, 0.5f, 0.5f, 0.5f}));
  // Three of the four frames are used up, so the next block holds one last sample and then
  // silence.
  Mix(3);
  EXPECT_TRUE(mixer.IsPlaying(once));
  const auto tail = Left(Mix(3));
  EXPECT_FLOAT_EQ(tail[0], 0.5f);
  EXPECT_FLOAT_EQ(tail[1], 0.0f);
  EXPECT_FALSE(mixer.IsPlaying(once));
  EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST_F(AudioMixerTest, TurningLoopOffLetsTheClipRunOut) {
  const auto channel = mixer.OpenChannel();
  mixer.SetParameters(channel, {1.0f, 1.0f, false, true});
  mixer.Play(channel, ConstantClip(0.5f, 0.01f));  // 480 frames
  // 1000 frames wrap the 480-frame loop twice and stop at frame 40. With looping off, the 440
  // frames left run out within the next 480.
  Mix(1000);
  EXPECT_TRUE(mixer.IsPlaying(channel));
  mixer.SetParameters(channel, {1.0f, 1.0f, false, false});
  Mix(480);
  EXPECT_FALSE(mixer.IsPlaying(channel));
}

TEST_F(AudioMixerTest, StereoClipKeepsItsSides) {
  const auto channel = mixer.OpenChannel();
  mixer.Play(channel, SamplesClip({0.2f, -0.4f, 0.2f, -0.4f, 0.2f, -0.4f}, 2));
  const auto block = Mix(2);
  EXPECT_FLOAT_EQ(block[0], 0.2f);
  EXPECT_FLOAT_EQ(block[1], -0.4f);
  EXPECT_FLOAT_EQ(block[2], 0.2f);
  EXPECT_FLOAT_EQ(block[3], -0.4f);
}

TEST_F(AudioMixerTest, ClipRateAndPitchSetHowLongAVoiceLasts) {
  struct RateCase {
    int clipRate;
    float pitch;
    // The length is the clip's seconds times 48000 over pitch, and its own rate cancels out: 4410
    // frames at 44100 Hz still last 4800 output frames.
    int expectedFrames;  // output frames at 48 kHz until the voice ends, give or take rounding
  };
  for (const RateCase& c : {RateCase{48000, 1.0f, 4800}, RateCase{44100, 1.0f, 4800}, RateCase{48000, 2.0f, 2400},
                            RateCase{48000, 0.5f, 9600}}) {
    SCOPED_TRACE(testing::Message() << c.clipRate << " Hz at pitch " << c.pitch);
    const auto channel = mixer.OpenChannel();
    mixer.SetParameters(channel, {1.0f, c.pitch, false, false});
    mixer.Play(channel, ConstantClip(0.5f, 0.1f, c.clipRate));
    // Stopping one frame short and then mixing two allows the end to fall one frame either side of
    // the expected one.
    Mix(c.expectedFrames - 1);
    EXPECT_TRUE(mixer.IsPlaying(channel));
    Mix(2);
    EXPECT_FALSE(mixer.IsPlaying(channel));
    mixer.CloseChannel(channel);
  }
}

TEST_F(AudioMixerTest, PausesHoldThePosition) {
  const auto channel = mixer.OpenChannel();
  mixer.Play(channel, ConstantClip(0.5f, 1.0f));
  Mix(480);

  mixer.SetPaused(channel, true);
  for (float s : Mix(480)) EXPECT_FLOAT_EQ(s, 0.0f);
  // A paused channel does not count as playing, yet its voice is kept: Resume finds it, and the
  // time is still 480 / 48000 = 0.01 s.
  EXPECT_FALSE(mixer.IsPlaying(channel));
  EXPECT_TRUE(mixer.Resume(channel));
  EXPECT_FLOAT_EQ(mixer.Time(channel), 0.01f);

  // The listener's pause and the application's pause are separate switches, and each must silence
  // the block without moving the position.
  listener.SetPaused(true);
  for (float s : Mix(480)) EXPECT_FLOAT_EQ(s, 0.0f);
  listener.SetPaused(false);
  mixer.SetApplicationPaused(true);
  for (float s : Mix(480)) EXPECT_FLOAT_EQ(s, 0.0f);
  mixer.SetApplicationPaused(false);
  EXPECT_FLOAT_EQ(mixer.Time(channel), 0.01f);
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.5f);
}

TEST_F(AudioMixerTest, DelayedPlayStartsAfterItsDelay) {
  const auto channel = mixer.OpenChannel();
  mixer.Play(channel, ConstantClip(0.5f, 1.0f), 0.01f);  // 480 frames of silence first
  // 482 frames reach just past the delay: index 479 is the last silent frame and 480 the first one
  // heard.
  const auto left = Left(Mix(482));
  EXPECT_TRUE(mixer.IsPlaying(channel));
  EXPECT_FLOAT_EQ(left[479], 0.0f);
  EXPECT_FLOAT_EQ(left[480], 0.5f);
}

TEST_F(AudioMixerTest, StopClipSparesOneShotsAndStopEndsAll) {
  const auto channel = mixer.OpenChannel();
  mixer.Play(channel, ConstantClip(0.25f, 1.0f));
  mixer.PlayOneShot(channel, ConstantClip(0.5f, 1.0f), 1.0f);
  mixer.StopClip(channel);
  // Only the one-shot's 0.5 is left; with the clip still sounding the sum would be 0.75.
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.5f);
  EXPECT_TRUE(mixer.IsPlaying(channel));
  mixer.Stop(channel);
  EXPECT_FALSE(mixer.IsPlaying(channel));
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.0f);
}

TEST_F(AudioMixerTest, AFullPoolGivesTheNewSoundTheOldestOneShotsVoice) {
  const auto channel = mixer.OpenChannel();
  mixer.Play(channel, ConstantClip(0.01f, 1.0f));              // the clip voice is spared
  mixer.PlayOneShot(channel, ConstantClip(0.5f, 1.0f), 1.0f);  // the oldest one-shot
  // The clip, the first one-shot and these silent ones fill the pool exactly, so the next sound
  // has to take a voice.
  for (int i = 0; i < mixer.maxVoices() - 2; ++i) mixer.PlayOneShot(channel, ConstantClip(0.0f, 1.0f), 1.0f);
  mixer.PlayOneShot(channel, ConstantClip(0.1f, 1.0f), 1.0f);
  EXPECT_EQ(mixer.activeVoices(), mixer.maxVoices());
  // 0.01 from the clip plus 0.1 from the new sound. Had the clip lost its voice instead, the old
  // 0.5 would still be heard and the sum would be 0.6.
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.11f);
}

TEST_F(AudioMixerTest, ClosedOrUnknownChannelsAreIgnored) {
  const auto channel = mixer.OpenChannel();
  mixer.CloseChannel(channel);
  // The id was valid once, while 0 and 1234 were never handed out here; none of them may take a
  // voice.
  mixer.Play(channel, ConstantClip(0.5f, 1.0f));
  mixer.PlayOneShot(0, ConstantClip(0.5f, 1.0f), 1.0f);
  mixer.PlayOneShot(1234, ConstantClip(0.5f, 1.0f), 1.0f);
  EXPECT_EQ(mixer.activeVoices(), 0);
  EXPECT_FALSE(mixer.IsPlaying(channel));
}

// A device nobody hears only advances the voices: every block must leave them where mixing
// would, so whatever reads isPlaying or the time sees the same sounds end and loops wrap.
TEST_F(AudioMixerTest, AdvanceMovesVoicesAsMixingDoes) {
  struct AdvanceCase {
    const char* name;
    float seconds;
    int frequency;
    float pitch;
    bool loop;
    bool oneShot;
    float delaySeconds;
    float startAt;
    bool paused;
  };
  const AdvanceCase cases[] = {
      {"one-shot", 0.1f, 48000, 1.0f, false, true, 0.0f, 0.0f, false},
      {"pitched loop", 0.05f, 48000, 1.3f, true, false, 0.0f, 0.0f, false},
      {"delayed slow clip", 0.1f, 48000, 0.7f, false, false, 0.03f, 0.0f, false},
      {"clip at another rate", 0.11f, 22050, 1.0f, false, false, 0.0f, 0.0f, false},
      {"loop shorter than a block", 0.001f, 48000, 1.0f, true, false, 0.0f, 0.0f, false},
      {"started near its end", 0.1f, 48000, 1.0f, false, false, 0.0f, 0.09f, false},
      {"paused", 0.05f, 48000, 1.0f, false, false, 0.0f, 0.01f, true},
  };
  // Twelve blocks of 960 frames are 0.24 s. The longest sound that ends, the delayed slow clip,
  // needs 0.03 + 0.1 / 0.7, about 0.17 s.
  constexpr int kBlock = 960;
  constexpr int kBlocks = 12;
  AudioMixer silent{48000, listener, 8};
  for (const AdvanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto clip = ConstantClip(0.5f, c.seconds, c.frequency);
    // Each mixer hands out its own ids, so index 0 belongs to the mixing one and index 1 to the
    // silent one.
    const AudioMixer::ChannelId channels[] = {mixer.OpenChannel(), silent.OpenChannel()};
    AudioMixer* mixers[] = {&mixer, &silent};
    for (int m = 0; m < 2; ++m) {
      mixers[m]->SetParameters(channels[m], {1.0f, c.pitch, false, c.loop});
      if (c.oneShot) {
        mixers[m]->PlayOneShot(channels[m], clip, 1.0f);
      } else {
        mixers[m]->Play(channels[m], clip, c.delaySeconds);
        // The start position is set after Play, on the clip that is now playing. At 0.09 s of a
        // 0.1 s clip 480 frames remain, so it ends halfway through the first block.
        mixers[m]->SetTime(channels[m], c.startAt);
      }
      mixers[m]->SetPaused(channels[m], c.paused);
    }
    bool ended = false;
    for (int block = 0; block < kBlocks; ++block) {
      SCOPED_TRACE(testing::Message() << "block " << block);
      Mix(kBlock);
      silent.Advance(kBlock);
      ASSERT_EQ(silent.IsPlaying(channels[1]), mixer.IsPlaying(channels[0]));
      ASSERT_EQ(silent.activeVoices(), mixer.activeVoices());
      ASSERT_NEAR(silent.Time(channels[1]), mixer.Time(channels[0]), 1e-5f);
      ended = ended || mixer.activeVoices() == 0;
    }
    // A paused voice stays active without moving, so like a loop it must not end. Every other case
    // must end, or the comparison would never cross an ending.
    EXPECT_EQ(ended, !c.loop && !c.paused) << "the table covers sounds that end within the blocks";
    mixer.CloseChannel(channels[0]);
    silent.CloseChannel(channels[1]);
  }
}

}  // namespace
