// Pictures of classic levels as the player sees them, drawn by the OpenGL renderer on SDL's
// offscreen driver while the classic bot plays: the start-camera flight, the drawn bow at full
// aim, an arrow in flight behind its camera and the arrow in the target, in one level of each
// environment. The PNGs go to $ARCHERY_SCREENSHOT_DIR (or the temp folder) for a person to look
// at; the checks only make sure each picture shows a scene and not one flat colour. Skipped
// without a GL 3.3 context.
#include <gtest/gtest.h>

#include <string>

#include "classic/Arrow.h"
#include "classic/BowArrowControllerHandler.h"
#include "core/GameplayManager.h"
#include "engine/render/gl/Screenshot.h"
#include "tests/classic_e2e/GameLaunch.h"

namespace classic_e2e {
namespace {

struct PictureLevel {
  int level;
  const char* name;
};

void PrintTo(const PictureLevel& level, std::ostream* out) { *out << level.name; }

class LevelPicture : public ::testing::TestWithParam<PictureLevel> {};

bool ArrowFlying(platform::World& world, float seconds) {
  for (VadazizEvuvod::Arrow* arrow : world.FindObjectsOfType<VadazizEvuvod::Arrow>()) {
    if (arrow->isShot && arrow->endDistance > 0 &&
        glm::distance(arrow->transform().position(), arrow->target) < arrow->endDistance - arrow->arrowSpeed * seconds) {
      return true;
    }
  }
  return false;
}

// Saves the picture and checks that it is not one flat colour.
void Snap(GameLaunch& game, const std::string& name) {
  std::string error;
  ASSERT_TRUE(game.Picture(name, error)) << error;
  const engine::Screenshot shot = engine::Screenshot::Capture(GameLaunch::kWidth, GameLaunch::kHeight);
  const platform::Color top = shot.Average(GameLaunch::kWidth / 2, GameLaunch::kHeight / 5, 8);
  const platform::Color middle = shot.Average(GameLaunch::kWidth / 2, GameLaunch::kHeight / 2, 8);
  const platform::Color bottom = shot.Average(GameLaunch::kWidth / 2, GameLaunch::kHeight * 4 / 5, 8);
  const auto differ = [](platform::Color a, platform::Color b) {
    return glm::length(platform::Vec3(a.r - b.r, a.g - b.g, a.b - b.b)) > 0.05f;
  };
  EXPECT_TRUE(differ(top, middle) || differ(middle, bottom)) << name << " shows one flat colour";
}

TEST_P(LevelPicture, StartFlightAimFlightAndHit) {
  const PictureLevel level = GetParam();
  GameLaunch game({.storedInts = {{std::string(StringsScript::TutorialComplete), 1},
                                  {std::string(StringsScript::Level), level.level},
                                  {std::string(StringsScript::DummyLevel), level.level}},
                   .pictures = true});
  ASSERT_TRUE(game.RunUntil([&] { return game.InScene(SceneNames::MainMenu); }, 30));
  std::string error;
  if (!game.Picture("classic-menu.png", error)) GTEST_SKIP() << error;

  GameplayManager::LoadGamePlayCurrent();
  ASSERT_TRUE(game.RunUntil([&] { return game.InClassicLevel(); }, 5));
  const std::string prefix = std::string("classic-") + level.name;
  ASSERT_TRUE(game.RunUntil([] { return !GameplayManager::loadingScreen->activeInHierarchy(); }, 5));
  game.RunSeconds(0.4f);
  Snap(game, prefix + "-1-start-flight.png");
  ASSERT_TRUE(game.RunUntil([] { return StringsScript::classicModeState == ClassicModeState::Play; }, 10));
  game.RunSeconds(0.1f);
  Snap(game, prefix + "-2-ready.png");
  const auto* aim = game.world.FindObjectOfType<BowArrowControllerHandler>();
  ASSERT_TRUE(game.RunUntil([&] { return aim->canShootArrow; }, 10));
  game.RunSeconds(0.3f);
  Snap(game, prefix + "-3-full-draw.png");
  ASSERT_TRUE(game.RunUntil([&] { return ArrowFlying(game.world, 0.25f); }, 20));
  Snap(game, prefix + "-4-arrow-flight.png");
  ASSERT_TRUE(game.RunUntil([&] { return !ArrowFlying(game.world, 0); }, 10));
  game.RunSeconds(0.6f);
  Snap(game, prefix + "-5-hit.png");
}

INSTANTIATE_TEST_SUITE_P(Environments, LevelPicture,
                         ::testing::Values(PictureLevel{0, "desert"}, PictureLevel{2, "interior"},
                                           PictureLevel{3, "dockyard"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace classic_e2e
