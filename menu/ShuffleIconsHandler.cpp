/*
 * Each call makes one new draw, stores it for the match, shows it on the card and plays the clip,
 * so the last call decides the opponent.
 */
#include "menu/ShuffleIconsHandler.h"

#include "core/StringsScript.h"
#include "menu/SceneRefs.h"
#include "platform/runtime/World.h"

void ShuffleIconsHandler::SelectPlayerAvatar() {
  // With nothing to draw from, the earlier pick stays and no sound plays.
  if (!shuffleDataScriptable || shuffleDataScriptable->playerShuffleData.empty()) return;
  enemyProfileData = shuffleDataScriptable->GetOpponent(world().random());
  StringsScript::selectedProfileData() = enemyProfileData;
  if (MatchMakingHandler* card = matchMakingHandler.get()) {
    card->SetOpponentIcon(enemyProfileData.playerAvatar, enemyProfileData.playerProfileImage,
                          enemyProfileData.playerName);
  }
  menu::PlayOneShot(audioSource, clip);
}
