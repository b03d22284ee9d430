// The computer's archer on the fighters' test ground, facing a plain archer standing in for the
// player, with the duel's head-up display (its impact icons, the arena table) on the whole
// headless engine (real Bullet, real frames, real animation, real store).
#pragma once

#include <stdexcept>

#include "clash/archer/BaseArcher.h"
#include "clash/archer/BodyPartHit.h"
#include "clash/character/CharacterInGameData.h"
#include "clash/match/GamePlayUIRoundMode.h"
#include "clash/npc/ArcheryNpc.h"
#include "clash_fight/FightFixture.h"
#include "content/clash/archers/ArcherAssembly.h"
#include "core/RoundModeDataScriptable.h"
#include "core/StringsScript.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace clash_npc_test {

using namespace platform;
using clash_fight_test::FightTest;

class NpcTest : public FightTest {
 protected:
  static constexpr Vec3 kNpcSpawn{0, 0, -6};
  static constexpr Vec3 kNear{0, 0, 6};

  NpcTest() {
    StringsScript::selectedProfileData().characterType = CharacterType::Rabbit;
    StringsScript::activeEnvironment() = SceneNames::RoundModeDesert;
    for (const SceneNames arena : {SceneNames::RoundModeDesert, SceneNames::RoundModeSnow}) {
      arenas.modeData.emplace_back().type = arena;
    }
    GameObject& display = world.CreateGameObject("Hud");
    hud = &display.AddComponent<GamePlayUIRoundMode>();
    hud->roundModeData = &arenas;
    for (const BodyPartType part : {BodyPartType::HeadShot, BodyPartType::HeartShot}) {
      GameObject& icon =
          world.CreateGameObject("Impact" + std::to_string(static_cast<int>(part)), &display.transform());
      icon.SetActive(false);
      hud->hitImpacts.push_back({part, icon});
    }
    npc = &Npc("Npc");
    player = &Archer("Player", CharacterType::Defalut);
    host.RunFrames(1);  // the opponent's creation
    npc->LoadCurrentWeapon(Weapon(DaderedOdidaWeaponType::Bow).info);
  }

  // An opponent as the controller scene builds it, created at the next frame.
  ArcheryNpc& Npc(const char* name) {
    GameObject& object = world.CreateGameObject(name);
    object.transform().SetPosition(kNpcSpawn);
    auto& opponent = object.AddComponent<ArcheryNpc>();
    opponent.characterType = StringsScript::selectedProfileData().characterType;
    content::clash::AssembleArcher(world, opponent);
    opponent.healthBarFill = CreateUiObject(world, std::string(name) + "Health").gameObject().AddComponent<Image>();
    opponent.gamePlayUi = *hud;
    return opponent;
  }

  BaseArcher& Archer(const char* name, CharacterType type) {
    GameObject& object = world.CreateGameObject(name);
    auto& archer = object.AddComponent<BaseArcher>();
    archer.characterType = type;
    content::clash::AssembleArcher(world, archer);
    archer.healthBarFill = CreateUiObject(world, std::string(name) + "Health").gameObject().AddComponent<Image>();
    archer.UpDateUiAndHealth();
    return archer;
  }

  // Both archers placed and facing each other, the player at `playerAt`.
  void Place(const Vec3& playerAt) {
    npc->Init(Spawn(kNpcSpawn), *player->characterRoot);
    player->Init(Spawn(playerAt), *npc->characterRoot);
    host.RunSeconds(1);
  }

  Transform& Spawn(const Vec3& at) {
    GameObject& spawn = world.CreateGameObject("Spawn");
    spawn.transform().SetPosition(at);
    return spawn.transform();
  }

  static BodyPartHit& Part(BaseArcher& archer, BodyPartType type) {
    for (BodyPartHit* part : archer.characterInGameCurr->gameObject().GetComponentsInChildren<BodyPartHit>()) {
      if (part->bodyPart == type) return *part;
    }
    throw std::runtime_error("no such body part");
  }

  // The opponent's turn played to its end: drawing, aiming, the shot and its flight.
  void PlayNpcTurn() {
    npc->TryToShoot();
    host.RunSeconds(ArcheryNpc::kDrawSeconds + ArcheryNpc::kAimSeconds + 3);
  }

  RoundModeDataScriptable arenas{world.Get<KeyValueStore>()};
  GamePlayUIRoundMode* hud = nullptr;
  ArcheryNpc* npc = nullptr;
  BaseArcher* player = nullptr;
};

}  // namespace clash_npc_test
