#include "app/bots/MenuBot.h"

#include "engine/input/ScriptedInput.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace app {

namespace {

std::vector<std::string> StepsOf(MenuBot::Errand errand, const std::string& bow) {
  if (errand == MenuBot::Errand::StartNextLevel) return {"HomeTab", "ClassicModeButton", "StartButton"};
  return {"InventoryTab", "BowTab", "Card_" + bow, "BuyButton"};
}

}  // namespace

MenuBot::MenuBot(engine::ScriptedInput& input, Errand errand, const std::string& bow)
    : input_(input), errand_(errand), steps_(StepsOf(errand, bow)) {}

void MenuBot::BeforeFrame(platform::World& world) {
  if (done() || !input_.idle()) return;
  if (++quietFrames_ < kSettleFrames) return;
  // Back from a won level the menu reopens on the level map: its start button is already there.
  if (errand_ == Errand::StartNextLevel && next_ == 0 && world.Find("StartButton")) next_ = steps_.size() - 1;
  if (!TryTap(world, steps_[next_])) return;
  ++next_;
  quietFrames_ = 0;
}

bool MenuBot::TryTap(platform::World& world, const std::string& name) {
  platform::GameObject* control = world.Find(name);
  if (!control) return false;
  const auto* button = control->GetComponent<platform::Button>();
  if (button && !button->IsInteractable()) return false;
  const auto* rect = control->GetComponent<platform::RectTransform>();
  if (!rect) return false;
  // Only a control a finger would reach: nothing (an ad, a popup) lies over its centre.
  const platform::Vec2 centre = rect->screenRect().center();
  const platform::Graphic* top = world.Get<platform::CanvasSystem>().Raycast(centre);
  if (!top || !top->transform().IsChildOf(control->transform())) return false;
  input_.Press(0, centre);
  input_.Release(0);
  return true;
}

}  // namespace app
