/*
 * Turns JSON clip descriptions into sample buffers. A clip's waveform and volume are read once,
 * then its notes are appended to one buffer in file order. The noise state belongs to the clip
 * being built and is passed by reference from note to note, so successive noise notes continue one
 * sequence.
 */
#include "content/SoundSynthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioClipLibrary.h"

namespace content {

namespace {

enum class Wave { Sine, Square, Triangle, Noise };

Wave WaveOf(const JsonField& field) {
  const std::string name = field.String();
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "triangle") return Wave::Triangle;
  if (name == "noise") return Wave::Noise;
  field.Fail("one of \"sine\", \"square\", \"triangle\", \"noise\"");
}

// A fixed noise sequence, so every launch makes the same sounds.
float NoiseSample(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  // The top 24 bits fit a float exactly: 0 gives -1, 8388608 gives 0, and 1 is never reached.
  return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

// `phase` counts cycles, not radians. Only its fraction matters: 2.75 becomes 0.75, which gives
// -0.6 for a square and 0 for a triangle.
float WaveSample(Wave wave, double phase, std::uint32_t& noise) {
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * cycle));
    case Wave::Square: return cycle < 0.5 ? 0.6f : -0.6f;
    case Wave::Triangle: return static_cast<float>(4.0 * std::abs(cycle - 0.5) - 1.0);
    case Wave::Noise: return NoiseSample(noise);
  }
  return 0;
}

void AppendNote(std::vector<float>& samples, Wave wave, float frequency, float seconds, float volume,
                std::uint32_t& noise) {
  const int count = static_cast<int>(seconds * kSynthRate);
  // The floor of 1 keeps the envelope from dividing by zero when a note has under four samples. A
  // 400-sample note ramps over 100 samples, an 11025-sample one over the cap of 220.
  const int edge = std::max(1, std::min(count / 4, kSynthRate / 100));  // 10 ms attack and release
  for (int i = 0; i < count; ++i) {
    if (frequency <= 0) {
      samples.push_back(0);
      continue;
    }
    const float envelope = std::min({1.0f, static_cast<float>(i) / edge, static_cast<float>(count - i) / edge});
    // Computed from the index rather than summed, so rounding errors don't build up over a long
    // note.
    const double phase = static_cast<double>(i) * frequency / kSynthRate;
    samples.push_back(volume * envelope * WaveSample(wave, phase, noise));
  }
}

}  // namespace

platform::AudioClipPtr SynthesiseClip(const JsonField& clip) {
  const Wave wave = WaveOf(clip.Field("wave"));
  const float volume = clip.Field("volume").Float();
  if (volume < 0 || volume > 1) clip.Field("volume").Fail("a volume from 0 to 1");
  std::vector<float> samples;
  // Restarted per clip, so a clip's noise doesn't depend on which clips were made before it.
  std::uint32_t noise = 1;
  for (const JsonField& note : clip.Field("notes").Array(1)) {
    const platform::Vec2 pitchAndLength = note.Vec2();
    if (pitchAndLength.x < 0 || pitchAndLength.y <= 0) note.Fail("[frequency >= 0, seconds > 0]");
    AppendNote(samples, wave, pitchAndLength.x, pitchAndLength.y, volume, noise);
  }
  return std::make_shared<platform::AudioClip>(clip.Field("name").String(), 1, kSynthRate, std::move(samples));
}

void SynthesiseSounds(const std::filesystem::path& file, platform::AudioClipLibrary& library) {
  for (const JsonField& clip : JsonField::Load(file).Field("clips").Array(1)) library.Add(SynthesiseClip(clip));
}

}  // namespace content
