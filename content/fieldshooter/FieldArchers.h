// The field shooter's enemy archers and the pieces they are made of: the clash fighters' rig,
// looks and clips under an animation controller of their own (patrol walk; "Alert": stand and
// hold the bow; "Shoot": draw and loose; "Die": fall backwards), a bow in the left hand, a red
// marker overhead, and body colliders tagged "Enemy".
#pragma once

#include <memory>

#include "platform/animation/AnimatorController.h"
#include "platform/math/Math.h"

namespace platform {
class Transform;
class World;
}  // namespace platform

class NPCShooter;

namespace content::field {

std::shared_ptr<const platform::AnimatorController> BuildFieldArcherController();

struct PatrolRoute {
  platform::Vec3 a;
  platform::Vec3 b;
};

// One archer patrolling `route`, its name "EnemyArcher<index>".
NPCShooter& BuildEnemyArcher(platform::World& world, int index, const PatrolRoute& route,
                             const std::shared_ptr<const platform::AnimatorController>& controller);

}  // namespace content::field
