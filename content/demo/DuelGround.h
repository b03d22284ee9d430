// The duel demo's test ground: warm sky and sun, a wide sand floor, dunes on the horizon, a pool
// of water between the two archers (shots that fall short splash into it) and desert props.
// Internal to content/demo.
#pragma once

namespace platform {
class World;
}  // namespace platform

namespace content {

void BuildDuelGround(platform::World& world);

}  // namespace content
