/*
 * Reads the level number at start, stores a new one on request and advances the colour pulse by
 * one step per call.
 */
#include "classic/LevelHandler.h"

#include "classic/PingPong.h"
#include "core/StoredNumbers.h"
#include "core/StringsScript.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"

void LevelHandler::Start() {
  LevelNo = ReadStoredInt(world().Get<platform::KeyValueStore>(), StringsScript::Level, 0, kStoredLevelRange);
}

void LevelHandler::SaveLevel(int level) { world().Get<platform::KeyValueStore>().SetInt(StringsScript::Level, level); }

void LevelHandler::AnimateArrowBase() {
  // At speed 2 a full pulse, 0 to 1 and back, takes one second of game time.
  lerpTime += world().time().deltaTime * colorLerpSpeed;
  if (arrowsBase) arrowsBase->SetColor(platform::Lerp(finalColor_1, finalColor_2, PingPong(lerpTime, 1)));
}
