// Owns the world's running routines and resumes those whose wait is over, once per frame.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/routine/Routine.h"

namespace platform {

class Component;
class World;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world);
  ~RoutineScheduler();

  // Runs the routine at once up to its first wait.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineState& state);
  void StopAll(const Component& owner);
  // Resumes every routine whose wait has ended.
  void Step();
  std::size_t runningCount() const;

 private:
  void Resume(RoutineState& state);
  bool IsDue(const RoutineState& state) const;
  static bool Ended(const RoutineState& state);
  void RemoveEnded();

  World& world_;
  std::vector<std::shared_ptr<RoutineState>> states_;
  std::vector<std::shared_ptr<RoutineState>> released_;  // ended, being released
  int iterating_ = 0;
  bool releasing_ = false;
};

}  // namespace platform
