// The clock of one world. Game time is scaled by timeScale (0 stops it); real time is not. In
// headless runs real time advances by the fixed frame time, so every run is deterministic.
#pragma once

namespace platform {

struct Time {
  float deltaTime = 0;          // game seconds of this frame (scaled)
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;  // game seconds of one physics step
  float maximumDeltaTime = 1.0f / 3.0f;
  double time = 0;          // game seconds since start
  double unscaledTime = 0;  // real seconds since start
  double fixedTime = 0;     // game seconds of physics simulated so far
  long long frameCount = 0;
  int targetFrameRate = -1;  // frames per second the game asks for; -1 leaves it to the host
  bool inFixedStep = false;  // inside the physics steps; deltaTime is fixedDeltaTime there

  // The time a routine or tween on game or real time sees.
  double Now(bool realTime) const { return realTime ? unscaledTime : time; }
  float Delta(bool realTime) const { return realTime ? unscaledDeltaTime : deltaTime; }
};

}  // namespace platform
