// Where the archers of a clash match stand: every spawn point on clear, solid ground; pairs that
// differ in distance and height (one up on a ledge, one across a dip); and from every pair a lob
// on the flatter of the two launch angles that carries from either archer to the other without
// striking the scenery on its way: the player's at its starting speed, the opponent's at that
// speed raised as the opponent raises it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "ArenaFixture.h"
#include "clash/aim/LaunchSolution.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace clash_arenas_test {
namespace {

using platform::LayerMask;
using platform::Physics;
using platform::QueryTriggerInteraction;
using platform::RaycastHit;

const LayerMask kScenery = LayerMask::Of({platform::layers::kDefault});

constexpr float kStartingSpeed = 14;    // units per second: the player's shootPower before any raise
constexpr float kLaunchHeight = 1.45f;  // above the shooter's feet, where the bow looses
constexpr float kLaunchReach = 0.55f;   // in front of the shooter's feet, towards the target
constexpr float kAimHeight = 1.35f;     // above the target's feet: the chest
constexpr float kBodyClearance = 0.8f;  // the sweep stops this far from the chest: the body's room
constexpr float kSweepStep = 0.02f;     // seconds of flight between two swept points
constexpr Vec3 kShaftHalfSize{0.12f, 0.12f, 0.12f};

class ArenaLayoutTest : public ::testing::TestWithParam<Arena> {
 protected:
  ArenaLayoutTest() : handler(LoadArena(world, GetParam())) {}

  Physics& physics() { return world.Get<Physics>(); }

  // The height of the ground under `at`, from above everything an arena builds.
  float GroundUnder(const Vec3& at) {
    RaycastHit hit;
    EXPECT_TRUE(physics().Raycast({at.x, 40, at.z}, {0, -1, 0}, hit, 80, kScenery, QueryTriggerInteraction::Ignore))
        << "no ground under " << at.x << ", " << at.z;
    return hit.point.y;
  }

  // Sweeps a shaft-sized box along the lob from `from`'s bow to `to`'s chest at `speed` (raised
  // until the chest is in reach when `raise` is set); returns the name of what it strikes first,
  // empty when nothing; `landed` tells whether the flight reached the chest.
  std::string SweepLob(const Vec3& from, const Vec3& to, float speed, bool raise, bool& landed) {
    const Vec3 flat = HorizontalProjection(to - from);
    const Vec3 ahead = glm::normalize(flat);
    const Vec3 launch = from + Vec3(0, kLaunchHeight, 0) + ahead * kLaunchReach;
    const Vec3 chest = to + Vec3(0, kAimHeight, 0);
    const float distance = glm::length(HorizontalProjection(chest - launch));
    const float gravity = -physics().gravity().y;
    const float height = chest.y - launch.y;
    const std::optional<float> angle = raise ? LaunchAngleRaisingSpeed(speed, distance, height, gravity)
                                             : LaunchAngle(speed, distance, height, gravity);
    landed = false;
    if (!angle) return "out of reach";
    const Vec3 velocity = ahead * (speed * std::cos(*angle)) + Vec3(0, speed * std::sin(*angle), 0);
    Vec3 previous = launch;
    for (float t = kSweepStep; t < 10; t += kSweepStep) {
      const Vec3 next = launch + velocity * t + Vec3(0, -0.5f * gravity * t * t, 0);
      if (glm::length(next - chest) < kBodyClearance || glm::dot(next - chest, ahead) > 0) {
        landed = glm::length(HorizontalProjection(next - chest)) < kBodyClearance;
        return {};
      }
      RaycastHit hit;
      const Vec3 step = next - previous;
      if (physics().BoxCast(previous, kShaftHalfSize, step, hit, platform::math::LookRotation(step), glm::length(step),
                            kScenery, QueryTriggerInteraction::Ignore)) {
        return hit.collider->gameObject().name();
      }
      previous = next;
    }
    return "still flying";
  }

  testsupport::HeadlessLaunch engine_;
  platform::World& world = engine_.world();
  EnvironmentHandlerRoundMode* handler;
};

TEST_P(ArenaLayoutTest, AuthorsItsHandlerWithAtLeastThreePairs) {
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->sceneName, GetParam().scene);
  EXPECT_EQ(handler->gameObject().scene()->name(), NameOf(GetParam().scene));
  ASSERT_GE(handler->spawnPoints.size(), 3u);
  for (const SpawnPointsData& pair : handler->spawnPoints) {
    EXPECT_TRUE(pair.playerSpawnPoint.get() && pair.enemySpawnPoint.get());
  }
}

TEST_P(ArenaLayoutTest, EverySpawnPointStandsOnClearGround) {
  ASSERT_NE(handler, nullptr);
  const std::vector<Feet> pairs = PairsOf(*handler);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    for (const Vec3& feet : {pairs[i].player, pairs[i].opponent}) {
      SCOPED_TRACE("pair " + std::to_string(i) + " at " + std::to_string(feet.x) + ", " + std::to_string(feet.y) +
                   ", " + std::to_string(feet.z));
      RaycastHit hit;
      EXPECT_TRUE(
          physics().Raycast(feet + Vec3(0, 0.2f, 0), {0, -1, 0}, hit, 0.5f, kScenery, QueryTriggerInteraction::Ignore));
      EXPECT_NEAR(hit.point.y, feet.y, 0.3f) << "the ground under the feet";
      // Room for the archer: nothing at its hips, chest or head.
      std::array<platform::Collider*, 4> inside{};
      for (float height : {0.6f, 1.2f, 1.8f}) {
        EXPECT_EQ(physics().OverlapSphere(feet + Vec3(0, height, 0), 0.35f, inside, kScenery,
                                          QueryTriggerInteraction::Ignore),
                  0)
            << "at " << height << ": " << (inside[0] ? inside[0]->gameObject().name() : "");
      }
    }
  }
}

// Where the duel's cameras stand behind an archer, in its frame (metres right, up, and forward
// towards the other archer): over its shoulder, just behind it, and, behind the player only, the
// wide overview and the high opening view.
struct CameraStand {
  const char* name;
  Vec3 at;
  bool playerOnly;
};
constexpr CameraStand kCameraStands[] = {{.name = "over the shoulder", .at = {1.1f, 2.3f, -3.4f}, .playerOnly = false},
                                         {.name = "behind", .at = {1.6f, 3.2f, -6.5f}, .playerOnly = false},
                                         {.name = "overview", .at = {4.2f, 4.6f, -8.5f}, .playerOnly = true},
                                         {.name = "opening", .at = {-6.5f, 9.5f, -11}, .playerOnly = true}};

// Each camera needs open space from the archer's chest out to where it stands, and a clear line
// from there to the other archer.
TEST_P(ArenaLayoutTest, EveryCameraBehindAnArcherStandsInTheOpenAndSeesTheOther) {
  ASSERT_NE(handler, nullptr);
  constexpr int kSamples = 12;
  const std::vector<Feet> pairs = PairsOf(*handler);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    for (const bool player : {true, false}) {
      const Vec3& feet = player ? pairs[i].player : pairs[i].opponent;
      const Vec3& other = player ? pairs[i].opponent : pairs[i].player;
      const Vec3 facing = glm::normalize(HorizontalProjection(other - feet));
      const Vec3 right = glm::cross(Vec3(0, 1, 0), facing);
      const Vec3 chest = feet + Vec3(0, kAimHeight, 0);
      for (const CameraStand& stand : kCameraStands) {
        if (stand.playerOnly && !player) continue;
        SCOPED_TRACE("pair " + std::to_string(i) + (player ? ", the player's " : ", the opponent's ") + stand.name);
        const Vec3 camera = feet + right * stand.at.x + Vec3(0, stand.at.y, 0) + facing * stand.at.z;
        std::array<platform::Collider*, 4> inside{};
        for (int sample = 1; sample <= kSamples; ++sample) {
          const Vec3 at = glm::mix(chest, camera, static_cast<float>(sample) / kSamples);
          EXPECT_EQ(physics().OverlapSphere(at, 0.3f, inside, kScenery, QueryTriggerInteraction::Ignore), 0)
              << "at " << sample << ": " << (inside[0] ? inside[0]->gameObject().name() : "");
        }
        const Vec3 target = other + Vec3(0, kAimHeight, 0);
        RaycastHit hit;
        EXPECT_FALSE(physics().Raycast(camera, target - camera, hit, glm::length(target - camera), kScenery,
                                       QueryTriggerInteraction::Ignore))
            << "the other archer hidden by " << (hit.collider ? hit.collider->gameObject().name() : "");
      }
    }
  }
}

TEST_P(ArenaLayoutTest, PairsDifferInDistanceWithOneOnALedgeAndOneAcrossADip) {
  ASSERT_NE(handler, nullptr);
  std::vector<float> distances;
  bool ledge = false;
  bool dip = false;
  for (const Feet& pair : PairsOf(*handler)) {
    const float distance = glm::length(HorizontalProjection(pair.opponent - pair.player));
    EXPECT_GE(distance, 12.0f);
    EXPECT_LE(distance, 22.0f);
    distances.push_back(distance);
    ledge = ledge || std::abs(pair.opponent.y - pair.player.y) >= 1.5f;
    float lowest = std::min(pair.player.y, pair.opponent.y);
    for (float share = 0.1f; share < 0.95f; share += 0.05f) {
      lowest = std::min(lowest, GroundUnder(pair.player + (pair.opponent - pair.player) * share));
    }
    dip = dip || lowest <= std::min(pair.player.y, pair.opponent.y) - 0.5f;
  }
  std::sort(distances.begin(), distances.end());
  for (std::size_t i = 1; i < distances.size(); ++i) EXPECT_GE(distances[i] - distances[i - 1], 1.0f);
  EXPECT_TRUE(ledge) << "a pair stands 1.5 units or more apart in height";
  EXPECT_TRUE(dip) << "a pair has ground half a unit or more below both archers between them";
}

TEST_P(ArenaLayoutTest, LobCarriesBothWaysClearOfScenery) {
  ASSERT_NE(handler, nullptr);
  const std::vector<Feet> pairs = PairsOf(*handler);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    for (const bool playerShoots : {true, false}) {
      const Vec3& from = playerShoots ? pairs[i].player : pairs[i].opponent;
      const Vec3& to = playerShoots ? pairs[i].opponent : pairs[i].player;
      bool landed = false;
      EXPECT_EQ(SweepLob(from, to, kStartingSpeed, !playerShoots, landed), "")
          << "pair " << i << (playerShoots ? ", the player's" : ", the opponent's") << " shot";
      EXPECT_TRUE(landed) << "pair " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Arenas, ArenaLayoutTest, ::testing::ValuesIn(kArenas), ArenaName);

}  // namespace
}  // namespace clash_arenas_test
