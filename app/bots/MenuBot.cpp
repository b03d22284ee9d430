#include "app/bots/MenuBot.h"

#include <algorithm>

#include "engine/input/ScriptedInput.h"
#include "menu/Popup.h"
#include "platform/device/Screen.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "services/AdsManager.h"

namespace app {

// Home is reached by the tab bar, or by the back button of the level screen when the menu
// reopened on it (on the map after a won level, on the arena strip after a duel's result): the
// tab bar then lies below the screen. A result screen whose advertisement was refused is left by
// its continue button.
std::vector<MenuBot::Step> MenuBot::StepsOf(Errand errand, const std::string& bow) {
  switch (errand) {
    case Errand::StartNextLevel: return {{{"ClashBackButton", "HomeTab"}}, {{"ClassicModeButton"}}, {{"StartButton"}}};
    case Errand::BuyBow:
      return {{{"BackButton"}, true},
              {{"InventoryTab"}},
              {{"BowTab"}},
              {{"Card_" + bow}},
              {{"BuyButton", "EquipButton"}, true}};
    case Errand::PlayDuel: return {{{"BackButton", "HomeTab"}}, {{"ClashModeButton"}}, {{"FindMatchButton"}}};
    case Errand::TakePrize: return {{{"ContinueButton"}}};
    case Errand::DoublePrize: return {{{"Get2XButton"}}, {{"ContinueButton"}}};
    case Errand::Rematch: return {{{"RematchButton"}}, {{"ContinueButton"}}};
  }
  return {};
}

// The level map's start button is looked for too: the menu may reopen on it.
std::vector<std::string> MenuBot::ControlsOf(const std::vector<Step>& steps) {
  std::vector<std::string> names{"StartButton"};
  for (const Step& step : steps) names.insert(names.end(), step.controls.begin(), step.controls.end());
  return names;
}

MenuBot::MenuBot(engine::ScriptedInput& input, Errand errand, const std::string& bow)
    : input_(input), errand_(errand), steps_(StepsOf(errand, bow)), controls_(ControlsOf(steps_)) {}

void MenuBot::Refresh(platform::World& world) {
  if (!controls_.Refresh(world, AnyDestroyed(popups_))) return;
  const std::vector<Popup*> popups = world.FindObjectsOfType<Popup>(true);
  popups_.assign(popups.begin(), popups.end());
}

void MenuBot::BeforeFrame(platform::World& world) {
  if (done() || gaveUp_) return;
  if (++stepFrames_ > kGiveUpFrames) {
    gaveUp_ = true;
    return;
  }
  Refresh(world);
  const double now = world.time().unscaledTime;
  // An advertisement holds the screen a moment longer than it shows: a tap then does nothing.
  if (!input_.idle() || !quietSince_ || KestrowMediation::AdsManager::IsAdShowing()) quietSince_ = now;
  // Back from a won level the menu reopens on the level map: its start button is already there.
  if (errand_ == Errand::StartNextLevel && next_ == 0 && controls_.Find("StartButton")) next_ = steps_.size() - 1;
  const Step& step = steps_[next_];
  // The loading screen lies over a menu that has just opened and is settling: the time counts
  // from when the control came into reach.
  if (!InReach(world, step)) {
    reachSince_.reset();
  } else if (!reachSince_) {
    reachSince_ = now;
  }
  if (now - *quietSince_ < kSettleSeconds) return;
  if (CloseDialog(world)) {
    quietSince_ = now;
    return;
  }
  if (reachSince_ && now - *reachSince_ >= kSettleSeconds && TryStep(world, step)) {
    ++next_;
    quietSince_ = now;
    reachSince_.reset();
    stepFrames_ = 0;
    return;
  }
  platform::GameObject* shown = nullptr;
  for (const std::string& name : step.controls) {
    if ((shown = controls_.Find(name))) break;
  }
  if (!shown && step.optional) ++next_;
  if (shown && ScrollIntoView(*shown)) quietSince_ = now;
}

// A dialog (settings, profile, "not enough gold" ...) lies over the menu: a player closes it
// before going on.
bool MenuBot::CloseDialog(platform::World& world) {
  for (const platform::Ref<Popup>& kept : popups_) {
    if (!kept->gameObject().activeInHierarchy()) continue;
    platform::Button* close = kept->closeButton.get();
    if (close && TryTap(world, close->gameObject())) return true;
  }
  return false;
}

// A control of a scroll view that lies outside the view's window is brought in by a drag from
// the window's centre, as a finger scrolls a list; true when a drag was scripted.
bool MenuBot::ScrollIntoView(const platform::GameObject& control) {
  const auto* rect = control.GetComponent<platform::RectTransform>();
  if (!rect) return false;
  for (const platform::Transform* t = control.transform().parent(); t; t = t->parent()) {
    const auto* scroll = t->gameObject().GetComponent<platform::ScrollRect>();
    if (!scroll) continue;
    const platform::RectTransform* view =
        scroll->viewport ? scroll->viewport.get() : t->gameObject().GetComponent<platform::RectTransform>();
    if (!view) return false;
    const platform::Rect window = view->screenRect();
    const platform::Vec2 centre = rect->screenRect().center();
    if (window.Contains(centre)) return false;
    // The content follows the finger; a stroke of at most half the window keeps it inside.
    const platform::Vec2 reach = window.size() * 0.5f;
    platform::Vec2 stroke = glm::clamp(window.center() - centre, -reach, reach);
    if (!scroll->horizontal) stroke.x = 0;
    if (!scroll->vertical) stroke.y = 0;
    input_.Drag(0, window.center(), window.center() + stroke, kDragFrames);
    return true;
  }
  return false;
}

bool MenuBot::TryStep(platform::World& world, const Step& step) {
  return std::any_of(step.controls.begin(), step.controls.end(),
                     [&](const std::string& name) { return TryTap(world, name); });
}

bool MenuBot::TryTap(platform::World& world, const std::string& name) {
  platform::GameObject* control = controls_.Find(name);
  return control && TryTap(world, *control);
}

bool MenuBot::InReach(platform::World& world, const Step& step) {
  return std::any_of(step.controls.begin(), step.controls.end(), [&](const std::string& name) {
    const platform::GameObject* control = controls_.Find(name);
    return control && InReach(world, *control);
  });
}

// A control a finger would reach: interactable, its centre on the screen (a bar slid away keeps
// its controls active), and nothing (an ad, a popup, the loading screen) lies over that centre.
bool MenuBot::InReach(platform::World& world, const platform::GameObject& control) {
  const auto* button = control.GetComponent<platform::Button>();
  if (button && !button->IsInteractable()) return false;
  const auto* rect = control.GetComponent<platform::RectTransform>();
  if (!rect) return false;
  const platform::Vec2 centre = rect->screenRect().center();
  const platform::Screen& screen = world.Get<platform::Screen>();
  if (!platform::Rect{0, 0, static_cast<float>(screen.width()), static_cast<float>(screen.height())}.Contains(centre))
    return false;
  const platform::Graphic* top = world.Get<platform::CanvasSystem>().Raycast(centre);
  return top && top->transform().IsChildOf(control.transform());
}

bool MenuBot::TryTap(platform::World& world, platform::GameObject& control) {
  if (!InReach(world, control)) return false;
  input_.Press(0, control.GetComponent<platform::RectTransform>()->screenRect().center());
  input_.Release(0);
  ++taps_;
  return true;
}

}  // namespace app
