// Bullet's memory is recycled: the blocks of one world's tree nodes, proxies and constraints serve
// the bodies rebuilt after it and the worlds made after it is gone. Whatever they held before, a
// world must step exactly as it would on fresh memory, or the same seed stops giving the same game.
#include "KnockdownScenario.h"
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

std::vector<std::vector<BonePose>> KnockDownInANewWorld() {
  World world;
  engine::InstallPhysics(world);
  return KnockdownScenario(world).KnockDown(3);
}

TEST(Knockdown, AWorldAfterAnotherStepsTheSame) {
  const auto first = KnockDownInANewWorld();
  ASSERT_EQ(first.size(), 3u);
  for (const auto& fall : first) EXPECT_LT(fall[1].position.y, 1.0f);  // the chest went down each time
  EXPECT_NE(first[0], first[1]);
  EXPECT_EQ(KnockDownInANewWorld(), first);
}

}  // namespace
}  // namespace physics_test
