// The match manager on a real duel: the opening view for 3 s of game time, the first turn the
// player's, the "Round" reports, the pause overlay that leaves the clock and the shots running,
// the way home through the interstitial, and a second manager removing itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "MatchWorld.h"
#include "clash/archer/BaseArcher.h"
#include "clash/projectiles/Projectile.h"
#include "clash/weapons/ArcheryWeapon.h"
#include "clash/weapons/ClashAssets.h"
#include "core/pool/ObjectPooler.h"
#include "platform/animation/Animation.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/VirtualCamera.h"

namespace clash_match {
namespace {

namespace names = content::round_mode_names;

// The view that the director has on screen now. The tests compare it by pointer with the arena's
// opening view.
platform::VirtualCamera* LiveView(const MatchWorld& match) {
  return match.world.Get<platform::CameraDirector>().ActiveVirtualCamera();
}

TEST(MatchOpening, TheFirstTurnIsThePlayersThreeSecondsOfGameTimeAfterTheArenaShows) {
  MatchWorld match;
  // The delay is measured from this moment, because the world's clock need not stand at 0 when the
  // arena shows.
  const float opened = match.world.time().time;
  platform::VirtualCamera* opening = match.Object(names::kOpeningView)->GetComponent<platform::VirtualCamera>();
  // Stopping at 2.9 s, just short of the 3 s delay, shows that neither archer gets a turn early.
  ASSERT_TRUE(match.RunUntil([&] { return match.world.time().time - opened >= 2.9f; }, 4));
  EXPECT_EQ(LiveView(match), opening) << "the opening overview holds the screen";
  EXPECT_FALSE(match.player()->canShoot);
  EXPECT_FALSE(match.opponent()->canShoot);
  EXPECT_FALSE(match.Shown(names::kEnemyIndicator));

  ASSERT_TRUE(match.RunUntil([&] { return match.player()->canShoot; }, 1)) << "no first turn";
  // The turn can only be given on a frame, so the moment may be off by up to two frames.
  EXPECT_NEAR(match.world.time().time - opened, VsModeManager::kStartDelaySeconds, 2 * MatchWorld::kFrame);
  EXPECT_FALSE(match.opponent()->canShoot);
  // The index moves on as soon as a turn is given, so it names the archer who comes next: it is 1
  // while the player, archer 0, is shooting. The tests below read whose turn it is in the same
  // way.
  EXPECT_EQ(match.manager()->currentArcher, 1) << "the opponent's turn comes next";
  EXPECT_TRUE(match.Shown(names::kEnemyIndicator));
  EXPECT_FALSE(opening->enabled());
  // The opening view is already disabled, but the director gets one more frame to choose another
  // before it is asked again.
  match.Frame();
  EXPECT_NE(LiveView(match), opening);
}

TEST(MatchOpening, ReportsTheStartWithTheArenaAndItsMatchNumber) {
  // The stored 4 is reported as it stands, not as 5.
  MatchWorld match({.storedInts = {{"RoundModeDesert_Level", 4}}});
  EXPECT_EQ(match.AnalyticsLines({"Round", "RoundModeDesert", "4", "Started"}).size(), 1u);
}

// The marker shows exactly while the player's turn is given; turns alternate strictly.
TEST(MatchTurns, MarkerShowsExactlyDuringThePlayersTurns) {
  MatchWorld match;
  VsModeManager& manager = *match.manager();
  ASSERT_TRUE(match.RunUntil([&] { return match.player()->canShoot; }, 4));
  // Starting from the player's first turn, the four rounds are player, opponent, player, opponent,
  // so each archer is seen both getting and losing a turn.
  for (int turn = 1; turn <= 4; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    // Read before the switch further down, since SwitchArchersTurn moves the index; the last check
    // of the round compares the new value with this one.
    const bool playersTurn = manager.currentArcher == 1;
    EXPECT_EQ(match.Shown(names::kEnemyIndicator), playersTurn);
    EXPECT_EQ(match.player()->canShoot, playersTurn);
    EXPECT_EQ(match.opponent()->canShoot, !playersTurn);
    // The shot of this turn lands: the archer's turn is over.
    match.player()->canShoot = false;
    // The flags are cleared by hand in place of a shot that lands. With both of them down, a flag
    // found up in the next round must have been set after this point, not left over from the old
    // turn.
    match.opponent()->canShoot = false;
    manager.SwitchArchersTurn();
    match.Frame();
    EXPECT_EQ(manager.currentArcher == 1, !playersTurn) << "turns alternate";
  }
}

// A turn banner pops for its archer's turn and un-pops after it; one that never showed stays
// hidden rather than playing its un-pop from full size.
TEST(MatchTurns, TurnBannersShowOnlyForTheArcherWhoseTurnItIs) {
  MatchWorld match;
  VsModeManager& manager = *match.manager();
  // The banner's scale stands for its state: 1 is fully popped and 0 is hidden.
  const auto bannerScale = [](BaseArcher* archer) {
    return archer->toastAnimation->gameObject().transform().localScale().x;
  };
  // The largest scale seen is kept because a flash may last only a few frames; a look at the end
  // alone would miss it.
  float opponentsLargest = 0;
  const auto watchOpponent = [&] { opponentsLargest = std::max(opponentsLargest, bannerScale(match.opponent())); };
  ASSERT_TRUE(match.RunUntil(
      [&] {
        // Sampling inside the condition covers the frames before the first turn as well, and the
        // loop below goes on through the first 60 frames of the turn.
        watchOpponent();
        return match.player()->canShoot;
      },
      4));
  for (int frame = 0; frame < 60; ++frame) {
    match.Frame();
    watchOpponent();
  }
  // An exact 0 is required here, as the banner may not grow at all, while the banners that have
  // finished an animation are compared with a small tolerance.
  EXPECT_EQ(opponentsLargest, 0.0f) << "the opponent's banner flashed at the player's first turn";
  EXPECT_NEAR(bannerScale(match.player()), 1.0f, 1e-4f);

  match.player()->canShoot = false;
  manager.SwitchArchersTurn();
  for (int frame = 0; frame < 60; ++frame) match.Frame();
  EXPECT_NEAR(bannerScale(match.opponent()), 1.0f, 1e-4f);
  EXPECT_NEAR(bannerScale(match.player()), 0.0f, 1e-4f);
}

TEST(MatchEnd, GameOverHidesTheGameplayScreenAndGivesNoFurtherTurn) {
  MatchWorld match;
  ASSERT_TRUE(match.RunUntil([&] { return match.player()->canShoot; }, 4));
  VsModeManager& manager = *match.manager();
  manager.GameOver(true);
  match.Frame();
  EXPECT_TRUE(manager.IsOver());
  EXPECT_FALSE(match.Shown(names::kGameplayScreen));
  // During the player's turn the index is 1, so one more switch would hand the turn to the
  // opponent. After the end the call must leave both the index and the opponent's flag alone.
  const int next = manager.currentArcher;
  manager.SwitchArchersTurn();
  EXPECT_EQ(manager.currentArcher, next);
  EXPECT_FALSE(match.opponent()->canShoot);
}

// A projectile in flight while the overlay shows: the clock runs and the shot flies on.
TEST(MatchPause, PausingStopsNeitherTheClockNorAProjectileInFlight) {
  MatchWorld match;
  ASSERT_TRUE(match.RunUntil([&] { return match.player()->canShoot; }, 4));
  const ArcheryWeaponInfo& bow = match.data->clashWeapons.weapons.front().info;
  // The opponent may or may not hold a weapon yet. If not, the first bow is loaded here; the comma
  // expression then yields true, so the assertion passes either way and the pointer is checked on
  // its own below.
  ASSERT_TRUE(match.opponent()->playerWeapon || (match.opponent()->LoadCurrentWeapon(bow), true));
  ArcheryWeapon* weapon = match.opponent()->playerWeapon.get();
  ASSERT_NE(weapon, nullptr);
  // The shot gets its own launch point, so its start and direction do not depend on how the
  // opponent happens to stand.
  platform::GameObject& launch = match.world.CreateGameObject("Launch");
  launch.transform().SetPositionAndRotation({20, 2, 0}, platform::math::Euler(-60, 0, 0));
  weapon->Shoot(launch.transform(), 14, false, false);
  Projectile* flying = nullptr;
  // Projectiles that are not in flight may exist too, so the flag picks out the one just shot. If
  // several were flying, the last one found would be used.
  for (Projectile* projectile : match.world.FindObjectsOfType<Projectile>()) {
    if (projectile->isFlying) flying = projectile;
  }
  ASSERT_NE(flying, nullptr);

  match.Click(names::kPauseButton);
  ASSERT_TRUE(match.Shown(names::kPauseScreen));
  const float pausedAt = match.world.time().time;
  const platform::Vec3 from = flying->transform().position();
  match.RunSeconds(0.5f);
  EXPECT_NEAR(match.world.time().time - pausedAt, 0.5f, 2 * MatchWorld::kFrame);
  // The time scale is checked as well as the clock, so a pause made by slowing time would show.
  EXPECT_EQ(match.world.time().timeScale, 1);
  // More than 2 units in half a second means a mean speed above 4 units per second, which a shot
  // that is stopped or barely drifting cannot reach.
  EXPECT_GT(glm::length(flying->transform().position() - from), 2.0f) << "the projectile stood still";
  EXPECT_TRUE(match.Shown(names::kPauseScreen));

  match.Click(names::kResumeButton);
  EXPECT_FALSE(match.Shown(names::kPauseScreen));
  EXPECT_EQ(match.AnalyticsLines({"Round", "RoundModeDesert", "PauseScreen", "ClickedResumeBtn"}).size(), 1u);
}

TEST(MatchPause, HomeReportsAndGoesToTheMenuWithoutBookingTheMatch) {
  MatchWorld match({.storedInts = {{"RoundModeDesert_Level", 2}}});
  match.Click(names::kPauseButton);
  match.Click(names::kHomeButton);
  EXPECT_EQ(match.AnalyticsLines({"Round", "RoundModeDesert", "2", "PauseScreen", "ClickedHomeBtn"}).size(), 1u);
  // The change of scene takes some frames, so the menu is waited for before the stored counters
  // are read.
  ASSERT_TRUE(match.RunUntil([&] { return match.InScene(SceneNames::MainMenu); }, 3));
  // Leaving counts as neither a win nor a loss, and the match number stays at 2, so the same match
  // number is still stored for this arena.
  EXPECT_EQ(match.Stored("RoundModeDesert_Level"), 2);
  EXPECT_EQ(match.Stored("totalPlayerWins_DesertPrefs"), 0);
  EXPECT_EQ(match.Stored("totalPlayerLosses_DesertPrefs"), 0);
  EXPECT_EQ(VsModeManager::Instance(match.world), nullptr) << "the match left with its scene";
}

TEST(MatchManager, ASecondManagerRemovesItself) {
  MatchWorld match;
  VsModeManager* first = match.manager();
  platform::GameObject& second = match.world.CreateGameObject("SecondManager");
  second.AddComponent<VsModeManager>();
  // The newcomer gets a frame to remove itself. Comparing pointers then shows that the first
  // manager stayed, which a count of one alone would not tell.
  match.Frame();
  EXPECT_EQ(match.manager(), first);
  EXPECT_EQ(match.world.FindObjectsOfType<VsModeManager>().size(), 1u);
}

}  // namespace
}  // namespace clash_match
