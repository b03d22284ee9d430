/*
 * Hosts a run without a visible window: it installs scripted input and headless devices and, when
 * pictures are wanted, a real OpenGL renderer. The constructor tries to make the context, Install
 * picks the renderer by whether that worked, and SetDrawing and WriteScreenshot follow from the
 * same outcome.
 */
#include "app/HeadlessFrontend.h"

#include <cstdlib>

#include "engine/audio/InstallAudio.h"
#include "engine/haptics/InstallHaptics.h"
#include "engine/host/EngineSetup.h"
#include "engine/input/InstallInput.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/gl/InstallGlRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/ui/InstallUi.h"

namespace app {

HeadlessFrontend::HeadlessFrontend(float frameSeconds, bool renderForScreenshots, int width, int height)
    : frameSeconds_(frameSeconds), render_(renderForScreenshots), width_(width), height_(height) {
  if (!render_) return;
  // SDL reads this variable when its video subsystem starts, so it must be set before Create; the
  // 1 replaces a value already in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  context_ =
      engine::GlContext::Create({.width = width, .height = height, .visible = false, .vsync = false}, &contextError_);
}

HeadlessFrontend::~HeadlessFrontend() = default;

void HeadlessFrontend::Install(platform::World& world) {
  input_ = &engine::InstallScriptedInput(world);
  engine::InstallUi(world);
  engine::InstallSimulation(world);
  engine::InstallHeadlessAudio(world);
  engine::InstallHeadlessHaptics(world);
  if (context_) {
    engine::InstallRenderingCommon(world);
    renderer_ = &engine::InstallGlRenderer(world, *context_);
  } else {
    // A missing context does not end the run: it goes on undrawn, and WriteScreenshot gives the
    // same reason for each picture.
    if (render_) world.log().Warning("no OpenGL context for screenshots: " + contextError_);
    engine::InstallRenderingHeadless(world);
  }
}

void HeadlessFrontend::SetDrawing(bool draw) {
  if (renderer_) renderer_->drawing = draw;
}

bool HeadlessFrontend::WriteScreenshot(const std::string& path, std::string& error) {
  if (!context_) {
    error = "no OpenGL context: " + contextError_;
    return false;
  }
  if (!engine::Screenshot::Capture(context_->drawableWidth(), context_->drawableHeight()).WritePng(path)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace app
