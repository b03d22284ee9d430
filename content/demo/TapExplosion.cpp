/*
 * Turns each new touch into a ray from the main camera and sets off the ragdoll's explosion where
 * that ray hits a collider.
 */
#include "content/demo/TapExplosion.h"

#include "content/demo/DemoRagdoll.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/runtime/World.h"
#include "platform/ui/EventSystem.h"

namespace content {

void TapExplosion::Update() {
  const platform::Input& input = world().Get<platform::Input>();
  // The event system is optional; without one, no touch counts as being over the UI.
  const platform::EventSystem* events = world().TryGet<platform::EventSystem>();
  for (int i = 0; i < input.touchCount(); ++i) {
    const platform::Touch& touch = input.GetTouch(i);
    // Only the frame in which a finger lands counts, so holding or dragging does not explode
    // again.
    if (touch.phase != platform::TouchPhase::Began) continue;
    if (events && events->IsPointerOverGameObject(touch.fingerId)) continue;
    ExplodeUnder(touch.position);
  }
}

void TapExplosion::ExplodeUnder(platform::Vec2 screenPoint) {
  const platform::Camera* camera = platform::Camera::Main(world());
  if (!camera || !ragdoll) return;
  const platform::Ray ray = camera->ScreenPointToRay({screenPoint, 0});
  platform::RaycastHit hit;
  if (!world().Get<platform::Physics>().Raycast(ray.origin, ray.direction, hit)) return;
  ragdoll->Explode(hit.point);
}

}  // namespace content
