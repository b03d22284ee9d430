/*
 * Decides in two stages which collision objects meet. The broadphase asks PairFilter, which
 * applies only the fixed rules of CanPair; the dispatcher then asks CanTouch before contact
 * generation and again before the solver. CanTouch reads layers, triggers and body state afresh
 * through TraitsOf and caches nothing.
 */
#include "engine/physics/CollisionFilter.h"

#include "engine/physics/PhysicsProxies.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

// The defaults describe static geometry without a body, which detects collisions but is not
// dynamic.
struct Traits {
  int layer = 0;
  bool trigger = false;
  bool dynamic = false;
  bool detects = true;
};

Traits TraitsOf(const btCollisionObject& object) {
  Traits t;
  RigidbodyProxy* body = BodyOf(object);
  if (body) {
    t.detects = body->rigidbody->detectCollisions();
    t.layer = body->rigidbody->gameObject().layer();
  }
  if (object.getUserIndex() == static_cast<int>(ObjectKind::Collider)) {
    const auto& proxy = *static_cast<const ColliderProxy*>(object.getUserPointer());
    t.trigger = proxy.trigger;
    // A collider with its own object uses its own layer, not that of its body, and never counts as
    // dynamic.
    t.layer = proxy.collider->gameObject().layer();
  } else if (body) {
    t.dynamic = !body->rigidbody->isKinematic();
  }
  return t;
}

}  // namespace

// Sets both halves of the matrix, so that LayersCollide gives the same answer in either order.
// Layer numbers wrap at 32: 33 changes row 1.
void CollisionFilter::IgnoreLayerCollision(int a, int b, bool ignore) {
  const std::uint32_t bitA = 1u << (a & 31), bitB = 1u << (b & 31);
  if (ignore) {
    masks_[a & 31] &= ~bitB;
    masks_[b & 31] &= ~bitA;
  } else {
    masks_[a & 31] |= bitB;
    masks_[b & 31] |= bitA;
  }
}

bool CollisionFilter::CanPair(const btCollisionObject& a, const btCollisionObject& b) {
  if (a.getUserIndex() == static_cast<int>(ObjectKind::Query) ||
      b.getUserIndex() == static_cast<int>(ObjectKind::Query)) {
    return false;
  }
  RigidbodyProxy* bodyA = BodyOf(a);
  RigidbodyProxy* bodyB = BodyOf(b);
  // Two objects without a body are both static. The next check drops parts of one body.
  if (!bodyA && !bodyB) return false;
  if (bodyA == bodyB) return false;
  const auto shapeless = [](const btCollisionObject& o) {
    return o.getUserIndex() == static_cast<int>(ObjectKind::Body) && BodyOf(o)->shapeless();
  };
  return !shapeless(a) && !shapeless(b);
}

bool CollisionFilter::CanTouch(const btCollisionObject& a, const btCollisionObject& b) const {
  if (!CanPair(a, b)) return false;
  const Traits ta = TraitsOf(a);
  const Traits tb = TraitsOf(b);
  if (!ta.detects || !tb.detects || !LayersCollide(ta.layer, tb.layer)) return false;
  // Two solids that are kinematic or static pass through each other; one trigger or dynamic body
  // is enough for a touch.
  return ta.trigger || tb.trigger || ta.dynamic || tb.dynamic;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  return CollisionFilter::CanPair(*static_cast<const btCollisionObject*>(a->m_clientObject),
                                  *static_cast<const btCollisionObject*>(b->m_clientObject));
}

bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  // Bullet's own rules come first, so the filter is asked only about pairs they let through.
  return btCollisionDispatcher::needsCollision(a, b) && filter_.CanTouch(*a, *b);
}

bool FilteringDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
  // A pair that stopped touching keeps its last manifold in the pair cache; the solver must not
  // act on it.
  return btCollisionDispatcher::needsResponse(a, b) && filter_.CanTouch(*a, *b);
}

}  // namespace engine
