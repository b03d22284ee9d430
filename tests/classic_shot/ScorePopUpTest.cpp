// The "+N" over a scoring hit, through the real level screens: each object an arrow earns points
// from gets a label with its points over its screen point, which rises, then is gone after its
// lifetime; a miss shows none.
#include <map>
#include <string>
#include <vector>

#include "classic/ClassicRunState.h"
#include "classic/ScorePopUps.h"
#include "content/Palette.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "tests/classic_shot/ClassicShotWorld.h"

namespace classic_shot {
namespace {

struct PopUpCase {
  const char* name;
  bool fruit, target, wall;
  std::vector<std::string> shown;  // the labels' words, in the order of the hits
};

class ScorePopUpTest : public ClassicShotWorld, public ::testing::WithParamInterface<PopUpCase> {
 protected:
  std::vector<platform::Text*> Visible() const {
    std::vector<platform::Text*> out;
    for (const auto& label : popUps_->labels) {
      if (label && label->gameObject().activeInHierarchy()) out.push_back(label.get());
    }
    return out;
  }

  ScorePopUps* popUps_ = nullptr;
};

constexpr int kFruitPoints = 3;
constexpr int kTargetPoints = 10;

TEST_P(ScorePopUpTest, ScoringHitShowsItsPointsAtItsScreenPointForALifetime) {
  const PopUpCase& c = GetParam();
  if (c.fruit) PlaceBreakable(8, kFruitPoints);
  if (c.target) PlaceTarget(20, kTargetPoints);
  if (c.wall) PlaceWall(30);
  StartLevel();
  CountReports();
  popUps_ = world().FindObjectOfType<ScorePopUps>();
  ASSERT_NE(popUps_, nullptr);
  EXPECT_TRUE(Visible().empty());

  // Checked as each hit is reported, after the pop-ups have taken it: the k-th scoring hit is
  // where the release's ray met the k-th object it found.
  std::vector<std::string> shown;
  ClassicRunState::Current().scoredHit.Subscribe([&](int points, platform::Vec3) {
    const std::string words = "+" + std::to_string(points);
    ASSERT_LT(shown.size(), handler_->detectedObjects.size());
    const platform::Vec3 struck = handler_->detectedObjects[shown.size()].hitPoint;
    shown.push_back(words);
    const platform::Camera* camera = platform::Camera::Main(world());
    ASSERT_NE(camera, nullptr);
    const platform::Vec3 hit = camera->WorldToScreenPoint(struck);
    bool covered = false;
    for (platform::Text* label : Visible()) {
      covered =
          covered || (label->text() == words && platform::RectTransformUtility::RectangleContainsScreenPoint(
                                                    *label->GetComponent<platform::RectTransform>(), {hit.x, hit.y}));
    }
    EXPECT_TRUE(covered) << words << " is not over the hit at " << hit.x << ", " << hit.y;
  });

  Shoot();
  EXPECT_EQ(shown, c.shown);
  if (c.shown.empty()) {
    EXPECT_TRUE(Visible().empty());
    return;
  }
  // The last hit's label, in the HUD's gold; halfway through its life it has risen and still
  // shows, after its lifetime every label is gone.
  platform::Text* last = nullptr;
  for (platform::Text* label : Visible()) {
    if (label->text() == c.shown.back()) last = label;
  }
  ASSERT_NE(last, nullptr);
  platform::Color gold = content::palette::kGold;
  gold.a = last->color().a;
  EXPECT_EQ(last->color(), gold);
  const auto height = [&] { return last->GetComponent<platform::RectTransform>()->anchoredPosition().y; };
  const float start = height();
  host_.RunSeconds(ScorePopUps::kLifetime * 0.5f);
  EXPECT_TRUE(last->gameObject().activeInHierarchy());
  EXPECT_GT(height(), start);
  EXPECT_LT(last->color().a, 1);
  host_.RunSeconds(ScorePopUps::kLifetime * 0.5f + kFrame * 2);
  EXPECT_TRUE(Visible().empty());
}

INSTANTIATE_TEST_SUITE_P(Shots, ScorePopUpTest,
                         ::testing::Values(PopUpCase{"TargetAlone", false, true, false, {"+10"}},
                                           PopUpCase{"FruitThenTarget", true, true, false, {"+3", "+10"}},
                                           PopUpCase{"FruitBeforeAWall", true, false, true, {"+3"}},
                                           PopUpCase{"WallAlone", false, false, true, {}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace classic_shot
