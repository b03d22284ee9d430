// What one arrow reported, in order: "reward N", "hit", "miss".
#pragma once

#include <string>
#include <vector>

#include "classic/Arrow.h"

namespace classiclevels {

struct ShotRecorder {
  explicit ShotRecorder(VadazizEvuvod::Arrow& arrow) {
    arrow.OnArrowHitReward.Subscribe([this](int value) { events.push_back("reward " + std::to_string(value)); });
    arrow.OnArrowHit.Subscribe([this] { events.push_back("hit"); });
    arrow.OnArrowMiss.Subscribe([this] { events.push_back("miss"); });
  }
  std::vector<std::string> events;
};

}  // namespace classiclevels
