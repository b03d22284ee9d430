// Puts a clash archer together on its object: the character set to choose from (the base model
// with its variations and the dedicated models), the objects that follow the character and its
// hips, the aim pivot with a launch point per weapon type, the projectile pool, the sounds, the
// aiming and the knocked-down camera views, and a BodyPartHit on every ragdoll collider. Then it
// sets up the character of the archer's characterType. The health bar and the turn toast are the
// head-up display's (ArcherHud.h); the caller links them.
#pragma once

#include "platform/physics/LayerMask.h"

namespace platform {
class World;
}  // namespace platform

class BaseArcher;

namespace content::clash {

// What projectiles strike: the ground and props (default layer) and the fighters' bodies.
platform::LayerMask HittableLayers();

// `archer` is the archer component already on its object, its characterType chosen.
void AssembleArcher(platform::World& world, BaseArcher& archer);

}  // namespace content::clash
