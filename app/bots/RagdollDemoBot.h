// Knocks the get-up demo's walker over through the real touch path, for --autoplay: whenever the
// figure has walked a little it presses on its hips and follows it with the finger, holding a little longer
// each time (a harder push), and every third knock it waits instead for the figure to be getting
// up and knocks it down from there.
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
  static constexpr int kWalkFramesBeforeTap = 90;

  explicit RagdollDemoBot(engine::ScriptedInput& input) : input_(input) {}

  // False when the demo is not the scene on screen.
  bool BeforeFrame(platform::World& world);

  int taps() const { return taps_; }

 private:
  engine::ScriptedInput& input_;
  int taps_ = 0;
  int heldFrames_ = -1;  // frames the finger has been down; -1 while it is up
  int walkedFrames_ = 0;
};

}  // namespace app
