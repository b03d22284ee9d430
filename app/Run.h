// Runs the game as the command line says: the window or the headless host, the engine, the
// services package over its desktop stand-ins, the game's data and scenes, the bots, and the
// report of what happened. Returns the process exit code.
#pragma once

#include "app/CommandLine.h"

namespace app {

int Run(const Options& options);

}  // namespace app
