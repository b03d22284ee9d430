/*
 * Times a mouse press and, on release, casts a ray through the pointer to find a Zombie and push
 * it.
 */
#include "fieldshooter/Shoot.h"

#include <algorithm>

#include "fieldshooter/Zombie.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/runtime/World.h"

float Shoot::ForceMagnitude(float heldSeconds) const {
  // A time limit of zero or less counts as a full hold and avoids the division. With a maximum
  // force of 5 and a limit of 2 seconds, holding for 1 second gives 1 + 4 * 0.5 = 3.
  const float share = _maximumForceTime > 0 ? std::clamp(heldSeconds / _maximumForceTime, 0.0f, 1.0f) : 1.0f;
  return 1 + (_maximumForce - 1) * share;
}

void Shoot::Update() {
  const platform::Input& input = world().Get<platform::Input>();
  const float now = static_cast<float>(world().time().time);
  if (input.GetMouseButtonDown(0)) _timeMouseButtonDown = now;
  if (!input.GetMouseButtonUp(0)) return;
  platform::Camera* camera = _camera.get();
  if (!camera) return;
  const platform::Vec2 pointer = input.mousePosition();
  const platform::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
  platform::RaycastHit hit;
  if (!world().Get<platform::Physics>().Raycast(ray.origin, ray.direction, hit)) return;
  Zombie* zombie = hit.collider ? hit.collider->gameObject().GetComponentInParent<Zombie>() : nullptr;
  if (!zombie) return;
  const platform::Vec3 from = camera->transform().position();
  const platform::Vec3 to = zombie->transform().position();
  // The fixed height of 1 keeps the vector from being zero, and lifts a near figure more: one unit
  // away it goes up at 45 degrees.
  const platform::Vec3 direction = glm::normalize(platform::Vec3(to.x - from.x, 1, to.z - from.z));
  zombie->TriggerRagdoll(direction * ForceMagnitude(now - _timeMouseButtonDown), hit.point);
  ++knocks_;
}
