/*
 * The states a zombie can be in, with fixed numeric values.
 */
#pragma once

enum class ZombieState { Walking = 0, Ragdoll = 1, StandingUp = 2, ResettingBones = 3 };
