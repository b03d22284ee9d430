// One animated value over time: keys sorted by time, evaluated by linear (slerp for rotations),
// smooth (cubic Hermite with automatic Catmull-Rom tangents) or constant interpolation. Before the
// first key and after the last the curve holds the end values.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

enum class Interpolation { Linear, Smooth, Constant };

template <typename T>
struct Keyframe {
  float time = 0;
  T value{};
};

namespace detail {

inline Vec3 Mix(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline Quat Mix(const Quat& a, const Quat& b, float t) { return glm::normalize(glm::slerp(a, b, t)); }
inline Vec3 Normalized(const Vec3& v) { return v; }
inline Quat Normalized(const Quat& q) { return glm::normalize(q); }
// Rotation keys are kept in one hemisphere so that interpolation takes the short way.
inline Vec3 Aligned(const Vec3&, const Vec3& v) { return v; }
inline Quat Aligned(const Quat& previous, const Quat& q) { return glm::dot(previous, q) < 0 ? -q : q; }

}  // namespace detail

template <typename T>
class KeyframeCurve {
 public:
  // Adds a key (or replaces the key at the same time).
  void Add(float time, const T& value) {
    auto it =
        std::lower_bound(keys_.begin(), keys_.end(), time, [](const Keyframe<T>& k, float t) { return k.time < t; });
    const T aligned = it == keys_.begin() ? value : detail::Aligned(std::prev(it)->value, value);
    if (it != keys_.end() && it->time == time) {
      it->value = aligned;
      return;
    }
    keys_.insert(it, Keyframe<T>{time, aligned});
  }

  bool empty() const { return keys_.empty(); }
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
  const std::vector<Keyframe<T>>& keys() const { return keys_; }
  Interpolation interpolation() const { return interpolation_; }
  void SetInterpolation(Interpolation mode) { interpolation_ = mode; }

  // The curve must have a key.
  T Evaluate(float time) const {
    if (keys_.size() == 1 || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe<T>& k) { return t < k.time; });
    const std::size_t i = static_cast<std::size_t>(next - keys_.begin()) - 1;
    const Keyframe<T>& a = keys_[i];
    const Keyframe<T>& b = keys_[i + 1];
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    switch (interpolation_) {
      case Interpolation::Constant: return a.value;
      case Interpolation::Linear: return detail::Mix(a.value, b.value, s);
      case Interpolation::Smooth: return Hermite(i, s, span);
    }
    return a.value;
  }

 private:
  // Tangent at key i: the slope between its neighbours (one-sided at the ends).
  T Tangent(std::size_t i) const {
    const std::size_t lo = i == 0 ? 0 : i - 1;
    const std::size_t hi = std::min(i + 1, keys_.size() - 1);
    const float dt = keys_[hi].time - keys_[lo].time;
    return (keys_[hi].value - keys_[lo].value) * (1.0f / dt);
  }

  T Hermite(std::size_t i, float s, float span) const {
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    const T value =
        keys_[i].value * h00 + Tangent(i) * (h10 * span) + keys_[i + 1].value * h01 + Tangent(i + 1) * (h11 * span);
    return detail::Normalized(value);
  }

  std::vector<Keyframe<T>> keys_;
  Interpolation interpolation_ = Interpolation::Linear;
};

}  // namespace platform
