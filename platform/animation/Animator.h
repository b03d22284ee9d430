// The animation state machine of one character or widget: parameters set by game code drive the
// transitions of its controller's layers; every frame the animation system advances each layer's
// state (cross-fading during transitions), fires the clip events passed, blends the layers by
// weight (each layer overrides the ones below by its weight; the base layer always weighs 1) and
// writes the pose to the hierarchy below this object.
//
// Names are hashed (AnimationHash); the name overloads hash on the call and allocate nothing.
// Evaluation runs on game time, scaled by the time scale, unless the update mode is UnscaledTime.
// While a layer cross-fades, its current state is the source and its next state the destination.
// A state's length is its clip's length (1 s for a state without a clip or with an empty clip).
// Re-enabling an Animator restarts its layers in their default states (parameters and layer
// weights are kept) unless keepStateOnDisable is set.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatedComponent.h"
#include "platform/animation/AnimationEventHandlers.h"
#include "platform/animation/AnimationHash.h"
#include "platform/animation/AnimatorController.h"

namespace platform {

class PoseBlender;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
  int shortNameHash = 0;
  float normalizedTime = 0;   // whole passes plus the fraction of the current one
  float length = 0;           // seconds
  float speed = 1;            // the state's own speed
  float speedMultiplier = 1;  // its speed parameter's value (1 without one)
  bool loop = false;
  bool IsName(std::string_view name) const { return AnimationHash(name) == shortNameHash; }
};

class Animator : public AnimatedComponent {
 public:
  Animator();
  ~Animator() override;

  static constexpr int StringToHash(std::string_view name) { return AnimationHash(name); }

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // --- parameters (unknown names and mismatched types are ignored; getters then give 0) -------
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  // A trigger stays set until a transition consumes it or it is reset.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  bool HasParameter(std::string_view name) const;

  // --- layers and states --------------------------------------------------------------------
  int layerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  // Jumps to the state at once, without a transition. Layer -1: the first layer that has it.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  void Play(int stateHash, int layer = -1, float normalizedTime = 0);
  // Fades from the current state into `state` over `seconds`.
  void CrossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The destination of the running cross-fade (an empty info when none).
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // --- playback -----------------------------------------------------------------------------
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
  bool keepStateOnDisable() const { return keepStateOnDisable_; }
  void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

  template <typename Handler>
  void SetEventHandler(std::string_view functionName, Handler handler) {
    handlers_.Set(functionName, std::move(handler));
  }
  // Parameters, layer weights and states back to the controller's defaults; paths resolved again.
  void Rebind();

  void Evaluate(const Time& time) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playing {
    int state = -1;
    double time = 0;  // unwrapped seconds of the state's clip
    bool justStarted = false;
  };
  struct LayerRun {
    Playing current;
    Playing next;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    float weight = 1;
  };
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };

  const AnimatorState& StateOf(std::size_t layer, int state) const;
  // Index of the parameter `id` if it has `type`, else -1.
  int IndexOf(int id, AnimatorParameterType type) const;
  bool Locate(int stateHash, int& layer, int& state) const;
  void Start(std::size_t layer, int state, float normalizedTime, float fadeSeconds);
  AnimatorStateInfo Info(std::size_t layer, const Playing& playing) const;
  double LengthOf(const AnimatorState& state) const;
  float SpeedOf(const AnimatorState& state) const;
  void ResetStates();
  void ResetParameters();
  void Bind();

  void AdvanceLayer(std::size_t layer, float delta);
  bool Step(std::size_t layer, bool next, float delta, unsigned generation);
  void TryTransitions(std::size_t layer);
  bool Passes(const AnimatorTransition& transition, std::size_t layer) const;
  bool Holds(const AnimatorCondition& condition) const;
  void Take(std::size_t layer, const AnimatorTransition& transition);
  void ApplyPose();
  float SampleTime(const AnimatorState& state, double time) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  std::vector<LayerRun> layers_;
  std::vector<std::vector<int>> slots_;  // binding slot per layer and state
  std::unique_ptr<PoseBlender> binding_;
  AnimationEventHandlers handlers_;
  float speed_ = 1;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  unsigned generation_ = 0;  // bumped by every jump; event handlers may cause one
  bool keepStateOnDisable_ = false;
  bool enabledBefore_ = false;
};

}  // namespace platform
