// Turns the contacts of each step into enter and exit moments. The pairs touching after a step
// (from the contact manifolds, plus pairs that a fast collider jumped over within the step, found by
// sweeping it) are compared with those of the step before: new trigger pairs raise TriggerEnter,
// vanished ones TriggerExit, new solid pairs CollisionEnter. Callbacks run after all pairs are
// known, in the order the contacts happened within the step, so a callback that removes a collider
// never disturbs the bookkeeping and the first contact of a fast collider is raised first.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <vector>

#include "platform/math/Math.h"

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace engine {

class CollisionFilter;
struct ColliderProxy;

class ContactTracker {
 public:
  ContactTracker();

  // Starts the pairs of a new step from the dispatcher's manifolds.
  void CollectManifolds(btDispatcher& dispatcher, const CollisionFilter& filter);
  // Adds a trigger pair found by a sweep, met at `fraction` of the step's motion.
  void AddSweptTouch(const ColliderProxy& a, const ColliderProxy& b, float fraction);
  // Compares with the previous step and raises the callbacks.
  void Finish();
  // Drops every pair of a collider leaving the simulation; it gets no exit.
  void Forget(const platform::Collider& collider);

 private:
  struct Touch {
    platform::Collider* a = nullptr;  // a < b
    platform::Collider* b = nullptr;
    platform::Rigidbody* bodyA = nullptr;
    platform::Rigidbody* bodyB = nullptr;
    platform::Vec3 point{0, 0, 0};
    platform::Vec3 normalTowardsA{0, 0, 0};
    platform::Vec3 velocityA{0, 0, 0};
    platform::Vec3 velocityB{0, 0, 0};
    float fraction = 0;  // of the step's motion when met; manifold contacts stand from its start
    bool trigger = false;
  };
  enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter };
  struct Event {
    EventKind kind;
    Touch touch;
  };

  bool WasTouching(const platform::Collider* a, const platform::Collider* b) const;
  void AddManifold(const btPersistentManifold& manifold, const CollisionFilter& filter);
  void Add(Touch touch);
  static void Raise(const Event& event);

  std::vector<Touch> previous_;  // sorted by (a, b)
  std::vector<Touch> current_;
  std::vector<Event> events_;
};

}  // namespace engine
