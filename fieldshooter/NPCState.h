/*
 * The phases an enemy archer goes through, starting out as Idle.
 */
#pragma once

enum class NPCState { Idle = 0, Alert = 1, Dead = 2 };
