#include "clash/npc/ArcheryNpc.h"

void ArcheryNpc::TryToShoot() { BaseArcher::TryToShoot(); }
void ArcheryNpc::Shoot() { BaseArcher::Shoot(); }
void ArcheryNpc::DelayedCanShootOff() {}
float ArcheryNpc::SpreadValue() { return 0; }
void ArcheryNpc::OnBodyPartHit(BodyPartHit& hitPart, const platform::Vec3& hitDirection, float damageValue) {
  BaseArcher::OnBodyPartHit(hitPart, hitDirection, damageValue);
}
void ArcheryNpc::ArcherDead() {}
void ArcheryNpc::Start() {}
void ArcheryNpc::Update() {}
