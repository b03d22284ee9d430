// A view of the world drawn into a rectangle of the screen. The camera looks along its
// transform's forward (+Z) with +Y up. Screen points are pixels from the lower-left corner of
// the screen; viewport points run 0..1 across the camera's rectangle; the z of either is the
// distance in front of the camera along its forward axis. The screen is the world's
// platform::Screen (a 540 x 960 default when the world has none).
//
// Matrices are OpenGL's: camera space looks down -Z, so worldToCameraMatrix() mirrors Z, and the
// projection maps depth to clip z in -1..1.
#pragma once

#include "platform/math/Math.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/object/Component.h"

namespace platform {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";
  static constexpr int kEverything = ~0;

  // The first enabled camera tagged "MainCamera", or none.
  static Camera* Main(const World& world);

  // --- projection ------------------------------------------------------------------------
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  // --- drawing ---------------------------------------------------------------------------
  float depth = 0;                // cameras draw in increasing depth; the deepest is on top
  int cullingMask = kEverything;  // bit n set: draws objects on layer n
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor = Color::Hex(0x314d79);
  Rect rect{0, 0, 1, 1};  // the viewport, as fractions of the screen

  bool DrawsLayer(int layer) const { return (cullingMask & (1 << layer)) != 0; }
  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }
  float aspect() const;

  Mat4 projectionMatrix() const;
  Mat4 worldToCameraMatrix() const;
  Mat4 cameraToWorldMatrix() const;

  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Vec3 ScreenToViewportPoint(const Vec3& screen) const;
  Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
  // From the near plane through the point (z is ignored).
  Ray ScreenPointToRay(const Vec3& screen) const;
  Ray ViewportPointToRay(const Vec3& viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the view's width and height at one unit of distance (perspective) or in total
  // (orthographic).
  Vec2 HalfExtent() const;
  // The point at viewport (x, y) and distance z, in the camera's local frame (+Z forward).
  Vec3 ViewportToLocal(const Vec3& viewport) const;
};

}  // namespace platform
