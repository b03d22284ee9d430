// Runs a World without a window or audio device: every frame takes the same fixed real time,
// so a run depends only on its seed and its scripted input. Tests, benchmarks and autoplay
// drive the game through here; a host with a window measures its frames instead.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/World.h"

namespace engine {

struct HeadlessHostOptions {
  float frameTime = 1.0f / 60.0f;  // real seconds each frame takes
  std::uint64_t seed = 1;
};

class HeadlessHost {
 public:
  // Called before each frame with the world about to run it (scripted input goes here).
  using FrameHook = std::function<void(platform::World&)>;
  using Predicate = std::function<bool()>;

  explicit HeadlessHost(HeadlessHostOptions options = {});

  platform::World& world() { return world_; }
  const HeadlessHostOptions& options() const { return options_; }

  template <typename T>
  T& Install(std::unique_ptr<T> system) {
    return world_.Provide<T>(std::move(system));
  }
  void RegisterScene(int index, std::string name, platform::SceneBuilder builder);
  // Loads a scene at once, before any frame runs it.
  void LoadFirstScene(int index, platform::LoadSceneMode mode = platform::LoadSceneMode::Single);
  void SetBeforeFrame(FrameHook hook) { beforeFrame_ = std::move(hook); }

  // Each returns the number of frames it ran; all stop early once the world asked to quit.
  long long RunFrames(long long count);
  // As many frames as make up `seconds` of real time at the fixed frame time.
  long long RunSeconds(double seconds);
  // Runs frames until `done` holds (checked before the first frame and after each one) or
  // `maxSeconds` of real time have passed. True if `done` held.
  bool RunUntil(const Predicate& done, double maxSeconds);

  bool quitRequested() const { return world_.quitRequested(); }
  long long framesRun() const { return framesRun_; }

 private:
  bool Step();
  long long FramesFor(double seconds) const;

  HeadlessHostOptions options_;
  platform::World world_;
  FrameHook beforeFrame_;
  long long framesRun_ = 0;
};

}  // namespace engine
