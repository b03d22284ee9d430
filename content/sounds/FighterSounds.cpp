// Recipes of the clash fighters: a projectile dropping into water, the grunts of an archer who
// is struck, the groan of one who falls for good, and the deep rush of slow motion. Voices are
// a buzzing glottal source through two resonant formants whose pitch and vowel glide.
#include <cmath>

#include "content/sounds/Recipes.h"
#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/Filters.h"
#include "platform/audio/synth/Instruments.h"
#include "platform/audio/synth/Mixing.h"
#include "platform/audio/synth/Noise.h"
#include "platform/audio/synth/Oscillator.h"
#include "platform/audio/synth/Reverb.h"

namespace content::recipes {

using namespace platform::synth;

namespace {

// A short vocal sound: pitch gliding along `pitch`, the vowel's two formants along `first` and
// `second`, breathy by `breath` (0..1), shaped by a quick attack and a decay of `tau`.
Sound Voice(float seconds, const Sweep& pitch, const Sweep& first, const Sweep& second, float breath, float tau,
            std::uint32_t seed) {
  Oscillator glottis(Waveform::Saw, kSynthRateF);
  Noise noise(seed);
  StateVariableFilter formant1(first.from, 6.0f, kSynthRateF);
  StateVariableFilter formant2(second.from, 8.0f, kSynthRateF);
  return Render(seconds, [&](float t) {
    const float jitter = 1.0f + 0.015f * noise.White();
    const float source = (1.0f - breath) * glottis.Next(pitch.At(t) * jitter) + breath * noise.White();
    formant1.Set(first.At(t), 6.0f);
    formant2.Set(second.At(t), 8.0f);
    const float vowel = formant1.BandPass(source) + 0.6f * formant2.BandPass(source);
    return 2.5f * vowel * Percussive(t, 0.012f, tau);
  });
}

// A struck archer's grunt: a pushed-out "uh" whose pitch sags, at a base pitch per voice.
Sound Grunt(float basePitch, float vowelShift, std::uint32_t seed) {
  Sound sound = Voice(0.4f, {basePitch * 1.25f, basePitch * 0.8f, 0.35f, 0.7f},
                      {650.0f * vowelShift, 520.0f * vowelShift, 0.3f, 1.0f},
                      {1150.0f * vowelShift, 1000.0f * vowelShift, 0.3f, 1.0f}, 0.25f, 0.1f, seed);
  Saturate(sound, 1.6f);
  return sound;
}

}  // namespace

// A projectile dropping into water: a bright plop whose pitch rises as the bubble closes, the
// splash of spray after it, and a few droplets falling back.
Sound HitWater() {
  Oscillator bubble(Waveform::Sine, kSynthRateF);
  const Sweep plop{380.0f, 1300.0f, 0.08f, 0.6f};
  Sound sound = Render(0.25f, [&](float t) { return bubble.Next(plop.At(t)) * Percussive(t, 0.002f, 0.04f); });
  Noise noise(51);
  StateVariableFilter spray(2400.0f, 0.9f, kSynthRateF);
  const Sound splash =
      Render(0.6f, [&](float t) { return spray.BandPass(noise.White()) * Percussive(t, 0.01f, 0.12f); });
  MixInto(sound, splash, 0.01f, 0.8f);
  for (int i = 0; i < 5; ++i) {
    const float at = noise.Range(0.12f, 0.45f);
    const float from = noise.Range(700.0f, 1200.0f);
    Oscillator drop(Waveform::Sine, kSynthRateF);
    const Sweep chirp{from, from * 1.8f, 0.025f, 1.0f};
    MixInto(sound, Render(0.05f, [&](float t) { return drop.Next(chirp.At(t)) * Percussive(t, 0.001f, 0.012f); }), at,
            noise.Range(0.08f, 0.2f));
  }
  return sound;
}

Sound HitGrunt1() { return Grunt(130.0f, 1.0f, 52); }
Sound HitGrunt2() { return Grunt(155.0f, 1.12f, 53); }
Sound HitGrunt3() { return Grunt(112.0f, 0.9f, 54); }

// The last breath of a fallen archer: a long "aah" falling in pitch and closing to "oh", fading
// into breath.
Sound DeathGroan() {
  Sound sound = Voice(1.3f, {170.0f, 75.0f, 1.1f, 0.8f}, {750.0f, 450.0f, 1.0f, 1.0f}, {1250.0f, 800.0f, 1.0f, 1.0f},
                      0.35f, 0.45f, 55);
  Saturate(sound, 1.3f);
  return sound;
}

// Time bending: a deep rush that swells and falls with a sub-bass drop beneath it.
Sound SloMoWhoosh() {
  Sound sound = Whoosh(1.2f, {900.0f, 160.0f, 1.0f, 0.7f}, 1.6f, 0.3f, 56);
  Oscillator sub(Waveform::Sine, kSynthRateF);
  const Sweep drop{110.0f, 38.0f, 1.0f, 0.6f};
  MixInto(sound, Render(1.2f, [&](float t) { return sub.Next(drop.At(t)) * Swell(t, 0.0f, 1.2f); }), 0.0f, 0.7f);
  AddEcho(sound, 0.18f, 0.35f, 0.3f);
  return sound;
}

}  // namespace content::recipes
