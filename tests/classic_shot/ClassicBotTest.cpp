// The autoplay bot plays through the touch path: it drags the bow onto the most valuable target
// that the line of sight reaches and wins the level with it.
#include "tests/classic_shot/ClassicShotWorld.h"

#include "app/bots/ClassicBot.h"
#include "core/StringsScript.h"

namespace classic_shot {
namespace {

class ClassicBotTest : public ClassicShotWorld {};

TEST_F(ClassicBotTest, DragsOntoTheMostValuableTargetAndWins) {
  PlaceTarget(20, 10);
  Target& prize = PlaceTarget(22, 100);
  prize.transform().SetPosition(kEye + platform::Vec3(6, 2.5f, 22));
  PlaceWall(35);
  StartLevel();
  app::ClassicBot bot(input());
  host_.SetBeforeFrame([&bot](platform::World& w) { bot.BeforeFrame(w); });
  ASSERT_TRUE(host_.RunUntil([] { return StringsScript::classicModeState() == ClassicModeState::Won; }, 30));
  EXPECT_EQ(bot.shotsFired(), 1);
  EXPECT_EQ(collected(), 100);
}

}  // namespace
}  // namespace classic_shot
