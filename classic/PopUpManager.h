// A shooting-gallery group of pop-up targets ("slots"), each with its own animation controller.
// All slots rise once together with a small random stagger; then each wave raises two or three
// free slots at random for a random time, with random gaps. A shot at one of them freezes the
// whole group for a moment of real time and takes the shot slot out of the rotation for good;
// the shot slot stays where it was until the arrow has reached it, however long the flight.
// Waits count game time, and only in frames in which the group is not frozen.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

class PopUpManager final : public platform::Component {
 public:
  using Slot = platform::GameObject*;

  std::vector<platform::Ref<platform::GameObject>> slots;  // empty: the group's direct children
  std::string popUpState = "PopUp";
  std::string popDownState = "PopDown";
  float popUpLength = 0.18f;
  float popDownLength = 0.18f;
  platform::Vec2 initialDelayRange{0, 0.25f};
  float initialStayUp = 0.35f;
  int minPerWave = 2;
  int maxPerWave = 3;
  platform::Vec2 stayUpRange{0.6f, 1.2f};
  platform::Vec2 waveGapRange{0.25f, 0.45f};

  std::vector<Slot> active;      // in the rotation
  std::vector<Slot> busy;        // up or moving
  std::vector<Slot> candidates;  // scratch list of a wave
  std::vector<std::pair<Slot, platform::Ref<platform::Animator>>> animBySlot;
  std::vector<std::pair<Slot, platform::RoutineHandle>> resumeCoBySlot;
  std::vector<Slot> awaitingArrow;  // shot slots held still until their arrow arrives
  bool pausedAll = false;

  // Takes a shot slot out of the rotation and freezes the group for `seconds` of real time;
  // with `untilArrived` the slot stays still after that too, until ArrowArrived.
  void PauseHitSlot(platform::GameObject* slot, float seconds, bool untilArrived);
  void ArrowArrived(platform::GameObject* slot);
  void PauseAll(float seconds);
  // Puts a shot slot back into the rotation after `seconds` of real time.
  void ResumeSlot(platform::GameObject* slot, float seconds);
  static void PlayState(platform::Animator& controller, const std::string& state);

  bool IsActive(Slot slot) const { return Contains(active, slot); }
  bool IsBusy(Slot slot) const { return Contains(busy, slot); }
  bool IsAwaitingArrow(Slot slot) const { return Contains(awaitingArrow, slot); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static bool Contains(const std::vector<Slot>& set, Slot slot);
  static void Remove(std::vector<Slot>& set, Slot slot);
  platform::Animator* ControllerOf(Slot slot) const;
  void SetSpeeds(float speed);
  float FrameTime() const;

  platform::Routine Waves();
  void RaiseWave();
  platform::Routine PopSequence(platform::Ref<platform::GameObject> slot, platform::Ref<platform::Animator> controller,
                                float delay, float hold);
  platform::Routine Freeze(float seconds);
  platform::Routine Resume(platform::Ref<platform::GameObject> slot, float seconds);
  // Waits until `seconds` of game time have passed in frames in which the group was not frozen.
  auto UnfrozenWait(float seconds, float& elapsed) {
    elapsed = 0;
    return platform::WaitUntil{[this, seconds, &elapsed] {
      if (!pausedAll) elapsed += FrameTime();
      return elapsed >= seconds;
    }};
  }

  platform::RoutineHandle waves_;
};
