// Recipes of the interface and of rewards: clicks, pops, ticks, coins, gems and star dings.
// Short and bright, so they cut through music without being loud.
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

// A small bright ring: the shared voice of coins and of the score counter.
Sound Ting(float frequency, float tau) {
  const Mode modes[] = {
      {frequency, 1.0f, tau}, {frequency * 1.5f, 0.45f, tau * 0.7f}, {frequency * 2.76f, 0.2f, tau * 0.4f}};
  return StruckModes(modes, tau * 5.0f);
}

Sound StarDing(float midi) {
  Sound sound = Sound::Silence(1.8f);
  MixInto(sound, Bell(NoteFrequency(midi), 1.2f), 0.0f);
  MixInto(sound, Bell(NoteFrequency(midi + 12.0f), 0.5f), 0.0f, 0.25f);
  ReverbSettings room;
  room.roomSize = 0.6f;
  room.wet = 0.3f;
  AddReverb(sound, room);
  return sound;
}

}  // namespace

// A crisp switch: a tick of noise and two short high resonances.
Sound ButtonClick() {
  const Mode body[] = {{1900.0f, 1.0f, 0.007f}, {3400.0f, 0.6f, 0.004f}};
  Sound sound = StruckModes(body, 0.06f);
  Noise noise(41);
  OnePoleHighPass tickTone(2000.0f, kSynthRateF);
  MixInto(sound,
          Render(0.01f, [&](float t) { return tickTone.Process(noise.White()) * Percussive(t, 0.0002f, 0.0015f); }),
          0.0f, 0.8f);
  return sound;
}

// A bubble: a sine whose pitch jumps up as it closes.
Sound UiPop() {
  Oscillator bubble(Waveform::Sine, kSynthRateF);
  Oscillator overtone(Waveform::Sine, kSynthRateF);
  const Sweep pitch{320.0f, 980.0f, 0.05f, 0.7f};
  return Render(0.16f, [&](float t) {
    const float f = pitch.At(t);
    return (bubble.Next(f) + 0.2f * overtone.Next(2.0f * f)) * Percussive(t, 0.003f, 0.035f);
  });
}

// A panel sliding in: air rising in pitch, moving from left to right.
Sound PanelWhoosh() {
  const Sound mono = Whoosh(0.4f, {450.0f, 2600.0f, 0.4f, 1.2f}, 1.6f, 0.55f, 42);
  Sound left = mono;
  Sound right = mono;
  for (int f = 0; f < mono.frames(); ++f) {
    const float x = static_cast<float>(f) / static_cast<float>(mono.frames());
    const float angle = 0.25f * 3.14159265f * (0.4f + 1.2f * x);  // slightly left to slightly right
    left.samples[static_cast<std::size_t>(f)] *= 1.41f * std::cos(angle);
    right.samples[static_cast<std::size_t>(f)] *= 1.41f * std::sin(angle);
  }
  return Interleave(left, right);
}

// A woodblock tick, pitched so it reads as a clock.
Sound CountdownTick() {
  const Mode block[] = {{880.0f, 1.0f, 0.03f}, {2460.0f, 0.5f, 0.012f}, {4100.0f, 0.2f, 0.005f}};
  return StruckModes(block, 0.15f);
}

Sound ScoreTick() { return Ting(1320.0f, 0.012f); }

// A ratchet's click: very short and dry, so a fast sweep of the aim reads as a run of steps.
Sound AimTick() {
  const Mode pawl[] = {{2600.0f, 1.0f, 0.004f}, {5200.0f, 0.35f, 0.002f}};
  return StruckModes(pawl, 0.03f);
}

// A coin: two bright rings a fourth apart, the second on top of the first.
Sound CoinTick() {
  Sound sound = Ting(2093.0f, 0.03f);
  MixInto(sound, Ting(2794.0f, 0.04f), 0.035f, 0.8f);
  return sound;
}

// A gem: glassy high partials with a sparkle of echoes.
Sound GemTick() {
  const Mode crystal[] = {
      {3136.0f, 1.0f, 0.08f}, {4186.0f, 0.6f, 0.06f}, {5274.0f, 0.4f, 0.04f}, {7040.0f, 0.2f, 0.025f}};
  Sound sound = StruckModes(crystal, 0.35f);
  AddEcho(sound, 0.055f, 0.35f, 0.4f);
  return sound;
}

// A shower of coins spread over the stereo field, thick at first and thinning out.
Sound CoinBurst() {
  Noise noise(43);
  Sound sound = Sound::Silence(1.1f, 2);
  for (int i = 0; i < 16; ++i) {
    const float x = static_cast<float>(i) / 16.0f;
    const float at = 0.6f * x * x + noise.Range(0.0f, 0.03f);
    const float pitch = std::exp2(noise.Range(-0.2f, 0.25f));
    const float pan = noise.Range(-0.7f, 0.7f);
    MixInto(sound, Ting(2093.0f * pitch, noise.Range(0.02f, 0.04f)), at, 0.8f - 0.4f * x, pan);
  }
  return sound;
}

// Bells of C6, E6 and G6: each further star a step up the major chord.
Sound StarDing1() { return StarDing(84.0f); }
Sound StarDing2() { return StarDing(88.0f); }
Sound StarDing3() { return StarDing(91.0f); }

}  // namespace content::recipes
