// Pictures for a person to look at: an OpenGL 3.3 context in a hidden window on SDL's offscreen
// driver (Mesa's software rasteriser, no display needed), and where the PNGs go:
// $ARCHERY_SCREENSHOT_DIR, else the test temp folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/Screenshot.h"

namespace testsupport {

// Null, with the reason in `error`, where no GL 3.3 context can be made.
inline std::unique_ptr<engine::GlContext> OffscreenGlContext(int width, int height, std::string& error) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  return engine::GlContext::Create({.width = width, .height = height, .visible = false, .vsync = false}, &error);
}

inline std::string PicturePath(const std::string& name) {
  const char* dir = std::getenv("ARCHERY_SCREENSHOT_DIR");
  return (dir ? std::string(dir) + "/" : ::testing::TempDir()) + name;
}

// Writes the picture as a PNG; a failed write fails the test. Returns where it went.
inline std::string SavePicture(const engine::Screenshot& shot, const std::string& name) {
  std::string path = PicturePath(name);
  EXPECT_TRUE(shot.WritePng(path)) << path;
  return path;
}

}  // namespace testsupport
