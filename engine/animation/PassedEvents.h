// Finds the events a clip passes while its unwrapped time (seconds played, counting every pass)
// goes from `from` to `to`: each event whose time in some pass lies in (from, to], or in
// [from, to] when playback has just started at `from`. Looping clips fire once per pass,
// ping-pong clips mirror the event times on their backward passes, other clips have one pass.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationClip.h"

namespace engine {

// A large step (huge speed, tiny clip) fires at most this many passes per evaluation.
inline constexpr int kMaxEventPassesPerStep = 64;

// `fire(event)` returns false to stop (the player changed state from inside a handler).
template <typename Fire>
void ForEachPassedEvent(const platform::AnimationClip& clip, double from, bool includeFrom, double to, bool repeats,
                        bool pingPong, Fire&& fire) {
  const auto& events = clip.events();
  const double length = clip.length();
  if (events.empty() || to < from || (to == from && !includeFrom)) return;
  const bool cycles = repeats && length > 0;
  const int first = cycles ? static_cast<int>(std::floor(from / length)) : 0;
  const int last = cycles ? std::min(first + kMaxEventPassesPerStep - 1, static_cast<int>(std::floor(to / length))) : 0;
  for (int pass = first; pass <= last; ++pass) {
    const bool backward = pingPong && (pass % 2 != 0);
    const double base = cycles ? pass * length : 0.0;
    for (std::size_t i = 0; i < events.size(); ++i) {
      const auto& event = events[backward ? events.size() - 1 - i : i];
      const double at = base + (backward ? length - event.time : event.time);
      const bool after = at > from || (includeFrom && at == from);
      if (after && at <= to && !fire(event)) return;
    }
  }
}

}  // namespace engine
