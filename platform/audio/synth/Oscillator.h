// Band-limited periodic oscillators for the sound synthesiser. A phase accumulator advances by
// frequency / sampleRate each sample; square and saw smooth their jumps with polyBLEP so high
// notes do not alias into harsh tones. The frequency may change every sample (sweeps, vibrato).
#pragma once

#include <cmath>
#include <numbers>

namespace platform::synth {

enum class Waveform { Sine, Square, Saw, Triangle };

class Oscillator {
 public:
  explicit Oscillator(Waveform waveform, float sampleRate, float phase = 0.0f)
      : waveform_(waveform), invRate_(1.0f / sampleRate), phase_(phase) {}

  // One sample in [-1, 1] at `frequency` Hz.
  float Next(float frequency) {
    const float step = frequency * invRate_;
    const float value = Value(step);
    phase_ += step;
    phase_ -= std::floor(phase_);
    return value;
  }

  float phase() const { return phase_; }

 private:
  float Value(float step) const {
    switch (waveform_) {
      case Waveform::Sine: return Sine(phase_);
      case Waveform::Square: {
        const float naive = phase_ < 0.5f ? 1.0f : -1.0f;
        float wrapped = phase_ + 0.5f;
        wrapped -= std::floor(wrapped);
        return naive + Blep(phase_, step) - Blep(wrapped, step);
      }
      case Waveform::Saw: return 2.0f * phase_ - 1.0f - Blep(phase_, step);
      case Waveform::Triangle: return 1.0f - 4.0f * std::abs(phase_ - 0.5f);
    }
    return 0.0f;
  }

  // sin(2 pi phase) by a seventh-order polynomial on the folded quarter wave (error below
  // 2e-4, -74 dB): the music renders millions of sine samples at start.
  static float Sine(float phase) {
    float x = phase < 0.5f ? phase : phase - 1.0f;
    if (x > 0.25f) x = 0.5f - x;
    if (x < -0.25f) x = -0.5f - x;
    const float t = 2.0f * std::numbers::pi_v<float> * x;
    const float t2 = t * t;
    return t * (1.0f - t2 / 6.0f * (1.0f - t2 / 20.0f * (1.0f - t2 / 42.0f)));
  }

  // The polynomial correction of a unit step at phase 0, over one sample either side of it.
  static float Blep(float t, float step) {
    if (step <= 0.0f) return 0.0f;
    if (t < step) {
      const float x = t / step;
      return x + x - x * x - 1.0f;
    }
    if (t > 1.0f - step) {
      const float x = (t - 1.0f) / step;
      return x * x + x + x + 1.0f;
    }
    return 0.0f;
  }

  Waveform waveform_;
  float invRate_;
  float phase_;
};

}  // namespace platform::synth
