// Recipes of projectiles arriving: on wood, steel, fruit, glass, concrete, the ground, a body.
// Struck materials are sums of decaying modes (their resonances) over a short noise burst (the
// contact itself); soft materials are filtered noise whose brightness falls as they give way.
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

namespace {

// Filtered noise with a percussive envelope: the contact of most impacts.
Sound NoiseBurst(float seconds, float cutoff, float q, float attack, float tau, std::uint32_t seed) {
  Noise noise(seed);
  StateVariableFilter band(cutoff, q, kSynthRateF);
  return Render(seconds, [&](float t) { return band.BandPass(noise.White()) * Percussive(t, attack, tau); });
}

// Lowpassed noise with a percussive envelope: thuds and rumbles.
Sound Rumble(float seconds, float cutoff, float tau, std::uint32_t seed) {
  Noise noise(seed);
  OnePoleLowPass low(cutoff, kSynthRateF);
  OnePoleLowPass lower(cutoff, kSynthRateF);
  return Render(seconds,
                [&](float t) { return 4.0f * lower.Process(low.Process(noise.White())) * Percussive(t, 0.002f, tau); });
}

// A sine whose pitch falls from `from` to `to`: the body of a thud.
Sound Drop(float seconds, float from, float to, float tau) {
  Oscillator body(Waveform::Sine, kSynthRateF);
  const Sweep pitch{from, to, seconds * 0.5f, 0.5f};
  return Render(seconds, [&](float t) { return body.Next(pitch.At(t)) * Percussive(t, 0.0015f, tau); });
}

}  // namespace

// The hollow knock of a wooden target board and the brief buzz of the shaft stuck in it.
Sound HitWood() {
  const Mode board[] = {{190.0f, 1.0f, 0.07f}, {430.0f, 0.6f, 0.04f}, {980.0f, 0.35f, 0.02f}, {1650.0f, 0.2f, 0.012f}};
  Sound sound = StruckModes(board, 0.4f);
  MixInto(sound, NoiseBurst(0.05f, 1400.0f, 1.5f, 0.0005f, 0.008f, 21), 0.0f, 0.9f);
  MixInto(sound, Drop(0.2f, 150.0f, 110.0f, 0.05f), 0.0f, 0.5f);
  Oscillator shaft(Waveform::Triangle, kSynthRateF);
  MixInto(sound, Render(0.3f, [&](float t) { return shaft.Next(260.0f) * Percussive(t, 0.01f, 0.06f); }), 0.01f, 0.12f);
  return sound;
}

// A sharp strike on a steel plate: inharmonic plate modes, a pair detuned so that the ring
// beats slowly, and a bright click of contact.
Sound HitSteel() {
  const Mode plate[] = {{523.0f, 1.0f, 0.55f},   {527.0f, 0.7f, 0.55f},   {1247.0f, 0.7f, 0.4f},
                        {2167.0f, 0.5f, 0.25f},  {3033.0f, 0.35f, 0.18f}, {4291.0f, 0.25f, 0.1f},
                        {5612.0f, 0.15f, 0.06f}, {7100.0f, 0.1f, 0.03f}};
  Sound sound = StruckModes(plate, 1.8f);
  MixInto(sound, NoiseBurst(0.03f, 5000.0f, 0.8f, 0.0003f, 0.004f, 22), 0.0f, 1.5f);
  return sound;
}

// Juicy flesh bursting: a squelch whose band falls as the fruit gives, a soft low thump, and
// droplets that chirp upwards as they fly off.
Sound HitFruit() {
  Noise noise(23);
  StateVariableFilter squelch(1400.0f, 3.5f, kSynthRateF);
  OnePoleLowPass wet(3000.0f, kSynthRateF);
  const Sweep band{1600.0f, 280.0f, 0.18f, 0.7f};
  Sound sound = Render(0.5f, [&](float t) {
    squelch.Set(band.At(t) * (1.0f + 0.3f * noise.White()), 3.5f);
    wet.SetCutoff(band.At(t) * 2.0f);
    const float n = noise.White();
    return (1.6f * squelch.BandPass(n) + 0.5f * wet.Process(n)) * Percussive(t, 0.002f, 0.07f);
  });
  MixInto(sound, Drop(0.2f, 110.0f, 70.0f, 0.04f), 0.0f, 0.35f);
  for (int i = 0; i < 6; ++i) {
    const float at = noise.Range(0.03f, 0.3f);
    const float from = noise.Range(500.0f, 900.0f);
    Oscillator drop(Waveform::Sine, kSynthRateF);
    const Sweep chirp{from, from * 2.2f, 0.02f, 1.0f};
    MixInto(sound, Render(0.06f, [&](float t) { return drop.Next(chirp.At(t)) * Percussive(t, 0.001f, 0.01f); }), at,
            noise.Range(0.1f, 0.25f));
  }
  return sound;
}

// A pane breaking: one hard crack, then shards tinkling down, fewer and fainter as they land.
Sound HitGlass() {
  constexpr float kLength = 1.3f;
  Noise noise(24);
  Sound sound = NoiseBurst(kLength, 3500.0f, 0.7f, 0.0003f, 0.02f, 25);
  ApplyGain(sound, 1.3f);
  MixInto(sound, NoiseBurst(kLength, 8000.0f, 0.6f, 0.001f, 0.25f, 26), 0.0f, 0.18f);
  for (int i = 0; i < 40; ++i) {
    const float x = noise.Uniform();
    const float at = 0.005f + 0.9f * x * x;  // most shards early
    const float f = noise.Range(2400.0f, 7500.0f);
    const Mode shard[] = {{f, 1.0f, noise.Range(0.02f, 0.07f)}, {f * noise.Range(1.4f, 2.3f), 0.5f, 0.02f}};
    MixInto(sound, StruckModes(shard, 0.3f), at, noise.Range(0.08f, 0.3f) * (1.0f - 0.7f * x));
  }
  return sound;
}

// Stone taking a hit: a dry broadband crack, a short low knock, and grit crumbling after it.
Sound HitConcrete() {
  Noise noise(27);
  Sound sound = NoiseBurst(0.45f, 900.0f, 0.7f, 0.0005f, 0.02f, 28);
  ApplyGain(sound, 1.6f);
  MixInto(sound, NoiseBurst(0.1f, 2600.0f, 1.0f, 0.0003f, 0.006f, 29), 0.0f, 0.8f);
  MixInto(sound, Drop(0.3f, 160.0f, 100.0f, 0.035f), 0.0f, 0.35f);
  StateVariableFilter gritTone(2200.0f, 1.5f, kSynthRateF);
  const Sound grit = Render(0.4f, [&](float t) {
    const float crackle = noise.Uniform() < 0.006f ? noise.White() : 0.0f;
    return gritTone.BandPass(crackle) * Percussive(t, 0.01f, 0.08f);
  });
  MixInto(sound, grit, 0.01f, 0.6f);
  Saturate(sound, 1.5f);
  return sound;
}

// An arrow burying itself in sand: a muffled thud and a brief hiss of grains.
Sound Miss() {
  Sound sound = Rumble(0.45f, 450.0f, 0.08f, 30);
  MixInto(sound, Drop(0.3f, 95.0f, 60.0f, 0.06f), 0.0f, 0.6f);
  Noise noise(31);
  OnePoleHighPass sandTone(3000.0f, kSynthRateF);
  const Sound sand =
      Render(0.4f, [&](float t) { return sandTone.Process(noise.White()) * Percussive(t, 0.01f, 0.09f); });
  MixInto(sound, sand, 0.005f, 0.12f);
  return sound;
}

// A projectile striking an archer: a punchy low body blow, a slap of cloth and leather.
Sound BodyHit() {
  Sound sound = Drop(0.35f, 140.0f, 55.0f, 0.07f);
  const Mode torso[] = {{240.0f, 0.5f, 0.03f}, {520.0f, 0.25f, 0.015f}};
  MixInto(sound, StruckModes(torso, 0.2f), 0.0f);
  MixInto(sound, Rumble(0.3f, 1500.0f, 0.03f, 32), 0.0f, 1.0f);
  MixInto(sound, NoiseBurst(0.1f, 2500.0f, 1.0f, 0.0005f, 0.015f, 33), 0.0f, 1.6f);
  Saturate(sound, 2.2f);
  return sound;
}

// Something massive landing: a deep falling thud, its rumble and a little debris after it.
Sound HeavyImpact() {
  Sound sound = Drop(0.9f, 75.0f, 34.0f, 0.22f);
  MixInto(sound, Rumble(0.9f, 280.0f, 0.12f, 33), 0.0f, 1.0f);
  MixInto(sound, NoiseBurst(0.2f, 1500.0f, 0.8f, 0.001f, 0.015f, 34), 0.0f, 0.6f);
  Noise noise(35);
  for (int i = 0; i < 8; ++i) {
    const float band = noise.Range(800.0f, 2500.0f);
    const float at = noise.Range(0.08f, 0.5f);
    const float gain = noise.Range(0.05f, 0.15f);
    MixInto(sound, NoiseBurst(0.08f, band, 2.0f, 0.001f, 0.01f, 40 + static_cast<std::uint32_t>(i)), at, gain);
  }
  Saturate(sound, 1.8f);
  return sound;
}

}  // namespace content::recipes
