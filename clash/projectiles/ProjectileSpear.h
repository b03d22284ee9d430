// A thrown spear: its mesh turns about its own up axis as it flies.
#pragma once

#include "clash/projectiles/Projectile.h"

class ProjectileSpear final : public Projectile {
 public:
  void RotateProjectile() override { SpinMesh(platform::math::Up()); }
};
