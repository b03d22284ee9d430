// What the run loop needs of its host: the devices it installs into the world (input, audio,
// haptics, renderer), the length of each frame, presenting a frame, and screenshots.
#pragma once

#include <string>

#include "engine/input/ScriptedInput.h"
#include "platform/runtime/World.h"

namespace app {

class Frontend {
 public:
  virtual ~Frontend() = default;

  // Installs input, UI, the simulation, audio, haptics and the renderer, in frame order.
  virtual void Install(platform::World& world) = 0;
  // Handles the window's events; returns the real seconds the coming frame stands for.
  virtual float BeginFrame(platform::World& world) = 0;
  // Shows the frame just drawn and waits as the target frame rate asks.
  virtual void EndFrame(platform::World& world) = 0;
  // Whether the coming frame is drawn; a host that shows every frame ignores it.
  virtual void SetDrawing(bool) {}
  // Writes what the last frame drew (call between the frame and EndFrame). False with a reason
  // when there is no picture to take.
  virtual bool WriteScreenshot(const std::string& path, std::string& error) = 0;
  // The input the bots play through; null when a player's devices drive the game.
  virtual engine::ScriptedInput* scriptedInput() const = 0;
};

}  // namespace app
