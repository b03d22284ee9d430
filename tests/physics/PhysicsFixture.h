// A headless world with Bullet physics installed, and builders for the bodies the tests drop.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/InstallPhysics.h"
#include "platform/object/Component.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/World.h"

namespace physics_test {

using namespace platform;

// Records the contact moments its object hears.
class ContactLog : public Component {
 public:
  // Names of the other parties in order of arrival, repeats kept, so comparing a whole list checks
  // the count and the order too.
  std::vector<std::string> triggerEnters, triggerExits, collisionEnters;
  // Holds the latest collision only; each enter overwrites it.
  Collision lastCollision;

 protected:
  void OnTriggerEnter(Collider& other) override { triggerEnters.push_back(other.name()); }
  void OnTriggerExit(Collider& other) override { triggerExits.push_back(other.name()); }
  void OnCollisionEnter(const Collision& collision) override {
    collisionEnters.push_back(collision.collider->name());
    lastCollision = collision;
  }
};

// GoogleTest constructs the fixture anew for every test, so each one starts with an empty world.
class PhysicsTest : public ::testing::Test {
 protected:
  // Fifty frames make one simulated second, which is how the tests turn speeds into frame counts.
  static constexpr float kFrame = 0.02f;

  PhysicsTest() : physics(engine::InstallPhysics(world)) {}

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kFrame);
  }

  // Places the object before the builders below add a collider or body to it.
  GameObject& Object(const std::string& name, const Vec3& position, int layer = 0) {
    GameObject& o = world.CreateGameObject(name);
    o.transform().SetPosition(position);
    o.SetLayer(layer);
    return o;
  }

  // Without a Rigidbody the box stays where it is put. `size` is the full edge length.
  BoxCollider& StaticBox(const std::string& name, const Vec3& position, const Vec3& size, int layer = 0) {
    auto& box = Object(name, position, layer).AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
  }

  // The top face lies at y = 0, so a resting ball's centre is at its radius.
  BoxCollider& Ground() { return StaticBox("ground", {0, -0.5f, 0}, {40, 1, 40}); }

  Rigidbody& Ball(const std::string& name, const Vec3& position, float radius = 0.25f, int layer = 0) {
    GameObject& o = Object(name, position, layer);
    o.AddComponent<SphereCollider>().SetRadius(radius);
    return o.AddComponent<Rigidbody>();
  }

  // Declared before `physics`, whose initializer needs a constructed world.
  World world;
  Physics& physics;
};

}  // namespace physics_test
