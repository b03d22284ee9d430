// Input from an SDL window: the mouse as finger 0, the fingers of a touch screen, a game pad
// whose left stick moves a virtual finger that its A button presses, and keyboard text. The
// window's event pump hands it the events of a frame; the input system drains them in Poll.
#pragma once

#include <SDL.h>

#include <array>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "platform/input/InputSource.h"

namespace engine {

class SdlInputSource final : public platform::InputSource {
 public:
  // Pixels per second the stick moves the game pad's finger at full tilt.
  static constexpr float kStickSpeed = 900.0f;
  static constexpr float kStickDeadZone = 0.18f;

  // Takes one SDL event (window coordinates); returns whether it was an input event.
  bool Handle(const SDL_Event& event);
  // Moves the game pad's finger by the stick; called once per frame with the frame's seconds.
  void UpdateGamePad(SDL_GameController* pad, float seconds);
  // Window size in points and drawable size in pixels, for high-DPI scaling.
  void SetWindowGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

  void Poll(platform::InputSink& sink) override;
  void SetTextInputActive(bool active) override;

 private:
  using Kind = InputEvent::Kind;
  static constexpr int kMaxFingers = 10;

  platform::Vec2 FromWindow(float x, float y) const;
  platform::Vec2 FromNormalized(float x, float y) const;
  int Claim(long long deviceFinger);
  int Find(long long deviceFinger) const;
  void Release(int finger);
  void Push(Kind kind, int finger, platform::Vec2 position, std::string text = {});

  std::vector<InputEvent> events_;
  // Which device finger holds each of our finger ids: -1 free, -2 the mouse, -3 the game pad.
  std::array<long long, kMaxFingers> owners_{};
  bool ownersReady_ = false;
  int windowWidth_ = 540, windowHeight_ = 960, pixelWidth_ = 540, pixelHeight_ = 960;
  platform::Vec2 padPosition_{270, 480};
  bool padPressed_ = false;
  int padFinger_ = -1;
};

}  // namespace engine
