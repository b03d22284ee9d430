/*
 * Adds reverb and echo to a finished sound. The reverb sums the input to mono and runs it once for
 * each side through parallel feedback combs, then through all-passes in series, and blends the
 * result with the dry signal; longer lines on the right make the sides differ. Its result is
 * stereo even for a mono input. Neither effect lengthens the sound, so a tail is heard only as far
 * as the sound already runs.
 */
#include "platform/audio/synth/Reverb.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace platform::synth {
namespace {

// Line lengths tuned at 44.1 kHz, scaled to the synthesiser's rate.
constexpr std::array<int, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassLengths = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

// Multiplies before dividing to keep precision, then drops the fraction: at 48000 Hz, 1116 becomes
// 1214.
int Scaled(int length) { return length * kSynthRate / 44100; }

// A circular delay of fixed length, for the all-passes and the echo.
class DelayLine {
 public:
  explicit DelayLine(int length) : buffer_(static_cast<std::size_t>(length), 0.0f) {}
  // Gives the value written a full length of writes ago, so each step must read before it writes.
  // The length must be at least one.
  float Read() const { return buffer_[index_]; }
  void Write(float value) {
    buffer_[index_] = value;
    if (++index_ == buffer_.size()) index_ = 0;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
};

// The eight combs of one side, run together: each comb's damping filter is a serial chain, and
// eight independent chains in one loop keep the processor busy. Runs are cut wherever a line
// wraps, so the inner loop has no branch.
void AddCombs(const std::vector<float>& in, std::vector<float>& out, int spread, float feedback, float damping) {
  constexpr std::size_t kCombs = kCombLengths.size();
  std::array<std::vector<float>, kCombs> lines;
  std::array<std::size_t, kCombs> index{};
  std::array<float, kCombs> store{};
  for (std::size_t c = 0; c < kCombs; ++c)
    lines[c].assign(static_cast<std::size_t>(Scaled(kCombLengths[c] + spread)), 0.0f);
  for (std::size_t i = 0; i < in.size();) {
    std::size_t run = in.size() - i;
    // The run ends at the nearest wrap of any line. Indices are reset on reaching the end, so a
    // run is at least one sample and the loop always moves on.
    for (std::size_t c = 0; c < kCombs; ++c) run = std::min(run, lines[c].size() - index[c]);
    for (std::size_t k = 0; k < run; ++k) {
      float sum = 0.0f;
      for (std::size_t c = 0; c < kCombs; ++c) {
        float& slot = lines[c][index[c] + k];
        const float y = slot;
        // A low pass in the feedback path: more damping keeps more of the previous value, so highs
        // fade faster with each trip. The output takes y, before this filter.
        store[c] = y * (1.0f - damping) + store[c] * damping;
        slot = in[i + k] + store[c] * feedback;
        sum += y;
      }
      out[i + k] += sum;
    }
    i += run;
    for (std::size_t c = 0; c < kCombs; ++c) {
      index[c] += run;
      // Equality is enough, because no run goes past the end of a line.
      if (index[c] == lines[c].size()) index[c] = 0;
    }
  }
}

void AllPass(std::vector<float>& signal, int length) {
  DelayLine line(length);
  for (float& x : signal) {
    const float delayed = line.Read();
    // Stored before x is overwritten, since both results need the input. An input of 1 comes out
    // as -1 at once, then 1, 0.5, 0.25 and so on, one line length apart.
    line.Write(x + delayed * 0.5f);
    x = delayed - x;
  }
}

std::vector<float> ReverbSide(const std::vector<float>& in, const ReverbSettings& settings, int spread) {
  // Room size 0 to 1 maps to a feedback of 0.7 to 0.98. It must stay below 1 for the tail to die
  // away, so a room size above about 1.07 would make it grow.
  const float feedback = 0.7f + 0.28f * settings.roomSize;
  std::vector<float> out(in.size(), 0.0f);
  AddCombs(in, out, spread, feedback, settings.damping);
  for (int length : kAllPassLengths) AllPass(out, Scaled(length + spread));
  return out;
}

}  // namespace

void AddReverb(Sound& sound, const ReverbSettings& settings) {
  const int frames = sound.frames();
  constexpr float kInputGain = 0.015f;  // the combs sum eight lines near unity feedback
  std::vector<float> input(static_cast<std::size_t>(frames));
  for (int f = 0; f < frames; ++f) {
    const auto in = static_cast<std::size_t>(f) * sound.channels;
    // Mono counts twice, so it drives the reverb as hard as a stereo sound with equal sides.
    const float r = sound.channels == 2 ? sound.samples[in + 1] : sound.samples[in];
    input[static_cast<std::size_t>(f)] = (sound.samples[in] + r) * kInputGain;
  }
  const std::vector<float> left = ReverbSide(input, settings, 0);
  const std::vector<float> right = ReverbSide(input, settings, kStereoSpread);
  Sound out = Sound::SilenceFrames(frames, 2);
  for (int f = 0; f < frames; ++f) {
    const auto in = static_cast<std::size_t>(f) * sound.channels;
    const auto o = static_cast<std::size_t>(f) * 2;
    const float l = sound.samples[in];
    const float r = sound.channels == 2 ? sound.samples[in + 1] : l;
    out.samples[o] = settings.dry * l + settings.wet * left[static_cast<std::size_t>(f)];
    out.samples[o + 1] = settings.dry * r + settings.wet * right[static_cast<std::size_t>(f)];
  }
  sound = std::move(out);
}

void AddEcho(Sound& sound, float delaySeconds, float feedback, float wet) {
  // Must come to at least one frame, as the delay line cannot be empty.
  const int delay = FramesFor(delaySeconds);
  for (int c = 0; c < sound.channels; ++c) {
    DelayLine line(delay);
    float tone = 0.0f;  // one-pole low pass inside the loop
    for (int f = 0; f < sound.frames(); ++f) {
      float& s = sound.samples[static_cast<std::size_t>(f) * sound.channels + c];
      const float repeat = line.Read();
      tone += 0.35f * (repeat - tone);
      // The line is fed before the echo is added to s, so only the dry sample and the filtered
      // repeat go round. Each repeat passes the low pass again and comes back duller.
      line.Write(s + tone * feedback);
      s += wet * tone;
    }
  }
}

}  // namespace platform::synth
