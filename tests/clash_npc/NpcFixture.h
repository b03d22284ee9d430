// The computer's archer on the fighters' test ground, facing a plain archer standing in for the
// player, on the whole headless engine (real Bullet, real frames, real animation).
#pragma once

#include <stdexcept>

#include "clash/archer/BaseArcher.h"
#include "clash/archer/BodyPartHit.h"
#include "clash/character/CharacterInGameData.h"
#include "clash/npc/ArcheryNpc.h"
#include "clash_fight/FightFixture.h"
#include "content/clash/archers/ArcherAssembly.h"
#include "core/StringsScript.h"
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
    GameObject& object = world.CreateGameObject("Npc");
    object.transform().SetPosition(kNpcSpawn);
    npc = &object.AddComponent<ArcheryNpc>();
    npc->characterType = CharacterType::Rabbit;  // as the controller scene builds it
    content::clash::AssembleArcher(world, *npc);
    npc->healthBarFill = CreateUiObject(world, "NpcHealth").gameObject().AddComponent<Image>();
    player = &Archer("Player", CharacterType::Defalut);
    host.RunFrames(1);  // the opponent's creation
    npc->LoadCurrentWeapon(Weapon(DaderedOdidaWeaponType::Bow).info);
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

  ArcheryNpc* npc = nullptr;
  BaseArcher* player = nullptr;
};

}  // namespace clash_npc_test
