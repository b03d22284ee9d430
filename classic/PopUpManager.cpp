/*
 * Waves runs while the group is enabled, raising slots through PopSequence, which plays one slot
 * up, holds it and plays it down. The active list says which slots a wave may pick, and busy keeps
 * a slot from being raised twice at once. Freeze sets pausedAll and stops the animators, which
 * also halts the clocks of the waits built on UnfrozenWait. A hit slot leaves both lists and, if
 * it awaits its arrow, stays still until ArrowArrived.
 */
#include "classic/PopUpManager.h"

#include <algorithm>

#include "platform/runtime/World.h"

bool PopUpManager::Contains(const std::vector<Slot>& set, Slot slot) {
  return std::find(set.begin(), set.end(), slot) != set.end();
}

void PopUpManager::Remove(std::vector<Slot>& set, Slot slot) { std::erase(set, slot); }

platform::Animator* PopUpManager::ControllerOf(Slot slot) const {
  for (const auto& [owner, controller] : animBySlot) {
    if (owner == slot) return controller.get();
  }
  return nullptr;
}

// A slot awaiting its arrow keeps standing still when the group moves again.
void PopUpManager::SetSpeeds(float speed) {
  for (const auto& [slot, controller] : animBySlot) {
    if (controller && (speed == 0 || !IsAwaitingArrow(slot))) controller->SetSpeed(speed);
  }
}

float PopUpManager::FrameTime() const { return world().time().deltaTime; }

void PopUpManager::PlayState(platform::Animator& controller, const std::string& state) {
  controller.Play(state, 0, 0);
  controller.SetSpeed(1);
}

void PopUpManager::Awake() {
  if (slots.empty()) {
    for (int i = 0; i < transform().childCount(); ++i) slots.emplace_back(&transform().GetChild(i).gameObject());
  }
  active.reserve(slots.size());
  busy.reserve(slots.size());
  candidates.reserve(slots.size());
  for (const auto& slot : slots) {
    if (!slot) continue;
    if (auto* controller = slot->GetComponent<platform::Animator>()) {
      animBySlot.emplace_back(slot.get(), controller);
      active.push_back(slot.get());
    } else {
      world().log().Warning("PopUpManager: Slot '" + slot->name() + "' has no Animator. Skipping.");
    }
  }
}

void PopUpManager::OnEnable() {
  // Stops any earlier loop so that two never raise waves side by side.
  StopCoroutine(waves_);
  waves_ = StartCoroutine(Waves());
}

void PopUpManager::OnDisable() {
  StopCoroutine(waves_);
  for (auto& [slot, routine] : resumeCoBySlot) StopCoroutine(routine);
  resumeCoBySlot.clear();
  // Emptied before SetSpeeds(1), which passes over slots still awaiting an arrow.
  awaitingArrow.clear();
  SetSpeeds(1);
  // A sequence cut short would leave its slot marked as busy, and later waves would pass it over.
  busy.clear();
  candidates.clear();
  // A freeze timer stopped by the disabling would otherwise leave the group frozen for good.
  pausedAll = false;
}

platform::Routine PopUpManager::Waves() {
  float largestDelay = 0;
  for (const auto& slot : slots) {
    platform::Animator* controller = slot ? ControllerOf(slot.get()) : nullptr;
    if (!controller || !IsActive(slot.get())) continue;
    const float delay = world().random().Range(initialDelayRange.x, initialDelayRange.y);
    largestDelay = std::max(largestDelay, delay);
    StartCoroutine(PopSequence(slot, controller, delay, initialStayUp));
  }
  // Covers the last slot's delay and rise but not its stay, for example 0.25 + 0.18 = 0.43 s.
  // Slots may still be up by then, and RaiseWave leaves busy ones out.
  co_await platform::WaitForSeconds{largestDelay + popUpLength};
  // UnfrozenWait resets this and counts in it by reference, so it has to outlive each wait.
  float elapsed = 0;
  while (true) {
    while (pausedAll) co_await platform::NextFrame{};
    RaiseWave();
    const float gap = world().random().Range(waveGapRange.x, waveGapRange.y);
    co_await UnfrozenWait(gap, elapsed);
  }
}

void PopUpManager::RaiseWave() {
  candidates.clear();
  for (Slot slot : active) {
    if (!IsBusy(slot)) candidates.push_back(slot);
  }
  if (candidates.empty()) return;
  platform::Random& random = world().random();
  // The upper end is exclusive, hence the + 1: limits 2 and 3 give Range(2, 4), so 2 or 3.
  const int wanted = random.Range(minPerWave, maxPerWave + 1);
  const int count = static_cast<int>(candidates.size());
  for (int i = 0; i < std::min(wanted, count); ++i) {
    // A partial shuffle: each step swaps a random remaining candidate into place i, so no slot is
    // drawn twice. With five candidates, the first draw is from 0 to 4 and the second from 1 to 4.
    std::swap(candidates[static_cast<std::size_t>(i)], candidates[static_cast<std::size_t>(random.Range(i, count))]);
    Slot slot = candidates[static_cast<std::size_t>(i)];
    StartCoroutine(PopSequence(slot, ControllerOf(slot), 0, random.Range(stayUpRange.x, stayUpRange.y)));
  }
}

platform::Routine PopUpManager::PopSequence(platform::Ref<platform::GameObject> slot,
                                            platform::Ref<platform::Animator> controller, float delay, float hold) {
  if (!slot || !controller) co_return;
  float elapsed = 0;
  if (delay > 0) co_await UnfrozenWait(delay, elapsed);
  // Checked again because the slot may have gone, or been raised by another sequence, during the
  // delay.
  if (!slot || !controller || IsBusy(slot.get())) co_return;
  busy.push_back(slot.get());
  PlayState(*controller, popUpState);
  co_await UnfrozenWait(popUpLength, elapsed);
  co_await UnfrozenWait(hold, elapsed);
  while (IsAwaitingArrow(slot.get())) co_await platform::NextFrame{};
  if (controller) PlayState(*controller, popDownState);
  co_await UnfrozenWait(popDownLength, elapsed);
  // Has no effect if a hit has already taken the slot off the list.
  Remove(busy, slot.get());
}

void PopUpManager::PauseHitSlot(platform::GameObject* slot, float seconds, bool untilArrived) {
  if (slot) {
    // Later waves no longer pick the slot, but a sequence already under way still runs on to its
    // drop.
    Remove(active, slot);
    Remove(busy, slot);
    if (untilArrived && !IsAwaitingArrow(slot)) awaitingArrow.push_back(slot);
  }
  StartCoroutine(Freeze(seconds));
}

void PopUpManager::ArrowArrived(platform::GameObject* slot) {
  if (!IsAwaitingArrow(slot)) return;
  Remove(awaitingArrow, slot);
  platform::Animator* controller = ControllerOf(slot);
  // During a freeze the slot stays still; the end of the freeze releases it, as it is no longer on
  // the awaiting list.
  if (controller && !pausedAll) controller->SetSpeed(1);
}

void PopUpManager::PauseAll(float seconds) {
  // A freeze already running is neither extended nor restarted.
  if (pausedAll) return;
  StartCoroutine(Freeze(seconds));
}

platform::Routine PopUpManager::Freeze(float seconds) {
  pausedAll = true;
  SetSpeeds(0);
  co_await platform::WaitForSecondsRealtime{seconds};
  SetSpeeds(1);
  pausedAll = false;
}

void PopUpManager::ResumeSlot(platform::GameObject* slot, float seconds) {
  if (!slot) return;
  // The handle is kept so that OnDisable can cancel the timer.
  resumeCoBySlot.emplace_back(slot, StartCoroutine(Resume(slot, seconds)));
}

platform::Routine PopUpManager::Resume(platform::Ref<platform::GameObject> slot, float seconds) {
  co_await platform::WaitForSecondsRealtime{seconds};
  if (!slot) co_return;
  if (platform::Animator* controller = ControllerOf(slot.get())) controller->SetSpeed(1);
  // A second entry would let one wave draw the same slot twice.
  if (!IsActive(slot.get())) active.push_back(slot.get());
  std::erase_if(resumeCoBySlot, [&](const auto& entry) { return entry.first == slot.get(); });
}
