// The critically damped follow the player's aim uses: a spring that approaches its target as fast
// as it can without overshooting, through the shortest way round for angles.
#pragma once

namespace clash_aim {

// One frame of a critically damped spring from `current` towards `target` over about
// `smoothTime` seconds, with no speed limit; `velocity` carries the spring's state between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// SmoothDamp through the shortest angular difference, in degrees.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace clash_aim
