/*
 * Turns screen rectangles into pixel measurements, and draws the frames those measurements are
 * taken from. AverageOver and ShareNear both walk a rectangle through ForEachPixel, so they agree
 * on which pixels belong to it. ShareShowing builds on them: it insets an image's screen rectangle
 * past its rounded corners and asks ShareNear for the drawn colour. Redraw changes renderer and
 * drawing state for one picture and puts it back, so two of its pictures, one with an object
 * hidden, can go to ChangedArea.
 */
#include "support/Pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/gl/GlRenderer.h"
#include "platform/device/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace testsupport {
namespace {

// Calls `visit` with each pixel whose centre lies inside `area`, clipped to the picture.
template <typename Visit>
void ForEachPixel(const engine::Screenshot& shot, const platform::Rect& area, Visit visit) {
  // Pixel x has its centre at x + 0.5, so these bounds are half-open: from 1.2 to 3.5 gives x0 = 1
  // and x1 = 3, visiting pixels 1 and 2. Rectangles that share an edge therefore never count a
  // pixel twice, and one wholly off the picture visits none.
  const int x0 = std::max(0, static_cast<int>(std::ceil(area.xMin() - 0.5f)));
  const int y0 = std::max(0, static_cast<int>(std::ceil(area.yMin() - 0.5f)));
  const int x1 = std::min(shot.width(), static_cast<int>(std::ceil(area.xMax() - 0.5f)));
  const int y1 = std::min(shot.height(), static_cast<int>(std::ceil(area.yMax() - 0.5f)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) visit(shot.Pixel(x, y));
  }
}

}  // namespace

float ColourDistance(const platform::Color& a, const platform::Color& b) {
  return glm::length(platform::Vec3(a.r - b.r, a.g - b.g, a.b - b.b));
}

platform::Color AverageOver(const engine::Screenshot& shot, const platform::Rect& area) {
  platform::Vec4 sum(0);
  int count = 0;
  ForEachPixel(shot, area, [&](const platform::Color& c) {
    sum += platform::Vec4(c.r, c.g, c.b, c.a);
    ++count;
  });
  // With no pixels the divisor is 1 instead of 0, so an empty area yields all zeros, not NaN.
  sum /= static_cast<float>(std::max(count, 1));
  return {sum.x, sum.y, sum.z, sum.w};
}

float ShareNear(const engine::Screenshot& shot, const platform::Rect& area, const platform::Color& colour,
                float tolerance) {
  int near = 0;
  int count = 0;
  ForEachPixel(shot, area, [&](const platform::Color& c) {
    if (ColourDistance(c, colour) < tolerance) ++near;
    ++count;
  });
  return count ? static_cast<float>(near) / static_cast<float>(count) : 0.0f;
}

platform::Rect Inset(const platform::Rect& area, float margin) {
  // A margin over half the side leaves a size of zero, which ForEachPixel treats as empty.
  return {area.x + margin, area.y + margin, std::max(0.0f, area.width - 2 * margin),
          std::max(0.0f, area.height - 2 * margin)};
}

platform::Rect Around(const platform::Vec2& pixel, float radius) {
  return {pixel.x - radius, pixel.y - radius, 2 * radius, 2 * radius};
}

platform::Vec2 PixelOf(const platform::Camera& camera, const platform::Vec3& world) {
  const platform::Vec3 p = camera.WorldToScreenPoint(world);
  return {p.x, p.y};
}

platform::Color DrawnColour(const platform::Image& image) {
  const platform::Color& c = image.color();
  const platform::Color& t = image.tint();
  return {c.r * t.r, c.g * t.g, c.b * t.b, 1};
}

const platform::Image* ImageOf(const platform::World& world, std::string_view name, std::string_view part) {
  const platform::GameObject* object = world.Find(name);
  if (object && !part.empty()) {
    const platform::Transform* child = object->transform().Find(part);
    // A named part that isn't found gives null rather than falling back to the parent's image.
    object = child ? &child->gameObject() : nullptr;
  }
  return object ? object->GetComponent<platform::Image>() : nullptr;
}

float ShareShowing(const engine::Screenshot& shot, const platform::Image& image) {
  if (!image.gameObject().activeInHierarchy()) return 0;
  const auto& rect = *image.GetComponent<platform::RectTransform>();
  const platform::Rect screen = rect.screenRect();
  // The corner radius is in the element's units; inset so the rectangle's corners sit on the arcs.
  const float pixelsPerUnit = rect.rect().width > 0 ? screen.width / rect.rect().width : 1;
  // A radius can't exceed half the shorter side: 10 on a 40 by 12 element counts as 6. At 2 pixels
  // per unit the inset is then 6 * 2 * 0.293, about 3.5 pixels.
  const float radius = std::min(image.cornerRadius, 0.5f * std::min(rect.rect().width, rect.rect().height));
  return ShareNear(shot, Inset(screen, radius * pixelsPerUnit * (1 - 1 / std::sqrt(2.0f))), DrawnColour(image));
}

void DrawOnlyPictures(platform::World& world) { world.Get<engine::GlRenderer>().drawing = false; }

engine::Screenshot Redraw(platform::World& world, platform::GameObject* hidden) {
  std::vector<platform::Renderer*> switchedOff;
  if (hidden) {
    for (platform::Renderer* renderer : hidden->GetComponentsInChildren<platform::Renderer>()) {
      // Renderers already off are not recorded, so the restore at the end doesn't switch them on.
      if (!renderer->enabled()) continue;
      renderer->SetEnabled(false);
      switchedOff.push_back(renderer);
    }
  }
  auto& gl = world.Get<engine::GlRenderer>();
  const bool drawing = gl.drawing;
  gl.drawing = true;  // also for a world that draws only the frames it pictures
  gl.OnRender();
  gl.drawing = drawing;
  const auto& screen = world.Get<platform::Screen>();
  engine::Screenshot shot = engine::Screenshot::Capture(screen.width(), screen.height());
  for (platform::Renderer* renderer : switchedOff) renderer->SetEnabled(true);
  return shot;
}

platform::Rect ChangedArea(const engine::Screenshot& a, const engine::Screenshot& b, float tolerance) {
  // The bounds start inverted, so x1 stays -1 when no pixel differs.
  int x0 = a.width(), y0 = a.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (ColourDistance(a.Pixel(x, y), b.Pixel(x, y)) < tolerance) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  // Both ends are inclusive, hence the + 1: changes in columns 3 to 5 give a width of 3.
  return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
          static_cast<float>(y1 - y0 + 1)};
}

}  // namespace testsupport
