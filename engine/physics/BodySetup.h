// Shapes, mass properties and settings of a rigid body's Bullet record. The body's origin is its
// centre of mass; the rigid body's transform sits at -centerOfMass in that frame.
#pragma once

#include "engine/physics/PhysicsProxies.h"

namespace engine {

// The rigid body's transform pose (scale left out).
btTransform TransformPose(const platform::Rigidbody& rigidbody);
// The pose of the body's centre-of-mass frame for a transform pose.
inline btTransform BodyPose(const RigidbodyProxy& proxy, const btTransform& transformPose) {
  return transformPose * Translation(proxy.centerOfMass);
}

// Lays out the body's solids (one shape, or a compound of several), its centre of mass and its
// solids' sweep start poses, from the current transforms. The body must be out of the world.
void RebuildShape(RigidbodyProxy& proxy);
// Mass, inertia, kinematic state, gravity, drag, freezing and continuous detection from the
// Rigidbody component. `step` is the fixed step that drag is converted for.
void ApplySettings(RigidbodyProxy& proxy, const btVector3& gravity, float step);

}  // namespace engine
