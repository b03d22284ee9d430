// An arrow: the plain projectile, its mesh rolling about its shaft.
#pragma once

#include "clash/projectiles/Projectile.h"

class ProjectileArrow final : public Projectile {};
