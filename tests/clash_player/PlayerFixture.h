// The player's archer on the whole headless engine (real Bullet, real frames, real SQLite in a
// temp folder): a sand ground, the player's archer and an opponent assembled as the duel does,
// the shipped weapon panel wired to the player, the trajectory preview and read-out, tutorial
// steps, and a full-screen touch area that hands presses and lifts to the player. Touches go
// through the scripted input, as a finger's would.
#pragma once

#include <gtest/gtest.h>

#include "app/bots/ClashBot.h"
#include "clash/inventory/WeaponInventory.h"
#include "clash/npc/ArcheryNpc.h"
#include "clash/player/ArcheryPlayer.h"
#include "clash/preview/DrawProjection.h"
#include "clash/preview/DrawScroller.h"
#include "clash_fight/TestMatch.h"
#include "content/GameData.h"
#include "content/clash/archers/ArcherAssembly.h"
#include "content/clash/inventory/WeaponPanel.h"
#include "content/clash/weapons/ClashWeaponData.h"
#include "content/clash/weapons/WeaponModels.h"
#include "engine/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/HeadlessLaunch.h"

namespace clash_player_test {

using namespace platform;

class PlayerTest : public ::testing::Test {
 protected:
  static constexpr Vec3 kPlayerSpawn{0, 0, -8};
  static constexpr Vec3 kOpponentSpawn{0, 0, 8};
  static constexpr Vec2 kPressPoint = app::ClashBot::kPressPoints[0];  // above the weapon panel
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit PlayerTest(const testsupport::LaunchOptions& options = {})
      : launch(options), weapons(content::ProvideGameData(world).clashWeapons) {
    content::clash::RegisterWeaponTemplates(world, weapons, content::clash::HittableLayers());
    Ground();
    RectTransform& canvas = Canvas();
    TouchArea(canvas);
    player = &Archer<ArcheryPlayer>("Player", kPlayerSpawn);
    opponent = &Archer<ArcheryNpc>("Opponent", kOpponentSpawn);
    player->Init(Spawn(kPlayerSpawn), *opponent->characterRoot);
    opponent->Init(Spawn(kOpponentSpawn), *player->characterRoot);
    player->enemy = opponent;
    player->rotationSpeed = ArcheryPlayer::kAuthoredRotationSpeed;
    player->CollidableLayers = content::clash::HittableLayers();
    opponent->enemyIndicator = &world.CreateGameObject("EnemyIndicator");
    Preview(canvas);
    for (const char* name : {"TutorialPress", "TutorialDrag"}) {
      GameObject& step = CreateUiObject(world, name, &canvas).gameObject();
      step.SetActive(false);
      player->tutorialSteps.emplace_back(&step);
    }
    Panel(canvas);
    opponent->LoadCurrentWeapon(Weapon(DaderedOdidaWeaponType::Bow).info);
    host.RunSeconds(1);  // both have started and face each other
  }

  template <typename Kind>
  Kind& Archer(const char* name, const Vec3& at) {
    GameObject& object = world.CreateGameObject(name);
    object.transform().SetPosition(at);
    auto& archer = object.AddComponent<Kind>();
    content::clash::AssembleArcher(world, archer);
    archer.healthBarFill = CreateUiObject(world, std::string(name) + "Health").gameObject().AddComponent<Image>();
    return archer;
  }

  const content::ClashWeapon& Weapon(DaderedOdidaWeaponType type, int id = 0) const { return *weapons.Find(type, id); }

  // --- the player's touches ------------------------------------------------------------------

  // The player's turn begins, as the match gives it.
  void GiveTurn() {
    player->TryToShoot();
    host.RunFrames(1);
  }

  void Press() {
    finger = kPressPoint;
    input.Press(0, finger);
    host.RunFrames(1);
  }

  // Presses and holds until the draw transition has ended and the archer aims.
  void PressAndDraw() {
    Press();
    for (int frame = 0; frame < 120 && !player->isAiming; ++frame) host.RunFrames(1);
    ASSERT_TRUE(player->isAiming);
  }

  // Moves the held finger by `pixels` (up is positive) on each of `frames` frames.
  void Drag(float pixels, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      finger.y += pixels;
      input.MoveTo(0, finger);
      host.RunFrames(1);
    }
  }

  void Lift() {
    input.Release(0);
    host.RunFrames(2);
  }

  // --- stage ----------------------------------------------------------------------------------

  Transform& Spawn(const Vec3& at) {
    GameObject& spawn = world.CreateGameObject("Spawn");
    spawn.transform().SetPosition(at);
    return spawn.transform();
  }

  void Ground() {
    GameObject& sand = world.CreateGameObject("Sand");
    sand.transform().SetPosition({0, -0.5f, 0});
    sand.AddComponent<BoxCollider>().SetSize({80, 1, 80});
  }

  RectTransform& Canvas() {
    GameObject& object = world.CreateGameObject("Canvas");
    object.AddComponent<CanvasScaler>();
    object.AddComponent<platform::Canvas>();
    return *object.GetComponent<RectTransform>();
  }

  void Preview(RectTransform& canvas) {
    GameObject& previewObject = world.CreateGameObject("AimPreview");
    auto& preview = previewObject.AddComponent<DrawProjection>();
    auto& scroller = CreateUiObject(world, "ArcAngle", &canvas).gameObject().AddComponent<DrawScroller>();
    RectTransform& marker = CreateUiObject(world, "ArcAngleMarker", &canvas);
    RectTransform& ghost = CreateUiObject(world, "GhostArcAngleMarker", &canvas);
    scroller.arcAngleTextBase = marker;
    scroller.ArcAngleTextBase = marker;
    scroller.arcAngleText = CreateUiObject(world, "ArcAngleText", &marker).gameObject().AddComponent<Text>();
    scroller.GhostArcAngleTextBase = ghost;
    scroller.GhostArcAngleText = CreateUiObject(world, "GhostArcAngleText", &ghost).gameObject().AddComponent<Text>();
    preview.archeryPlayer = player;
    preview.drawScroller = scroller;
    player->drawProjection = preview;
    player->drawScroller = scroller;
  }

  // The weapon panel over the play area: a card switches the player's weapon, the aim-assistance
  // button aims for it.
  void Panel(RectTransform& canvas) {
    inventory = &content::clash::BuildWeaponPanel(world, canvas);
    player->weaponInventory = inventory;
    inventory->OnWeaponSwitch.Subscribe([this](const ArcheryWeaponInfo& weapon) { player->OnWeaponUpdated(weapon); });
    inventory->OnAimAssistance.Subscribe([this] { player->AutoAim(); });
  }

  bool PanelShown() const { return inventory->inventoryPanel->activeInHierarchy(); }

  // The play area: a press anywhere on it starts the draw, the lift throws.
  void TouchArea(RectTransform& canvas) {
    RectTransform& area = CreateUiObject(world, "TouchArea", &canvas);
    area.Stretch();
    area.gameObject().AddComponent<Image>().SetColor(Color::Clear());
    auto& trigger = area.gameObject().AddComponent<EventTrigger>();
    trigger.onPointerDown.Subscribe([this](PointerEventData&) { player->OnPointerDown(); });
    trigger.onPointerUp.Subscribe([this](PointerEventData&) { player->OnPointerUp(); });
  }

  testsupport::HeadlessLaunch launch;
  engine::HeadlessHost& host = launch.host();
  World& world = launch.world();
  engine::ScriptedInput& input = launch.input();
  clash_fight_test::TestMatch match{world};
  content::ClashWeaponData& weapons;
  WeaponInventory* inventory = nullptr;
  ArcheryPlayer* player = nullptr;
  ArcheryNpc* opponent = nullptr;
  Vec2 finger{0, 0};
};

}  // namespace clash_player_test
