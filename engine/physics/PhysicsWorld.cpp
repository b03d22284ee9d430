/*
 * Mirrors a game world's colliders, rigid bodies and joints into a Bullet dynamics world and
 * carries the results back. Add queues a component; Sync works the queues off in a fixed order:
 * bodies, then colliders (which look for a built body above them), then changed body shapes, then
 * joints. A collider's or body's record sits either in its active list or in its parked one, and
 * the component holds a handle to it just while it is active. OnPhysicsStep uploads poses, steps
 * Bullet, writes poses back and then gathers contacts; SyncForQuery stops after the upload.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/BodySetup.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/JointSetup.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/WorldPose.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/World.h"

namespace engine {
namespace {

using platform::Collider;
using platform::GameObject;
using platform::Joint;
using platform::Rigidbody;

constexpr float kDefaultGravity = -9.81f;
// Sweeps catch contacts a collider jumped over: a step shorter than this share of its smallest
// half size cannot jump over anything.
constexpr float kSweepShare = 0.9f;

template <typename T>
void EraseValue(std::vector<T*>& list, const void* value) {
  // Compares addresses without reading the items, so Forget can pass a plain Component. A value
  // that is not in the list changes nothing.
  std::erase_if(list, [value](const T* item) { return item == value; });
}

// Destroys the record along with its entry, so `value` dangles afterwards.
template <typename T>
void EraseOwned(std::vector<std::unique_ptr<T>>& list, const T* value) {
  std::erase_if(list, [value](const std::unique_ptr<T>& item) { return item.get() == value; });
}

// Moves a record from one owning list to another.
template <typename T>
void MoveOwned(std::vector<std::unique_ptr<T>>& from, std::vector<std::unique_ptr<T>>& to, const T* value) {
  // `value` must be owned by `from`, and the two lists must differ. Just the owning pointer moves:
  // the record keeps its address, so raw pointers to it stay valid.
  auto it =
      std::find_if(from.begin(), from.end(), [value](const std::unique_ptr<T>& item) { return item.get() == value; });
  to.push_back(std::move(*it));
  from.erase(it);
}

// Takes the record of `component` out of `list`; none if it has none there.
template <typename T, typename C>
std::unique_ptr<T> TakeRecordOf(std::vector<std::unique_ptr<T>>& list, C* T::*owner, const C& component) {
  // `owner` names the field that points back to the component, such as &ColliderProxy::collider,
  // so one search serves several record types.
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const std::unique_ptr<T>& item) { return (*item).*owner == &component; });
  if (it == list.end()) return nullptr;
  std::unique_ptr<T> record = std::move(*it);
  list.erase(it);
  return record;
}

// The colliders on `object` and below it, depth first, inactive objects left out.
template <typename F>
void ForEachColliderBelow(const GameObject& object, F&& visit) {
  // An inactive object ends the descent, so its whole subtree is left out.
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    if (Collider* collider = component->As<Collider>()) visit(*collider);
  }
  for (const auto& child : object.children()) ForEachColliderBelow(*child, visit);
}

// Counts the parents: a root has depth 0, its grandchild depth 2.
int DepthOf(const GameObject& object) {
  int depth = 0;
  for (const GameObject* o = object.parent(); o; o = o->parent()) ++depth;
  return depth;
}

// Gives each layer one bit; the mask keeps the shift within 0 to 31. Layer 3 gives 8, and so does
// layer 35. The shift is unsigned because layer 31 lands on the sign bit.
int CollisionGroup(int layer) { return static_cast<int>(1u << (layer & 31)); }

// Collects the colliders a collider's step jumped over.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(const ColliderProxy& self, const btCollisionObject& selfObject, const CollisionFilter& filter,
                 ContactTracker& contacts)
      : self_(self), selfObject_(selfObject), filter_(filter), contacts_(contacts) {}

  // Replaces Bullet's default group and mask test. The swept object itself must be left out, since
  // the sweep starts inside it; for a solid that object is the whole body, so its sibling solids
  // are left out too.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return &other != &selfObject_ && filter_.CanTouch(selfObject_, other);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    // For a hit in a compound shape Bullet puts the child's index in m_triangleIndex; -1 stands
    // for a hit without such information.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderProxy* other = ColliderOf(*result.m_hitCollisionObject, child);
    // Solid pairs are the solver's (and continuous detection's) business; only triggers count here.
    if (other && (self_.trigger || other->trigger)) contacts_.AddSweptTouch(self_, *other, result.m_hitFraction);
    // Nothing here lowers the fraction, so it keeps its initial 1 and Bullet does not cut off
    // farther hits.
    return m_closestHitFraction;  // keep going: every collider on the way counts
  }

 private:
  const ColliderProxy& self_;
  const btCollisionObject& selfObject_;
  const CollisionFilter& filter_;
  ContactTracker& contacts_;
};

}  // namespace

// The dispatcher takes configuration_ and filter_, so the header must go on declaring both before
// it: members are initialised in declaration order.
PhysicsWorld::PhysicsWorld(platform::World& world) : world_(world), dispatcher_(&configuration_, filter_) {
  dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &configuration_);
  // Once a callback is set, Bullet asks it about new pairs instead of comparing groups and masks
  // itself.
  dynamics_->getPairCache()->setOverlapFilterCallback(&pairFilter_);
  dynamics_->setGravity(btVector3(0, kDefaultGravity, 0));
  colliders_.reserve(256);
  bodies_.reserve(128);
  pendingColliders_.reserve(256);
  pendingBodies_.reserve(64);
  pendingJoints_.reserve(64);
  parkedColliders_.reserve(256);
  parkedBodies_.reserve(128);
}

// Joints leave first because their constraints refer to bodies. Each handle is cleared so that
// components outliving this world do not keep a pointer to a freed record.
PhysicsWorld::~PhysicsWorld() {
  for (auto& joint : joints_) {
    if (joint->constraint) dynamics_->removeConstraint(joint->constraint.get());
    SetRecord(*joint->joint, nullptr);
  }
  for (auto& collider : colliders_) {
    // A solid that belongs to a body has no object of its own; it goes with the body's shape.
    if (collider->object) dynamics_->removeCollisionObject(collider->object.get());
    SetRecord(*collider->collider, nullptr);
  }
  for (auto& body : bodies_) {
    if (body->inWorld) dynamics_->removeRigidBody(body->body.get());
    SetRecord(*body->rigidbody, nullptr);
  }
  joints_.clear();
  colliders_.clear();
  bodies_.clear();
  // Done while the dispatcher, broadphase and solver it points to still exist.
  dynamics_.reset();
}

// --- membership ------------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
  // The raw pointer stays queued until Sync, Remove or Forget takes it out, so the collider must
  // live that long.
  pendingColliders_.push_back(&collider);
  structureDirty_ = true;
}

// Covers both states: a collider still waiting in the queue and one already built.
void PhysicsWorld::Remove(Collider& collider) {
  EraseValue(pendingColliders_, &collider);
  if (ProxyOf(collider)) ParkCollider(*ProxyOf(collider));
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
  pendingBodies_.push_back(&rigidbody);
  structureDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
  EraseValue(pendingBodies_, &rigidbody);
  if (ProxyOf(rigidbody)) ParkBody(*ProxyOf(rigidbody));
}

void PhysicsWorld::Add(Joint& joint) {
  pendingJoints_.push_back(&joint);
  structureDirty_ = true;
}

void PhysicsWorld::Remove(Joint& joint) {
  EraseValue(pendingJoints_, &joint);
  if (ProxyOf(joint)) {
    // The constraint has to leave the dynamics world before the record that owns it is erased.
    // Joints are not parked; the next enable builds a new record.
    DestroyJoint(*ProxyOf(joint));
    EraseOwned(joints_, ProxyOf(joint));
    // Cleared last, because the lines above still find the record through the handle.
    SetRecord(joint, nullptr);
  }
}

// Drops whatever still points to a component that is going away: queue entries and parked records.
// Active records are not searched, so Remove must have parked them before.
void PhysicsWorld::Forget(const platform::Component& component) {
  EraseValue(pendingColliders_, &component);
  EraseValue(pendingBodies_, &component);
  EraseValue(pendingJoints_, &component);
  std::erase_if(parkedColliders_, [&](const auto& proxy) { return proxy->collider == &component; });
  std::erase_if(parkedBodies_, [&](const auto& proxy) { return proxy->rigidbody == &component; });
}

// A disabled collider needs nothing, since its next enable goes through AttachCollider anyway. For
// an active one the record is parked and taken back at the next Sync, which makes a new shape if
// geometry or scale differ.
void PhysicsWorld::Rebuild(Collider& collider) {
  if (!collider.isActiveAndEnabled()) return;
  Remove(collider);
  Add(collider);
}

void PhysicsWorld::Rebuild(Joint& joint) {
  if (!joint.isActiveAndEnabled()) return;
  Remove(joint);
  Add(joint);
}

// --- structure -------------------------------------------------------------------------------

void PhysicsWorld::Sync() {
  if (!structureDirty_) return;
  // Cleared before the work, then set again at the end if joints are still waiting.
  structureDirty_ = false;
  // Bodies come first so that FindOwner can see them. BuildBody may queue more colliders, which
  // the next loop handles in the same pass.
  for (std::size_t i = 0; i < pendingBodies_.size(); ++i) BuildBody(*pendingBodies_[i]);
  pendingBodies_.clear();
  for (std::size_t i = 0; i < pendingColliders_.size(); ++i) AttachCollider(*pendingColliders_[i]);
  pendingColliders_.clear();
  // Runs after all colliders are attached, so a body that gained ten solids is rebuilt once, not
  // ten times.
  for (auto& body : bodies_) {
    if (body->shapeDirty) RebuildBody(*body);
  }
  // A joint waits while a body it ties is not built yet.
  std::erase_if(pendingJoints_, [this](Joint* joint) {
    // BuildJoint reports through `ready` whether the joint can leave the queue.
    bool ready = true;
    BuildJoint(*joint, ready);
    return ready;
  });
  // Overwrites what parking and detaching set during this pass, as their queues have been worked
  // off by now. A waiting joint keeps the flag up, so each later Sync tries again.
  structureDirty_ = !pendingJoints_.empty();
  SortBodiesByDepth();
}

void PhysicsWorld::BuildBody(Rigidbody& rigidbody) {
  // Drops a body queued twice or disabled since it was queued.
  if (ProxyOf(rigidbody) || !rigidbody.isActiveAndEnabled()) return;
  std::unique_ptr<RigidbodyProxy> proxy = TakeRecordOf(parkedBodies_, &RigidbodyProxy::rigidbody, rigidbody);
  if (!proxy) {
    proxy = std::make_unique<RigidbodyProxy>();
    proxy->rigidbody = &rigidbody;
    // There is no motion state: SyncBody and WriteBack exchange the poses. The empty shape stands
    // in until RebuildBody sets the real one.
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass(), nullptr, &proxy->empty);
    proxy->body = std::make_unique<btRigidBody>(info);
    // The user index tells which record type the user pointer holds: a RigidbodyProxy here, a
    // ColliderProxy in AddOwnObject.
    proxy->body->setUserPointer(proxy.get());
    proxy->body->setUserIndex(static_cast<int>(ObjectKind::Body));
  }
  // A kept body starts again from the component's state: the next sync lays it out at its
  // transform's pose and applies its settings.
  btRigidBody& body = *proxy->body;
  body.clearForces();
  body.setLinearVelocity(ToBullet(KeptVelocity(rigidbody)));
  body.setAngularVelocity(ToBullet(KeptAngularVelocity(rigidbody)));
  // Setting the velocities does not touch these; a kept body would still carry the values from
  // before it was parked.
  body.setInterpolationLinearVelocity(body.getLinearVelocity());
  body.setInterpolationAngularVelocity(body.getAngularVelocity());
  // Makes the same Sync call RebuildBody, which is what puts the body into the dynamics world.
  proxy->shapeDirty = true;
  SetRecord(rigidbody, proxy.get());
  bodies_.push_back(std::move(proxy));
  ReparentCollidersBelow(rigidbody);
}

// Colliders built earlier as static, or as part of a body higher up, are parked and queued to look
// for their owner again. Those under a nested body are queued too, and FindOwner gives them back
// to that nearer body.
void PhysicsWorld::ReparentCollidersBelow(Rigidbody& rigidbody) {
  ForEachColliderBelow(rigidbody.gameObject(), [this](Collider& collider) {
    if (!ProxyOf(collider)) return;
    ParkCollider(*ProxyOf(collider));
    pendingColliders_.push_back(&collider);
  });
}

void PhysicsWorld::ParkBody(RigidbodyProxy& proxy) {
  // Constraints must be gone before the body leaves the world; their joints are queued again and
  // wait for its return.
  DetachJoints(proxy);
  // Ends because ParkCollider takes the rider out of its list each time round.
  while (!proxy.solids.empty() || !proxy.triggers.empty()) {
    ColliderProxy& rider = proxy.solids.empty() ? *proxy.triggers.back() : *proxy.solids.back();
    Collider& collider = *rider.collider;
    ParkCollider(rider);
    pendingColliders_.push_back(&collider);  // stays as static geometry, or joins a body above
    structureDirty_ = true;
  }
  if (proxy.inWorld) dynamics_->removeRigidBody(proxy.body.get());
  proxy.inWorld = false;
  Rigidbody& rigidbody = *proxy.rigidbody;
  // Saved before the body is parked, so that BuildBody can start it with the same motion.
  KeptVelocity(rigidbody) = ToVec3(proxy.body->getLinearVelocity());
  KeptAngularVelocity(rigidbody) = ToVec3(proxy.body->getAngularVelocity());
  SetRecord(rigidbody, nullptr);
  MoveOwned(bodies_, parkedBodies_, &proxy);
}

// Takes the body out of the world before its shape changes and adds it again with a fresh
// broadphase entry, group and mask. The joints it detaches are rebuilt later in the same Sync.
void PhysicsWorld::RebuildBody(RigidbodyProxy& proxy) {
  if (proxy.inWorld) dynamics_->removeRigidBody(proxy.body.get());
  proxy.inWorld = false;
  DetachJoints(proxy);
  RebuildShape(proxy);
  const int layer = proxy.rigidbody->gameObject().layer();
  // A body without shapes gets mask 0: it still moves but collides with nothing.
  const int mask = proxy.shapeless() ? 0 : static_cast<int>(filter_.MaskFor(layer));
  dynamics_->addRigidBody(proxy.body.get(), CollisionGroup(layer), mask);
  proxy.inWorld = true;
  // Must follow addRigidBody, which gives a dynamic body the world's gravity and would overwrite a
  // setting made earlier.
  ApplySettings(proxy);
}

void PhysicsWorld::ApplySettings(RigidbodyProxy& proxy) {
  // The qualifier picks the free function; without it the member functions of this name would hide
  // it.
  engine::ApplySettings(proxy, dynamics_->getGravity(), world_.time().fixedDeltaTime);
}

// Finds the nearest built body, starting at the collider's own object. A disabled body has no
// record and is passed over, so its colliders join the next body up. Null means there is none.
RigidbodyProxy* PhysicsWorld::FindOwner(const Collider& collider) {
  for (const GameObject* o = &collider.gameObject(); o; o = o->parent()) {
    if (Rigidbody* rigidbody = o->GetComponent<Rigidbody>(); rigidbody && ProxyOf(*rigidbody))
      return ProxyOf(*rigidbody);
  }
  return nullptr;
}

void PhysicsWorld::AttachCollider(Collider& collider) {
  if (ProxyOf(collider) || !collider.isActiveAndEnabled()) return;
  std::unique_ptr<ColliderProxy> proxy = TakeRecordOf(parkedColliders_, &ColliderProxy::collider, collider);
  if (!proxy) {
    proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
  }
  // Stays valid after the record moves into colliders_, as the record itself does not change
  // address.
  ColliderProxy& p = *proxy;
  p.trigger = collider.isTrigger();
  p.body = FindOwner(collider);
  const platform::ColliderGeometry geometry = collider.geometry();
  const platform::Vec3 scale = collider.transform().lossyScale();
  // Skips building a shape when a parked record comes back unchanged, as for a pooled object.
  if (!p.shape || geometry != p.shapeGeometry || scale != p.shapeScale) {
    BuiltShape built = BuildShape(geometry, scale);
    p.shape = std::move(built.shape);
    p.shapeGeometry = geometry;
    p.shapeScale = scale;
    p.volume = built.volume;
    // A smallest half size of 0.5 gives 0.45: steps up to that length are not swept.
    p.sweepThreshold = built.smallestHalfExtent * kSweepShare;
  }
  SetRecord(collider, &p);
  colliders_.push_back(std::move(proxy));
  // A solid with a body enters the world through RebuildBody; triggers and bodiless colliders get
  // an object of their own.
  if (p.body && !p.trigger) {
    p.object.reset();  // a solid lives in its body's shape
    p.body->solids.push_back(&p);
    p.body->shapeDirty = true;
    return;
  }
  if (p.body) p.body->triggers.push_back(&p);
  AddOwnObject(p);
}

void PhysicsWorld::AddOwnObject(ColliderProxy& proxy) {
  if (!proxy.object) proxy.object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *proxy.object;
  object.setCollisionShape(proxy.shape.get());
  object.setUserPointer(&proxy);
  object.setUserIndex(static_cast<int>(ObjectKind::Collider));
  // A trigger riding on a body moves with it, so it is kinematic; a collider without a body is
  // static.
  int flags = proxy.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (proxy.trigger) {
    // Bullet still finds the contacts but does not push anything apart.
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // ParkCollider counts down again; SweepFastColliders uses the count to skip sweeps of solids.
    ++triggerCount_;
  }
  object.setCollisionFlags(flags);
  object.setFriction(0.6f);
  // Static solids sleep like Bullet's static bodies: sleeping bodies resting on them cost nothing.
  // Triggers stay awake so that a sleeping body inside one stays inside.
  object.forceActivationState(proxy.trigger || proxy.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  // The object has no broadphase handle yet, so the early return in SyncOwnObject cannot apply and
  // the pose is written even for a returning record.
  SyncOwnObject(proxy);
  // Starts the sweep history here; otherwise a returning trigger would be swept from where it was
  // parked.
  proxy.lastWorld = object.getWorldTransform();
  const int layer = proxy.collider->gameObject().layer();
  dynamics_->addCollisionObject(&object, CollisionGroup(layer), static_cast<int>(filter_.MaskFor(layer)));
}

void PhysicsWorld::ParkCollider(ColliderProxy& proxy) {
  contacts_.Forget(*proxy.collider);
  if (proxy.object) {
    dynamics_->removeCollisionObject(proxy.object.get());
    if (proxy.trigger) --triggerCount_;
  }
  if (RigidbodyProxy* body = proxy.body) {
    // Does nothing for a solid, which is not in this list. Removing a trigger leaves the body's
    // shape as it is, so the body needs no rebuild.
    EraseValue(body->triggers, &proxy);
    if (std::find(body->solids.begin(), body->solids.end(), &proxy) != body->solids.end()) {
      // The shape goes now; the body's layout follows at the next sync.
      if (body->compound) body->compound->removeChildShape(proxy.shape.get());
      // A body can use the solid's shape directly, without a compound. It gets the empty shape, so
      // it does not point at one the parked record may replace or free.
      if (body->body->getCollisionShape() == proxy.shape.get()) body->body->setCollisionShape(&body->empty);
      EraseValue(body->solids, &proxy);
      body->shapeDirty = true;
      structureDirty_ = true;
    }
  }
  proxy.body = nullptr;
  SetRecord(*proxy.collider, nullptr);
  // Comes last; the record keeps its shape and object for the next AttachCollider.
  MoveOwned(colliders_, parkedColliders_, &proxy);
}

void PhysicsWorld::BuildJoint(Joint& joint, bool& ready) {
  ready = true;
  // A disabled joint leaves the queue; enabling it adds it again.
  if (!joint.isActiveAndEnabled()) return;
  Rigidbody* own = joint.GetComponent<Rigidbody>();
  Rigidbody* connected = joint.connectedBody();
  // Waits while either body is unbuilt, but gives up if the joint's object has no Rigidbody at
  // all.
  if (!own || !ProxyOf(*own) || (connected && !ProxyOf(*connected))) {
    ready = own != nullptr;  // without a body of its own the joint can never act
    return;
  }
  // A joint detached earlier still has its record, which is used again with a new constraint.
  if (!ProxyOf(joint)) {
    joints_.push_back(std::make_unique<JointProxy>());
    SetRecord(joint, joints_.back().get());
    joints_.back()->joint = &joint;
  }
  JointProxy& proxy = *ProxyOf(joint);
  proxy.a = ProxyOf(*own);
  proxy.b = connected ? ProxyOf(*connected) : nullptr;
  CaptureJointFrames(proxy);
  proxy.constraint = MakeConstraint(proxy);
  // The second argument turns off collisions between the linked bodies, hence the negation.
  if (proxy.constraint) dynamics_->addConstraint(proxy.constraint.get(), !joint.enableCollision());
}

void PhysicsWorld::DetachJoints(const RigidbodyProxy& body) {
  for (auto& joint : joints_) {
    // DestroyJoint clears both ends, so a joint already detached does not match again.
    if (joint->a != &body && joint->b != &body) continue;
    DestroyJoint(*joint);
    // Keeps a joint from being queued twice.
    if (std::find(pendingJoints_.begin(), pendingJoints_.end(), joint->joint) == pendingJoints_.end()) {
      pendingJoints_.push_back(joint->joint);
    }
    structureDirty_ = true;
  }
}

void PhysicsWorld::DestroyJoint(JointProxy& proxy) {
  // The dynamics world holds a raw pointer, so the constraint is removed before it is freed. A
  // second call finds none and changes nothing.
  if (proxy.constraint) dynamics_->removeConstraint(proxy.constraint.get());
  proxy.constraint.reset();
  proxy.a = nullptr;
  proxy.b = nullptr;
}

// WriteBack relies on this order: if a child's world pose were written first, its parent's later
// write would drag it along. Bodies of equal depth may come in any order.
void PhysicsWorld::SortBodiesByDepth() {
  for (auto& body : bodies_) body->depth = DepthOf(body->rigidbody->gameObject());
  std::sort(bodies_.begin(), bodies_.end(), [](const auto& x, const auto& y) { return x->depth < y->depth; });
}

void PhysicsWorld::SetGravity(const btVector3& gravity) {
  dynamics_->setGravity(gravity);
  // Each active body gets its settings again with the new gravity; parked ones get them in
  // RebuildBody when they return.
  for (auto& body : bodies_) ApplySettings(*body);
}

// --- poses -----------------------------------------------------------------------------------

void PhysicsWorld::SyncForQuery() {
  Sync();
  // A plain transform change made after this frame's first upload is not seen by queries until the
  // next frame or physics step.
  if (posesSyncedFrame_ == world_.time().frameCount) return;
  posesSyncedFrame_ = world_.time().frameCount;
  SyncPoses();
}

void PhysicsWorld::SyncPoses() {
  for (auto& collider : colliders_) {
    if (collider->object) SyncOwnObject(*collider);
  }
  for (auto& body : bodies_) SyncBody(*body);
}

void PhysicsWorld::SyncOwnObject(ColliderProxy& proxy) {
  const platform::Transform& t = proxy.collider->transform();
  const WorldPose world = WorldPoseOf(t);
  // The comparison is exact and uses the transform's pose, not the object's, which lies at the
  // collider's centre.
  if (world.position == proxy.syncedPosition && world.rotation == proxy.syncedRotation &&
      proxy.object->getBroadphaseHandle())
    return;
  proxy.syncedPosition = world.position;
  proxy.syncedRotation = world.rotation;
  proxy.object->setWorldTransform(ToBullet(t.TransformPoint(proxy.collider->geometry().center), world.rotation));
  // Before the object is added there is no box to update; adding it computes one.
  if (proxy.object->getBroadphaseHandle()) dynamics_->updateSingleAabb(proxy.object.get());
}

void PhysicsWorld::SyncBody(RigidbodyProxy& proxy) {
  const WorldPose world = WorldPoseOf(proxy.rigidbody->transform());
  // Compares with the pose physics wrote last, so a difference means that something else moved the
  // transform.
  if (world.position == proxy.writtenPosition && world.rotation == proxy.writtenRotation) return;
  if (!proxy.rigidbody->isKinematic()) {
    Teleport(proxy, world);
    return;
  }
  // Kinematic: only the pose moves; Bullet derives the body's velocity from the step's motion.
  proxy.writtenPosition = world.position;
  proxy.writtenRotation = world.rotation;
  // Leaves the interpolation pose alone, unlike Teleport: Bullet measures a kinematic body's
  // motion from that pose to this one.
  proxy.body->setWorldTransform(BodyPose(proxy, ToBullet(world.position, world.rotation)));
  if (proxy.inWorld) dynamics_->updateSingleAabb(proxy.body.get());
}

void PhysicsWorld::Teleport(RigidbodyProxy& proxy) { Teleport(proxy, WorldPoseOf(proxy.rigidbody->transform())); }

void PhysicsWorld::Teleport(RigidbodyProxy& proxy, const WorldPose& world) {
  proxy.writtenPosition = world.position;
  proxy.writtenRotation = world.rotation;
  const btTransform pose = BodyPose(proxy, ToBullet(world.position, world.rotation));
  proxy.body->setWorldTransform(pose);
  // With both poses equal, the jump does not count as motion.
  proxy.body->setInterpolationWorldTransform(pose);
  proxy.body->activate(true);
  // Moves the sweep history along, so that a jump of 50 units does not touch triggers in between.
  for (ColliderProxy* solid : proxy.solids) solid->lastWorld = pose * solid->local;
  for (ColliderProxy* trigger : proxy.triggers) {
    SyncOwnObject(*trigger);
    trigger->lastWorld = trigger->object->getWorldTransform();
  }
  if (proxy.inWorld) dynamics_->updateSingleAabb(proxy.body.get());
}

void PhysicsWorld::WriteBack() {
  for (auto& body : bodies_) {
    RigidbodyProxy& proxy = *body;
    // A sleeping body has not moved, and a kinematic one takes its pose from the transform.
    if (proxy.inWorld && !proxy.rigidbody->isKinematic() && proxy.body->isActive()) {
      // Bullet's origin is the centre of mass, so this shifts back to the transform's origin. With
      // a centre of mass at (0, 1, 0), an unrotated body at (3, 5, 0) gives (3, 4, 0).
      const btTransform pose = proxy.body->getWorldTransform() * Translation(-proxy.centerOfMass);
      platform::Transform& t = proxy.rigidbody->transform();
      t.SetPositionAndRotation(ToVec3(pose.getOrigin()), ToQuat(pose.getRotation()));
      // Read back rather than copied from `pose`: going through the parents can round the values,
      // and SyncBody's exact comparison would take that for an outside move.
      const WorldPose written = WorldPoseOf(t);
      proxy.writtenPosition = written.position;
      proxy.writtenRotation = written.rotation;
    }
    // Done for sleeping and kinematic bodies too, as a parent's write may have moved their
    // triggers.
    for (ColliderProxy* trigger : proxy.triggers) SyncOwnObject(*trigger);
  }
}

// --- the step --------------------------------------------------------------------------------

void PhysicsWorld::OnPhysicsStep(float step) {
  Sync();
  SyncPoses();
  // Taken now because the solver changes velocities during the step.
  for (auto& body : bodies_) body->preStepVelocity = body->body->getLinearVelocity();
  // One step of exactly `step`: the world's loop already keeps the fixed cadence.
  dynamics_->stepSimulation(step, 0, step);
  WriteBack();
  // Transforms and simulation agree now, so a query in this frame need not upload again.
  posesSyncedFrame_ = world_.time().frameCount;
  contacts_.CollectManifolds(dispatcher_, filter_);
  // Has to run before Finish, so that the tracker holds both manifold contacts and swept touches.
  SweepFastColliders();
  contacts_.Finish();
}

void PhysicsWorld::SweepFastColliders() {
  for (auto& body : bodies_) {
    RigidbodyProxy& proxy = *body;
    if (!proxy.inWorld) continue;
    const btTransform& pose = proxy.body->getWorldTransform();
    for (ColliderProxy* solid : proxy.solids) {
      // A solid's sweep can report nothing but triggers, so it is skipped when there are none;
      // lastWorld still has to advance.
      if (triggerCount_ > 0) Sweep(*solid, *proxy.body, pose * solid->local);
      solid->lastWorld = pose * solid->local;
    }
    for (ColliderProxy* trigger : proxy.triggers) {
      Sweep(*trigger, *trigger->object, trigger->object->getWorldTransform());
      trigger->lastWorld = trigger->object->getWorldTransform();
    }
  }
}

void PhysicsWorld::Sweep(ColliderProxy& proxy, const btCollisionObject& self, const btTransform& to) {
  // Measures travel alone, so turning in place is not swept. With a threshold of 0.45, a move of
  // 0.2 returns here and one of 0.6 is swept.
  if ((to.getOrigin() - proxy.lastWorld.getOrigin()).length() <= proxy.sweepThreshold) return;
  SweepCollector collector(proxy, self, filter_, contacts_);
  // The cast relies on each collider's shape being convex.
  dynamics_->convexSweepTest(static_cast<const btConvexShape*>(proxy.shape.get()), proxy.lastWorld, to, collector);
}

}  // namespace engine
