// The scenes `--scene NAME` opens instead of the game's splash: one row each, so a new scene is
// one more row. The command line checks names against this table and --help lists it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace app {

struct NamedScene {
  std::string_view name;     // as typed after --scene
  std::string_view summary;  // one line for --help
  int index;                 // the scene's number in the world's registry
  void (*build)(platform::World& world, platform::Scene& scene);
};

std::span<const NamedScene> NamedScenes();
const NamedScene* FindNamedScene(std::string_view name);
// "a, b, c": the names in table order.
std::string NamedSceneList();

}  // namespace app
