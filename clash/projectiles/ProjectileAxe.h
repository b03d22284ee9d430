// A thrown axe: its mesh tumbles end over end about its own right axis.
#pragma once

#include "clash/projectiles/Projectile.h"

class ProjectileAxe final : public Projectile {
 public:
  void RotateProjectile() override { SpinMesh(platform::math::Right()); }
};
