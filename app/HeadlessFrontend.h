// The host without a window or sound card: fixed frame times, scripted input for the bots, a
// silent mixer, recorded haptics. Asked for a screenshot, it renders with OpenGL into a hidden
// window on SDL's offscreen driver (no display needed); otherwise it draws nothing. Frames that
// are not pictured are not drawn either.
#pragma once

#include <memory>

#include "app/Frontend.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderer.h"

namespace app {

class HeadlessFrontend final : public Frontend {
 public:
  HeadlessFrontend(float frameSeconds, bool renderForScreenshots, int width, int height);
  ~HeadlessFrontend() override;

  void Install(platform::World& world) override;
  float BeginFrame(platform::World&) override { return frameSeconds_; }
  void EndFrame(platform::World&) override {}
  void SetDrawing(bool draw) override;
  bool WriteScreenshot(const std::string& path, std::string& error) override;

  engine::ScriptedInput* scriptedInput() const override { return input_; }

 private:
  float frameSeconds_;
  bool render_;
  int width_, height_;
  std::unique_ptr<engine::GlContext> context_;
  std::string contextError_;
  engine::ScriptedInput* input_ = nullptr;
  engine::GlRenderer* renderer_ = nullptr;
};

}  // namespace app
