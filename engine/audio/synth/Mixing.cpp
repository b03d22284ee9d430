/*
 * Combines and finishes sounds held as interleaved samples, where a sample's index is its frame
 * times the channel count plus its channel. Mixing adds onto the target without lengthening it, so
 * whatever falls outside is dropped. The finishing steps change a sound in place: offset, fades,
 * level and saturation. Two helpers make a rendering loop by cutting it to the loop length, one
 * adding the excess onto the start and the other blending it in.
 */
#include "platform/audio/synth/Mixing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::synth {
namespace {

// Constant-power panning scaled so that the centre leaves the level alone: pan 0 gives 1 on both
// sides, pan -1 gives 1.414 left and 0 right.
float PanGain(float pan, int channel) {
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
  return std::numbers::sqrt2_v<float> * (channel == 0 ? std::cos(angle) : std::sin(angle));
}

// A mono sound answers with its one sample for either channel, so callers can ask for left and
// right regardless.
float Channel(const Sound& sound, int frame, int channel) {
  const auto base = static_cast<std::size_t>(frame) * sound.channels;
  if (sound.channels == 1) return sound.samples[base];
  return sound.samples[base + static_cast<std::size_t>(channel)];
}

}  // namespace

void MixInto(Sound& into, const Sound& sound, float atSeconds, float gain, float pan) {
  MixAtFrame(into, sound, FramesFor(atSeconds), gain, pan);
}

void MixAtFrame(Sound& into, const Sound& sound, int atFrame, float gain, float pan) {
  // A negative atFrame skips the sound's beginning: at -100, frame 100 lands on target frame 0.
  // The end is clipped likewise: 300 frames placed at 900 in a target of 1000 add only 100.
  const int first = std::max(0, -atFrame);
  const int last = std::min(sound.frames(), into.frames() - atFrame);
  // Pan applies only to mono going into stereo; a stereo source keeps its own balance.
  const bool panned = sound.channels == 1 && into.channels == 2;
  const float left = gain * (panned ? PanGain(pan, 0) : 1.0f);
  const float right = gain * (panned ? PanGain(pan, 1) : 1.0f);
  for (int f = first; f < last; ++f) {
    const auto out = static_cast<std::size_t>(f + atFrame) * into.channels;
    if (into.channels == 1) {
      const float mono =
          sound.channels == 1 ? Channel(sound, f, 0) : 0.5f * (Channel(sound, f, 0) + Channel(sound, f, 1));
      into.samples[out] += gain * mono;
      continue;
    }
    into.samples[out] += left * Channel(sound, f, 0);
    into.samples[out + 1] += right * Channel(sound, f, 1);
  }
}

// Both inputs must be mono, since they are indexed by frame alone; the longer one is cut to the
// shorter.
Sound Interleave(const Sound& left, const Sound& right) {
  Sound sound = Sound::SilenceFrames(std::min(left.frames(), right.frames()), 2);
  for (int f = 0; f < sound.frames(); ++f) {
    sound.samples[2 * static_cast<std::size_t>(f)] = left.samples[static_cast<std::size_t>(f)];
    sound.samples[2 * static_cast<std::size_t>(f) + 1] = right.samples[static_cast<std::size_t>(f)];
  }
  return sound;
}

void ApplyGain(Sound& sound, float gain) {
  for (float& s : sound.samples) s *= gain;
}

float Peak(const Sound& sound) {
  float peak = 0.0f;
  for (float s : sound.samples) peak = std::max(peak, std::abs(s));
  return peak;
}

void NormalizePeak(Sound& sound, float dbfs) {
  const float peak = Peak(sound);
  // Silence has no peak to scale and would divide by zero.
  if (peak <= 0.0f) return;
  ApplyGain(sound, std::pow(10.0f, dbfs / 20.0f) / peak);
}

void RemoveDc(Sound& sound) {
  const int frames = sound.frames();
  if (frames == 0) return;
  for (int c = 0; c < sound.channels; ++c) {
    // Summed in double so that a long sound does not lose precision; each channel gets its own
    // mean.
    double sum = 0;
    for (int f = 0; f < frames; ++f) sum += sound.samples[static_cast<std::size_t>(f) * sound.channels + c];
    const auto mean = static_cast<float>(sum / frames);
    for (int f = 0; f < frames; ++f) sound.samples[static_cast<std::size_t>(f) * sound.channels + c] -= mean;
  }
}

void FadeEdges(Sound& sound, float fadeInSeconds, float fadeOutSeconds) {
  const int frames = sound.frames();
  const auto fade = [&](int frame, float gain) {
    for (int c = 0; c < sound.channels; ++c)
      sound.samples[static_cast<std::size_t>(frame) * sound.channels + c] *= gain;
  };
  const auto curve = [](int i, int length) {
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(length));
  };
  // At least one frame, so a fade time of zero still silences the edge frame: curve(0, 1) is 0.
  const int in = std::min(frames, std::max(1, FramesFor(fadeInSeconds)));
  const int out = std::min(frames, std::max(1, FramesFor(fadeOutSeconds)));
  for (int i = 0; i < in; ++i) fade(i, curve(i, in));
  for (int i = 0; i < out; ++i) fade(frames - 1 - i, curve(i, out));
}

void Saturate(Sound& sound, float drive) {
  // Scales full level back to full level: an input of 1 stays 1, while with drive 2 an input of
  // 0.5 becomes about 0.79. Drive must not be zero.
  const float norm = 1.0f / std::tanh(drive);
  for (float& s : sound.samples) s = std::tanh(drive * s) * norm;
}

void FoldTail(Sound& sound, int loopFrames) {
  const auto loopSamples = static_cast<std::size_t>(loopFrames) * sound.channels;
  // A tail longer than the loop wraps several times: with 4 loop samples, sample 9 is added to
  // sample 1. Only samples below loopSamples are written, so the tail is read unchanged.
  for (std::size_t i = loopSamples; i < sound.samples.size(); ++i) sound.samples[i % loopSamples] += sound.samples[i];
  sound.samples.resize(loopSamples);
}

void CrossfadeLoop(Sound& sound, int loopFrames) {
  const int overlap = sound.frames() - loopFrames;
  for (int i = 0; i < overlap; ++i) {
    const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(overlap);
    // The frames past the loop's end are what would have followed its last frame, so the head
    // starts almost entirely as them and moves to its own sound. Sine and cosine keep the summed
    // power constant.
    const float in = std::sin(0.5f * std::numbers::pi_v<float> * x);
    const float out = std::cos(0.5f * std::numbers::pi_v<float> * x);
    for (int c = 0; c < sound.channels; ++c) {
      const auto head = static_cast<std::size_t>(i) * sound.channels + c;
      const auto tail = static_cast<std::size_t>(loopFrames + i) * sound.channels + c;
      sound.samples[head] = sound.samples[head] * in + sound.samples[tail] * out;
    }
  }
  sound.samples.resize(static_cast<std::size_t>(loopFrames) * sound.channels);
}

}  // namespace platform::synth
