// An archer of the duel demo. On its turn it takes the next weapon of its arsenal (bow, spear,
// axe in turn), draws, solves the launch angle that lands on the other archer (raising its
// speed until one exists), spoils it by a random spread on some shots so that hits and misses
// both happen, and shoots. Its death ends the demo's match.
#pragma once

#include <vector>

#include "clash/archer/BaseArcher.h"

namespace content {

class DuelArcher final : public BaseArcher {
 public:
  static constexpr float kDrawSeconds = 1;
  static constexpr float kAimSeconds = 1.5f;
  static constexpr float kLowerSeconds = 1;
  static constexpr float kAimHeight = 1.35f;   // above the target's feet: the chest
  static constexpr float kExactShare = 0.45f;  // shots aimed without spread
  static constexpr float kMinSpread = 2;       // degrees
  static constexpr float kMaxSpread = 7;

  // One list per weapon type; each turn takes the next type and one of its weapons at random.
  std::vector<ArcheryWeaponInfo> arsenal;
  bool isPlayer = false;  // the player's side: its decisive shots run in slow motion
  platform::Ref<BaseArcher> opponent;

  void TryToShoot() override;
  void Shoot() override;
  void ArcherDead() override;
  // Logs each accepted hit, so that a run's log tells when the duel's falls happened.
  void OnBodyPartHit(BodyPartHit& hitPart, const platform::Vec3& hitDirection, float damageValue) override;

 protected:
  void RotateSpine() override;

 private:
  platform::Routine AimAndShoot();
  platform::Routine LowerWeapon();
  const ArcheryWeaponInfo& NextWeapon();
  float Spread();
  void SetDrawing(bool drawing);

  int turn_ = 0;
};

}  // namespace content
