// A triangle wave rising from 0 to `length` and back with period 2 * length, for blinks and
// colour pulses.
#pragma once

#include <cmath>

inline float PingPong(float t, float length) { return length - std::abs(std::fmod(t, 2 * length) - length); }
