// A clash test ground on the whole headless engine (real Bullet, real frames): sand, a pool of
// water, the shipped weapons' model and projectile templates, a test match, and helpers to
// launch projectiles from a point and run until they settle.
#pragma once

#include <gtest/gtest.h>

#include "TestMatch.h"
#include "clash/projectiles/EnvObjectHit.h"
#include "clash/projectiles/Projectile.h"
#include "clash/weapons/ArcheryWeapon.h"
#include "clash/weapons/ClashAssets.h"
#include "content/GameData.h"
#include "content/clash/weapons/ClashWeaponData.h"
#include "content/clash/weapons/WeaponModels.h"
#include "core/pool/ObjectPooler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "support/HeadlessLaunch.h"

namespace clash_fight_test {

using namespace platform;

class FightTest : public ::testing::Test {
 protected:
  static constexpr int kBodyLayer = 9;
  static constexpr LayerMask kHittable = LayerMask::Of({layers::kDefault, kBodyLayer});
  static constexpr Vec3 kWaterCentre{0, -0.5f, 20};

  FightTest() : weapons(content::LoadClashWeaponData(content::DataFolder() / "clashweapons.json")) {
    content::clash::RegisterWeaponTemplates(world, weapons, kHittable);
    Box("Sand", {0, -0.5f, 0}, {60, 1, 30});
    Box("Water", kWaterCentre, {20, 1, 10}).gameObject().AddComponent<EnvObjectHit>().type = ClashObjectType::Water;
    GameObject& pooler = world.CreateGameObject("Pool");
    pool = &pooler.AddComponent<ObjectPooler>();
    host.RunFrames(1);
  }

  BoxCollider& Box(const char* name, const Vec3& centre, const Vec3& size, int layer = layers::kDefault) {
    GameObject& object = world.CreateGameObject(name);
    object.transform().SetPosition(centre);
    object.SetLayer(layer);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
  }

  const content::ClashWeapon& Weapon(DaderedOdidaWeaponType type, int id = 0) const { return *weapons.Find(type, id); }

  // A launch point at `position` whose up axis (the launch direction) is `direction`.
  Transform& LaunchPoint(const Vec3& position, const Vec3& direction) {
    GameObject& point = world.CreateGameObject("LaunchPoint");
    point.transform().SetPosition(position);
    point.transform().SetRotation(math::FromToRotation(math::Up(), glm::normalize(direction)));
    return point.transform();
  }

  // Fills the pool from the weapon's projectile template and takes one projectile out.
  Projectile& Take(DaderedOdidaWeaponType type = DaderedOdidaWeaponType::Bow) {
    pool->InitializePool(*ClashAssets::Of(world).Find(Weapon(type).look.projectileAsset));
    GameObject& object = *pool->GetPooledObject();
    object.SetActive(true);
    return *object.GetComponent<Projectile>();
  }

  testsupport::HeadlessLaunch launch;
  engine::HeadlessHost& host = launch.host();
  World& world = launch.world();
  TestMatch match{world};
  content::ClashWeaponData weapons;
  ObjectPooler* pool = nullptr;
};

}  // namespace clash_fight_test
