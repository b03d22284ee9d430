/*
 * Opens an SDL window with a double-buffered OpenGL core context and owns both. Create works in a
 * fixed order, video subsystem, attributes, window, context, and a failure undoes the steps
 * already taken before returning null. The destructor goes through them in reverse. Drawable sizes
 * are asked of SDL on each call, so they follow a resized window.
 */
#include "engine/render/gl/GlContext.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {
namespace {

constexpr int kMajor = 3;
constexpr int kMinor = 3;

void SetError(std::string* error, const std::string& what) {
  // SDL keeps only its latest error, so this has to run before any clean-up call that might
  // replace it.
  if (error) *error = what + ": " + SDL_GetError();
}

void RequestCoreProfile() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kMinor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

Uint32 WindowFlags(const GlContextOptions& options) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  return flags;
}

}  // namespace

std::unique_ptr<GlContext> GlContext::Create(const GlContextOptions& options, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    SetError(error, "SDL video");
    return nullptr;
  }
  // SDL reads these attributes when it makes the window and context, so setting them later would
  // have no effect on either.
  RequestCoreProfile();
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, WindowFlags(options));
  if (!window) {
    SetError(error, "window");
    // SDL counts subsystem starts, so each successful start needs one matching quit.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  // epoxy gives the version as ten times major plus minor, so 3.3 is 33. It asks the current
  // context, which SDL_GL_CreateContext has just made current; the null test must come first.
  if (!context || epoxy_gl_version() < kMajor * 10 + kMinor) {
    SetError(error, "OpenGL 3.3 core context");
    if (context) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  return std::unique_ptr<GlContext>(new GlContext(window, context));
}

GlContext::GlContext(SDL_Window* window, void* context) : window_(window), context_(context) {
  // Double buffering was only a request, so the context is asked what it really has.
  GLint doubleBuffered = 1;
  glGetIntegerv(GL_DOUBLEBUFFER, &doubleBuffered);
  doubleBuffered_ = doubleBuffered != 0;
}

GlContext::~GlContext() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GlContext::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int GlContext::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

std::string GlContext::version() const { return reinterpret_cast<const char*>(glGetString(GL_VERSION)); }

std::string GlContext::rendererName() const { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }

void GlContext::MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

void GlContext::SwapBuffers() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
