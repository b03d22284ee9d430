/*
 * Turns SDL mouse, touch, game pad and text events into one queue of input events, with positions
 * in drawable pixels. A pointer that goes down claims one of the shared finger slots in owners_
 * and keeps it until it goes up, so its moves and its release carry the same finger id. Handle and
 * UpdateGamePad append to the queue, and Poll delivers it in order and empties it.
 */
#include "engine/window/SdlInputSource.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// The markers are negative so that they cannot match a touch id, which is masked to be
// non-negative before use.
constexpr long long kFree = -1;
constexpr long long kMouse = -2;
constexpr long long kGamePad = -3;
}  // namespace

void SdlInputSource::SetWindowGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  // The minimum of 1 keeps FromWindow from dividing by zero.
  windowWidth_ = std::max(1, windowWidth);
  windowHeight_ = std::max(1, windowHeight);
  pixelWidth_ = std::max(1, pixelWidth);
  pixelHeight_ = std::max(1, pixelHeight);
  // A smaller window could otherwise leave the game pad's finger outside it.
  padPosition_ = glm::clamp(padPosition_, platform::Vec2(0), platform::Vec2(pixelWidth_, pixelHeight_));
}

platform::Vec2 SdlInputSource::FromWindow(float x, float y) const {
  // With a 540 by 960 window and a 1080 by 1920 drawable both scales are 2, so the point (270,
  // 240) becomes (540, 1440).
  const float sx = static_cast<float>(pixelWidth_) / windowWidth_;
  const float sy = static_cast<float>(pixelHeight_) / windowHeight_;
  return {x * sx, pixelHeight_ - y * sy};  // our pixels grow upwards from the lower left
}

// SDL gives touches as fractions from the top left, so y 0.25 on a drawable 960 high becomes 720.
platform::Vec2 SdlInputSource::FromNormalized(float x, float y) const {
  return {x * pixelWidth_, (1.0f - y) * pixelHeight_};
}

// Takes the lowest free slot, or returns -1 when all are held. It does not look for a slot the
// device already has; the mouse and game pad cases check that before calling.
int SdlInputSource::Claim(long long deviceFinger) {
  // The array starts as zeros, which do not mean free and could equal a touch id, so it is filled
  // before its first use. Until then Find reports nothing.
  if (!ownersReady_) {
    owners_.fill(kFree);
    ownersReady_ = true;
  }
  for (int i = 0; i < kMaxFingers; ++i) {
    if (owners_[i] == kFree) {
      owners_[i] = deviceFinger;
      return i;
    }
  }
  return -1;
}

int SdlInputSource::Find(long long deviceFinger) const {
  if (!ownersReady_) return -1;
  for (int i = 0; i < kMaxFingers; ++i) {
    if (owners_[i] == deviceFinger) return i;
  }
  return -1;
}

void SdlInputSource::Release(int finger) {
  if (finger >= 0) owners_[finger] = kFree;
}

void SdlInputSource::Push(Kind kind, int finger, platform::Vec2 position, std::string text) {
  events_.push_back({kind, finger, position, std::move(text)});
}

bool SdlInputSource::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Touch screens also send mouse events; their fingers arrive as finger events instead.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
      // A second press without a release between keeps the slot already held and sends no second
      // Down.
      if (Find(kMouse) < 0) {
        const int finger = Claim(kMouse);
        if (finger >= 0) Push(Kind::Down, finger, FromWindow(event.button.x, event.button.y));
      }
      return true;
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
      const int finger = Find(kMouse);
      if (finger >= 0) {
        Push(Kind::Up, finger, FromWindow(event.button.x, event.button.y));
        Release(finger);
      }
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      const int finger = Find(kMouse);
      // Hovering is reported as finger 0 moving while up.
      Push(Kind::Move, finger >= 0 ? finger : 0, FromWindow(event.motion.x, event.motion.y));
      return true;
    }
    case SDL_FINGERDOWN: {
      // The mask clears the sign bit, keeping touch ids apart from the negative markers. Motion
      // and release must use the same mask, or Find would miss the slot. When no slot is free the
      // touch is dropped, and its later events find no owner.
      const int finger = Claim(static_cast<long long>(event.tfinger.fingerId) & 0x7fffffffffffLL);
      if (finger >= 0) Push(Kind::Down, finger, FromNormalized(event.tfinger.x, event.tfinger.y));
      return true;
    }
    case SDL_FINGERMOTION: {
      const int finger = Find(static_cast<long long>(event.tfinger.fingerId) & 0x7fffffffffffLL);
      if (finger >= 0) Push(Kind::Move, finger, FromNormalized(event.tfinger.x, event.tfinger.y));
      return true;
    }
    case SDL_FINGERUP: {
      const int finger = Find(static_cast<long long>(event.tfinger.fingerId) & 0x7fffffffffffLL);
      if (finger >= 0) {
        Push(Kind::Up, finger, FromNormalized(event.tfinger.x, event.tfinger.y));
        Release(finger);
      }
      return true;
    }
    case SDL_TEXTINPUT: Push(Kind::Text, 0, {}, event.text.text); return true;
    case SDL_KEYDOWN:
      // SDL sends no text event for Backspace or Enter, so they are queued as control characters.
      if (event.key.keysym.sym == SDLK_BACKSPACE) Push(Kind::Text, 0, {}, "\b");
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) Push(Kind::Text, 0, {}, "\n");
      return false;  // the window still sees keys (fullscreen toggle)
    case SDL_CONTROLLERBUTTONDOWN:
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A && !padPressed_) {
        padFinger_ = Claim(kGamePad);
        // If every slot is taken the press does not count, and the matching button release is then
        // ignored.
        padPressed_ = padFinger_ >= 0;
        if (padPressed_) Push(Kind::Down, padFinger_, padPosition_);
      }
      return true;
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A && padPressed_) {
        Push(Kind::Up, padFinger_, padPosition_);
        Release(padFinger_);
        padPressed_ = false;
        padFinger_ = -1;
      }
      return true;
    default: return false;
  }
}

void SdlInputSource::UpdateGamePad(SDL_GameController* pad, float seconds) {
  if (!pad) return;
  auto axis = [&](SDL_GameControllerAxis a) {
    const float v = SDL_GameControllerGetAxis(pad, a) / 32767.0f;
    if (std::abs(v) < kStickDeadZone) return 0.0f;
    // Rescales what lies beyond the dead zone so that motion starts from zero at its edge: a
    // reading of 0.59 gives (0.59 - 0.18) / 0.82 = 0.5.
    return std::copysign((std::abs(v) - kStickDeadZone) / (1.0f - kStickDeadZone), v);
  };
  // SDL's stick y grows downwards while positions here grow upwards, hence the minus.
  const platform::Vec2 tilt(axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY));
  if (tilt == platform::Vec2(0)) return;
  // Scaling by the frame time keeps the speed independent of frame rate: full tilt for 0.02 s
  // moves 18 pixels.
  padPosition_ = glm::clamp(padPosition_ + tilt * kStickSpeed * seconds, platform::Vec2(0),
                            platform::Vec2(pixelWidth_, pixelHeight_));
  if (padPressed_) Push(Kind::Move, padFinger_, padPosition_);
}

void SdlInputSource::Poll(platform::InputSink& sink) {
  for (const InputEvent& e : events_) e.DeliverTo(sink);
  events_.clear();
}

void SdlInputSource::SetTextInputActive(bool active) {
  if (active) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace engine
