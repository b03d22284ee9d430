/*
 * Turns script commands into steps stamped with the number of the poll that delivers them.
 * Commands take their frame from cursor_, Schedule keeps steps_ sorted by frame, and Poll sends
 * what is due and counts itself in polls_.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

using platform::Vec2;

// Polling may have passed the cursor; pulling it up to polls_ puts the next command into the
// coming poll.
long long ScriptedInput::CursorFrame() {
  cursor_ = std::max(cursor_, polls_);
  return cursor_;
}

void ScriptedInput::Schedule(Step step) {
  const InputEvent& event = step.event;
  // Recorded when scripted, not when delivered, so a Release queued right after a MoveTo lifts at
  // the new point.
  if (event.kind == Kind::Down || event.kind == Kind::Move) lastPositions_[event.finger] = event.position;
  // After every step of the same frame or earlier, so the script keeps its order.
  auto at = std::upper_bound(steps_.begin(), steps_.end(), step.frame,
                             [](long long frame, const Step& s) { return frame < s.frame; });
  steps_.insert(at, std::move(step));
}

void ScriptedInput::Press(int fingerId, Vec2 position) {
  Schedule({CursorFrame(), {Kind::Down, fingerId, position, {}}});
}

void ScriptedInput::MoveTo(int fingerId, Vec2 position) {
  Schedule({CursorFrame(), {Kind::Move, fingerId, position, {}}});
}

void ScriptedInput::Release(int fingerId) {
  Schedule({CursorFrame(), {Kind::Up, fingerId, lastPositions_[fingerId], {}}});
}

void ScriptedInput::Cancel(int fingerId) { Schedule({CursorFrame(), {Kind::Cancel, fingerId, {}, {}}}); }

void ScriptedInput::Type(std::string_view utf8) { Schedule({CursorFrame(), {Kind::Text, -1, {}, std::string(utf8)}}); }

// With start 5 and frames 2 the press is on frame 5, the moves on 6 and 7, the release on 8, and
// the cursor ends at 9. Fewer than one frame counts as one.
void ScriptedInput::Drag(int fingerId, Vec2 from, Vec2 to, int frames, bool release) {
  const long long start = CursorFrame();
  Schedule({start, {Kind::Down, fingerId, from, {}}});
  const int steps = std::max(frames, 1);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    Schedule({start + i, {Kind::Move, fingerId, from + (to - from) * t, {}}});
  }
  long long end = start + steps;
  if (release) Schedule({++end, {Kind::Up, fingerId, to, {}}});
  cursor_ = end + 1;
}

void ScriptedInput::Wait(int frames) { cursor_ = CursorFrame() + std::max(frames, 0); }

// Counts polls up to the last step: frame 7 after 5 polls gives 7 - 5 + 1 = 3. A trailing Wait
// adds nothing.
int ScriptedInput::pendingFrames() const {
  return steps_.empty() ? 0 : static_cast<int>(steps_.back().frame - polls_ + 1);
}

void ScriptedInput::Poll(platform::InputSink& sink) {
  std::size_t delivered = 0;
  for (; delivered < steps_.size() && steps_[delivered].frame <= polls_; ++delivered) {
    steps_[delivered].event.DeliverTo(sink);
  }
  steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(delivered));
  ++polls_;
}

}  // namespace engine
