/*
 * Fills the display once at start from the selected opponent profile, the player data and the
 * key-value store. Missing data or unassigned widgets are skipped, so a partly wired scene still
 * shows what it can. The impact icons are separate and are lit on request during the match.
 */
#include "clash/match/GamePlayUIRoundMode.h"

#include "core/InventoryDataScriptable.h"
#include "core/PlayerDataScriptable.h"
#include "core/RoundModeDataScriptable.h"
#include "core/StringsScript.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

void SetSprite(const platform::Ref<platform::Image>& image, const platform::Sprite& sprite) {
  if (image) image->SetSprite(sprite);
}

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

int GamePlayUIRoundMode::GetTotalWins() const {
  // Without round data the count is reported as 0.
  return roundModeData ? roundModeData->GetTotalWins(StringsScript::activeEnvironment()) : 0;
}

void GamePlayUIRoundMode::ShowImpactIcons(BodyPartType type) {
  for (const HitImpactsHandler& impact : hitImpacts) {
    if (impact.bodyPartType != type) continue;
    if (impact.impactIcon) impact.impactIcon->SetActive(true);
    // The search stops at the first entry for the body part, even if that entry has no icon
    // assigned.
    return;
  }
}

void GamePlayUIRoundMode::Start() {
  const ShuffleData& opponent = StringsScript::selectedProfileData();
  SetSprite(enemyProfileImage, opponent.playerProfileImage);
  SetSprite(enemyAvatarImage, opponent.playerAvatar);
  if (playerData) {
    SetText(playerName, playerData->GetPlayerName());
    SetText(enemyName, playerData->GetEnemyName());
  }
  // Must come before the avatar lookup below, which depends on charType; without inventory data
  // the authored value stays.
  if (inventoryData) charType = EquippedCharacter(*inventoryData);
  if (!playerData) return;
  if (const ShuffleData* avatar = playerData->GetPlayerAvatar(charType))
    SetSprite(playerAvatarImage, avatar->playerAvatar);
  // A player who has stored no profile choice gets icon 0.
  const int profile = world().Get<platform::KeyValueStore>().GetInt(StringsScript::PlayerProfileIndex, 0);
  SetSprite(playerProfileImage, playerData->GetProfileIcon(profile));
}
