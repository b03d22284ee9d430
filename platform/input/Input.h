// The input of the current frame: touches with their phases, the mouse as finger 0, the pointer
// movement axes and the text typed. At the start of each frame it drains its InputSource and
// turns the raw events into touches, so that every press is seen as Began and every lift as
// Ended or Canceled, each on a frame of its own: a press and a lift that arrive within one frame
// give Began on this frame and Ended on the next, and nothing is lost.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/input/Touch.h"
#include "platform/runtime/WorldSystem.h"
#include "platform/time/Time.h"

namespace platform {

class Input final : public WorldSystem, private InputSink {
 public:
  static constexpr int kMaxTouches = 10;
  // Pointer axes are pixels moved this frame times this factor, as an engine's mouse axes are.
  static constexpr float kPointerAxisSensitivity = 0.1f;
  // Taps closer than this in time (real seconds) and space (pixels) count up tapCount.
  static constexpr float kMultiTapSeconds = 0.5f;
  static constexpr float kMultiTapPixels = 40.0f;

  Input(const Time& time, std::unique_ptr<InputSource> source);
  ~Input() override;

  // Touches of this frame, oldest first, including those that end this frame.
  int touchCount() const { return touchCount_; }
  const Touch& GetTouch(int index) const;
  const Touch* FindTouch(int fingerId) const;

  // Button 0 is finger 0: held from its Began frame up to (not including) its Ended frame.
  // The pointer has no other buttons.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  // Last known position of finger 0, pressed or hovering.
  Vec2 mousePosition() const { return mousePosition_; }

  // "Mouse X" and "Mouse Y": movement of finger 0 this frame (its touch delta while pressed,
  // the hover movement otherwise) in pixels times kPointerAxisSensitivity. Other names give 0.
  float GetAxis(std::string_view axisName) const;

  // UTF-8 text typed this frame; '\b' is a backspace and '\n' a Return.
  const std::string& inputString() const { return inputString_; }

  // Input fields ask for text input while they have focus; the source hears of each change.
  void SetTextInputActive(bool active);
  bool textInputActive() const { return textInputActive_; }

  InputSource& source() { return *source_; }

  void OnInput() override;
  // The foreground is lost: every finger down is cancelled on the next frame.
  void OnApplicationPause(bool paused) override;

 private:
  enum class EventKind : unsigned char { Down, Move, Up, Cancel, Text };
  struct RawEvent {
    EventKind kind;
    int fingerId;
    Vec2 position;
    unsigned textBegin;
    unsigned textLength;
  };
  struct Finger {
    int id = -1;
    bool touching = false;
    bool blocked = false;  // an event of this finger waits for the next frame
    long long sequence = 0;
    Touch touch;
    Vec2 previous{0, 0};
    double lastTapTime = -1e9;
    Vec2 lastTapPosition{0, 0};
    int lastTapCount = 0;
  };

  void PointerDown(int fingerId, Vec2 position) override;
  void PointerMove(int fingerId, Vec2 position) override;
  void PointerUp(int fingerId, Vec2 position) override;
  void PointerCancel(int fingerId) override;
  void TextTyped(std::string_view utf8) override;

  void BeginFrame();
  void ProcessEvents();
  // False when the event has to wait for the next frame.
  bool Apply(const RawEvent& event, Finger& finger);
  void Press(Finger& finger, Vec2 position);
  void FinishFrame();
  Finger* FingerFor(int id);

  const Time& time_;
  std::unique_ptr<InputSource> source_;
  std::vector<RawEvent> events_;
  std::string eventText_;
  std::array<Finger, kMaxTouches> fingers_;
  std::array<Touch, kMaxTouches> touches_;
  int touchCount_ = 0;
  long long nextSequence_ = 1;
  std::string inputString_;
  Vec2 mousePosition_{0, 0};
  Vec2 mouseFramePosition_{0, 0};  // where finger 0 was at the start of the frame
  Vec2 pointerDelta_{0, 0};
  bool textInputActive_ = false;
};

}  // namespace platform
