/*
 * Stores position, rotation and scale relative to the parent and works out world values on each
 * call by walking up the parents. Nothing is cached, so moving a parent moves its children without
 * any update. The hierarchy itself lives in the owning lists of the game objects and, for roots,
 * of the scene; SetParent and SetSiblingIndex move the owning pointer between or within these
 * lists.
 */
#include "platform/object/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform_ : nullptr; }

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

Transform& Transform::GetChild(int index) const { return owner_->children_.at(index)->transform_; }

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent()) t = t->parent();
  return *t;
}

// Tests the direct children first, then searches each child's subtree in turn, so a deep match
// under the first child beats a shallower one under the second. The transform's own name is not
// tested.
Transform* Transform::Find(std::string_view name) const {
  for (const auto& child : owner_->children_) {
    if (child->name() == name) return &child->transform_;
  }
  for (const auto& child : owner_->children_) {
    if (Transform* found = child->transform_.Find(name)) return found;
  }
  return nullptr;
}

// A transform counts as a child of itself, which is how SetParent also refuses to make an object
// its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& self = *owner_;
  GameObject* target = newParent ? &newParent->gameObject() : nullptr;
  if (target == self.parent_) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle

  GameObject* oldParent = self.parent_;
  const bool wasActive = self.activeInHierarchy_;
  // World values must be read before the parent link changes, as they are computed through it.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = lossyScale();

  // Take ownership out of the old place.
  auto& oldList = self.parent_ ? self.parent_->children_ : self.scene_->roots_;
  // The object is expected to be in this list; the result is used without a check.
  auto it = std::find_if(oldList.begin(), oldList.end(), [&](const auto& p) { return p.get() == &self; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  oldList.erase(it);

  if (target) {
    target->children_.push_back(std::move(owned));
    self.parent_ = target;
  } else {
    // Without a new parent the object becomes a root of the scene it is already in.
    Scene* scene = self.scene_;
    scene->roots_.push_back(std::move(owned));
    self.parent_ = nullptr;
  }
  if (target) self.world_->MoveToScene(self, *target->scene_);
  self.world_->NoteHierarchyChanged();

  // Otherwise the local values stay as they are, and the object moves to wherever they place it
  // under the new parent.
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vec3 parentScale = target ? target->transform_.lossyScale() : Vec3(1);
    // A world scale of 6 under a parent scale of -2 gives 6 / 2 * -1 = -3. The lower bound
    // prevents a division by zero; on an axis where the parent's scale is 0, the sign makes the
    // local scale 0.
    localScale_ = worldScale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) * glm::sign(parentScale);
  }
  self.RefreshActiveInHierarchy();
  self.ApplyActivation(wasActive);
  // UI layout is kept between frames: both parents' layout groups and this element's rectangle
  // follow at the next pass.
  if (RectTransform* rect = self.GetComponent<RectTransform>()) rect->InvalidateHierarchy();
  if (RectTransform* left = oldParent ? oldParent->GetComponent<RectTransform>() : nullptr) left->MarkLayoutDirty();
}

void Transform::SetSiblingIndex(int index) {
  GameObject& self = *owner_;
  auto& list = self.parent_ ? self.parent_->children_ : self.scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &self; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  // The object is already out of the list, so index counts among its siblings: A moved to 1 in A,
  // B, C gives B, A, C. Too large an index puts it last, a negative one first.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(owned));
  self.world_->NoteHierarchyChanged();
  if (RectTransform* rect = self.GetComponent<RectTransform>()) rect->MarkLayoutDirty();  // the parent's group order
}

int Transform::GetSiblingIndex() const {
  const GameObject& self = *owner_;
  const auto& list = self.parent_ ? self.parent_->children_ : self.scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == &self) return static_cast<int>(i);
  }
  return 0;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

// Multiplies the scales axis by axis and ignores rotations, so it is inexact when a rotated child
// sits under a parent with uneven scale.
Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vec3& worldPosition) {
  const Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
}

void Transform::SetRotation(const Quat& worldRotation) {
  const Transform* p = parent();
  // Undoes the parent's rotation from the left: 90 degrees in the world under a parent at 30,
  // about the same axis, leaves 60. Normalizing keeps rounding errors from building up over
  // repeated turns.
  localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * worldRotation : worldRotation);
}

void Transform::SetPositionAndRotation(const Vec3& worldPosition, const Quat& worldRotation) {
  SetPosition(worldPosition);
  SetRotation(worldRotation);
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& worldUp) {
  const Vec3 direction = worldPoint - position();
  if (glm::length2(direction) < 1e-12f) return;
  SetRotation(math::LookRotation(direction, worldUp));
}

// A local delta is turned but not scaled: after a 90 degree turn about up, (0, 0, 1) moves the
// object by (1, 0, 0) in the world.
void Transform::Translate(const Vec3& delta, bool inWorldSpace) {
  SetPosition(position() + (inWorldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const Vec3& eulerDegrees, bool inWorldSpace) {
  const Quat turn = math::Euler(eulerDegrees);
  if (inWorldSpace) {
    // Multiplying from the left turns about the world's axes, from the right about the object's
    // own.
    SetRotation(turn * rotation());
  } else {
    SetLocalRotation(localRotation_ * turn);
  }
}

// Moves the object along the circle and turns it by the same angle: at (0, 0, 2), 90 degrees about
// up around the origin lead to (2, 0, 0).
void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat turn = math::AngleAxis(degrees, axis);
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

Mat4 Transform::localToWorldMatrix() const {
  Mat4 local =
      glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1), localScale_);
  const Transform* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::TransformPoint(const Vec3& localPoint) const {
  // Scale, then rotation, then translation, the order of localToWorldMatrix. Unrotated, with
  // position 1 and scale 2 on x, a point at 3 lands at 7.
  const Vec3 inParent = localPosition_ + localRotation_ * (localScale_ * localPoint);
  const Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes the outermost parent first, then each level's translation, rotation and scale: the 7 of
// the example in TransformPoint comes back as (7 - 1) / 2 = 3. An axis with scale 0 yields 0
// instead of a division by zero.
Vec3 Transform::InverseTransformPoint(const Vec3& worldPoint) const {
  const Transform* p = parent();
  const Vec3 inParent = p ? p->InverseTransformPoint(worldPoint) : worldPoint;
  const Vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
  return unrotated / glm::max(glm::abs(localScale_), Vec3(1e-9f)) * glm::sign(localScale_);
}

}  // namespace platform
