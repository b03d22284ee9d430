#include "engine/host/HeadlessHost.h"

#include <cmath>
#include <utility>

namespace engine {

HeadlessHost::HeadlessHost(HeadlessHostOptions options) : options_(options), world_(options.seed) {}

void HeadlessHost::RegisterScene(int index, std::string name, platform::SceneBuilder builder) {
  world_.sceneRegistry().Register(index, std::move(name), std::move(builder));
}

void HeadlessHost::LoadFirstScene(int index, platform::LoadSceneMode mode) {
  world_.LoadScene(index, mode);
  world_.FlushSceneLoads();
}

bool HeadlessHost::Step() {
  if (world_.quitRequested()) return false;
  if (beforeFrame_) beforeFrame_(world_);
  world_.RunFrame(options_.frameTime);
  ++framesRun_;
  return true;
}

long long HeadlessHost::RunFrames(long long count) {
  long long ran = 0;
  while (ran < count && Step()) ++ran;
  return ran;
}

long long HeadlessHost::FramesFor(double seconds) const {
  if (seconds <= 0 || options_.frameTime <= 0) return 0;
  // Frame times are floats (0.02f is a hair under 0.02): a tenth of a thousandth of a frame of
  // tolerance makes 1 s at 0.02 s a frame 50 frames, not 51.
  return static_cast<long long>(std::ceil(seconds / options_.frameTime - 1e-4));
}

long long HeadlessHost::RunSeconds(double seconds) { return RunFrames(FramesFor(seconds)); }

bool HeadlessHost::RunUntil(const Predicate& done, double maxSeconds) {
  if (done()) return true;
  const long long limit = FramesFor(maxSeconds);
  for (long long i = 0; i < limit; ++i) {
    if (!Step()) return false;
    if (done()) return true;
  }
  return false;
}

}  // namespace engine
