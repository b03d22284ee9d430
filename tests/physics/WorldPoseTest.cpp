// The physics sync reads a transform's world pose in one walk: it must give the bits that
// Transform::position() and rotation() give, or the same scene would simulate differently.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/physics/WorldPose.h"
#include "platform/runtime/World.h"

namespace {

using platform::Quat;
using platform::Vec3;

// One level of a hierarchy, in values local to its parent.
struct Link {
  Vec3 position;
  Vec3 eulerDegrees;
  Vec3 scale;
};

// Each link is the child of the one before it.
struct Chain {
  const char* name;
  std::vector<Link> links;  // root first
};

// Comparing memory is stricter than ==: it tells 0.0 from -0.0, and a NaN matches its own bits.
// This works as long as the type has no padding.
bool SameBits(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(const Quat& a, const Quat& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(WorldPose, IsBitForBitWhatTheTransformReports) {
  const Chain chains[] = {
      {"root alone", {{{1.5f, -2, 3}, {10, 20, 30}, {1, 1, 1}}}},
      {"child of a turned parent",
       {{{0.3f, 1.7f, -4}, {0, 33.3f, 0}, {1, 1, 1}}, {{1, 0.25f, 0.1f}, {12, -7, 81}, {1, 1, 1}}}},
      {"scaled, mirrored and deep",
       {{{10, 0, -3}, {90, 0, 0}, {2, 0.5f, 3}},
        {{0.1f, 0.2f, 0.3f}, {-45, 10, 5}, {-1, 1, 1}},
        {{7, -1, 2.5f}, {1, 2, 3}, {0.3f, 0.3f, 0.3f}},
        {{-0.7f, 0.01f, 9}, {170, -80, 33}, {1, 4, 1}}}},
  };
  for (const Chain& chain : chains) {
    SCOPED_TRACE(chain.name);
    platform::World world;
    platform::Transform* parent = nullptr;
    for (const Link& link : chain.links) {
      platform::Transform& t = world.CreateGameObject("link", parent).transform();
      t.SetLocalPosition(link.position);
      t.SetLocalEulerAngles(link.eulerDegrees);
      t.SetLocalScale(link.scale);
      // The pose is checked after every link, so each chain is tested at every depth from the root
      // down. Uneven scales and a mirrored axis above a turned child are where a different order
      // of operations would first change the low bits.
      const engine::WorldPose pose = engine::WorldPoseOf(t);
      EXPECT_TRUE(SameBits(pose.position, t.position()));
      EXPECT_TRUE(SameBits(pose.rotation, t.rotation()));
      parent = &t;
    }
  }
}

}  // namespace
