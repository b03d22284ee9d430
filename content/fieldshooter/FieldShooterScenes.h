// The field shooter, its step-sequencer variant and the ragdoll get-up demo: stand-alone scenes
// beside the game's, which no menu leads to (the command line opens them).
#pragma once

#include <string_view>

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace content::field {

inline constexpr int kFieldShooterSceneIndex = 110;
inline constexpr int kFieldShooterStepsSceneIndex = 111;
inline constexpr int kRagdollDemoSceneIndex = 112;

namespace names {
inline constexpr const char* kGame = "FieldGame";
inline constexpr const char* kPlayer = "FieldPlayer";
inline constexpr const char* kMainCamera = "Main Camera";
inline constexpr const char* kPlayEnvironment = "Battlefield";
inline constexpr const char* kWinEnvironment = "VictoryCamp";
inline constexpr const char* kSteps = "StepSequencer";
inline constexpr const char* kAimPad = "AimPad";
inline constexpr const char* kFigure = "WalkingFigure";
inline constexpr const char* kDemoCamera = "DemoCamera";
}  // namespace names

// Needs the whole engine installed and, for sound, the game's sound bank in the clip library.
void BuildFieldShooterScene(platform::World& world, platform::Scene& scene);
void BuildFieldShooterStepsScene(platform::World& world, platform::Scene& scene);
void BuildRagdollDemoScene(platform::World& world, platform::Scene& scene);

}  // namespace content::field
