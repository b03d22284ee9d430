// The pooled coin fly-in on the headless engine: which icons a burst starts when earlier ones are
// still busy, the stagger of their arrivals, the fall-back start rectangle and the haptic.
#include <gtest/gtest.h>

#include <vector>

#include "ScreensWorld.h"
#include "core/ui/CurrencyAnimationManager.h"
#include "core/ui/CurrencyIconBurst.h"
#include "core/ui/CurrencyIconBurstHandler.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"

namespace screenstest {
namespace {

using platform::RectTransform;

// Builds one canvas holding two fixed rectangles, a burst handler with its icon pool, and the
// effect component that drives the handler. The tests start a burst either on the handler directly
// or through the effect, then read the pool's IsInUse flags to see which icons fly and when they
// land. Everything must be wired before the frame that ends SetUp, because the handler fills its
// pool from the template during that frame.
class FlyIn : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::GameObject& canvas = s.world.CreateGameObject("FlyInCanvas");
    RectTransform& root = canvas.AddComponent<RectTransform>();
    canvas.AddComponent<platform::CanvasScaler>();
    canvas.AddComponent<platform::Canvas>();
    start = &Corner(root, "Start", {0.2f, 0.2f});
    end = &Corner(root, "End", {0.8f, 0.9f});
    handler = &canvas.AddComponent<CurrencyIconBurstHandler>();
    handler->IconParentBase = root;
    handler->iconTemplate = [](platform::World& world, RectTransform& parent) -> CurrencyIconBurst& {
      RectTransform& rect = platform::CreateUiObject(world, "Icon", &parent);
      CurrencyIconBurst& icon = rect.gameObject().AddComponent<CurrencyIconBurst>();
      icon.IconImage = rect.gameObject().AddComponent<platform::Image>();
      return icon;
    };
    effect = &canvas.AddComponent<CurrencyAnimationManager>();
    effect->currencyIconBurstHandler = *handler;
    effect->StartPos = *start;
    effect->EndPosCoin = *end;
    s.Frame();  // the handler starts and fills its pool
    s.haptics->Clear();
  }

  // Both anchors sit on one point, given as a fraction of the canvas, so the rectangle keeps its
  // 50 by 50 size instead of stretching with the parent.
  RectTransform& Corner(RectTransform& root, const char* name, platform::Vec2 anchor) {
    RectTransform& rect = platform::CreateUiObject(s.world, name, &root);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta({50, 50});
    return rect;
  }

  // Indices come out in ascending order, so a test can compare the result directly with Range.
  std::vector<int> Busy() const {
    std::vector<int> busy;
    for (std::size_t i = 0; i < handler->CurrencyIconBursts.size(); ++i) {
      if (handler->CurrencyIconBursts[i]->IsInUse) busy.push_back(static_cast<int>(i));
    }
    return busy;
  }

  // Owns the world in which the objects behind the pointers below live; those pointers own nothing
  // and are set in SetUp.
  ScreensWorld s;
  RectTransform* start = nullptr;
  RectTransform* end = nullptr;
  CurrencyIconBurstHandler* handler = nullptr;
  CurrencyAnimationManager* effect = nullptr;
};

// Half-open: Range(5, 15) gives 5 to 14, and equal bounds give an empty list.
std::vector<int> Range(int from, int to) {
  std::vector<int> indices;
  for (int i = from; i < to; ++i) indices.push_back(i);
  return indices;
}

TEST_F(FlyIn, BusyIconsPushTheWalkOnUntilItReachesThePoolSize) {
  ASSERT_EQ(handler->CurrencyIconBursts.size(), 20u);
  struct Case {
    int busyBefore;
    int count;
    std::vector<int> started;
  };
  // Five busy plus ten asked makes 15, below the pool's 20, so icons 5 to 14 start. Fifteen busy
  // plus five asked reaches 20, so none start although 15 to 19 are free.
  const std::vector<Case> cases{{0, 3, Range(0, 3)}, {5, 10, Range(5, 15)}, {15, 5, {}}, {0, -1, {}}, {0, 0, {}}};
  for (const Case& c : cases) {
    // The cases share one pool and no frame runs between them, so icons from the previous burst
    // would otherwise still be busy.
    handler->ResetPool();
    for (int i = 0; i < c.busyBefore; ++i) handler->CurrencyIconBursts[static_cast<std::size_t>(i)]->IsInUse = true;
    s.haptics->Clear();
    const float delay = handler->DoIconBurst(*start, *end, c.count, {}, true);
    std::vector<int> expected = Range(0, c.busyBefore);
    expected.insert(expected.end(), c.started.begin(), c.started.end());
    EXPECT_EQ(Busy(), expected) << c.busyBefore << " busy, burst of " << c.count;
    // The delay counts icons started, not asked for: ten give 0.5 s, while the burst over 15 busy
    // icons gives 0.
    EXPECT_FLOAT_EQ(delay, 0.05f * static_cast<float>(c.started.size()));
    EXPECT_EQ(s.haptics->presets(), std::vector{platform::HapticPreset::RigidImpact}) << "every burst is felt";
    // back() on an empty list is undefined, so cases that start nothing skip this check.
    if (!c.started.empty()) {
      EXPECT_TRUE(handler->CurrencyIconBursts[static_cast<std::size_t>(c.started.back())]->IsLastIcon);
    }
  }
}

TEST_F(FlyIn, IconsScatterTogetherAndReachTheCounterOneAfterAnother) {
  effect->IconCountToShow_OnAdd = 4;
  effect->ShowCoinBurstEffect(100);
  EXPECT_TRUE(CurrencyAnimationManager::IsCashAdding());
  const platform::Vec2 startPoint = platform::Vec2(start->transform().position());
  // No frame has run since the burst, so the icons must still sit on the start point.
  for (int i = 0; i < 4; ++i) {
    const auto& icon = handler->CurrencyIconBursts[static_cast<std::size_t>(i)];
    EXPECT_EQ(icon->StartPos.get(), start) << "an absent start rectangle falls back to StartPos";
    EXPECT_NEAR(glm::distance(platform::Vec2(icon->transform().position()), startPoint), 0, 0.5f);
    EXPECT_TRUE(icon->IconImage->enabled());
  }
  // -1 marks an icon that has not landed yet, which also lets the loop below keep only its first
  // free frame.
  std::vector<double> arrivals(4, -1);
  const double burstAt = s.world.time().unscaledTime;
  // 150 frames of 0.01 s cover 1.5 s; the fourth icon is due at about 0.8 + 3 * 0.05 = 0.95 s.
  for (int frame = 0; frame < 150; ++frame) {
    s.world.RunFrame(0.01f);  // finer than the stagger, so arrivals show it
    for (std::size_t i = 0; i < 4; ++i) {
      if (arrivals[i] < 0 && !handler->CurrencyIconBursts[i]->IsInUse) arrivals[i] = s.world.time().unscaledTime;
    }
  }
  const platform::Vec2 endPoint = platform::Vec2(end->transform().position());
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_GT(arrivals[i], 0) << "icon " << i << " never arrived";
    EXPECT_NEAR(glm::distance(platform::Vec2(handler->CurrencyIconBursts[i]->transform().position()), endPoint), 0,
                0.5f);
    EXPECT_FALSE(handler->CurrencyIconBursts[i]->IconImage->enabled());
  }
  // Arrivals are only seen at frame ends, so a gap can be off by one 0.01 s frame; the tolerance
  // is just above that.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR(arrivals[i] - arrivals[i - 1], 0.05, 0.011) << i;
  EXPECT_NEAR(arrivals[0] - burstAt, 0.3 + 0.5, 0.03) << "scatter, then the flight";
}

TEST_F(FlyIn, TheMatchmakingBurstOnlyFliesWhenItMayAdd) {
  effect->IconCountToShow_OnAdd = 3;
  effect->EndPosCoinMatchMaking = *end;
  // The refused call goes first, while the pool is idle, so any busy icon would have to come from
  // it.
  effect->ShowCoinBurstEffectMatchMake(50, start, false, "player1");
  EXPECT_FALSE(CurrencyAnimationManager::DoCashAddIcons());
  EXPECT_TRUE(Busy().empty());
  effect->ShowCoinBurstEffectMatchMake(50, start, true, "player1");
  EXPECT_EQ(Busy(), Range(0, 3));
}

}  // namespace
}  // namespace screenstest
