// Each arena as the duel shows it: two archers on every spawn pair, drawn by the OpenGL renderer
// from behind the player's archer and from the side, written as PNGs ($ARCHERY_SCREENSHOT_DIR,
// else the test's temp folder) named for the arena, the pair and the view. From behind the
// player the opponent must show: no scenery stands between them. Skips without GL 3.3.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ArenaFixture.h"
#include "clash/aim/LaunchSolution.h"
#include "content/GameData.h"
#include "content/clash/archers/ArcherAssembly.h"
#include "content/clash/weapons/ClashWeaponData.h"
#include "content/clash/weapons/WeaponModels.h"
#include "content/demo/DuelArcher.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "support/Pictures.h"

namespace clash_arenas_test {
namespace {

using platform::GameObject;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kFieldOfView = 55;
constexpr float kChest = 1.3f;  // above the feet
// Behind the player: back along the line to the opponent, up, and out over its right shoulder.
constexpr float kBehindBack = 6.5f;
constexpr float kBehindUp = 3.2f;
constexpr float kBehindRight = 1.6f;
constexpr float kBehindLookShare = 0.45f;  // of the way to the opponent
// From the side: out at right angles to the line between them, on whichever side has a clear
// line to both, and a little back on the player's side, far enough for a portrait frame to hold
// both.
constexpr float kSideOut = 2.2f;   // of their distance
constexpr float kSideBack = 0.2f;  // of their distance
constexpr float kSideUp = 6;
constexpr int kSettleFrames = 50;  // the archers turn to face each other half a second after Init

class ArenaPicturesTest : public ::testing::TestWithParam<Arena> {
 protected:
  void SetUp() override {
    std::string error;
    context_ = testsupport::OffscreenGlContext(kWidth, kHeight, error);
    if (!context_) GTEST_SKIP() << "no OpenGL 3.3 context: " << error;
    launch_ = std::make_unique<testsupport::HeadlessLaunch>(testsupport::LaunchOptions{.drawWith = context_.get()});
    testsupport::DrawOnlyPictures(world());
    const content::ClashWeaponData weapons = content::LoadClashWeaponData(content::DataFolder() / "clashweapons.json");
    content::clash::RegisterWeaponTemplates(world(), weapons, content::clash::HittableLayers());
    handler_ = LoadArena(world(), GetParam());
    ASSERT_NE(handler_, nullptr);
    handler_->SetEnabled(false);  // the arena alone: the match does not start on top
    player_ = &Archer("Player", CharacterType::Defalut, weapons);
    opponent_ = &Archer("Opponent", CharacterType::Deamon, weapons);
    GameObject& eye = world().CreateGameObject("Main Camera");
    eye.SetTag(platform::Camera::kMainCameraTag);
    camera_ = &eye.AddComponent<platform::Camera>();
    camera_->fieldOfView = kFieldOfView;
  }
  void TearDown() override {
    launch_.reset();  // the renderer's GL objects go before the context
    context_.reset();
  }

  platform::World& world() { return launch_->world(); }

  content::DuelArcher& Archer(const char* name, CharacterType look, const content::ClashWeaponData& weapons) {
    GameObject& object = world().CreateGameObject(name);
    auto& archer = object.AddComponent<content::DuelArcher>();
    archer.characterType = look;
    content::clash::AssembleArcher(world(), archer);
    archer.LoadCurrentWeapon(weapons.weapons.front().info);
    return archer;
  }

  void Stand(const SpawnPointsData& pair) {
    player_->Init(pair.playerSpawnPoint->transform(), *opponent_->characterRoot);
    opponent_->Init(pair.enemySpawnPoint->transform(), *player_->characterRoot);
    launch_->host().RunFrames(kSettleFrames);
  }

  void Look(const Vec3& from, const Vec3& at) {
    camera_->transform().SetPosition(from);
    camera_->transform().LookAt(at);
  }

  bool ClearLine(const Vec3& from, const BaseArcher& archer) {
    const Vec3 chest = archer.transform().position() + Vec3(0, kChest, 0);
    platform::RaycastHit hit;
    return !world().Get<platform::Physics>().Raycast(from, chest - from, hit, glm::length(chest - from),
                                                     platform::LayerMask::Of({platform::layers::kDefault}),
                                                     platform::QueryTriggerInteraction::Ignore);
  }

  // Whether `archer` shows in the picture: hiding it changes the pixels round its chest.
  bool Shows(const engine::Screenshot& shot, const BaseArcher& archer) {
    const engine::Screenshot without = testsupport::Redraw(world(), &archer.gameObject());
    const platform::Vec2 chest = testsupport::PixelOf(*camera_, archer.transform().position() + Vec3(0, kChest, 0));
    return testsupport::ChangedArea(shot, without).Contains(chest);
  }

  std::unique_ptr<engine::GlContext> context_;
  std::unique_ptr<testsupport::HeadlessLaunch> launch_;
  EnvironmentHandlerRoundMode* handler_ = nullptr;
  content::DuelArcher* player_ = nullptr;
  content::DuelArcher* opponent_ = nullptr;
  platform::Camera* camera_ = nullptr;
};

TEST_P(ArenaPicturesTest, OpponentOnEveryPairShowsFromBehindThePlayer) {
  const std::string arena(NameOf(GetParam().scene));
  for (std::size_t i = 0; i < handler_->spawnPoints.size(); ++i) {
    SCOPED_TRACE("pair " + std::to_string(i));
    Stand(handler_->spawnPoints[i]);
    const Vec3 player = player_->transform().position();
    const Vec3 opponent = opponent_->transform().position();
    const Vec3 ahead = glm::normalize(HorizontalProjection(opponent - player));
    const Vec3 right = glm::cross(Vec3(0, 1, 0), ahead);
    const float distance = glm::length(HorizontalProjection(opponent - player));

    Look(player - ahead * kBehindBack + Vec3(0, kBehindUp, 0) + right * kBehindRight,
         glm::mix(player, opponent, kBehindLookShare) + Vec3(0, kChest, 0));
    const engine::Screenshot behind = testsupport::Redraw(world());
    testsupport::SavePicture(behind, arena + "-pair" + std::to_string(i) + "-behind.png");
    EXPECT_TRUE(Shows(behind, *opponent_)) << "the opponent, from behind the player";

    const Vec3 middle = (player + opponent) * 0.5f;
    Vec3 eye = middle + (right * kSideOut - ahead * kSideBack) * distance + Vec3(0, kSideUp, 0);
    if (!ClearLine(eye, *player_) || !ClearLine(eye, *opponent_)) {
      eye = middle + (-right * kSideOut - ahead * kSideBack) * distance + Vec3(0, kSideUp, 0);
    }
    Look(eye, middle + Vec3(0, kChest, 0));
    testsupport::SavePicture(testsupport::Redraw(world()), arena + "-pair" + std::to_string(i) + "-side.png");
  }
}

INSTANTIATE_TEST_SUITE_P(Arenas, ArenaPicturesTest, ::testing::ValuesIn(kArenas), ArenaName);

}  // namespace
}  // namespace clash_arenas_test
