/*
 * Builds the input system around a given or scripted source and hands it to the world.
 */
#include "engine/input/InstallInput.h"

namespace engine {

platform::Input& InstallInput(platform::World& world, std::unique_ptr<platform::InputSource> source) {
  return world.Provide(std::make_unique<platform::Input>(world.time(), std::move(source)));
}

ScriptedInput& InstallScriptedInput(platform::World& world) {
  auto script = std::make_unique<ScriptedInput>();
  // Taken before the move; it stays valid only while the input system owns the script.
  ScriptedInput& ref = *script;
  InstallInput(world, std::move(script));
  return ref;
}

}  // namespace engine
