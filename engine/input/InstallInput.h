// Puts the input system into a world. Install input before the UI, so that the event system sees
// each frame's touches after the input system has made them.
#pragma once

#include <memory>

#include "engine/input/ScriptedInput.h"
#include "platform/input/Input.h"
#include "platform/runtime/World.h"

namespace engine {

platform::Input& InstallInput(platform::World& world, std::unique_ptr<platform::InputSource> source);
// The headless set-up of tests and bots: input played from a script the caller keeps driving.
ScriptedInput& InstallScriptedInput(platform::World& world);

}  // namespace engine
