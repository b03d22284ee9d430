// The computer's archer in a duel. It looks like the opponent picked during matchmaking, fights
// with one of the first two bows, and on its turn draws, solves the launch angle that lands on
// the player, spoils it by a random spread unless its difficulty roll succeeds, and shoots. Its
// difficulty grows with the player's wins in the arena.
#pragma once

#include "clash/archer/BaseArcher.h"
#include "platform/routine/Routine.h"

class GamePlayUIRoundMode;
class WeaponInventory;

class ArcheryNpc final : public BaseArcher {
 public:
  static constexpr float kMinDifficulty = 0.3f;
  static constexpr float kMaxDifficulty = 0.7f;
  static constexpr float kWinsForFullDifficulty = 20;
  static constexpr float kDrawSeconds = 1;
  static constexpr float kAimSeconds = 1.5f;
  static constexpr float kLowerSeconds = 0.25f;
  static constexpr float kCanShootOffSeconds = 1;
  // Fast enough for a flat shot from every spawn pair: near its reach a shot lobs, and a raised
  // lob lands about where the exact one would, so the spread would spoil nothing.
  static constexpr float kStartingShootPower = 16;

  float npcDifficulty = kMinDifficulty;  // chance of a shot without spread
  // The two base spreads, degrees: a spoilt shot goes 4 to 12 or 5 to 10 degrees high. Over the
  // arenas' spawn pairs that makes about 4 shots in 10 strike a new player and 3 in 4 a player
  // with 14 wins or more.
  platform::Vec2 spreadRange{4, 5};
  float currentAngle = 0;  // radians
  bool targetInRange = false;
  platform::Ref<platform::GameObject> enemyIndicator;  // the marker over this archer
  platform::Transform* indicator = nullptr;            // its transform, moved while down
  platform::Ref<GamePlayUIRoundMode> gamePlayUi;
  platform::Ref<WeaponInventory> weaponInventory;

  // The chance of an exact shot against a player with `wins` in the arena: a twentieth per win,
  // never below kMinDifficulty nor above kMaxDifficulty.
  static float DifficultyForWins(int wins);

  void TryToShoot() override;
  void Shoot() override;
  void DelayedCanShootOff();
  // Degrees added to the solved launch angle: 0 when the difficulty roll succeeds.
  float SpreadValue();
  void OnBodyPartHit(BodyPartHit& hitPart, const platform::Vec3& hitDirection, float damageValue) override;
  void ArcherDead() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Routine AimAndShoot();
  platform::Routine CanShootOffAfter();
  void SetDrawing(bool drawing);
  // Solves the pitch that lands on the target, raising shootPower while it is out of reach.
  void AimAtTarget();
};
