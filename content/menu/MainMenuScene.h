// The main menu scene: the 3D archery-range backdrop with the inventory's turntable, the header
// with the coin and gem counters, the side buttons, the two mode buttons, the classic level map,
// the inventory, the shop with the free-currency offers, the settings and profile popups, and the
// components of menu/ wired over them.
#pragma once

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace content {

void BuildMainMenu(platform::World& world, platform::Scene& scene);

}  // namespace content
