// Knocks the get-up demo's walker over through the real touch path, for --autoplay: whenever the
// figure walks it taps its chest, holding a little longer each time (a harder push), and every
// third knock it waits instead for the figure to be getting up and knocks it down from there.
#pragma once

namespace engine {
class ScriptedInput;
}
namespace platform {
class World;
}

namespace app {

class RagdollDemoBot {
 public:
  static constexpr int kHoldFrames[] = {4, 30, 70};

  explicit RagdollDemoBot(engine::ScriptedInput& input) : input_(input) {}

  // False when the demo is not the scene on screen.
  bool BeforeFrame(platform::World& world);

  int taps() const { return taps_; }

 private:
  engine::ScriptedInput& input_;
  int taps_ = 0;
};

}  // namespace app
