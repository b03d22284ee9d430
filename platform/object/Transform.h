// Position, rotation and scale of a GameObject, local to its parent, with world-space views.
// The hierarchy itself (who owns whom) lives in GameObject; Transform is its geometric face.
#pragma once

#include <string_view>

#include "platform/math/Math.h"

namespace platform {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;
  int childCount() const;
  Transform& GetChild(int index) const;
  // The topmost transform of this hierarchy.
  Transform& root();
  // The child with this name, else the first match among deeper descendants.
  Transform* Find(std::string_view name) const;
  bool IsChildOf(const Transform& ancestor) const;

  // Moves this object under `newParent` (nullptr: to the scene root). With worldPositionStays the
  // world pose is kept and the local pose recomputed; without it the local pose is kept.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  void SetSiblingIndex(int index);
  int GetSiblingIndex() const;

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
  void SetLocalRotation(const Quat& r) { localRotation_ = glm::normalize(r); }
  void SetLocalScale(const Vec3& s) { localScale_ = s; }
  Vec3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { localRotation_ = math::Euler(degrees); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void SetPosition(const Vec3& worldPosition);
  void SetRotation(const Quat& worldRotation);
  Vec3 eulerAngles() const { return math::EulerAngles(rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(math::Euler(degrees)); }
  void SetPositionAndRotation(const Vec3& worldPosition, const Quat& worldRotation);

  Vec3 forward() const { return rotation() * math::Forward(); }
  Vec3 up() const { return rotation() * math::Up(); }
  Vec3 right() const { return rotation() * math::Right(); }

  // Turns the forward axis towards a world point (or another transform), keeping `worldUp` up.
  void LookAt(const Vec3& worldPoint, const Vec3& worldUp = math::Up());
  void LookAt(const Transform& target, const Vec3& worldUp = math::Up()) { LookAt(target.position(), worldUp); }
  void Translate(const Vec3& delta, bool inWorldSpace = false);
  void Rotate(const Vec3& eulerDegrees, bool inWorldSpace = false);
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 TransformPoint(const Vec3& localPoint) const;
  Vec3 InverseTransformPoint(const Vec3& worldPoint) const;
  Vec3 TransformDirection(const Vec3& localDirection) const { return rotation() * localDirection; }
  Vec3 InverseTransformDirection(const Vec3& worldDirection) const { return glm::inverse(rotation()) * worldDirection; }

 private:
  GameObject* owner_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace platform
