// The player's currencies, names and pictures over the key-value store: coins in
// "GameGold_Pref", gems in "GameGems_Pref", names in "PlayerName" and "EnemyName". Every currency
// change, and every attempted subtraction, raises OnCoinsAddition so the counters on screen
// follow.
#pragma once

#include <string>

#include "core/CharacterType.h"
#include "core/PlayerProfileDataScriptable.h"
#include "core/ShuffleDataScriptable.h"
#include "platform/core/Event.h"
#include "platform/store/KeyValueStore.h"

class PlayerDataScriptable {
 public:
  explicit PlayerDataScriptable(platform::KeyValueStore& store) : store_(store) {}

  std::string playerName;
  std::string enemyName;
  platform::Event<> OnCoinsAddition;
  const ShuffleDataScriptable* shuffleDataScriptable = nullptr;
  const PlayerProfileDataScriptable* playerProfileDataScriptable = nullptr;
  const ShuffleData* data = nullptr;  // the last avatar found; none until one is

  int totalCoins() const;
  void SetTotalCoins(int value);
  int totalDiamonds() const;
  void SetTotalDiamonds(int value);

  void AddCoins(int v);
  void AddDiamonds(int v);
  void SubCoins(int v);
  void SubDiamonds(int v);
  bool CanBuyItemOnGold(int v) const { return totalCoins() >= v; }
  bool CanBuyItemOnGems(int v) const { return totalDiamonds() >= v; }
  int GetCoins() const { return totalCoins(); }
  int GetDiamonds() const { return totalDiamonds(); }

  void SetPlayerName(std::string name);
  void SetEnemyName(std::string_view name);
  std::string GetPlayerName();
  std::string GetEnemyName();

  // The chosen profile picture; an index outside the pictures gives the first one.
  platform::Sprite GetProfileIcon(int index) const;
  // The last pool entry playing this character; when none does, the entry of the previous call.
  const ShuffleData* GetPlayerAvatar(CharacterType type);

 private:
  platform::KeyValueStore& store_;
};
