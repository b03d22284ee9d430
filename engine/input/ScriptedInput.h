// An input source that plays a script of pointer and keyboard events, for tests and autoplay
// bots. Commands go on a timeline of frames: each command is delivered on the frame the timeline
// cursor points at (never earlier than the next frame), Wait moves the cursor on, and Drag spans
// the frames it needs and leaves the cursor after them.
//   script.Press(0, {100, 200});         // next frame: Began
//   script.Release(0);                   // same frame as the press: Ended comes one frame later
//   script.Drag(0, a, b, 10);            // press, ten moves, release, on twelve frames
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "platform/input/InputSource.h"

namespace engine {

class ScriptedInput final : public platform::InputSource {
 public:
  void Press(int fingerId, platform::Vec2 position);
  void MoveTo(int fingerId, platform::Vec2 position);
  // Lifts the finger where it last was.
  void Release(int fingerId);
  void Cancel(int fingerId);
  void Type(std::string_view utf8);
  // Presses at `from`, moves in `frames` equal steps to `to` on the frames after, and (when
  // `release`) lifts the finger on the frame after the last step.
  void Drag(int fingerId, platform::Vec2 from, platform::Vec2 to, int frames, bool release = true);
  // Leaves `frames` frames without new events before the next command.
  void Wait(int frames);

  // Frames still needed to deliver everything scripted so far.
  int pendingFrames() const;
  bool idle() const { return steps_.empty(); }
  bool textInputActive() const { return textInputActive_; }

  void Poll(platform::InputSink& sink) override;
  void SetTextInputActive(bool active) override { textInputActive_ = active; }

 private:
  using Kind = InputEvent::Kind;
  struct Step {
    long long frame;
    InputEvent event;
  };

  long long CursorFrame();
  void Schedule(Step step);

  std::vector<Step> steps_;  // in delivery order
  std::map<int, platform::Vec2> lastPositions_;
  long long polls_ = 0;
  long long cursor_ = 0;
  bool textInputActive_ = false;
};

}  // namespace engine
