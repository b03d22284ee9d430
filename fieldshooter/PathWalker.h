// Walks the get-up demo's figure round a loop of waypoints while its Zombie is walking, with the
// controller's walk on; a knock-down stops it where it fell and it walks on from there.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace platform {
class Animator;
}

class Zombie;

class PathWalker final : public platform::Component {
 public:
  std::vector<platform::Vec3> waypoints;  // on the ground, walked in order and round again
  float speed = 1.2f;
  float turnRate = 4;  // share of the turn per second
  std::string walkingParameter = "IsWalking";
  platform::Ref<Zombie> zombie;
  platform::Ref<platform::Animator> animator;

  std::size_t nextWaypoint() const { return next_; }

 protected:
  void Update() override;

 private:
  std::size_t next_ = 0;
};
