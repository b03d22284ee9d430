// Easing curves of the tween system: each maps linear progress t in [0, 1] to eased progress,
// with 0 -> 0 and 1 -> 1 (a flash ease with an even flash count ends back at 0).
//
//   Linear      t
//   InQuad      t^2
//   OutQuad     t (2 - t)                                   (also the Default ease)
//   InOutQuad   2 t^2 for t < 1/2, else 1 - (2 - 2t)^2 / 2
//   OutCubic    1 - (1 - t)^3
//   OutBack     1 + (s + 1)(t - 1)^3 + s (t - 1)^2          s = overshoot (1.70158: 10% overshoot)
//   InOutFlash  n = max(1, floor(overshoot)) segments of equal length, each an InOutQuad swing
//               between levels v(k-1) and v(k): v(0) = 0, v(odd k) = 1,
//               v(even k) = 1 - (1 - p)^(k / 2) with p = clamp(period, 0, 1).
//               n = 3, p = 0 runs 0 -> 1 -> 0 -> 1; p > 0 makes each return swing shallower;
//               the default overshoot gives n = 1, a single in-out swing.
#pragma once

namespace platform {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack, InOutFlash, Default };

inline constexpr float kDefaultOvershoot = 1.70158f;

float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

}  // namespace platform
