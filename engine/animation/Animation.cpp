/*
 * Plays named clips on one object. Play enables one state and stops the others; Evaluate then
 * binds if needed, advances each enabled state, samples it into a single layer and writes the
 * result. Advancing also sends out the clip's events, and their handlers may call back into Play
 * or Stop, so playCount_ records every start and stop. slots_ matches states_ by index, which is
 * why adding a clip calls for a new binding.
 */
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/PassedEvents.h"
#include "engine/animation/PoseBinding.h"
#include "platform/animation/AnimationHash.h"
#include "platform/runtime/World.h"

namespace platform {
namespace {

float PingPong(double time, double length) {
  const double cycle = std::fmod(time, 2 * length);
  // With length 2, time 3 is on the way back and gives 1, and time 5 wraps to 1 on the way out.
  return static_cast<float>(cycle <= length ? cycle : 2 * length - cycle);
}

}  // namespace

Animation::Animation() : binding_(std::make_unique<engine::PoseBinding>()) {}

Animation::~Animation() = default;

AnimationState& Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (name.empty()) name = clip->name();
  // Each state has its own allocation, so the returned reference stays valid when later clips make
  // the vector grow.
  states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
  if (defaultState_ < 0) defaultState_ = static_cast<int>(states_.size()) - 1;
  Unbind();
  if (autoPlayPending_) Play();  // enabled before its clips were added
  return *states_.back();
}

void Animation::SetClip(std::string_view name) {
  if (const int i = IndexOf(name); i >= 0) defaultState_ = i;
}

const AnimationClip* Animation::clip() const {
  return defaultState_ < 0 ? nullptr : &states_[static_cast<std::size_t>(defaultState_)]->clip();
}

bool Animation::Play(std::string_view name) {
  AnimationState* target = GetState(name);
  if (!target) {
    world().log().Warning("animation not found: " + std::string(name) + " on " + gameObject().name());
    return false;
  }
  for (const auto& state : states_) {
    if (state.get() != target && state->enabled_) StopState(*state);
  }
  autoPlayPending_ = false;
  // Playing a state that already runs lets it go on from its current time. An unknown name has
  // returned above, before anything was stopped.
  if (!target->enabled_) {
    target->enabled_ = true;
    target->justStarted_ = true;
    ++target->playCount_;
  }
  return true;
}

bool Animation::Play() { return defaultState_ >= 0 && Play(states_[static_cast<std::size_t>(defaultState_)]->name()); }

void Animation::Stop() {
  for (const auto& state : states_) StopState(*state);
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = GetState(name)) StopState(*state);
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* state = GetState(name);
  return state && state->enabled_;
}

int Animation::IndexOf(std::string_view name) const {
  const int hash = AnimationHash(name);
  for (std::size_t i = 0; i < states_.size(); ++i) {
    // When two states share a name, the one added first is found.
    if (states_[i]->nameHash() == hash) return static_cast<int>(i);
  }
  return -1;
}

AnimationState* Animation::GetState(std::string_view name) {
  const int i = IndexOf(name);
  return i < 0 ? nullptr : states_[static_cast<std::size_t>(i)].get();
}

const AnimationState* Animation::GetState(std::string_view name) const {
  const int i = IndexOf(name);
  return i < 0 ? nullptr : states_[static_cast<std::size_t>(i)].get();
}

void Animation::OnEnable() {
  AnimatedComponent::OnEnable();
  // Play fails while there are no clips; the flag then lets AddClip start the first one. Play
  // clears the flag itself, so the result is assigned after it.
  autoPlayPending_ = playAutomatically_ && !Play();
}

void Animation::OnDisable() {
  AnimatedComponent::OnDisable();
  autoPlayPending_ = false;
  Stop();
}

void Animation::Evaluate(const Time& time) {
  if (NeedsBind()) Bind();
  binding_->Capture();
  binding_->BeginLayer();
  bool sampled = false;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    AnimationState& state = *states_[i];
    float sampleTime = 0;
    if (!state.enabled_ || !Advance(state, time.deltaTime, sampleTime)) continue;
    binding_->Sample(slots_[i], state.clip(), sampleTime, 1.0f);
    sampled = true;
  }
  // With no state sampled nothing is written, so an object whose clip has ended is left as it
  // stands.
  if (!sampled) return;
  binding_->MergeLayer(1.0f);
  binding_->Write();
}

void Animation::Bind() {
  binding_->Reset();
  slots_.clear();
  for (const auto& state : states_) slots_.push_back(binding_->Add(gameObject(), state->clip()));
  MarkBound();
}

void Animation::StopState(AnimationState& state) {
  state.enabled_ = false;
  state.justStarted_ = false;
  state.time_ = 0;
  // Counting stops as well as starts lets Advance notice either one made by an event handler.
  ++state.playCount_;
}

bool Animation::Advance(AnimationState& state, float delta, float& sampleTime) {
  const double length = state.length();
  const double from = state.time_;
  const double to = from + static_cast<double>(delta) * state.speed_;
  const bool includeFrom = state.justStarted_;
  const WrapMode mode = state.wrapMode_;
  const bool repeats = mode == WrapMode::Loop || mode == WrapMode::PingPong;
  const bool ended = mode == WrapMode::Once && to >= length;
  // Stored before the events go out, so that a handler's Stop, which resets the time to 0, is not
  // overwritten. The time is kept unwrapped: a looping clip of length 1 going from 0.9 to 1.1
  // keeps 1.1 and samples at about 0.1.
  state.time_ = to;
  state.justStarted_ = false;

  const unsigned playCount = state.playCount_;
  engine::ForEachPassedEvent(state.clip(), from, includeFrom, ended ? length : to, repeats, mode == WrapMode::PingPong,
                             [&](const AnimationEvent& event) {
                               handlers_.Dispatch(event);
                               return state.playCount_ == playCount;
                             });
  // The enabled flag could not show this: a handler that stops the state and plays it again leaves
  // it enabled, but its time is no longer `to`.
  if (state.playCount_ != playCount) return false;  // a handler played or stopped it

  // An empty clip has no length to wrap by; fmod with 0 would give NaN.
  if (length <= 0) {
    sampleTime = 0;
  } else if (mode == WrapMode::Loop) {
    sampleTime = static_cast<float>(std::fmod(std::max(0.0, to), length));
  } else if (mode == WrapMode::PingPong) {
    sampleTime = PingPong(std::max(0.0, to), length);
  } else {
    // A Once clip of length 1 going from 0.9 to 1.1 samples at 1 and stops below. Modes other than
    // Once stay enabled here and hold the end pose.
    sampleTime = static_cast<float>(std::clamp(to, 0.0, length));
  }
  if (ended) StopState(state);  // the last frame is still applied
  return true;
}

}  // namespace platform
