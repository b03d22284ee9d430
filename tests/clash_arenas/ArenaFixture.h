// The three clash arenas as the game registers them, each loaded alone on the headless engine
// (real Bullet) without running a frame, so that the arena's handler has not yet started the
// match on top: what a test sees is the arena's own scenery and spawn points.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "clash/match/EnvironmentHandlerRoundMode.h"
#include "content/clash/arenas/Arenas.h"
#include "core/SceneNames.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/World.h"
#include "support/HeadlessLaunch.h"

namespace clash_arenas_test {

using platform::Vec3;

struct Arena {
  SceneNames scene;
  platform::SceneBuilder build;
};

inline const Arena kArenas[] = {{SceneNames::RoundModeDesert, content::BuildRoundModeDesert},
                                {SceneNames::RoundModeSnow, content::BuildRoundModeSnow},
                                {SceneNames::RoundModeIsland, content::BuildRoundModeIsland}};

inline void PrintTo(const Arena& arena, std::ostream* out) { *out << NameOf(arena.scene); }

inline std::string ArenaName(const ::testing::TestParamInfo<Arena>& info) {
  return std::string(NameOf(info.param.scene));
}

// The feet of one pair's archers.
struct Feet {
  Vec3 player;
  Vec3 opponent;
};

inline EnvironmentHandlerRoundMode* LoadArena(platform::World& world, const Arena& arena) {
  const int index = static_cast<int>(arena.scene);
  world.sceneRegistry().Register(index, std::string(NameOf(arena.scene)), arena.build);
  world.LoadScene(index);
  world.FlushSceneLoads();
  return world.FindObjectOfType<EnvironmentHandlerRoundMode>();
}

inline std::vector<Feet> PairsOf(const EnvironmentHandlerRoundMode& handler) {
  std::vector<Feet> pairs;
  for (const SpawnPointsData& pair : handler.spawnPoints) {
    pairs.push_back({.player = pair.playerSpawnPoint->transform().position(),
                     .opponent = pair.enemySpawnPoint->transform().position()});
  }
  return pairs;
}

}  // namespace clash_arenas_test
