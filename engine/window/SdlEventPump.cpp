/*
 * Routes SDL events for one window: the input source sees each event first, and what it declines
 * is handled here as window, keyboard or game pad changes. Window size, fullscreen state and DPI
 * are passed on together by RefreshGeometry, which runs at construction, on a size change and
 * after a fullscreen toggle. At most one game pad is open at a time, and the rumble output borrows
 * the same handle.
 */
#include "engine/window/SdlEventPump.h"

#include "platform/device/Screen.h"

namespace engine {

SdlEventPump::SdlEventPump(SDL_Window* window, platform::World& world, SdlInputSource& input, SdlRumbleOutput* rumble)
    : window_(window), world_(world), input_(input), rumble_(rumble) {
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  // Stops at the first pad that opens; a later added event for a pad is ignored while one is held.
  for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) OpenGamePad(i);
  RefreshGeometry();
}

// The host destroys the world (and with it the rumble output) before the window and this pump,
// so the destructor touches neither.
SdlEventPump::~SdlEventPump() {
  if (pad_) SDL_GameControllerClose(pad_);
}

void SdlEventPump::RefreshGeometry() {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &pw, &ph);
  // Without a usable drawable size the window size stands in, which gives a scale of 1.
  if (pw <= 0 || ph <= 0) {
    pw = w;
    ph = h;
  }
  input_.SetWindowGeometry(w, h, pw, ph);
  if (auto* screen = world_.TryGet<platform::Screen>()) {
    screen->Resize(pw, ph);
    screen->SetFullScreen((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
      // The display's DPI is scaled to drawable pixels: 96 DPI with a window 800 wide and a
      // drawable 1600 wide gives 192.
      screen->SetDpi(ddpi * static_cast<float>(pw) / static_cast<float>(w > 0 ? w : 1));
    }
  }
}

void SdlEventPump::ToggleFullscreen() {
  // The desktop fullscreen flag includes the bit of plain fullscreen, so this test is true in
  // either mode.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  RefreshGeometry();
}

void SdlEventPump::OpenGamePad(int deviceIndex) {
  if (pad_ || !SDL_IsGameController(deviceIndex)) return;
  pad_ = SDL_GameControllerOpen(deviceIndex);
  if (!pad_) return;
  world_.log().Write(std::string("game pad connected: ") + SDL_GameControllerName(pad_));
  if (rumble_) rumble_->SetGamePad(pad_);
}

void SdlEventPump::CloseGamePad(SDL_JoystickID instance) {
  // SDL identifies a removed pad by its instance id, not by the device index used when it was
  // added, so the two must not be mixed.
  if (!pad_ || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) != instance) return;
  // The rumble output must let go of the handle before it is closed.
  if (rumble_) rumble_->SetGamePad(nullptr);
  SDL_GameControllerClose(pad_);
  pad_ = nullptr;
  world_.log().Write("game pad disconnected");
}

void SdlEventPump::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    // Returns early because a new size has no effect on the pause state set below.
    case SDL_WINDOWEVENT_SIZE_CHANGED: RefreshGeometry(); return;
    default: return;
  }
  // Like a phone sending the app to the background: paused while hidden or without focus.
  world_.SetApplicationPaused(minimised_ || !focused_);
}

void SdlEventPump::Pump(float frameSeconds) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Key presses come back as not handled, even when they also queued text, so the shortcuts
    // below still see them.
    if (input_.Handle(event)) continue;
    switch (event.type) {
      case SDL_QUIT: world_.Quit(); break;
      case SDL_WINDOWEVENT:
        if (event.window.windowID == SDL_GetWindowID(window_)) HandleWindowEvent(event.window);
        break;
      case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        const bool altEnter = key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
        // Key repeats are skipped, or holding F11 would keep flipping the mode.
        if ((key == SDLK_F11 || altEnter) && !event.key.repeat) ToggleFullscreen();
        break;
      }
      case SDL_CONTROLLERDEVICEADDED: OpenGamePad(event.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED: CloseGamePad(event.cdevice.which); break;
      default: break;
    }
  }
  // Runs after the queue is drained, so the stick uses this frame's pad and window geometry. With
  // no pad it returns at once.
  input_.UpdateGamePad(pad_, frameSeconds);
}

}  // namespace engine
