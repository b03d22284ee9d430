/*
 * Turns the contacts of a physics step into enter and exit callbacks. CollectManifolds starts a
 * new list in current_, AddSweptTouch adds trigger touches found by sweeps, and Finish compares
 * the list with previous_, swaps the two and raises the events. Swept touches must come after
 * CollectManifolds, which clears the list. Both lists name a pair with the lower collider address
 * first, so each pair has one form.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/PhysicsProxies.h"
#include "engine/runtime/ComponentLifecycle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

// A new contact counts once the shapes meet within this distance; an existing one lasts while the
// manifold keeps any point, so resting contacts do not flicker.
constexpr float kTouchSlop = 1e-3f;
constexpr std::size_t kReservedPairs = 1024;

bool Before(const platform::Collider* a1, const platform::Collider* b1, const platform::Collider* a2,
            const platform::Collider* b2) {
  // std::less gives a total order even for pointers to unrelated objects, which plain < does not
  // promise.
  return a1 != a2 ? std::less<>()(a1, a2) : std::less<>()(b1, b2);
}

platform::Vec3 VelocityOf(const ColliderProxy& proxy) {
  // A collider without a body counts as standing still.
  return proxy.body ? ToVec3(proxy.body->preStepVelocity) : platform::Vec3(0);
}

bool Alive(const platform::Collider* collider) { return collider->isActiveAndEnabled(); }

// The object of the collider and, when different, that of its rigid body: both hear of contacts.
template <typename F>
void ForEachListener(platform::Collider& collider, platform::Rigidbody* body, F&& f) {
  f(collider.gameObject());
  // Checked after the first callback, which may have destroyed the body.
  if (body && !body->IsDestroyed() && &body->gameObject() != &collider.gameObject()) f(body->gameObject());
}

}  // namespace

ContactTracker::ContactTracker() {
  previous_.reserve(kReservedPairs);
  current_.reserve(kReservedPairs);
  events_.reserve(kReservedPairs);
}

bool ContactTracker::WasTouching(const platform::Collider* a, const platform::Collider* b) const {
  // Add stores pairs in this order, and the binary search relies on Finish having left previous_
  // sorted.
  if (std::less<>()(b, a)) std::swap(a, b);
  auto it = std::lower_bound(previous_.begin(), previous_.end(),
                             Touch{const_cast<platform::Collider*>(a), const_cast<platform::Collider*>(b)},
                             [](const Touch& x, const Touch& y) { return Before(x.a, x.b, y.a, y.b); });
  return it != previous_.end() && it->a == a && it->b == b;
}

void ContactTracker::CollectManifolds(btDispatcher& dispatcher, const CollisionFilter& filter) {
  current_.clear();
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) AddManifold(*dispatcher.getManifoldByIndexInternal(i), filter);
}

void ContactTracker::AddManifold(const btPersistentManifold& manifold, const CollisionFilter& filter) {
  const int points = manifold.getNumContacts();
  // Bullet can keep a manifold after its last point is gone.
  if (points == 0) return;
  const btCollisionObject& objectA = *manifold.getBody0();
  const btCollisionObject& objectB = *manifold.getBody1();
  if (!filter.CanTouch(objectA, objectB)) return;
  // Distances are negative when shapes overlap, so the smallest is the deepest. Only this point is
  // reported for the manifold.
  int deepest = 0;
  for (int p = 1; p < points; ++p) {
    if (manifold.getContactPoint(p).getDistance() < manifold.getContactPoint(deepest).getDistance()) deepest = p;
  }
  const btManifoldPoint& point = manifold.getContactPoint(deepest);
  // The point's index tells which solid of a compound was hit.
  ColliderProxy* proxyA = ColliderOf(objectA, point.m_index0);
  ColliderProxy* proxyB = ColliderOf(objectB, point.m_index1);
  if (!proxyA || !proxyB) return;
  const bool was = WasTouching(proxyA->collider, proxyB->collider);
  // At a distance of 0.005 a new pair does not count yet, as that is above 0.001, but a pair
  // already touching stays if the breaking threshold is 0.02.
  if (point.getDistance() > (was ? manifold.getContactBreakingThreshold() : kTouchSlop)) return;

  Touch touch;
  touch.a = proxyA->collider;
  touch.b = proxyB->collider;
  touch.bodyA = proxyA->body ? proxyA->body->rigidbody : nullptr;
  touch.bodyB = proxyB->body ? proxyB->body->rigidbody : nullptr;
  touch.point = ToVec3((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5));
  // Bullet's normal on B points from B towards A.
  touch.normalTowardsA = ToVec3(point.m_normalWorldOnB);
  touch.velocityA = VelocityOf(*proxyA);
  touch.velocityB = VelocityOf(*proxyB);
  touch.trigger = proxyA->trigger || proxyB->trigger;
  Add(touch);
}

// Sweeps report triggers only, so point, normal and velocities keep their defaults. The fraction
// places the touch within the step.
void ContactTracker::AddSweptTouch(const ColliderProxy& a, const ColliderProxy& b, float fraction) {
  Touch touch;
  touch.fraction = fraction;
  touch.a = a.collider;
  touch.b = b.collider;
  touch.bodyA = a.body ? a.body->rigidbody : nullptr;
  touch.bodyB = b.body ? b.body->rigidbody : nullptr;
  touch.trigger = true;
  Add(touch);
}

void ContactTracker::Add(Touch touch) {
  if (std::less<>()(touch.b, touch.a)) {
    std::swap(touch.a, touch.b);
    std::swap(touch.bodyA, touch.bodyB);
    std::swap(touch.velocityA, touch.velocityB);
    // The normal has to flip with the swap, since it is defined by which collider is A.
    touch.normalTowardsA = -touch.normalTowardsA;
  }
  current_.push_back(touch);
}

void ContactTracker::Finish() {
  const auto order = [](const Touch& x, const Touch& y) { return Before(x.a, x.b, y.a, y.b); };
  const auto same = [](const Touch& x, const Touch& y) { return x.a == y.a && x.b == y.b; };
  // Sorted by pair, earliest contact first; duplicates keep the earliest.
  std::sort(current_.begin(), current_.end(),
            [&](const Touch& x, const Touch& y) { return order(x, y) || (same(x, y) && x.fraction < y.fraction); });
  // unique keeps the first of equal neighbours, so it depends on the sort above.
  current_.erase(std::unique(current_.begin(), current_.end(), same), current_.end());

  events_.clear();
  auto prev = previous_.begin();
  auto cur = current_.begin();
  // Walks both sorted lists together. With triggers A-B and A-C before and A-C and B-C now, A-B
  // exits, A-C stays silent and B-C enters.
  while (prev != previous_.end() || cur != current_.end()) {
    if (cur == current_.end() || (prev != previous_.end() && order(*prev, *cur))) {
      // Solid contacts end silently; only triggers have an exit event.
      if (prev->trigger) events_.push_back({EventKind::TriggerExit, *prev});
      ++prev;
    } else if (prev == previous_.end() || order(*cur, *prev)) {
      events_.push_back({cur->trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, *cur});
      ++cur;
    } else {
      ++prev;
      ++cur;
    }
  }
  // Swapped before any callback runs, so a Forget or WasTouching from a callback already works on
  // this step's touches.
  std::swap(previous_, current_);
  // Callbacks run in the order the touches happened within the step; ties fall back to the pair
  // order.
  std::sort(events_.begin(), events_.end(), [&](const Event& x, const Event& y) {
    return x.touch.fraction != y.touch.fraction ? x.touch.fraction < y.touch.fraction : order(x.touch, y.touch);
  });
  for (const Event& event : events_) Raise(event);
}

// The collider's pairs vanish without an exit event. Erasing keeps the rest in order, which
// WasTouching needs.
void ContactTracker::Forget(const platform::Collider& collider) {
  const auto involves = [&](const Touch& t) { return t.a == &collider || t.b == &collider; };
  std::erase_if(previous_, involves);
  std::erase_if(current_, involves);
}

void ContactTracker::Raise(const Event& event) {
  const Touch& t = event.touch;
  // An earlier callback of the same step may have disabled either collider; then neither side
  // hears of the event.
  if (!Alive(t.a) || !Alive(t.b)) return;
  switch (event.kind) {
    case EventKind::TriggerEnter:
      ForEachListener(*t.a, t.bodyA,
                      [&](platform::GameObject& o) { platform::ComponentLifecycle::TriggerEnter(o, *t.b); });
      // The callbacks for A may have disabled one of the two, so B is told only if both are still
      // active.
      if (!Alive(t.a) || !Alive(t.b)) return;
      ForEachListener(*t.b, t.bodyB,
                      [&](platform::GameObject& o) { platform::ComponentLifecycle::TriggerEnter(o, *t.a); });
      return;
    case EventKind::TriggerExit:
      ForEachListener(*t.a, t.bodyA,
                      [&](platform::GameObject& o) { platform::ComponentLifecycle::TriggerExit(o, *t.b); });
      if (!Alive(t.a) || !Alive(t.b)) return;
      ForEachListener(*t.b, t.bodyB,
                      [&](platform::GameObject& o) { platform::ComponentLifecycle::TriggerExit(o, *t.a); });
      return;
    case EventKind::CollisionEnter: {
      // Each side gets the other's velocity minus its own and a normal pointing towards itself.
      // With A moving at 3 and B at rest, A is told -3 and B is told 3.
      const platform::Collision onA{t.b, t.bodyB, t.point, t.normalTowardsA, t.velocityB - t.velocityA};
      ForEachListener(*t.a, t.bodyA,
                      [&](platform::GameObject& o) { platform::ComponentLifecycle::CollisionEnter(o, onA); });
      if (!Alive(t.a) || !Alive(t.b)) return;
      const platform::Collision onB{t.a, t.bodyA, t.point, -t.normalTowardsA, t.velocityA - t.velocityB};
      ForEachListener(*t.b, t.bodyB,
                      [&](platform::GameObject& o) { platform::ComponentLifecycle::CollisionEnter(o, onB); });
      return;
    }
  }
}

}  // namespace engine
