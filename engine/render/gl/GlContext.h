// The window and its OpenGL 3.3 core context, made through SDL2. With SDL_VIDEODRIVER=offscreen
// (Mesa llvmpipe, no display server) the same code renders headless for tests and screenshots.
// The context stays current on the thread that created it; GL objects (the renderer's) must be
// released before the context is destroyed.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct GlContextOptions {
  std::string title = "archery";
  int width = 540;
  int height = 960;
  bool visible = true;  // a hidden window still renders (tests, screenshots)
  bool resizable = true;
  bool vsync = true;
};

class GlContext {
 public:
  // Null, with the reason in `error`, when no window or 3.3 core context can be made.
  static std::unique_ptr<GlContext> Create(const GlContextOptions& options, std::string* error = nullptr);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  SDL_Window* window() const { return window_; }
  // The size of the framebuffer in pixels (larger than the window's on high-density screens).
  int drawableWidth() const;
  int drawableHeight() const;
  bool doubleBuffered() const { return doubleBuffered_; }
  // "4.5 (Core Profile) Mesa ..." and "llvmpipe ...", for logs.
  std::string version() const;
  std::string rendererName() const;

  void MakeCurrent();
  // Shows the frame just drawn (read screenshots before this).
  void SwapBuffers();

 private:
  GlContext(SDL_Window* window, void* context);

  SDL_Window* window_;
  void* context_;
  bool doubleBuffered_ = true;
};

}  // namespace engine
