// The duel's head-up display: both archers' names, avatars and profile pictures, filled when the
// match starts, and the impact icons that light up as the opponent is hit on each body part.
#pragma once

#include <vector>

#include "clash/match/HitImpactsHandler.h"
#include "core/CharacterType.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class InventoryDataScriptable;
class PlayerDataScriptable;
class RoundModeDataScriptable;

namespace platform {
class Image;
class Text;
}  // namespace platform

class GamePlayUIRoundMode final : public platform::Component {
 public:
  platform::Ref<platform::Image> enemyProfileImage;
  platform::Ref<platform::Image> enemyAvatarImage;
  platform::Ref<platform::Image> playerProfileImage;
  platform::Ref<platform::Image> playerAvatarImage;
  platform::Ref<platform::Text> enemyName;
  platform::Ref<platform::Text> playerName;
  PlayerDataScriptable* playerData = nullptr;
  InventoryDataScriptable* inventoryData = nullptr;
  RoundModeDataScriptable* roundModeData = nullptr;
  CharacterType charType = CharacterType::Defalut;
  std::vector<HitImpactsHandler> hitImpacts;

  // The player's wins in the arena being played.
  int GetTotalWins() const;
  // Lights the first icon of that body part; nothing when none matches.
  void ShowImpactIcons(BodyPartType type);

 protected:
  void Start() override;
};
