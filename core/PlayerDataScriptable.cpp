/*
 * Keeps currencies and names in the store, with no cached balance: each change reads the clamped
 * amount, writes the new one and raises OnCoinsAddition, for gems as well as coins. The picture
 * lookups work on tables set from outside, which must be assigned before use.
 */
#include "core/PlayerDataScriptable.h"

#include "core/StoredNumbers.h"
#include "core/StringsScript.h"

int PlayerDataScriptable::totalCoins() const {
  return ReadStoredInt(store_, StringsScript::GameGold, 0, kStoredCurrencyRange);
}
void PlayerDataScriptable::SetTotalCoins(int value) { store_.SetInt(StringsScript::GameGold, value); }
int PlayerDataScriptable::totalDiamonds() const {
  return ReadStoredInt(store_, StringsScript::GameGems, 0, kStoredCurrencyRange);
}
void PlayerDataScriptable::SetTotalDiamonds(int value) { store_.SetInt(StringsScript::GameGems, value); }

void PlayerDataScriptable::AddCoins(int v) {
  SetTotalCoins(totalCoins() + v);
  OnCoinsAddition.Invoke();
}

void PlayerDataScriptable::AddDiamonds(int v) {
  SetTotalDiamonds(totalDiamonds() + v);
  OnCoinsAddition.Invoke();
}

void PlayerDataScriptable::SubCoins(int v) {
  // Too small a balance is left alone, with no failure reported: 50 coins minus 80 stays 50.
  // Callers that must know ask CanBuyItemOnGold first.
  if (totalCoins() >= v) SetTotalCoins(totalCoins() - v);
  OnCoinsAddition.Invoke();
}

void PlayerDataScriptable::SubDiamonds(int v) {
  if (totalDiamonds() >= v) SetTotalDiamonds(totalDiamonds() - v);
  OnCoinsAddition.Invoke();
}

void PlayerDataScriptable::SetPlayerName(std::string name) {
  // The store is written first because the move below leaves name without its text.
  store_.SetString(StringsScript::PlayerName, name);
  playerName = std::move(name);
}

void PlayerDataScriptable::SetEnemyName(std::string_view name) { store_.SetString(StringsScript::EnemyName, name); }

std::string PlayerDataScriptable::GetPlayerName() {
  playerName = store_.GetString(StringsScript::PlayerName, "PLAYER 1");
  return playerName;
}

std::string PlayerDataScriptable::GetEnemyName() {
  enemyName = store_.GetString(StringsScript::EnemyName, "COLLINS");
  return enemyName;
}

platform::Sprite PlayerDataScriptable::GetProfileIcon(int index) const {
  const auto& images = playerProfileDataScriptable->playerImages;
  // Needs at least one picture, since front() on an empty list is undefined.
  if (index < 0 || index >= static_cast<int>(images.size())) return images.front();
  return images[static_cast<std::size_t>(index)];
}

const ShuffleData* PlayerDataScriptable::GetPlayerAvatar(CharacterType type) {
  for (const ShuffleData& entry : shuffleDataScriptable->playerShuffleData) {
    // Points into the pool's own vector, so it holds only while that vector is not resized.
    if (entry.characterType == type) data = &entry;
  }
  return data;
}
