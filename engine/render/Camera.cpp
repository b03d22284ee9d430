/*
 * Converts points and rays between world, viewport and screen space for a camera, and builds its
 * matrices. Viewport x and y run from 0 to 1 across pixelRect, and z is the distance along the
 * view in world units. The projection and the viewport conversions both rest on the aspect of
 * pixelRect, so they agree on what the camera sees. An enabled camera enlists in the render
 * registry, which Main asks for the main one.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderRegistry.h"
#include "platform/device/Screen.h"

namespace platform {
namespace {

const Screen& ScreenOf(const World& world) {
  // The fallback is static so that the returned reference stays valid when the world has no
  // Screen.
  static const Screen kDefault;
  const Screen* screen = world.TryGet<Screen>();
  return screen ? *screen : kDefault;
}

// Keeps a division by a depth finite for points on the camera's plane.
float SafeDepth(float z) {
  constexpr float kMin = 1e-6f;
  // The sign is kept, so a point just behind the plane stays behind it: -1e-9 becomes -1e-6.
  return std::abs(z) < kMin ? std::copysign(kMin, z) : z;
}

}  // namespace

Camera* Camera::Main(const World& world) {
  const auto* registry = world.TryGet<engine::RenderRegistry>();
  return registry ? registry->MainCamera() : nullptr;
}

Rect Camera::pixelRect() const {
  const Screen& screen = ScreenOf(world());
  const float x0 = math::Clamp01(rect.x), y0 = math::Clamp01(rect.y);
  // The edges are clamped, not the size, so a rect that hangs over the screen is cut: x -0.25 with
  // width 0.5 covers 0 to 0.25.
  const float x1 = math::Clamp01(rect.x + rect.width), y1 = math::Clamp01(rect.y + rect.height);
  const auto w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::aspect() const {
  const Rect pixels = pixelRect();
  // An empty height gives 1 instead of a division by zero.
  return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

// Half the size of the view: at any depth when orthographic, at depth 1 in perspective, where
// callers multiply it by the depth.
Vec2 Camera::HalfExtent() const {
  if (orthographic) return {orthographicSize * aspect(), orthographicSize};
  const float halfHeight = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
  return {halfHeight * aspect(), halfHeight};
}

Mat4 Camera::projectionMatrix() const {
  if (orthographic) {
    const Vec2 half = HalfExtent();
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
  }
  return glm::perspective(fieldOfView * math::kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Mat4 Camera::cameraToWorldMatrix() const {
  // Scale does not shape a view: only the camera's position and rotation count.
  const Mat4 pose = glm::translate(Mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
  // Depth ahead of the camera is +z in its transform's space but -z in the matrix's camera space,
  // so the third axis is flipped.
  return pose * glm::scale(Mat4(1), Vec3(1, 1, -1));
}

Mat4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Vec3 Camera::ViewportToLocal(const Vec3& viewport) const {
  const Vec2 ndc = Vec2(viewport) * 2.0f - 1.0f;
  const Vec2 half = HalfExtent();
  const float spread = orthographic ? 1.0f : viewport.z;
  return {ndc.x * half.x * spread, ndc.y * half.y * spread, viewport.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  return transform().position() + transform().rotation() * ViewportToLocal(viewport);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
  const Vec2 half = HalfExtent();
  // In perspective a point behind the camera has a negative depth, which mirrors x and y; the z
  // returned keeps that sign, so callers can tell. With half.x 1, local (1, 0, 2) gives ndc.x 0.5
  // and viewport x 0.75.
  const float spread = orthographic ? 1.0f : SafeDepth(local.z);
  const Vec2 ndc(local.x / (half.x * spread), local.y / (half.y * spread));
  return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, local.z};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
  const Rect pixels = pixelRect();
  // An empty pixel rect divides by 1, which keeps the result finite.
  const float w = pixels.width > 0 ? pixels.width : 1.0f;
  const float h = pixels.height > 0 ? pixels.height : 1.0f;
  return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
  const Rect pixels = pixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
  const Vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  // A second point one unit deeper gives the direction. In an orthographic view the two differ in
  // depth alone, so the rays run parallel; in perspective they spread from the camera's position.
  const Vec3 further = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
  return Ray(origin, further - origin);
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::OnEnable() { engine::Enlist(*this, &engine::RenderRegistry::cameras); }

void Camera::OnDisable() { engine::Leave(*this, &engine::RenderRegistry::cameras); }

}  // namespace platform
