/*
 * Builds and searches the state graph that Animator plays. Parameters, layers and states are only
 * ever appended, so the indexes handed out stay valid and serve as links between them. Names are
 * resolved to indexes while building, which sets the order of calls: layers before their states,
 * and states and parameters before the transitions that use them. Building with an unknown name
 * throws, while the Find methods return -1 so that Animator can probe.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include "platform/animation/AnimationHash.h"

namespace platform {

AnimatorTransitionBuilder& AnimatorTransitionBuilder::When(std::string_view parameter, AnimatorConditionMode mode,
                                                           float threshold) {
  // Each call adds one more condition, and all of them must hold. An unknown parameter throws
  // before anything is added.
  transition_.conditions.push_back({controller_.RequireParameter(parameter), mode, threshold});
  return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::ExitTime(float normalizedTime) {
  transition_.hasExitTime = true;
  transition_.exitTime = normalizedTime;
  return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::Duration(float seconds) {
  // A negative duration becomes 0, which Animator plays as an immediate switch.
  transition_.duration = std::max(0.0f, seconds);
  return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::Offset(float normalizedTime) {
  transition_.offset = normalizedTime;
  return *this;
}

int AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
  const int hash = AnimationHash(name);
  // Compared by hash, since lookups see nothing else: two names with equal hashes are refused as
  // well.
  if (FindParameter(hash) >= 0) throw std::invalid_argument("animator parameter defined twice: " + name);
  parameters_.push_back({std::move(name), hash, type, defaultValue});
  return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::AddLayer(std::string name, float defaultWeight) {
  // The first layer gets full weight whatever was asked, as Animator treats layer 0. The default
  // state begins as index 0, so the first state added is the default until SetDefaultState.
  layers_.push_back({std::move(name), layers_.empty() ? 1.0f : defaultWeight, 0, {}, {}});
  return static_cast<int>(layers_.size()) - 1;
}

int AnimatorController::AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
  AnimatorLayer& l = Layer(layer);
  const int hash = AnimationHash(name);
  if (FindState(layer, hash) >= 0) throw std::invalid_argument("animator state defined twice: " + name);
  // A clip shared by several states is listed once.
  if (clip && std::find(clips_.begin(), clips_.end(), clip) == clips_.end()) clips_.push_back(clip);
  // The -1 means no speed parameter, which Animator reads as a multiplier of 1.
  l.states.push_back({std::move(name), hash, std::move(clip), speed, -1, {}});
  return static_cast<int>(l.states.size()) - 1;
}

void AnimatorController::SetDefaultState(int layer, std::string_view state) {
  Layer(layer).defaultState = RequireState(layer, state);
}

void AnimatorController::SetSpeedParameter(int layer, std::string_view state, std::string_view parameter) {
  Layer(layer).states[static_cast<std::size_t>(RequireState(layer, state))].speedParameter =
      RequireParameter(parameter);
}

AnimatorTransitionBuilder AnimatorController::AddTransition(int layer, std::string_view from, std::string_view to) {
  AnimatorLayer& l = Layer(layer);
  AnimatorTransition transition;
  // Both names are resolved before the list grows, so an unknown one throws without leaving a
  // half-made transition.
  transition.destination = RequireState(layer, to);
  auto& list = from == kAnyState ? l.anyStateTransitions
                                 : l.states[static_cast<std::size_t>(RequireState(layer, from))].transitions;
  list.push_back(std::move(transition));
  // The builder edits the stored entry in place. Finish its chain before adding another transition
  // to the same list, which may move the entry.
  return AnimatorTransitionBuilder(*this, list.back());
}

int AnimatorController::FindParameter(int hash) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].hash == hash) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(int layer, int hash) const {
  // A bad layer gives -1 rather than throwing, so Animator can pass on a caller's layer unchecked.
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
  const auto& states = layers_[static_cast<std::size_t>(layer)].states;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].hash == hash) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::RequireParameter(std::string_view name) const {
  const int index = FindParameter(AnimationHash(name));
  if (index < 0) throw std::invalid_argument("unknown animator parameter: " + std::string(name));
  return index;
}

AnimatorLayer& AnimatorController::Layer(int layer) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
    throw std::invalid_argument("unknown animator layer: " + std::to_string(layer));
  }
  return layers_[static_cast<std::size_t>(layer)];
}

int AnimatorController::RequireState(int layer, std::string_view name) const {
  const int index = FindState(layer, AnimationHash(name));
  if (index < 0) throw std::invalid_argument("unknown animator state: " + std::string(name));
  return index;
}

}  // namespace platform
