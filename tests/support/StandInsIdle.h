// Blocks until every desktop stand-in that app::InstallServices puts into a world has raised the
// answers due so far: remote configuration, both ad networks, the consent platform and the ping
// probe. A launch that waits on this before each frame sees the same answers in the same frame
// however busy the machine is, so its ads and pop-ups open when they did on the last run.
#pragma once

#include "app/ServiceAnswers.h"
#include "platform/runtime/World.h"

namespace testsupport {

inline void WaitForStandIns(platform::World& world) { app::ServiceAnswers(world).AwaitDue(); }

}  // namespace testsupport
