// SIGTERM (the system ending the game) and SIGINT (Ctrl-C) end a run the way a quit does: the
// frame loop sees the request between frames, and the world's teardown makes the store durable.
// The handler only records the signal, which is all a handler may safely do.
#pragma once

namespace engine {

// Replaces the handlers of SIGTERM and SIGINT for the rest of the process.
void CatchStopSignals();

// The signal that asked the run to stop, or 0 while none has.
int StopSignalReceived();

}  // namespace engine
