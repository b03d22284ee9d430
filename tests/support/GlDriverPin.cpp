// Shared by every test executable: suites that draw with OpenGL need it, the rest pay one
// failed or cheap SDL video start.
// Mesa's EGL path keeps a few small allocations per context for the life of the process. Holding
// the GL library loaded until exit lets the leak checker name the driver's modules, so only
// their allocations are left out of its report; ours are still checked.
#include <SDL.h>
#include <gtest/gtest.h>

namespace {

class GlDriverPin : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
  }
};

const auto* const kPin = ::testing::AddGlobalTestEnvironment(new GlDriverPin);

}  // namespace

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libEGL_mesa.so\nleak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libglapi.so\n";
}
