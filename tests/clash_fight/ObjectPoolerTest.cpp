// The projectile pool: copies made under the pooler, the first inactive one handed out, one
// more made when all are out, and a reload that leaves projectiles stuck in the scene alone.
#include "FightFixture.h"

namespace clash_fight_test {
namespace {

using ObjectPoolerTest = FightTest;

TEST_F(ObjectPoolerTest, GrowsByOneWhenEmptyAndAReloadKeepsStuckProjectiles) {
  const auto& arrows = *ClashAssets::Of(world).Find(Weapon(DaderedOdidaWeaponType::Bow).look.projectileAsset);
  pool->InitializePool(arrows);
  ASSERT_EQ(pool->pool.size(), 10u);
  for (const auto& copy : pool->pool) {
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), &pool->transform());
  }

  std::vector<GameObject*> out;
  for (int i = 0; i < 10; ++i) {
    GameObject* next = pool->GetPooledObject();
    ASSERT_EQ(next, pool->pool[static_cast<std::size_t>(i)].get()) << "first inactive, in list order";
    next->SetActive(true);
    out.push_back(next);
  }
  GameObject* extra = pool->GetPooledObject();
  EXPECT_EQ(pool->pool.size(), 11u);
  EXPECT_EQ(extra, pool->pool.back().get());
  EXPECT_FALSE(extra->activeSelf());

  // One projectile stays out (stuck in an archer); the rest come back; then a spear is loaded.
  GameObject* stuck = out[3];
  stuck->transform().SetParent(nullptr, true);
  const Vec3 stuckAt = stuck->transform().position();
  const Ref<GameObject> returned = out[0];
  for (GameObject* o : out) {
    if (o != stuck) o->SetActive(false);
  }
  pool->InitializePool(*ClashAssets::Of(world).Find(Weapon(DaderedOdidaWeaponType::Spear).look.projectileAsset));
  host.RunFrames(1);
  EXPECT_TRUE(stuck->activeSelf());
  EXPECT_EQ(stuck->transform().position(), stuckAt);
  EXPECT_FALSE(returned) << "inactive copies of the old template go";
  ASSERT_EQ(pool->pool.size(), 10u);
  for (const auto& copy : pool->pool) EXPECT_NE(copy.get(), stuck);
  EXPECT_EQ(pool->pool[0]->name().rfind("Projectile_", 0), 0u);
}

}  // namespace
}  // namespace clash_fight_test
