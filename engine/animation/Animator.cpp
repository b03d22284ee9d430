/*
 * Plays an AnimatorController: a state machine per layer, whose poses are blended onto the objects
 * below this one. Evaluate binds the clips if needed, advances every layer, which fires events and
 * takes transitions, and then applies the pose through PoseBinding. The layer runs, parameter
 * values and slots are indexed like the controller's own lists, so SetController rebuilds or
 * invalidates them together. Event handlers may change states in the middle of a step; generation_
 * rises with each such change, so the step can notice and stop.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/PassedEvents.h"
#include "engine/animation/PoseBinding.h"
#include "platform/runtime/World.h"

namespace platform {
namespace {

// A state without a clip, or with an empty one, still counts time: one second per pass.
constexpr double kStaticStateLength = 1.0;

}  // namespace

Animator::Animator() : binding_(std::make_unique<engine::PoseBinding>()) {}

Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Everything below is indexed by the controller, so it is all rebuilt, and Unbind makes the next
  // Evaluate bind again. A null controller leaves the lists empty.
  controller_ = std::move(controller);
  layers_.clear();
  if (controller_) {
    for (const AnimatorLayer& layer : controller_->layers()) layers_.push_back({{}, {}, 0, 0, layer.defaultWeight});
  }
  ResetParameters();
  ResetStates();
  Unbind();
}

// --- parameters ------------------------------------------------------------------------------

int Animator::IndexOf(int id, AnimatorParameterType type) const {
  if (!controller_) return -1;
  const int index = controller_->FindParameter(id);
  // A parameter of another type counts as missing: SetFloat on an Int parameter does nothing, and
  // GetFloat on it gives 0.
  if (index < 0 || controller_->parameters()[static_cast<std::size_t>(index)].type != type) return -1;
  return index;
}

void Animator::SetFloat(int id, float value) {
  if (const int i = IndexOf(id, AnimatorParameterType::Float); i >= 0) values_[static_cast<std::size_t>(i)].f = value;
}

void Animator::SetInteger(int id, int value) {
  if (const int i = IndexOf(id, AnimatorParameterType::Int); i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}

void Animator::SetBool(int id, bool value) {
  if (const int i = IndexOf(id, AnimatorParameterType::Bool); i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}

void Animator::SetTrigger(int id) {
  if (const int i = IndexOf(id, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}

void Animator::ResetTrigger(int id) {
  if (const int i = IndexOf(id, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}

float Animator::GetFloat(int id) const {
  const int i = IndexOf(id, AnimatorParameterType::Float);
  return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}

int Animator::GetInteger(int id) const {
  const int i = IndexOf(id, AnimatorParameterType::Int);
  return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}

// Triggers read as bools: set until consumed.
bool Animator::GetBool(int id) const {
  int i = IndexOf(id, AnimatorParameterType::Bool);
  if (i < 0) i = IndexOf(id, AnimatorParameterType::Trigger);
  return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(StringToHash(name)) >= 0;
}

void Animator::ResetParameters() {
  values_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters()) {
    // The default is stored in each form that may be read: an Int with default 2.5 starts as 2.
    // Triggers start unset whatever their default.
    values_.push_back({p.defaultValue, static_cast<int>(p.defaultValue),
                       p.type == AnimatorParameterType::Bool && p.defaultValue != 0});
  }
}

// --- layers and states -----------------------------------------------------------------------

int Animator::GetLayerIndex(std::string_view name) const {
  if (!controller_) return -1;
  const auto& layers = controller_->layers();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0;
  // Layer 0 counts as full weight whatever SetLayerWeight stored for it, as in ApplyPose.
  return layer == 0 ? 1.0f : layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= layerCount()) return;
  layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  int stateIndex = -1;
  if (!Locate(StringToHash(state), layer, stateIndex)) {
    world().log().Warning("animator state not found: " + std::string(state) + " on " + gameObject().name());
    return;
  }
  // A fade of 0 seconds makes Start switch at once. Locate has replaced a negative layer by the
  // one found, so the cast is valid.
  Start(static_cast<std::size_t>(layer), stateIndex, normalizedTime, 0);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  int stateIndex = -1;
  if (!Locate(stateHash, layer, stateIndex)) {
    world().log().Warning("animator state not found: " + std::to_string(stateHash) + " on " + gameObject().name());
    return;
  }
  Start(static_cast<std::size_t>(layer), stateIndex, normalizedTime, 0);
}

// Unlike the start time, which is a fraction of the state's length, the fade is given in seconds.
// On a layer with nothing playing, Start switches at once.
void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
  int stateIndex = -1;
  if (!Locate(StringToHash(state), layer, stateIndex)) {
    world().log().Warning("animator state not found: " + std::string(state) + " on " + gameObject().name());
    return;
  }
  Start(static_cast<std::size_t>(layer), stateIndex, normalizedTime, seconds);
}

// A negative layer asks for the first layer that has the state, and its index is written back.
// Layers past the end fail through FindState, which gives -1 for them.
bool Animator::Locate(int stateHash, int& layer, int& state) const {
  if (!controller_) return false;
  if (layer >= 0) {
    state = controller_->FindState(layer, stateHash);
    return state >= 0;
  }
  for (int i = 0; i < layerCount(); ++i) {
    state = controller_->FindState(i, stateHash);
    if (state >= 0) {
      layer = i;
      return true;
    }
  }
  return false;
}

void Animator::Start(std::size_t layer, int state, float normalizedTime, float fadeSeconds) {
  LayerRun& run = layers_[layer];
  // Turns the fraction into seconds: 0.5 of a 2 second state starts at 1. The final true marks a
  // fresh start, so an event exactly at that time still fires.
  const Playing started{state, normalizedTime * LengthOf(StateOf(layer, state)), true};
  // Tells a Step that is dispatching events that the states have changed under it.
  ++generation_;
  // Without a fade, or with nothing to fade from, the state takes over directly, and any fade
  // under way is dropped.
  if (fadeSeconds <= 0 || run.current.state < 0) {
    run.current = started;
    run.next = {};
    run.fadeElapsed = 0;
    run.fadeDuration = 0;
    return;
  }
  // While A fades to B, a fade to C makes B current at its present time, and A's share is gone at
  // once.
  if (run.next.state >= 0) run.current = run.next;  // a fade interrupted by a fade goes on from its target
  run.next = started;
  run.fadeElapsed = 0;
  run.fadeDuration = fadeSeconds;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return Info(static_cast<std::size_t>(layer), layers_[static_cast<std::size_t>(layer)].current);
}

// Outside a fade there is no next state, so Info returns an empty result.
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return Info(static_cast<std::size_t>(layer), layers_[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].next.state >= 0;
}

AnimatorStateInfo Animator::Info(std::size_t layer, const Playing& playing) const {
  if (playing.state < 0) return {};
  const AnimatorState& state = StateOf(layer, playing.state);
  const double length = LengthOf(state);
  AnimatorStateInfo info;
  info.shortNameHash = state.hash;
  // Counts passes without wrapping: 5 seconds into a 2 second state gives 2.5.
  info.normalizedTime = static_cast<float>(playing.time / length);
  info.length = static_cast<float>(length);
  info.speed = state.speed;
  info.speedMultiplier = state.speedParameter >= 0 ? values_[static_cast<std::size_t>(state.speedParameter)].f : 1.0f;
  info.loop = state.clip && state.clip->isLooping();
  return info;
}

const AnimatorState& Animator::StateOf(std::size_t layer, int state) const {
  return controller_->layers()[layer].states[static_cast<std::size_t>(state)];
}

double Animator::LengthOf(const AnimatorState& state) const {
  // Above zero in every case, so Info and Passes can divide by it.
  return state.clip && state.clip->length() > 0 ? state.clip->length() : kStaticStateLength;
}

float Animator::SpeedOf(const AnimatorState& state) const {
  const float multiplier = state.speedParameter >= 0 ? values_[static_cast<std::size_t>(state.speedParameter)].f : 1.0f;
  // A negative product runs the state backwards. No events fire then, as ForEachPassedEvent
  // returns when time decreases.
  return state.speed * multiplier;
}

// Puts each layer back at its default state but keeps parameters and layer weights.
void Animator::ResetStates() {
  // Raised even without a controller, so a Step whose handler removed the controller stops before
  // using it again.
  ++generation_;
  if (!controller_) return;
  const auto& layers = controller_->layers();
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    LayerRun& run = layers_[i];
    // A layer without states gets an empty Playing, which AdvanceLayer and ApplyPose skip.
    run.current = layers[i].states.empty() ? Playing{} : Playing{layers[i].defaultState, 0, true};
    run.next = {};
    run.fadeElapsed = 0;
    run.fadeDuration = 0;
  }
}

// Restarts everything, including parameters and layer weights, and looks up the objects again on
// the next Evaluate.
void Animator::Rebind() { SetController(controller_); }

// --- lifecycle -------------------------------------------------------------------------------

void Animator::OnEnable() {
  AnimatedComponent::OnEnable();
  // The first enable resets nothing, so a state chosen with Play before it survives.
  if (enabledBefore_ && !keepStateOnDisable_) ResetStates();
  enabledBefore_ = true;
}

void Animator::OnDisable() { AnimatedComponent::OnDisable(); }

void Animator::Bind() {
  // Slot numbers start again from 0, so the old ones in slots_ must all be replaced below.
  binding_->Reset();
  const auto& layers = controller_->layers();
  slots_.resize(layers.size());  // the lists kept keep their storage
  for (std::size_t i = 0; i < layers.size(); ++i) {
    std::vector<int>& slots = slots_[i];
    slots.clear();
    for (const AnimatorState& state : layers[i].states) {
      // One entry per state, in state order, so ApplyPose can index by layer and state; -1 stands
      // for a state without a clip.
      slots.push_back(state.clip ? binding_->Add(gameObject(), *state.clip) : -1);
    }
  }
  MarkBound();
}

// --- evaluation ------------------------------------------------------------------------------

void Animator::Evaluate(const Time& time) {
  if (!controller_) return;
  const std::shared_ptr<const AnimatorController> keep = controller_;  // a handler may replace it
  if (NeedsBind()) Bind();
  const float delta = time.Delta(updateMode_ == AnimatorUpdateMode::UnscaledTime) * speed_;
  // The size is read anew each round because a handler may swap the controller and with it the
  // layers.
  for (std::size_t i = 0; i < layers_.size(); ++i) AdvanceLayer(i, delta);
  // After a swap or Rebind in a handler, the slots no longer match the layers, so the pose waits
  // for the next Evaluate, which binds first.
  if (controller_ == keep && bound()) ApplyPose();
}

// Steps the current state, then either looks for a transition or, during a fade, steps the target
// too. Transitions are therefore not looked at while a fade runs, and a state started by one first
// advances on the next frame. If a handler changes states, the layer's turn ends there.
void Animator::AdvanceLayer(std::size_t layer, float delta) {
  const unsigned generation = generation_;
  if (layers_[layer].current.state < 0 || !Step(layer, false, delta, generation)) return;
  if (layers_[layer].next.state < 0) {
    TryTransitions(layer);
    return;
  }
  if (!Step(layer, true, delta, generation)) return;
  LayerRun& run = layers_[layer];
  // The absolute value lets a fade finish even when the animator runs backwards. With a duration
  // of 0.25 and steps of 0.1, the third step reaches 0.3 and the target becomes current.
  run.fadeElapsed += std::abs(delta);
  if (run.fadeElapsed < run.fadeDuration) return;
  run.current = run.next;
  run.next = {};
  run.fadeElapsed = 0;
  run.fadeDuration = 0;
}

bool Animator::Step(std::size_t layer, bool next, float delta, unsigned generation) {
  Playing& playing = next ? layers_[layer].next : layers_[layer].current;
  const AnimatorState& state = StateOf(layer, playing.state);
  const double from = playing.time;
  // On the first step an event exactly at the start time counts; later steps leave out their
  // start, so an event on the border of two frames fires once.
  const bool includeFrom = playing.justStarted;
  playing.time += static_cast<double>(delta) * SpeedOf(state);
  // Time and flag are settled before any handler runs. A handler may restart the state or replace
  // the layers, so playing must not be touched after dispatch.
  playing.justStarted = false;
  if (!state.clip) return true;
  const std::shared_ptr<const AnimationClip> clip = state.clip;  // outlives a controller swap
  // In a looping 2 second clip with an event at 0.5, a step from 1.9 to 2.6 meets it at 2.5, in
  // the second pass.
  engine::ForEachPassedEvent(*clip, from, includeFrom, playing.time, clip->isLooping(), false,
                             [&](const AnimationEvent& event) {
                               handlers_.Dispatch(event);
                               // After a change of state, the remaining events of the old one are
                               // dropped.
                               return generation_ == generation;
                             });
  return generation_ == generation;
}

void Animator::TryTransitions(std::size_t layer) {
  const AnimatorLayer& definition = controller_->layers()[layer];
  // Valid as an index, since AdvanceLayer returned early if nothing was playing.
  const int current = layers_[layer].current.state;
  // Transitions from any state go before the state's own; within each list the first that passes
  // wins.
  for (const AnimatorTransition& transition : definition.anyStateTransitions) {
    // Skipping the current state keeps a condition that stays true from restarting it every frame.
    if (transition.destination != current && Passes(transition, layer)) return Take(layer, transition);
  }
  for (const AnimatorTransition& transition : definition.states[static_cast<std::size_t>(current)].transitions) {
    if (Passes(transition, layer)) return Take(layer, transition);
  }
}

bool Animator::Passes(const AnimatorTransition& transition, std::size_t layer) const {
  // A transition without conditions waits for its exit time even if none was asked for.
  const bool waitsForExit = transition.hasExitTime || transition.conditions.empty();
  if (waitsForExit) {
    const Playing& current = layers_[layer].current;
    const double normalized = current.time / LengthOf(StateOf(layer, current.state));
    // Compared with the unwrapped pass count: an exit time of 0.9 on a 2 second state passes from
    // 1.8 seconds on and stays passed in later loops.
    if (normalized < transition.exitTime) return false;
  }
  // With no conditions this is true, so the exit time alone decides.
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [this](const AnimatorCondition& c) { return Holds(c); });
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  const AnimatorParameter& parameter = controller_->parameters()[static_cast<std::size_t>(condition.parameter)];
  const Value& value = values_[static_cast<std::size_t>(condition.parameter)];
  const float number = parameter.type == AnimatorParameterType::Float ? value.f : static_cast<float>(value.i);
  // If and IfNot read only the bool, which stays false for Int and Float parameters; the other
  // modes compare the number.
  switch (condition.mode) {
    case AnimatorConditionMode::If: return value.b;
    case AnimatorConditionMode::IfNot: return !value.b;
    case AnimatorConditionMode::Greater: return number > condition.threshold;
    case AnimatorConditionMode::Less: return number < condition.threshold;
    case AnimatorConditionMode::Equals: return number == condition.threshold;
    case AnimatorConditionMode::NotEqual: return number != condition.threshold;
  }
  return false;
}

void Animator::Take(std::size_t layer, const AnimatorTransition& transition) {
  // Only the triggers this transition tests are used up; others stay set. Values are shared by all
  // layers, which advance in index order, so a lower layer can use up a trigger before a higher
  // one sees it.
  for (const AnimatorCondition& condition : transition.conditions) {
    const auto& parameter = controller_->parameters()[static_cast<std::size_t>(condition.parameter)];
    if (parameter.type == AnimatorParameterType::Trigger)
      values_[static_cast<std::size_t>(condition.parameter)].b = false;
  }
  Start(layer, transition.destination, transition.offset, transition.duration);
}

// Needs a state with a clip. At 5 seconds, a looping 2 second clip is sampled at 1 and any other
// at 2; negative times give 0.
float Animator::SampleTime(const AnimatorState& state, double time) const {
  const double length = state.clip->length();
  if (length <= 0) return 0;
  if (state.clip->isLooping()) return static_cast<float>(std::fmod(std::max(0.0, time), length));
  return static_cast<float>(std::clamp(time, 0.0, length));
}

void Animator::ApplyPose() {
  // Starts from the objects' present transforms, so a partial weight blends with what is already
  // there.
  binding_->Capture();
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const LayerRun& run = layers_[i];
    const float weight = i == 0 ? 1.0f : run.weight;
    // Layers merge in index order, each over the result of those below; one without weight or
    // state changes nothing.
    if (weight <= 0 || run.current.state < 0) continue;
    binding_->BeginLayer();
    const AnimatorState& current = StateOf(i, run.current.state);
    // The current state goes in at full weight and the next is blended over it: 0.1 seconds into a
    // 0.4 second fade, the next has weight 0.25. The order matters, as each sample blends over the
    // one before. A state without a clip lets the pose from below show through.
    if (current.clip)
      binding_->Sample(slots_[i][static_cast<std::size_t>(run.current.state)], *current.clip,
                       SampleTime(current, run.current.time), 1.0f);
    if (run.next.state >= 0) {
      const AnimatorState& next = StateOf(i, run.next.state);
      const float fade = run.fadeDuration > 0 ? std::clamp(run.fadeElapsed / run.fadeDuration, 0.0f, 1.0f) : 1.0f;
      if (next.clip)
        binding_->Sample(slots_[i][static_cast<std::size_t>(run.next.state)], *next.clip,
                         SampleTime(next, run.next.time), fade);
    }
    binding_->MergeLayer(weight);
  }
  // Transforms are written once, after all layers have been merged.
  binding_->Write();
}

}  // namespace platform
