/*
 * Synthesises instrument and effect sounds, each returned as a finished Sound. Most voices keep
 * oscillators, noise and filters as locals and hand Render a lambda that computes the sample at
 * time t; the lambda advances that captured state, so it depends on being called once per sample,
 * in order. The marimba and the bell instead sum decaying sines through StruckModes. Noise voices
 * take a seed.
 */
#include "platform/audio/synth/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/Filters.h"
#include "platform/audio/synth/Noise.h"
#include "platform/audio/synth/Oscillator.h"

namespace platform::synth {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

}  // namespace

// Note 69 is 440 Hz and each 12 notes double it: 81 gives 880 Hz, 60 about 261.6 Hz. Fractions
// give pitches between the keys.
float NoteFrequency(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

Sound StruckModes(std::span<const Mode> modes, float seconds) {
  Sound sound = Sound::Silence(seconds);
  for (const Mode& mode : modes) {
    // A rotating phasor: one complex multiply per sample instead of a sin and an exp.
    const float w = kTwoPi * mode.frequency / kSynthRateF;
    // The per-sample factor that brings a mode down to 1/e of its gain after tau seconds, so tau
    // must be above zero.
    const float decay = std::exp(-1.0f / (mode.tau * kSynthRateF));
    const float c = std::cos(w) * decay;
    const float s = std::sin(w) * decay;
    float re = mode.gain;
    float im = 0.0f;
    for (float& out : sound.samples) {
      // The imaginary part starts at zero, so every mode begins as a sine from silence, without a
      // jump.
      out += im;
      const float next = re * c - im * s;
      im = re * s + im * c;
      re = next;
    }
  }
  return sound;
}

Sound Kick() {
  const Sweep pitch{130.0f, 45.0f, 0.12f, 0.6f};
  Oscillator body(Waveform::Sine, kSynthRateF);
  return Render(0.35f, [&](float t) {
    // The click uses much shorter times than the body (0.002 against 0.09), so it marks only the
    // onset.
    const float click = 0.4f * Percussive(t, 0.0005f, 0.002f);
    return body.Next(pitch.At(t)) * Percussive(t, 0.002f, 0.09f) + click;
  });
}

Sound Snare(std::uint32_t seed) {
  Noise noise(seed);
  StateVariableFilter band(2200.0f, 0.9f, kSynthRateF);
  Oscillator tone(Waveform::Triangle, kSynthRateF);
  return Render(0.3f, [&](float t) {
    // The noise is given a longer time than the tone (0.07 against 0.03), so the tail is mostly
    // rattle.
    const float rattle = band.BandPass(noise.White()) * Percussive(t, 0.001f, 0.07f);
    return rattle + 0.5f * tone.Next(185.0f) * Percussive(t, 0.001f, 0.03f);
  });
}

Sound HiHat(std::uint32_t seed) {
  Noise noise(seed);
  OnePoleHighPass high(7000.0f, kSynthRateF);
  return Render(0.12f, [&](float t) { return high.Process(noise.White()) * Percussive(t, 0.001f, 0.022f); });
}

Sound Shaker(std::uint32_t seed) {
  Noise noise(seed);
  StateVariableFilter band(6500.0f, 1.2f, kSynthRateF);
  return Render(0.12f, [&](float t) { return band.BandPass(noise.White()) * Percussive(t, 0.012f, 0.025f); });
}

Sound SoftLead(float frequency, float seconds) {
  const Adsr envelope{0.015f, 0.2f, 0.6f, 0.18f};
  Oscillator tri(Waveform::Triangle, kSynthRateF);
  Oscillator sine(Waveform::Sine, kSynthRateF);
  Oscillator vibrato(Waveform::Sine, kSynthRateF);
  OnePoleLowPass tone(3500.0f, kSynthRateF);
  return Render(envelope.Length(seconds), [&](float t) {
    // Vibrato is absent for the first 0.2 s, then grows to 0.4% of the pitch at 0.5 s; at 0.35 s
    // it is 0.2%. Short notes stay steady.
    const float depth = 0.004f * std::clamp((t - 0.2f) / 0.3f, 0.0f, 1.0f);
    const float f = frequency * (1.0f + depth * vibrato.Next(5.2f));
    const float voice = 0.7f * tri.Next(f) + 0.3f * sine.Next(2.0f * f);
    return tone.Process(voice) * envelope.At(t, seconds);
  });
}

Sound SynthBass(float frequency, float seconds) {
  const Adsr envelope{0.006f, 0.15f, 0.7f, 0.08f};
  Oscillator saw(Waveform::Saw, kSynthRateF);
  Oscillator sub(Waveform::Sine, kSynthRateF);
  StateVariableFilter filter(600.0f, 1.1f, kSynthRateF);
  return Render(envelope.Length(seconds), [&](float t) {
    // The cutoff rests at 250 Hz and is pushed up by the percussive envelope at the note's start,
    // which gives the bass its bite. It is set before the filter runs on the same sample.
    filter.Set(250.0f + 900.0f * Percussive(t, 0.001f, 0.08f), 1.1f);
    // The sub sine goes round the filter, so the fundamental keeps its weight when the cutoff
    // falls.
    const float voice = 0.55f * filter.Process(saw.Next(frequency)).low + 0.6f * sub.Next(frequency);
    return voice * envelope.At(t, seconds);
  });
}

Sound WarmPad(float frequency, float seconds) {
  const Adsr envelope{0.35f, 0.4f, 0.8f, 0.45f};
  Oscillator a(Waveform::Triangle, kSynthRateF);
  Oscillator b(Waveform::Triangle, kSynthRateF, 0.31f);
  OnePoleLowPass tone(1800.0f, kSynthRateF);
  return Render(envelope.Length(seconds), [&](float t) {
    // The two voices sit 0.3% either side of the note and beat slowly: at 200 Hz they are 199.4
    // and 200.6 Hz, 1.2 beats a second.
    const float voice = a.Next(frequency * 0.997f) + b.Next(frequency * 1.003f);
    return 0.5f * tone.Process(voice) * envelope.At(t, seconds);
  });
}

Sound Pluck(float frequency, float seconds, std::uint32_t seed) {
  // A noise burst circulating in a delay line one period long, averaged each pass: the highs
  // die first, as on a real string.
  Noise noise(seed);
  // The line length sets the pitch, rounded to a whole number of samples, so high notes are tuned
  // more coarsely. At least two samples are needed for the average below to have two different
  // neighbours.
  const int period = std::max(2, static_cast<int>(std::lround(kSynthRateF / frequency)));
  std::vector<float> line(static_cast<std::size_t>(period));
  // The cutoff follows the note, so high and low strings start with a similar brightness relative
  // to their pitch.
  OnePoleLowPass soften(4.0f * frequency, kSynthRateF);
  for (float& s : line) s = soften.Process(noise.White());
  const float damping = 0.996f;
  std::size_t index = 0;
  const float release = 0.08f;
  return Render(seconds + release, [&](float t) {
    const std::size_t next = (index + 1) % line.size();
    const float out = line[index];
    // Slow movement in the line shrinks by only 0.996 a pass, while neighbours of opposite sign
    // cancel at once.
    line[index] = damping * 0.5f * (line[index] + line[next]);
    index = next;
    // After `seconds` the string is faded linearly to zero over 80 ms; 40 ms in, the gate is 0.5.
    const float gate = t < seconds ? 1.0f : std::max(0.0f, 1.0f - (t - seconds) / release);
    return out * gate;
  });
}

Sound Marimba(float frequency) {
  // The upper modes die much sooner than the fundamental (0.06 and 0.015 s against 0.35 s), so a
  // bright strike turns into a pure tone.
  const Mode modes[] = {{frequency, 1.0f, 0.35f}, {frequency * 3.93f, 0.25f, 0.06f}, {frequency * 9.2f, 0.06f, 0.015f}};
  Sound sound = StruckModes(modes, 1.2f);
  // The mallet: a soft onset over a couple of milliseconds.
  for (int i = 0; i < FramesFor(0.002f); ++i) sound.samples[static_cast<std::size_t>(i)] *= i / (0.002f * kSynthRateF);
  return sound;
}

Sound Bell(float frequency, float seconds) {
  // Time constants such that the fundamental is down about 40 dB at `seconds`.
  const float tau = seconds * 0.22f;
  // The second mode lies 0.3% above the fundamental to make it shimmer: at 1000 Hz the pair beats
  // three times a second. Higher modes get shorter time constants.
  const Mode modes[] = {{frequency, 1.0f, tau},
                        {frequency * 1.003f, 0.4f, tau},
                        {frequency * 2.0f, 0.5f, tau * 0.6f},
                        {frequency * 3.0f, 0.25f, tau * 0.4f},
                        {frequency * 4.2f, 0.18f, tau * 0.25f},
                        {frequency * 5.4f, 0.1f, tau * 0.15f}};
  return StruckModes(modes, seconds);
}

Sound Brass(float frequency, float seconds) {
  const Adsr envelope{0.03f, 0.15f, 0.75f, 0.25f};
  Oscillator a(Waveform::Saw, kSynthRateF);
  Oscillator b(Waveform::Saw, kSynthRateF, 0.5f);
  Oscillator vibrato(Waveform::Sine, kSynthRateF);
  StateVariableFilter filter(800.0f, 0.8f, kSynthRateF);
  return Render(envelope.Length(seconds), [&](float t) {
    const float level = envelope.At(t, seconds);
    // Brightness follows loudness: the cutoff is 500 Hz at level 0 and 4300 Hz when the level and
    // the percussive term are both 1.
    filter.Set(500.0f + 3000.0f * level * Percussive(t, 0.04f, 0.5f) + 800.0f * level, 0.8f);
    const float depth = 0.005f * std::clamp((t - 0.25f) / 0.3f, 0.0f, 1.0f);
    const float f = frequency * (1.0f + depth * vibrato.Next(5.5f));
    return filter.Process(0.5f * (a.Next(f) + b.Next(f * 1.004f))).low * level;
  });
}

Sound Whoosh(float seconds, const Sweep& band, float q, float peakAt, std::uint32_t seed) {
  Noise noise(seed);
  StateVariableFilter filter(band.from, q, kSynthRateF);
  OnePoleLowPass body(600.0f, kSynthRateF);
  return Render(seconds, [&](float t) {
    const float x = t / seconds;
    // Rises linearly to 1 at the fraction peakAt of the duration, then falls to 0 at the end;
    // squaring it below softens both ends. With peakAt 0.25, x = 0.125 gives 0.5, heard as 0.25.
    const float shape = x < peakAt ? x / peakAt : 1.0f - (x - peakAt) / (1.0f - peakAt);
    filter.Set(band.At(t), q);
    // Drawn once and shared, so both filters shape the same noise.
    const float n = noise.White();
    return (filter.BandPass(n) + 0.3f * body.Process(n)) * shape * shape;
  });
}

}  // namespace platform::synth
