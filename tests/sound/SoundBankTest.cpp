// The synthesised sound bank: every named clip exists and is well-formed audio (finite, in range,
// no DC, levels as mastered), one-shots start and end in silence, loops run on from their last
// sample into their first without a click, and synthesis gives the same bytes every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundNames.h"
#include "platform/audio/AudioClipLibrary.h"

namespace {

using platform::AudioClip;

float Sample(const AudioClip& clip, int frame, int channel) {
  return clip.samples()[static_cast<std::size_t>(frame) * clip.channels() + channel];
}

float PeakDb(const AudioClip& clip) {
  float peak = 0.0f;
  for (float s : clip.samples()) peak = std::max(peak, std::abs(s));
  return 20.0f * std::log10(peak);
}

// The RMS of the first and second differences over `radius` frames either side of the wrap,
// read as one continuous signal: the yardstick a click at the loop point is measured against.
struct WrapStatistics {
  float stepRms = 0;
  float bendRms = 0;
};

WrapStatistics AroundTheWrap(const AudioClip& clip, int channel, int radius) {
  const int frames = clip.frames();
  const auto at = [&](int i) { return Sample(clip, ((i % frames) + frames) % frames, channel); };
  double steps = 0;
  double bends = 0;
  for (int i = -radius; i < radius; ++i) {
    const float step = at(i + 1) - at(i);
    const float bend = at(i + 1) - 2 * at(i) + at(i - 1);
    steps += step * step;
    bends += bend * bend;
  }
  return {static_cast<float>(std::sqrt(steps / (2 * radius))), static_cast<float>(std::sqrt(bends / (2 * radius)))};
}

// The strongest frequency between `low` and `high` Hz over the clip's first 4096 frames.
float DominantFrequency(const AudioClip& clip, float low, float high) {
  constexpr int kWindow = 4096;
  float best = 0;
  double bestPower = -1;
  for (float f = low; f <= high; f += 2.0f) {
    const double w = 2.0 * std::numbers::pi * f / clip.frequency();
    double re = 0;
    double im = 0;
    for (int i = 0; i < kWindow; ++i) {
      re += Sample(clip, i, 0) * std::cos(w * i);
      im += Sample(clip, i, 0) * std::sin(w * i);
    }
    if (re * re + im * im > bestPower) {
      bestPower = re * re + im * im;
      best = f;
    }
  }
  return best;
}

class SoundBankTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    library_ = new platform::AudioClipLibrary();
    content::GameSounds().AddAllTo(*library_);
  }
  static void TearDownTestSuite() {
    delete library_;
    library_ = nullptr;
  }
  static const AudioClip& Clip(std::string_view name) {
    const platform::AudioClipPtr clip = library_->Find(name);
    if (!clip) throw std::runtime_error("no clip " + std::string(name));
    return *clip;
  }

  static platform::AudioClipLibrary* library_;
};

platform::AudioClipLibrary* SoundBankTest::library_ = nullptr;

TEST_F(SoundBankTest, EveryNamedClipIsFiniteInRangeAndFreeOfDc) {
  EXPECT_EQ(library_->size(), content::GameSounds().recipes().size());
  for (const auto& entry : content::GameSounds().recipes()) {
    SCOPED_TRACE(std::string(entry.name));
    const platform::AudioClipPtr clip = library_->Find(entry.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), entry.name);
    EXPECT_EQ(clip->frequency(), 48000);
    ASSERT_GT(clip->frames(), 0);
    EXPECT_TRUE(std::all_of(clip->samples().begin(), clip->samples().end(),
                            [](float s) { return std::isfinite(s) && std::abs(s) <= 1.0f; }));
    for (int c = 0; c < clip->channels(); ++c) {
      double sum = 0;
      for (int f = 0; f < clip->frames(); ++f) sum += Sample(*clip, f, c);
      EXPECT_LT(std::abs(sum / clip->frames()), 0.005) << "channel " << c;
    }
  }
}

// The bank lists each clip's length so that a clip nobody mixes is never made: a recipe whose
// sound grew or shrank without its entry must fail here rather than in the middle of a game.
TEST_F(SoundBankTest, EveryRecipeRendersTheShapeItsEntryDeclares) {
  for (const auto& entry : content::GameSounds().recipes()) {
    SCOPED_TRACE(std::string(entry.name));
    const platform::AudioClipPtr clip = library_->Find(entry.name);
    ASSERT_NE(clip, nullptr);
    ASSERT_NO_THROW(clip->Render());
    EXPECT_EQ(clip->samples().size(), static_cast<std::size_t>(entry.frames) * entry.channels);
  }
}

TEST_F(SoundBankTest, EffectsPeakAtMinusThreeAndMusicAndAmbienceSitBelowThem) {
  using namespace content::SoundNames;
  for (const auto& entry : content::GameSounds().recipes()) {
    SCOPED_TRACE(std::string(entry.name));
    const bool background = entry.name == kMenuMusic || entry.name == kShopMusic || entry.name == kWindAmbience;
    if (background) {
      EXPECT_LT(PeakDb(Clip(entry.name)), -6.0f);
    } else {
      EXPECT_NEAR(PeakDb(Clip(entry.name)), -3.0f, 0.05f);
    }
  }
}

TEST_F(SoundBankTest, OneShotsStartAndEndInSilenceAndLoopsStartSoftly) {
  for (const auto& entry : content::GameSounds().recipes()) {
    SCOPED_TRACE(std::string(entry.name));
    const AudioClip& clip = Clip(entry.name);
    const float limit = entry.loops ? 0.03f : 1e-3f;
    for (int c = 0; c < clip.channels(); ++c) {
      EXPECT_LT(std::abs(Sample(clip, 0, c)), limit) << "channel " << c;
      if (!entry.loops) {
        EXPECT_LT(std::abs(Sample(clip, clip.frames() - 1, c)), limit) << "channel " << c;
      }
    }
  }
}

// A cut that does not join shows as a step or a kink far beyond the signal's own motion.
TEST_F(SoundBankTest, LoopsRunOnFromTheirLastSampleIntoTheirFirst) {
  for (const auto& entry : content::GameSounds().recipes()) {
    if (!entry.loops) continue;
    SCOPED_TRACE(std::string(entry.name));
    const AudioClip& clip = Clip(entry.name);
    const int last = clip.frames() - 1;
    for (int c = 0; c < clip.channels(); ++c) {
      const WrapStatistics local = AroundTheWrap(clip, c, 480);
      const float step = Sample(clip, 0, c) - Sample(clip, last, c);
      const float bend = Sample(clip, 1, c) - 2 * Sample(clip, 0, c) + Sample(clip, last, c);
      EXPECT_LT(std::abs(step), 3.0f * local.stepRms) << "channel " << c;
      EXPECT_LT(std::abs(bend), 3.0f * local.bendRms) << "channel " << c;
    }
  }
}

TEST_F(SoundBankTest, MusicLoopsLastTwentyToThirtySeconds) {
  EXPECT_NEAR(Clip(content::SoundNames::kMenuMusic).length(), 26.667f, 0.01f);  // 16 bars at 144 BPM
  EXPECT_NEAR(Clip(content::SoundNames::kShopMusic).length(), 24.0f, 0.01f);    // 16 bars of three at 120 BPM
}

TEST_F(SoundBankTest, StarDingsRiseThroughTheMajorChord) {
  using namespace content::SoundNames;
  EXPECT_NEAR(DominantFrequency(Clip(kStarDing1), 900, 1700), 1046.5f, 4.0f);
  EXPECT_NEAR(DominantFrequency(Clip(kStarDing2), 900, 1700), 1318.5f, 4.0f);
  EXPECT_NEAR(DominantFrequency(Clip(kStarDing3), 900, 1700), 1568.0f, 4.0f);
}

// Clips made on demand, threaded synthesis of the whole bank and one-by-one synthesis give the
// same bytes.
TEST_F(SoundBankTest, SynthesisIsDeterministic) {
  const std::vector<platform::AudioClipPtr> threaded = content::GameSounds().SynthesizeAll();
  ASSERT_EQ(threaded.size(), content::GameSounds().recipes().size());
  for (std::size_t i = 0; i < threaded.size(); ++i) {
    const std::string_view name = content::GameSounds().recipes()[i].name;
    SCOPED_TRACE(std::string(name));
    const AudioClip& first = Clip(name);
    for (const platform::AudioClipPtr& again : {content::GameSounds().Synthesize(name), threaded[i]}) {
      ASSERT_NE(again, nullptr);
      EXPECT_EQ(again->name(), name);
      ASSERT_EQ(again->channels(), first.channels());
      ASSERT_EQ(again->samples().size(), first.samples().size());
      EXPECT_EQ(std::memcmp(again->samples().data(), first.samples().data(), first.samples().size_bytes()), 0);
    }
  }
}

TEST(SoundBank, UnknownNameGivesNoClip) { EXPECT_EQ(content::GameSounds().Synthesize("no_such_sound"), nullptr); }

}  // namespace
