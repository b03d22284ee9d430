#include "core/ui/PulseAnimation.h"

void PulseAnimation::OnEnable() {}

void PulseAnimation::OnDisable() {}

void PulseAnimation::Pause() {}

void PulseAnimation::Restart() {}

bool PulseAnimation::IsPlaying() const { return false; }
