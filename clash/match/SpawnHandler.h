// Puts the two archers of the match on the arena's spawn pair when the controller scene starts:
// the player's archer on the player's point facing the opponent, the opponent on the other.
#pragma once

#include <array>

#include "clash/match/SpawnPointsData.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class BaseArcher;
class EnvironmentHandlerRoundMode;

class SpawnHandler final : public platform::Component {
 public:
  std::array<platform::Ref<BaseArcher>, 2> m_Players;  // [0] the player's archer, [1] the opponent
  SpawnPointsData spawnPointsData;
  platform::Ref<EnvironmentHandlerRoundMode> environmentHandler;  // found at start

 protected:
  void Start() override;
};
