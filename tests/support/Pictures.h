// Pictures for a person to look at and for tests to check: an OpenGL 3.3 context in a hidden
// window on SDL's offscreen driver (Mesa's software rasteriser, no display needed), where the
// PNGs go ($ARCHERY_SCREENSHOT_DIR, else the test temp folder), and the measures that tell
// whether a picture shows an element: colours over screen rectangles (pixels from the lower-left
// corner, as RectTransform::screenRect and Camera::WorldToScreenPoint give them).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/Screenshot.h"
#include "platform/math/Math.h"
#include "platform/math/Rect.h"

namespace platform {
class Camera;
class GameObject;
class Image;
class World;
}  // namespace platform

namespace testsupport {

// How far (RGB distance) a drawn pixel may stray from the colour it was drawn with: the 8-bit
// framebuffer's rounding and the rasteriser's edge blending.
inline constexpr float kColourTolerance = 0.08f;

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

// The distance between two colours' RGB, ignoring alpha.
float ColourDistance(const platform::Color& a, const platform::Color& b);
// The mean colour of the pixels whose centres lie inside `area`.
platform::Color AverageOver(const engine::Screenshot& shot, const platform::Rect& area);
// The share (0..1) of the pixels inside `area` within `tolerance` of `colour`; 0 for an empty area.
float ShareNear(const engine::Screenshot& shot, const platform::Rect& area, const platform::Color& colour,
                float tolerance = kColourTolerance);
// `area` shrunk by `margin` on every side, to keep rounded corners and antialiased edges out.
platform::Rect Inset(const platform::Rect& area, float margin);
// The square of side 2 * radius around a pixel.
platform::Rect Around(const platform::Vec2& pixel, float radius);

// The screen pixel a world point lands on through `camera`.
platform::Vec2 PixelOf(const platform::Camera& camera, const platform::Vec3& world);

// The image on the first shown object called `name`, or on its descendant `part` (shown or
// not); null when there is none.
const platform::Image* ImageOf(const platform::World& world, std::string_view name, std::string_view part = {});
// The colour an opaque image is drawn with: its colour times its tint.
platform::Color DrawnColour(const platform::Image& image);
// The share of an image's screen rectangle, inside its rounded corners, that shows its drawn
// colour; 0 when it is hidden.
float ShareShowing(const engine::Screenshot& shot, const platform::Image& image);

// Leaves the world's frames undrawn, as a headless run leaves those it does not picture: on the
// software rasteriser drawing every frame of a run-up would be most of a picture test's time, and
// the simulation is the same drawn or not. The test draws what it checks with Redraw.
void DrawOnlyPictures(platform::World& world);
// What the world's OpenGL renderer draws now, again, without advancing time; with `hidden`
// given, with every renderer under it switched off for that drawing only.
engine::Screenshot Redraw(platform::World& world, platform::GameObject* hidden = nullptr);
// The bounds of the pixels that differ between two pictures of the same size; empty when none.
platform::Rect ChangedArea(const engine::Screenshot& a, const engine::Screenshot& b,
                           float tolerance = kColourTolerance);

}  // namespace testsupport
