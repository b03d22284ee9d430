// The authored side of an Animator: its parameters, layers, states (each a clip with a speed) and
// the transitions between states. Built once in code or from JSON, then shared read-only by every
// Animator that runs it (std::shared_ptr<const AnimatorController>). Unknown names given to the
// builder throw std::invalid_argument, so bad content fails at start-up.
//
//   AnimatorController c;
//   c.AddParameter("IsDraw", AnimatorParameterType::Bool);
//   c.AddParameter("Shoot", AnimatorParameterType::Trigger);
//   const int base = c.AddLayer("Base");
//   c.AddState(base, "Idle", idle);
//   c.AddState(base, "Draw", draw);
//   c.AddState(base, "Release", release);
//   c.AddTransition(base, "Idle", "Draw").When("IsDraw", AnimatorConditionMode::If).Duration(0.1f);
//   c.AddTransition(base, "Draw", "Release").When("Shoot", AnimatorConditionMode::If);
//   c.AddTransition(base, "Release", "Idle").ExitTime(1.0f).Duration(0.2f);
//   c.AddTransition(base, AnimatorController::kAnyState, "Hit").When("Hit", AnimatorConditionMode::If);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  int hash = 0;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;  // the bool and int defaults too (0 or 1, whole numbers)
};

// If / IfNot test a bool or trigger; Greater, Less, Equals and NotEqual compare an int or float
// with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = 0;  // index into the controller's parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

// Taken when all conditions hold and, with an exit time, once the source state's normalized time
// has reached it. A transition without conditions needs an exit time (1 when none was given).
// Triggers tested by the transition are consumed when it is taken.
struct AnimatorTransition {
  int destination = 0;  // state index in the layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalized time of the source state
  float duration = 0;  // cross-fade, in seconds
  float offset = 0;    // normalized time the destination starts at
};

struct AnimatorState {
  std::string name;
  int hash = 0;
  std::shared_ptr<const AnimationClip> clip;  // may be empty: a state that animates nothing
  float speed = 1;
  int speedParameter = -1;  // float parameter multiplying the speed, or -1
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;  // tried before the current state's own
};

class AnimatorController;

// Fills in one transition just added to a controller.
class AnimatorTransitionBuilder {
 public:
  AnimatorTransitionBuilder(AnimatorController& controller, AnimatorTransition& transition)
      : controller_(controller), transition_(transition) {}
  AnimatorTransitionBuilder& When(std::string_view parameter, AnimatorConditionMode mode, float threshold = 0);
  AnimatorTransitionBuilder& ExitTime(float normalizedTime);
  AnimatorTransitionBuilder& Duration(float seconds);
  AnimatorTransitionBuilder& Offset(float normalizedTime);

 private:
  AnimatorController& controller_;
  AnimatorTransition& transition_;
};

class AnimatorController {
 public:
  static constexpr std::string_view kAnyState = "Any State";

  int AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
  // The first layer is the base layer; its weight is always 1.
  int AddLayer(std::string name, float defaultWeight = 1);
  // The first state of a layer is its default state.
  int AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
  void SetDefaultState(int layer, std::string_view state);
  void SetSpeedParameter(int layer, std::string_view state, std::string_view parameter);
  // `from` may be kAnyState. Valid until the next transition is added to the same state.
  AnimatorTransitionBuilder AddTransition(int layer, std::string_view from, std::string_view to);

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayer>& layers() const { return layers_; }
  // Every clip of every state, each once.
  const std::vector<std::shared_ptr<const AnimationClip>>& animationClips() const { return clips_; }
  int FindParameter(int hash) const;
  int FindState(int layer, int hash) const;
  int RequireParameter(std::string_view name) const;

 private:
  AnimatorLayer& Layer(int layer);
  int RequireState(int layer, std::string_view name) const;

  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
  std::vector<std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace platform
