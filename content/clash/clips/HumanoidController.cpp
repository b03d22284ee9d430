/*
 * Builds the one animator graph the characters share. Parameters are declared first, then the base
 * layer, an upper-body layer with only an empty state, and a drawing and a holding layer for the
 * bow, the spear and the axe in turn. The base layer carries whole-body motion with idle as its
 * hub, and the weapon layers follow shared parameters that say whether a weapon is drawn and
 * which. The finished controller is returned as a pointer to const, so users can share it but not
 * change it.
 */
#include "content/clash/clips/HumanoidController.h"

#include <string>

#include "content/clash/characters/HumanoidRig.h"
#include "content/clash/clips/HumanoidClips.h"
#include "core/EnumNames.h"

namespace content::clash {

using platform::AnimatorConditionMode;
using platform::AnimatorController;
using platform::AnimatorParameterType;

namespace {

constexpr float kFade = 0.2f;
constexpr float kStandUpFade = 0.3f;
constexpr std::string_view kEmptyState = "Empty";

// Action and walk both start from idle and lead back to it. The stand-up states have a way out but
// no transition in, so they have to be entered directly by state name.
void AddBaseLayer(AnimatorController& controller) {
  using namespace animation;
  const int base = controller.AddLayer("Base");
  controller.AddState(base, std::string(kIdleState), IdleClip());
  controller.AddState(base, std::string(kActionState), ActionClip());
  controller.AddState(base, std::string(kWalkState), WalkClip());
  controller.AddState(base, std::string(kStandUpFaceUpState), StandUpFaceUpClip());
  controller.AddState(base, std::string(kStandUpFaceDownState), StandUpFaceDownClip());
  controller.AddTransition(base, kIdleState, kActionState).When(kAction, AnimatorConditionMode::If).Duration(kFade);
  // No condition here: the greeting returns to idle on exit time alone, so its trigger needs no
  // counterpart that ends it.
  controller.AddTransition(base, kActionState, kIdleState).ExitTime(1).Duration(kFade);
  controller.AddTransition(base, kIdleState, kWalkState).When(kIsWalking, AnimatorConditionMode::If).Duration(kFade);
  controller.AddTransition(base, kWalkState, kIdleState).When(kIsWalking, AnimatorConditionMode::IfNot).Duration(kFade);
  for (std::string_view standUp : {kStandUpFaceUpState, kStandUpFaceDownState}) {
    controller.AddTransition(base, standUp, kIdleState).ExitTime(1).Duration(kStandUpFade);
  }
}

// With the name "Bow" the two layers become "BowDrawing" and "BowHolding"; code that looks a layer
// up by name has to build it the same way.
void AddWeaponLayers(AnimatorController& controller, DaderedOdidaWeaponType type) {
  using namespace animation;
  const std::string name(NameOf(type));
  const int drawing = controller.AddLayer(name + "Drawing", 0);
  controller.AddState(drawing, std::string(kEmptyState), nullptr);
  controller.AddState(drawing, std::string(kDrawState), DrawClip(type));
  controller.AddState(drawing, std::string(kShotState), ShotClip(type));
  // The three drawing layers read the same kIsDraw flag, so the second condition is what keeps the
  // other two weapons in their empty state.
  controller.AddTransition(drawing, kEmptyState, kDrawState)
      .When(kIsDraw, AnimatorConditionMode::If)
      .When(kDrawnWeapon, AnimatorConditionMode::Equals, static_cast<float>(type))
      .Duration(kFade);
  // A shot can only follow a draw. The fade is a quarter of kFade, so the release shows almost at
  // once.
  controller.AddTransition(drawing, kDrawState, kShotState).When(kShoot, AnimatorConditionMode::If).Duration(0.05f);
  controller.AddTransition(drawing, kDrawState, kEmptyState)
      .When(kIsDraw, AnimatorConditionMode::IfNot)
      .Duration(kFade);
  // Back in the empty state the draw conditions are tested again: if kIsDraw is still true for
  // this weapon, it is drawn anew.
  controller.AddTransition(drawing, kShotState, kEmptyState).ExitTime(1).Duration(kFade);
  const int holding = controller.AddLayer(name + "Holding", 0);
  controller.AddState(holding, std::string(kHoldState), HoldClip(type));
}

}  // namespace

std::shared_ptr<const AnimatorController> BuildHumanoidController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter(std::string(animation::kIsDraw), AnimatorParameterType::Bool);
  controller->AddParameter(std::string(animation::kShoot), AnimatorParameterType::Trigger);
  controller->AddParameter(std::string(animation::kAction), AnimatorParameterType::Trigger);
  controller->AddParameter(std::string(animation::kIsWalking), AnimatorParameterType::Bool);
  // Starts at -1 so that no drawing layer matches until a weapon number is set; this holds as long
  // as no weapon type has that value.
  controller->AddParameter(std::string(animation::kDrawnWeapon), AnimatorParameterType::Int, -1);
  AddBaseLayer(*controller);
  const int upperBody = controller->AddLayer("UpperBody", 0);
  controller->AddState(upperBody, std::string(kEmptyState), nullptr);
  for (DaderedOdidaWeaponType type :
       {DaderedOdidaWeaponType::Bow, DaderedOdidaWeaponType::Spear, DaderedOdidaWeaponType::Axe}) {
    AddWeaponLayers(*controller, type);
  }
  return controller;
}

}  // namespace content::clash
