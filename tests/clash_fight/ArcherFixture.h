// Two assembled archers facing each other on the test ground, each with its first bow loaded,
// and a helper to throw a projectile at one of them from a launch point on the real engine.
#pragma once

#include <cmath>
#include <optional>

#include "FightFixture.h"
#include "clash/aim/LaunchSolution.h"
#include "clash/archer/BaseArcher.h"
#include "clash/archer/BodyPartHit.h"
#include "clash/character/CharacterInGameData.h"
#include "clash/ragdoll/RagdollBehavior.h"
#include "content/clash/archers/ArcherAssembly.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace clash_fight_test {

class ArcherTest : public FightTest {
 protected:
  static constexpr Vec3 kShooterSpawn{0, 0, -6};
  static constexpr Vec3 kTargetSpawn{0, 0, 6};
  static constexpr float kChestHeight = 1.4f;

  ArcherTest() {
    shooter = &Archer("Shooter", kShooterSpawn, CharacterType::Defalut);
    target = &Archer("Target", kTargetSpawn, CharacterType::Rabbit);
    shooter->Init(Spawn(kShooterSpawn), *target->characterRoot);
    target->Init(Spawn(kTargetSpawn), *shooter->characterRoot);
    for (BaseArcher* archer : {shooter, target}) {
      archer->UpDateUiAndHealth();
      archer->LoadCurrentWeapon(Weapon(DaderedOdidaWeaponType::Bow).info);
    }
    host.RunSeconds(1);  // both face each other
  }

  BaseArcher& Archer(const char* name, const Vec3& at, CharacterType type) {
    GameObject& object = world.CreateGameObject(name);
    object.transform().SetPosition(at);
    auto& archer = object.AddComponent<BaseArcher>();
    archer.characterType = type;
    content::clash::AssembleArcher(world, archer);
    archer.healthBarFill = CreateUiObject(world, std::string(name) + "Health").gameObject().AddComponent<Image>();
    return archer;
  }

  Transform& Spawn(const Vec3& at) {
    GameObject& spawn = world.CreateGameObject("Spawn");
    spawn.transform().SetPosition(at);
    return spawn.transform();
  }

  // A projectile of the shooter's weapon, launched from `from` so that it lands on `aim`.
  Projectile& ThrowAt(const Vec3& from, const Vec3& aim, float power = 14) {
    const Vec3 to = aim - from;
    const Vec3 flat = glm::normalize(Vec3(to.x, 0, to.z));
    const float gravity = glm::length(world.Get<Physics>().gravity());
    const std::optional<float> solved = LaunchAngle(power, glm::length(Vec3(to.x, 0, to.z)), to.y, gravity);
    EXPECT_TRUE(solved.has_value());
    const float angle = solved.value_or(0.0f);
    const Vec3 direction = flat * std::cos(angle) + Vec3(0, std::sin(angle), 0);
    GameObject& projectile = *shooter->objectPooler->GetPooledObject();
    projectile.SetActive(true);
    auto& flying = *projectile.GetComponent<Projectile>();
    flying.ShootArc(LaunchPoint(from, direction), power, Weapon(DaderedOdidaWeaponType::Bow).info.damageInfo, false,
                    true);
    return flying;
  }

  Vec3 Chest(const BaseArcher& archer) const { return archer.transform().position() + Vec3(0, kChestHeight, 0); }

  // A hit straight on the archer's chest collider, as a projectile deals it.
  void StrikeChest(BaseArcher& archer, float damage) { ChestPart(archer).TakeHit({0, 0, 1}, damage); }

  BodyPartHit& ChestPart(BaseArcher& archer) {
    for (BodyPartHit* part : archer.characterInGameCurr->gameObject().GetComponentsInChildren<BodyPartHit>()) {
      if (part->bodyPart == BodyPartType::HeartShot) return *part;
    }
    throw std::runtime_error("no chest");
  }

  RagdollBehavior& Ragdoll(BaseArcher& archer) { return *archer.characterInGameCurr->ragdollBehavior; }

  BaseArcher* shooter = nullptr;
  BaseArcher* target = nullptr;
};

}  // namespace clash_fight_test
