// The simple clip player: named clips played one at a time onto the hierarchy below this object,
// each with its own AnimationState (time, speed, wrap mode). The default clip plays by itself
// each time the component is enabled (or, when it was enabled without clips, as soon as its first
// clip is added), unless playAutomatically is off; disabling stops every state. Evaluated on game time by the animation
// system.
//
//   animation.AddClip(slideDown);            // the first clip added is the default one
//   animation.Play("HeaderTopBarDown");
//   animation.SetEventHandler("DeActiveToast", [&toast] { toast.DeActiveToast(); });
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatedComponent.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationEventHandlers.h"
#include "platform/animation/AnimationState.h"

namespace platform {

class PoseBlender;

class Animation : public AnimatedComponent {
 public:
  Animation();
  ~Animation() override;

  // Adds a clip under `name` (the clip's own name when empty).
  AnimationState& AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  // Chooses the default clip by state name.
  void SetClip(std::string_view name);
  // The default clip, or nullptr.
  const AnimationClip* clip() const;
  bool playAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool play) {
    playAutomatically_ = play;
    autoPlayPending_ = autoPlayPending_ && play;
  }

  // Plays the state and stops the others. A state already playing goes on from its time; a
  // stopped one starts from its time (the start, unless it was set). False for unknown names.
  bool Play(std::string_view name);
  bool Play();  // the default clip
  void Stop();  // every state, rewound
  void Stop(std::string_view name);
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  AnimationState* GetState(std::string_view name);
  const AnimationState* GetState(std::string_view name) const;

  template <typename Handler>
  void SetEventHandler(std::string_view functionName, Handler handler) {
    handlers_.Set(functionName, std::move(handler));
  }
  // Resolves the clip paths again (after the hierarchy below changed).
  void Rebind() { Unbind(); }

  void Evaluate(const Time& time) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int IndexOf(std::string_view name) const;
  void Bind();
  void StopState(AnimationState& state);
  // Advances one playing state and fires its events; returns false if it must not be sampled.
  bool Advance(AnimationState& state, float delta, float& sampleTime);

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<int> slots_;  // binding slot per state
  std::unique_ptr<PoseBlender> binding_;
  AnimationEventHandlers handlers_;
  int defaultState_ = -1;
  bool playAutomatically_ = true;
  bool autoPlayPending_ = false;  // enabled with no clip yet: the first clip added plays
};

}  // namespace platform
