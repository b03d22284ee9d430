// Recipes of the duel's own cues: the referee's whistle that opens a match.
#include <algorithm>

#include "content/sounds/Recipes.h"
#include "platform/audio/synth/Filters.h"
#include "platform/audio/synth/Mixing.h"
#include "platform/audio/synth/Noise.h"
#include "platform/audio/synth/Oscillator.h"

namespace content::recipes {

using namespace platform::synth;

namespace {

constexpr float kWhistlePitch = 2900.0f;
constexpr float kPeaRattle = 34.0f;  // the pea inside the whistle chops the tone this many times a second

// One blast: the bright tone, warbled and chopped by the pea, over a little breath.
Sound Blast(float seconds) {
  Oscillator tone(Waveform::Sine, kSynthRateF);
  Oscillator pea(Waveform::Sine, kSynthRateF);
  Noise breath(57);
  OnePoleHighPass hiss(3000.0f, kSynthRateF);
  return Render(seconds, [&](float t) {
    const float rattle = 0.5f + 0.5f * pea.Next(kPeaRattle);
    const float edges = std::min(1.0f, t / 0.02f) * std::clamp((seconds - t) / 0.05f, 0.0f, 1.0f);
    const float voice = tone.Next(kWhistlePitch + 70.0f * rattle) * (0.55f + 0.45f * rattle);
    return edges * (voice + 0.08f * hiss.Process(breath.White()));
  });
}

}  // namespace

// A short and a long blast, as a referee starts a bout.
Sound MatchWhistle() {
  Sound sound = Sound::Silence(0.95f);
  MixInto(sound, Blast(0.16f), 0.0f);
  MixInto(sound, Blast(0.55f), 0.26f);
  return sound;
}

}  // namespace content::recipes
