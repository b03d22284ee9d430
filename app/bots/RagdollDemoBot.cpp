#include "app/bots/RagdollDemoBot.h"

#include <iterator>

#include "content/fieldshooter/FieldShooterScenes.h"
#include "engine/input/ScriptedInput.h"
#include "fieldshooter/Zombie.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/runtime/World.h"

namespace app {
namespace {
constexpr platform::Vec3 kChest{0, 0.35f, 0};  // above the hips
}

bool RagdollDemoBot::BeforeFrame(platform::World& world) {
  if (!world.FindLoadedScene(content::field::kRagdollDemoSceneIndex)) return false;
  platform::GameObject* figure = world.Find(content::field::names::kFigure);
  const Zombie* zombie = figure ? figure->GetComponent<Zombie>() : nullptr;
  const platform::Camera* camera = platform::Camera::Main(world);
  if (!zombie || !zombie->hipsBone() || !camera || !input_.idle()) return true;
  const bool fromGettingUp = taps_ % 3 == 2;
  const ZombieState wanted = fromGettingUp ? ZombieState::StandingUp : ZombieState::Walking;
  if (zombie->currentState() != wanted) return true;
  const platform::Vec3 onScreen = camera->WorldToScreenPoint(zombie->hipsBone()->position() + kChest);
  const int hold = kHoldFrames[static_cast<std::size_t>(taps_) % std::size(kHoldFrames)];
  input_.Press(0, {onScreen.x, onScreen.y});
  input_.Wait(hold);
  input_.Release(0);
  ++taps_;
  return true;
}

}  // namespace app
