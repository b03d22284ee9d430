// The demo's ragdoll on the headless engine: it topples and stays in one piece, "Drop again"
// stands it up by a scripted tap, and a tap on the stage (not on the UI) blows it about.
#include <algorithm>
#include <vector>

#include "DemoFixture.h"
#include "content/demo/DemoRagdoll.h"
#include "platform/haptics/HapticPreset.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"

namespace demo_test {
namespace {

// Measures the demo's ragdoll while the tests let it fall, reset it or blow it about. The
// constructor runs after DemoTest has loaded the scene and before the test body steps the engine,
// so it records the standing pose: the head's position and where each joint holds its parent body.
// WorstSeparation() later compares the joints with that record, and FastestBody() tells rest from
// motion.
class DemoRagdollTest : public DemoTest {
 protected:
  // The initialisers follow the order in which the members are declared: `bodies` and `headStart`
  // read `ragdoll`, so it has to stay first.
  DemoRagdollTest()
      : ragdoll(*world.FindObjectOfType<content::DemoRagdoll>()),
        bodies(ragdoll.gameObject().GetComponentsInChildren<Rigidbody>()),
        headStart(ragdoll.head()->position()) {
    // Each joint's anchor as the connected body sees it in the standing pose.
    for (Joint* joint : ragdoll.gameObject().GetComponentsInChildren<Joint>()) {
      // Goes from the joint's own space to the world and then into the connected body's space, so
      // each joint must have a connected body.
      const Vec3 anchor = joint->transform().TransformPoint(joint->anchor());
      links.push_back({joint, joint->connectedBody()->transform().InverseTransformPoint(anchor)});
    }
  }

  // The largest gap between the two ends of a joint. It is 0 in the recorded pose and grows as the
  // solver lets a joint stretch.
  float WorstSeparation() const {
    float worst = 0;
    for (const Link& link : links) {
      const Vec3 onChild = link.joint->transform().TransformPoint(link.joint->anchor());
      const Vec3 onParent = link.joint->connectedBody()->transform().TransformPoint(link.anchorOnParent);
      worst = std::max(worst, glm::length(onChild - onParent));
    }
    return worst;
  }

  // Looks at linear speed only; a body spinning in place counts as still.
  float FastestBody() const {
    float fastest = 0;
    for (const Rigidbody* body : bodies) fastest = std::max(fastest, glm::length(body->velocity()));
    return fastest;
  }

  Vec3 Pelvis() const { return ragdoll.transform().Find("Pelvis")->position(); }

  // The anchor is kept in the parent's local space, so it stays valid wherever the parent moves.
  struct Link {
    Joint* joint;
    Vec3 anchorOnParent;
  };

  content::DemoRagdoll& ragdoll;
  std::vector<Rigidbody*> bodies;
  Vec3 headStart;
  std::vector<Link> links;
};

TEST_F(DemoRagdollTest, ToppleOntoTheGroundInOnePiece) {
  ASSERT_EQ(bodies.size(), 11u);
  // One joint fewer than bodies, as in a tree where each part but the root hangs from another.
  ASSERT_EQ(links.size(), 10u);
  EXPECT_GT(headStart.y, 1.6f) << "built standing";
  float worst = 0;
  for (int frame = 0; frame < 180; ++frame) {
    host.RunFrames(1);
    // Sampled after each frame, so a joint that opens in mid-fall and closes again still counts.
    worst = std::max(worst, WorstSeparation());
  }
  EXPECT_LT(worst, 0.05f);
  EXPECT_LT(ragdoll.head()->position().y, 0.5f) << "the head ends near the ground";
  for (const Rigidbody* body : bodies) EXPECT_GT(body->transform().position().y, 0.0f) << body->name();
}

TEST_F(DemoRagdollTest, DropAgainStandsItUpAndTopplesItOnceMore) {
  Run(3);
  ASSERT_LT(ragdoll.head()->position().y, 0.5f);
  // Clears earlier presets so the list below holds only what the tap caused.
  haptics.Clear();
  Tap(CentreOf(content::demo_names::kDropAgain));
  // Only the few frames of the tap have run, so the ragdoll has hardly begun to topple.
  EXPECT_NEAR(ragdoll.head()->position().y, headStart.y, 0.05f);
  EXPECT_LT(WorstSeparation(), 0.02f);
  EXPECT_EQ(Named("LastPressed").GetComponentInChildren<Text>()->text(), "Last: Drop again");
  EXPECT_EQ(haptics.presets(), std::vector<HapticPreset>{HapticPreset::Selection});
  EXPECT_TRUE(ClickPlaying());
  Run(3);
  EXPECT_LT(ragdoll.head()->position().y, 0.5f);
}

TEST_F(DemoRagdollTest, TapOnTheStageBlowsItAboutButTapsOnTheUiDoNot) {
  Run(3);
  ASSERT_LT(FastestBody(), 0.5f) << "at rest before the tap";
  Tap(CentreOf("Fills"));
  EXPECT_LT(FastestBody(), 0.5f) << "a press on the panel is the UI's";

  // A point on the ground, 0.4 to the side of the pelvis, turned into pixels for the tap. The
  // speed is read right after the tap, before the blast dies down.
  const Vec3 besidePelvis = Vec3(Pelvis().x, 0, Pelvis().z - 0.4f);
  Tap(OnScreen(besidePelvis));
  EXPECT_GT(FastestBody(), 2.0f);
  Run(3);
  EXPECT_LT(WorstSeparation(), 0.05f) << "still one body after the blast";
}

}  // namespace
}  // namespace demo_test
