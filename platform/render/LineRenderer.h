// A polyline drawn as a camera-facing strip: its points (world space, or local to the object
// without useWorldSpace), a width and a colour that run from the first point to the last. Set
// the point count once and then move the points, so a line that changes every frame does not
// allocate.
#pragma once

#include <span>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Keeps the points that remain; new points start at the origin.
  void SetPositionCount(int count);
  Vec3 GetPosition(int index) const { return positions_.at(index); }
  void SetPosition(int index, const Vec3& position) { positions_.at(index) = position; }
  // Replaces all points (the count becomes positions.size()).
  void SetPositions(std::span<const Vec3> positions);
  const std::vector<Vec3>& positions() const { return positions_; }
  // A point in world space, whatever the line's space.
  Vec3 WorldPosition(int index) const;

  // Along the line, t from 0 (first point) to 1 (last point).
  float WidthAt(float t) const;
  Color ColorAt(float t) const;

  float startWidth = 0.1f;
  float endWidth = 0.1f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool useWorldSpace = true;
  bool loop = false;  // joins the last point back to the first

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Vec3> positions_;
};

}  // namespace platform
