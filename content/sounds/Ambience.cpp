// Recipe of the background wind: a stereo loop of soft noise whose brightness and a faint
// whistling band follow slow gusts. Every gust completes whole cycles in the loop, and the
// overlap rendered past the loop is crossfaded into its start.
#include <cmath>
#include <cstdint>

#include "content/sounds/Recipes.h"
#include "platform/audio/synth/Filters.h"
#include "platform/audio/synth/Mixing.h"
#include "platform/audio/synth/Noise.h"

namespace content::recipes {

using namespace platform::synth;

namespace {

constexpr float kLoop = 12.0f;
constexpr float kOverlap = 1.0f;
constexpr float kTwoPi = 6.28318530718f;

// The gust strength 0..1 at `t`, periodic over the loop; `offset` shifts it per side.
float Gust(float t, float offset) {
  const float phase = kTwoPi * t / kLoop + offset;
  const float g =
      0.5f - 0.22f * std::cos(phase) + 0.14f * std::sin(3.0f * phase + 0.7f) + 0.08f * std::sin(5.0f * phase + 2.1f);
  return g * g;
}

Sound WindSide(std::uint32_t seed, float offset) {
  Noise noise(seed);
  OnePoleLowPass body(400.0f, kSynthRateF);
  OnePoleLowPass soft(400.0f, kSynthRateF);
  StateVariableFilter whistle(700.0f, 6.0f, kSynthRateF);
  int frame = 0;
  float g = 0.0f;
  return Render(kLoop + kOverlap, [&](float t) {
    // Gusts change slowly: the filters are retuned every 32 samples, not every one.
    if (frame++ % 32 == 0) {
      g = Gust(t, offset);
      body.SetCutoff(180.0f + 900.0f * g);
      soft.SetCutoff(180.0f + 900.0f * g);
      whistle.Set(450.0f + 700.0f * g, 6.0f);
    }
    const float n = noise.White();
    return 2.0f * soft.Process(body.Process(n)) * (0.2f + g) + 0.5f * whistle.BandPass(n) * g * g;
  });
}

}  // namespace

Sound WindAmbience() {
  Sound sound = Interleave(WindSide(61, 0.0f), WindSide(62, 0.6f));
  CrossfadeLoop(sound, FramesFor(kLoop));
  return sound;
}

}  // namespace content::recipes
