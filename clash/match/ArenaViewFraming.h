// Frames the match's wide views on the spawn pair in use: the pair is known only once the spawn
// handler has placed the archers, and arenas lay their pairs out in any direction, so each view
// is authored in the frame of the line from the player to the opponent and placed at start.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class BaseArcher;

namespace platform {
class VirtualCamera;
}  // namespace platform

// Where one view stands, in the player's frame: metres right of the line and above the player's
// feet, and along the line towards the opponent `along` metres plus `alongShare` of the distance
// between them (negative: behind the player). It looks at the point lookShare of the way to the
// opponent, lookHeight above the ground.
struct ViewFrame {
  float right = 0;
  float up = 0;
  float along = 0;
  float alongShare = 0;
  float lookShare = 0.5f;
  float lookHeight = 1;
};

struct FramedView {
  platform::Ref<platform::VirtualCamera> view;
  ViewFrame frame;
};

class ArenaViewFraming final : public platform::Component {
 public:
  platform::Ref<BaseArcher> player;
  platform::Ref<BaseArcher> opponent;
  std::vector<FramedView> views;

 protected:
  // After the spawn handler's (created before this), so the archers stand on their pair.
  void Start() override;
};
