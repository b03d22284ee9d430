// The computer's archer in a duel. It looks like the opponent picked during matchmaking, fights
// with one of the first two bows, and on its turn draws, solves the launch angle that lands on
// the player, spoils it by a random spread unless its difficulty roll succeeds, and shoots. Its
// difficulty grows with the player's wins in the arena.
#pragma once

#include "clash/archer/BaseArcher.h"

class GamePlayUIRoundMode;
class WeaponInventory;

class ArcheryNpc final : public BaseArcher {
 public:
  static constexpr float kMinDifficulty = 0.3f;
  static constexpr float kMaxDifficulty = 0.7f;
  static constexpr float kWinsForFullDifficulty = 20;

  float npcDifficulty = kMinDifficulty;  // chance of a shot without spread
  platform::Vec2 spreadRange{2, 3};      // the two base spreads, degrees
  float currentAngle = 0;                // radians
  bool targetInRange = false;
  platform::Ref<platform::GameObject> enemyIndicator;  // the marker over this archer
  platform::Transform* indicator = nullptr;            // its transform, moved while down
  platform::Ref<GamePlayUIRoundMode> gamePlayUi;
  platform::Ref<WeaponInventory> weaponInventory;

  void TryToShoot() override;
  void Shoot() override;
  void DelayedCanShootOff();
  float SpreadValue();
  void OnBodyPartHit(BodyPartHit& hitPart, const platform::Vec3& hitDirection, float damageValue) override;
  void ArcherDead() override;

 protected:
  void Start() override;
  void Update() override;
};
