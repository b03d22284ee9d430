/*
 * Collects pointer and text events from a source and turns them into per-frame touches, mouse
 * state and typed text. OnInput runs the frame: BeginFrame ages the last frame's touches, Poll
 * lets the source fill events_ through the sink methods, ProcessEvents applies them to fingers_,
 * and FinishFrame copies the result to touches_, which the touch and button getters read. A finger
 * cannot both start and end a touch in one frame, so events that come too soon wait in events_.
 */
#include "platform/input/Input.h"

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t kEventCapacity = 256;
constexpr std::size_t kTextCapacity = 256;

}  // namespace

Input::Input(const Time& time, std::unique_ptr<InputSource> source) : time_(time), source_(std::move(source)) {
  events_.reserve(kEventCapacity);
  eventText_.reserve(kTextCapacity);
  inputString_.reserve(kTextCapacity);
}

Input::~Input() = default;

const Touch& Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount_) throw std::out_of_range("touch index out of range");
  return touches_[index];
}

const Touch* Input::FindTouch(int fingerId) const {
  for (int i = 0; i < touchCount_; ++i) {
    if (touches_[i].fingerId == fingerId) return &touches_[i];
  }
  return nullptr;
}

// Finger 0 plays button 0; other buttons read as up. In the frame the touch finishes this is
// already false, while GetMouseButtonUp is true.
bool Input::GetMouseButton(int button) const {
  const Touch* primary = button == 0 ? FindTouch(0) : nullptr;
  return primary && !IsFinished(primary->phase);
}

bool Input::GetMouseButtonDown(int button) const {
  const Touch* primary = button == 0 ? FindTouch(0) : nullptr;
  return primary && primary->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) const {
  const Touch* primary = button == 0 ? FindTouch(0) : nullptr;
  return primary && IsFinished(primary->phase);
}

float Input::GetAxis(std::string_view axisName) const {
  if (axisName == "Mouse X") return pointerDelta_.x * kPointerAxisSensitivity;
  if (axisName == "Mouse Y") return pointerDelta_.y * kPointerAxisSensitivity;
  return 0.0f;
}

void Input::SetTextInputActive(bool active) {
  if (textInputActive_ == active) return;
  textInputActive_ = active;
  source_->SetTextInputActive(active);
}

// --- the sink the source reports to ------------------------------------------------------

void Input::PointerDown(int fingerId, Vec2 position) { events_.push_back({EventKind::Down, fingerId, position, 0, 0}); }

void Input::PointerMove(int fingerId, Vec2 position) { events_.push_back({EventKind::Move, fingerId, position, 0, 0}); }

void Input::PointerUp(int fingerId, Vec2 position) { events_.push_back({EventKind::Up, fingerId, position, 0, 0}); }

// Carries no real position, which is why ProcessEvents leaves mousePosition_ alone on a cancel.
void Input::PointerCancel(int fingerId) { events_.push_back({EventKind::Cancel, fingerId, {0, 0}, 0, 0}); }

void Input::TextTyped(std::string_view utf8) {
  // Kept as an offset, since a later append may move the buffer.
  const auto begin = static_cast<unsigned>(eventText_.size());
  eventText_.append(utf8);
  events_.push_back({EventKind::Text, -1, {0, 0}, begin, static_cast<unsigned>(utf8.size())});
}

// --- the frame ---------------------------------------------------------------------------

void Input::OnInput() {
  BeginFrame();
  source_->Poll(*this);
  ProcessEvents();
  FinishFrame();
}

// Only queues the cancels; they take effect in the next OnInput, behind events already waiting.
void Input::OnApplicationPause(bool paused) {
  if (!paused) return;
  for (const Finger& finger : fingers_) {
    if (finger.touching && !IsFinished(finger.touch.phase)) PointerCancel(finger.id);
  }
}

void Input::BeginFrame() {
  inputString_.clear();
  mouseFramePosition_ = mousePosition_;
  for (Finger& finger : fingers_) {
    finger.blocked = false;
    if (!finger.touching) continue;
    // A finished touch has been visible for one frame, so its finger is freed now and a waiting
    // Down can start a new touch.
    if (IsFinished(finger.touch.phase)) {
      finger.touching = false;
      continue;
    }
    finger.previous = finger.touch.position;
    finger.touch.phase = TouchPhase::Stationary;
  }
}

void Input::ProcessEvents() {
  // Events that cannot take effect this frame stay, in order, for the next one.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const RawEvent& event = events_[i];
    if (event.kind == EventKind::Text) {
      // Text is never held back, so eventText_ can be cleared below without stranding an offset.
      inputString_.append(eventText_, event.textBegin, event.textLength);
      continue;
    }
    Finger* finger = FingerFor(event.fingerId);
    if (!finger) continue;  // more fingers than the screen tracks
    // Once one event of a finger waits, its later ones must wait too, or a Move could overtake the
    // Up before it. Other fingers carry on.
    if (finger->blocked || !Apply(event, *finger)) {
      finger->blocked = true;
      events_[kept++] = event;
      continue;
    }
    if (event.fingerId == 0 && event.kind != EventKind::Cancel) mousePosition_ = event.position;
  }
  events_.resize(kept);
  eventText_.clear();
}

// Returns false when the event must wait for a later frame. Down, Up, Down in one poll gives Began
// in the first frame, Ended in the second and Began again in the third. An event with nothing to
// act on, such as an Up without a touch, returns true and is used up.
bool Input::Apply(const RawEvent& event, Finger& finger) {
  Touch& touch = finger.touch;
  switch (event.kind) {
    case EventKind::Down:
    case EventKind::Move:
      if (!finger.touching) {
        if (event.kind == EventKind::Down) Press(finger, event.position);
        return true;
      }
      if (IsFinished(touch.phase)) return false;
      touch.position = event.position;
      return true;
    case EventKind::Up:
    case EventKind::Cancel:
      if (!finger.touching) return true;
      if (touch.phase == TouchPhase::Began || IsFinished(touch.phase)) return false;
      if (event.kind == EventKind::Cancel) {
        touch.phase = TouchPhase::Canceled;
        // Breaks the tap chain: the next press counts as tap 0 + 1 = 1.
        finger.lastTapCount = 0;
        return true;
      }
      touch.position = event.position;
      touch.phase = TouchPhase::Ended;
      finger.lastTapTime = time_.unscaledTime;
      finger.lastTapPosition = touch.position;
      finger.lastTapCount = touch.tapCount;
      return true;
    case EventKind::Text: return true;
  }
  return true;
}

void Input::Press(Finger& finger, Vec2 position) {
  const bool quickRepeat = time_.unscaledTime - finger.lastTapTime <= kMultiTapSeconds &&
                           glm::distance(position, finger.lastTapPosition) <= kMultiTapPixels;
  finger.touching = true;
  finger.sequence = nextSequence_++;
  finger.previous = position;
  finger.touch = Touch{finger.id, position, {0, 0}, TouchPhase::Began, quickRepeat ? finger.lastTapCount + 1 : 1};
}

void Input::FinishFrame() {
  touchCount_ = 0;
  std::array<long long, kMaxTouches> sequences{};
  pointerDelta_ = mousePosition_ - mouseFramePosition_;
  for (Finger& finger : fingers_) {
    if (!finger.touching) continue;
    Touch& touch = finger.touch;
    touch.deltaPosition = touch.phase == TouchPhase::Began ? Vec2(0, 0) : touch.position - finger.previous;
    // Only a Stationary touch turns into Moved; Began, Ended and Canceled must stay visible for
    // their frame.
    if (touch.phase == TouchPhase::Stationary && touch.deltaPosition != Vec2(0, 0)) touch.phase = TouchPhase::Moved;
    // While finger 0 touches, its delta replaces the mouse movement, so a press far from the last
    // position does not show as a jump on the axes.
    if (finger.id == 0) pointerDelta_ = touch.deltaPosition;
    // Oldest touch first: insert by press order.
    int slot = touchCount_++;
    while (slot > 0 && sequences[slot - 1] > finger.sequence) {
      touches_[slot] = touches_[slot - 1];
      sequences[slot] = sequences[slot - 1];
      --slot;
    }
    touches_[slot] = touch;
    sequences[slot] = finger.sequence;
  }
}

Input::Finger* Input::FingerFor(int id) {
  for (Finger& finger : fingers_) {
    if (finger.id == id) return &finger;
  }
  // A slot never used (id -1) wins over an idle one, since reuse wipes the old finger's tap
  // history. With neither, the caller drops the event.
  Finger* spare = nullptr;
  for (Finger& finger : fingers_) {
    if (finger.id == -1) {
      spare = &finger;
      break;
    }
    if (!spare && !finger.touching && !finger.blocked) spare = &finger;
  }
  if (!spare) return nullptr;
  *spare = Finger{};
  spare->id = id;
  return spare;
}

}  // namespace platform
