// Drains SDL's event queue once per frame for a window: input events go to the input source,
// focus and minimising raise the application pause and resume moments, a resize updates the
// Screen, F11 or Alt+Enter toggles fullscreen, and game pads are opened as they are plugged in.
#pragma once

#include <SDL.h>

#include "engine/window/SdlInputSource.h"
#include "engine/window/SdlRumbleOutput.h"
#include "platform/runtime/World.h"

namespace engine {

class SdlEventPump {
 public:
  SdlEventPump(SDL_Window* window, platform::World& world, SdlInputSource& input, SdlRumbleOutput* rumble);
  ~SdlEventPump();
  SdlEventPump(const SdlEventPump&) = delete;
  SdlEventPump& operator=(const SdlEventPump&) = delete;

  // Handles every pending event of the frame; asks the world to quit when the window closes.
  void Pump(float frameSeconds);
  // Re-reads the window and drawable sizes into the Screen and the input source.
  void RefreshGeometry();
  void ToggleFullscreen();

 private:
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void OpenGamePad(int deviceIndex);
  void CloseGamePad(SDL_JoystickID instance);

  SDL_Window* window_;
  platform::World& world_;
  SdlInputSource& input_;
  SdlRumbleOutput* rumble_;
  SDL_GameController* pad_ = nullptr;
  bool minimised_ = false;
  bool focused_ = true;
};

}  // namespace engine
