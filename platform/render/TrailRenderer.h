// A ribbon left behind a moving object: while emitting, the object's position is recorded each
// time it has moved minVertexDistance, and each point fades out `time` seconds after it was
// laid. Points live in a fixed ring (capacity points); when it is full the oldest point goes
// first. The rendering step advances trails after all per-frame updates.
#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

struct TrailPoint {
  Vec3 position;
  float age = 0;  // seconds since the point was laid
};

class TrailRenderer : public Renderer {
 public:
  static constexpr int kDefaultCapacity = 128;

  TrailRenderer();

  // Removes every point; the trail starts again from where the object is.
  void Clear();
  int positionCount() const { return count_; }
  // 0 is the oldest point, positionCount() - 1 the newest.
  const TrailPoint& GetPoint(int index) const;
  Vec3 GetPosition(int index) const { return GetPoint(index).position; }
  int capacity() const { return static_cast<int>(ring_.size()); }
  void SetCapacity(int points);

  // t from 0 (the head, at the object) to 1 (the tail, `time` seconds old).
  float WidthAt(float t) const;
  Color ColorAt(float t) const;

  // Ages the points by deltaTime and records the object's position (engine-driven, once a frame).
  void Simulate(float deltaTime);

  float time = 5.0f;
  float startWidth = 0.1f;
  float endWidth = 0.0f;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  float minVertexDistance = 0.1f;
  bool emitting = true;
  bool useUnscaledTime = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Push(const Vec3& position);

  std::vector<TrailPoint> ring_;
  int first_ = 0;  // index of the oldest point in ring_
  int count_ = 0;
};

}  // namespace platform
