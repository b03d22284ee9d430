// Recipes of the bow and of projectiles in flight.
#include <algorithm>
#include <cmath>

#include "content/sounds/Recipes.h"
#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/Filters.h"
#include "platform/audio/synth/Instruments.h"
#include "platform/audio/synth/Mixing.h"
#include "platform/audio/synth/Noise.h"
#include "platform/audio/synth/Oscillator.h"

namespace content::recipes {

using namespace platform::synth;

// Stick-slip creaks of the limbs (impulses ringing two wooden resonances, coming faster as
// the draw goes on) over the faint rising hum of the string under tension.
Sound BowDraw() {
  constexpr float kLength = 0.8f;
  Noise noise(11);
  StateVariableFilter woodLow(850.0f, 7.0f, kSynthRateF);
  StateVariableFilter woodHigh(2300.0f, 11.0f, kSynthRateF);
  OnePoleLowPass friction(1200.0f, kSynthRateF);
  Oscillator string(Waveform::Saw, kSynthRateF);
  StateVariableFilter stringTone(400.0f, 2.0f, kSynthRateF);
  const Sweep creakRate{25.0f, 80.0f, kLength, 1.0f};
  const Sweep tension{95.0f, 150.0f, kLength, 0.8f};
  float creakPhase = 0.0f;
  return Render(kLength, [&](float t) {
    creakPhase += creakRate.At(t) * (0.6f + 0.8f * noise.Uniform()) / kSynthRateF;
    float impulse = 0.0f;
    if (creakPhase >= 1.0f) {
      creakPhase -= 1.0f;
      impulse = noise.Range(0.4f, 1.0f);
    }
    const float creak = 1.8f * woodLow.BandPass(impulse) + 1.2f * woodHigh.BandPass(impulse);
    const float rub = 0.12f * friction.Process(noise.White());
    stringTone.Set(tension.At(t) * 3.0f, 2.0f);
    const float hum = 0.18f * stringTone.BandPass(string.Next(tension.At(t)));
    const float swell = 0.35f + 0.65f * std::min(1.0f, t / (0.85f * kLength));
    return (creak + rub + hum) * swell;
  });
}

// The string snaps forward (a bright pluck that drops a little in pitch), the limbs knock,
// and the arrow leaves with a short rush of air.
Sound BowRelease() {
  constexpr float kLength = 0.7f;
  Oscillator string(Waveform::Saw, kSynthRateF);
  Oscillator knock(Waveform::Sine, kSynthRateF);
  StateVariableFilter stringTone(1800.0f, 1.5f, kSynthRateF);
  const Sweep pitch{150.0f, 118.0f, 0.25f, 0.5f};
  Sound sound = Render(kLength, [&](float t) {
    stringTone.Set(400.0f + 2600.0f * Percussive(t, 0.0f, 0.05f), 1.5f);
    const float twang = stringTone.Process(string.Next(pitch.At(t))).low * Percussive(t, 0.001f, 0.13f);
    const float thump = knock.Next(85.0f) * Percussive(t, 0.002f, 0.05f);
    return 0.8f * twang + 0.45f * thump;
  });
  MixInto(sound, Whoosh(0.45f, {2600.0f, 700.0f, 0.45f, 0.7f}, 1.4f, 0.25f, 12), 0.02f, 0.9f);
  return sound;
}

// A narrow band of air noise whistling around 1.9 kHz with a slow flutter; every modulation
// completes whole cycles in the loop, and the overlap is crossfaded into the start.
Sound ArrowWhistle() {
  constexpr float kLoop = 1.0f;
  constexpr float kOverlap = 0.15f;
  constexpr float kTwoPi = 6.28318530718f;
  Noise noise(13);
  StateVariableFilter whistle(1900.0f, 18.0f, kSynthRateF);
  StateVariableFilter overtone(3900.0f, 10.0f, kSynthRateF);
  OnePoleHighPass air(500.0f, kSynthRateF);
  OnePoleLowPass airSoft(5000.0f, kSynthRateF);
  Sound sound = Render(kLoop + kOverlap, [&](float t) {
    const float phase = kTwoPi * t / kLoop;
    whistle.Set(1900.0f * (1.0f + 0.025f * std::sin(3.0f * phase) + 0.01f * std::sin(7.0f * phase)), 18.0f);
    overtone.Set(3900.0f * (1.0f + 0.02f * std::sin(3.0f * phase + 1.0f)), 10.0f);
    const float n = noise.White();
    const float tone = 2.2f * whistle.BandPass(n) + 0.8f * overtone.BandPass(n);
    const float rush = 0.35f * airSoft.Process(air.Process(n));
    const float flutter = 0.75f + 0.25f * std::sin(4.0f * phase);
    // Quietest where the loop closes, so the first pass starts softly.
    const float breath = 0.55f - 0.45f * std::cos(phase);
    return (tone + rush) * flutter * breath;
  });
  CrossfadeLoop(sound, FramesFor(kLoop));
  return sound;
}

// A long heavy object: a low band sweeping down, with a rumble of displaced air under it.
Sound SpearThrow() {
  Sound sound = Whoosh(0.6f, {1100.0f, 280.0f, 0.6f, 0.8f}, 2.0f, 0.35f, 14);
  Noise noise(15);
  OnePoleLowPass rumble(180.0f, kSynthRateF);
  const Sound low = Render(0.6f, [&](float t) { return 3.0f * rumble.Process(noise.White()) * Swell(t, 0.0f, 0.6f); });
  MixInto(sound, low, 0.0f);
  return sound;
}

// A spinning blade: the whoosh pulses each half turn, the pulses slowing a little.
Sound AxeThrow() {
  constexpr float kLength = 0.8f;
  Sound sound = Whoosh(kLength, {1400.0f, 600.0f, kLength, 1.0f}, 2.5f, 0.3f, 16);
  const Sweep spin{13.0f, 10.0f, kLength, 1.0f};
  float phase = 0.0f;
  for (int i = 0; i < sound.frames(); ++i) {
    phase += spin.At(i / kSynthRateF) / kSynthRateF;
    const float pulse = 0.5f + 0.5f * std::cos(6.28318530718f * phase);
    sound.samples[static_cast<std::size_t>(i)] *= 0.15f + 0.85f * pulse * pulse;
  }
  return sound;
}

}  // namespace content::recipes
