// Filters for the synthesiser, all per sample and cheap enough to retune every sample: one-pole
// low and high passes (gentle 6 dB/octave slopes for tone shaping and DC removal) and a
// resonant state-variable filter (topology-preserving form, stable under fast sweeps) whose
// band output rings at its cutoff for metal, glass and whistles.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::synth {

class OnePoleLowPass {
 public:
  OnePoleLowPass(float cutoff, float sampleRate) : invRate_(1.0f / sampleRate) { SetCutoff(cutoff); }

  void SetCutoff(float cutoff) { a_ = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoff * invRate_); }
  float Process(float x) {
    y_ += a_ * (x - y_);
    return y_;
  }

 private:
  float invRate_;
  float a_ = 0.0f;
  float y_ = 0.0f;
};

class OnePoleHighPass {
 public:
  OnePoleHighPass(float cutoff, float sampleRate) : low_(cutoff, sampleRate) {}

  void SetCutoff(float cutoff) { low_.SetCutoff(cutoff); }
  float Process(float x) { return x - low_.Process(x); }

 private:
  OnePoleLowPass low_;
};

class StateVariableFilter {
 public:
  struct Outputs {
    float low;
    float band;
    float high;
  };

  // `q` sets the resonance: 0.5 is soft, 10 and above rings.
  StateVariableFilter(float cutoff, float q, float sampleRate) : rate_(sampleRate) { Set(cutoff, q); }

  void Set(float cutoff, float q) {
    const float limited = std::clamp(cutoff, 10.0f, 0.49f * rate_);
    g_ = std::tan(std::numbers::pi_v<float> * limited / rate_);
    k_ = 1.0f / std::max(q, 0.05f);
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
  }

  Outputs Process(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + g_ * a1_ * v3;
    const float v2 = ic2_ + g_ * v1;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
  }
  // The band output scaled to unit gain at the cutoff.
  float BandPass(float x) { return k_ * Process(x).band; }

 private:
  float rate_;
  float g_ = 0.0f;
  float k_ = 1.0f;
  float a1_ = 1.0f;
  float ic1_ = 0.0f;
  float ic2_ = 0.0f;
};

}  // namespace platform::synth
