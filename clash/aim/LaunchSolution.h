// The ballistic aim both clash archers solve before they shoot: the flatter of the two launch
// angles that carry a shot at a given speed over a horizontal distance and up a height
// difference, and the speed raised in steps of 1 until the target is in reach.
#pragma once

#include <optional>

#include "platform/math/Math.h"

// The launch angle in radians above the horizontal, or none when the target is out of reach at
// `speed`. Without gravity the shot flies straight at the target.
std::optional<float> LaunchAngle(float speed, float distance, float height, float gravity);

// Solves at `speed`, raising it by 1 while there is no solution; `speed` keeps the raised value.
float LaunchAngleRaisingSpeed(float& speed, float distance, float height, float gravity);

// `v` without its vertical part: its projection onto the horizontal plane.
platform::Vec3 HorizontalProjection(const platform::Vec3& v);
