/*
 * Keeps the latest stop signal in one flag, which the handler writes and the frame loop polls.
 */
#include "engine/host/StopSignals.h"

#include <csignal>

namespace engine {
namespace {

// A volatile sig_atomic_t can be written by a handler while the program reads it.
volatile std::sig_atomic_t received = 0;

extern "C" void RecordStopSignal(int signal) { received = signal; }

}  // namespace

void CatchStopSignals() {
  struct sigaction action = {};
  action.sa_handler = RecordStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

int StopSignalReceived() { return received; }

}  // namespace engine
