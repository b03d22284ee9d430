/*
 * Alternates between two states, one step per frame: with the finger up it waits for the moment to
 * press, with it down it tracks the hips until the hold runs out.
 */
#include "app/bots/RagdollDemoBot.h"

#include <iterator>

#include "content/fieldshooter/FieldShooterScenes.h"
#include "engine/input/ScriptedInput.h"
#include "fieldshooter/Zombie.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/runtime/World.h"

namespace app {
bool RagdollDemoBot::BeforeFrame(platform::World& world) {
  if (!world.FindLoadedScene(content::field::kRagdollDemoSceneIndex)) return false;
  platform::GameObject* figure = world.Find(content::field::names::kFigure);
  const Zombie* zombie = figure ? figure->GetComponent<Zombie>() : nullptr;
  const platform::Camera* camera = platform::Camera::Main(world);
  // Neither counter moves while earlier scripted input is still pending; the answer stays true
  // because the demo is on screen.
  if (!zombie || !zombie->hipsBone() || !camera || !input_.idle()) return true;
  const platform::Vec3 hips = camera->WorldToScreenPoint(zombie->hipsBone()->position());
  const platform::Vec2 onScreen{hips.x, hips.y};
  if (heldFrames_ >= 0) {
    input_.MoveTo(0, onScreen);
    // The hold cycles with the tap count: taps 0, 1 and 2 use 4, 30 and 70, and tap 3 uses 4
    // again.
    if (++heldFrames_ < kHoldFrames[static_cast<std::size_t>(taps_) % std::size(kHoldFrames)]) return true;
    input_.Release(0);
    heldFrames_ = -1;
    ++taps_;
    return true;
  }
  // A frame in another state restarts the count, so the 90 frames must be consecutive.
  walkedFrames_ = zombie->currentState() == ZombieState::Walking ? walkedFrames_ + 1 : 0;
  const bool ready =
      taps_ % 3 == 2 ? zombie->currentState() == ZombieState::StandingUp : walkedFrames_ >= kWalkFramesBeforeTap;
  if (!ready) return true;
  input_.Press(0, onScreen);
  heldFrames_ = 0;
  return true;
}

}  // namespace app
