// Pop-up galleries: waves over free slots only, the freeze after a shot on real time, and the
// shot slot out of the rotation for good.
#include <gtest/gtest.h>

#include <set>

#include "classic/Breakables.h"
#include "classic/PopUpManager.h"
#include "content/classic/TargetModels.h"
#include "tests/classic_levels/LevelWorld.h"

namespace classiclevels {
namespace {

class PopUpWaves : public testing::Test {
 protected:
  PopUpManager& Gallery(int slots) {
    platform::GameObject& gallery =
        content::BuildPopUpGallery(w.world, w.world.CreateGameObject("Layout").transform(), {.slots = slots},
                                   content::LoadClassicTuning(content::DataFolder() / "classic.json").popUps);
    return *gallery.GetComponent<PopUpManager>();
  }
  platform::GameObject* Slot(PopUpManager& manager, int i) { return manager.slots[static_cast<std::size_t>(i)].get(); }

  // Runs `seconds` and counts each slot's rises (down to up) and the most slots up at once.
  struct Watch {
    std::vector<int> rises;
    std::size_t mostBusy = 0;
  };
  Watch Run(PopUpManager& manager, float seconds) {
    Watch watch{std::vector<int>(manager.slots.size(), 0)};
    std::vector<bool> wasBusy(manager.slots.size(), false);
    for (int f = 0; f < static_cast<int>(seconds / LevelWorld::kFrame); ++f) {
      w.Frame();
      for (std::size_t i = 0; i < manager.slots.size(); ++i) {
        const bool busy = manager.IsBusy(manager.slots[i].get());
        if (busy && !wasBusy[i]) ++watch.rises[i];
        wasBusy[i] = busy;
      }
      watch.mostBusy = std::max(watch.mostBusy, manager.busy.size());
      EXPECT_EQ(std::set<PopUpManager::Slot>(manager.busy.begin(), manager.busy.end()).size(), manager.busy.size())
          << "a slot is never up twice at once";
    }
    return watch;
  }

  LevelWorld w;
};

TEST_F(PopUpWaves, ASingleSlotRisesInEveryWaveInWhichItIsDown) {
  PopUpManager& manager = Gallery(1);
  const Watch watch = Run(manager, 10);
  // Up for 0.96 to 1.56 s, then the next wave's gap of at most 0.45 s.
  EXPECT_GE(watch.rises[0], 5);
  EXPECT_LE(watch.rises[0], 10);
}

TEST_F(PopUpWaves, MoreWantedThanFreeRaisesEveryFreeSlot) {
  PopUpManager& manager = Gallery(2);
  manager.minPerWave = 3;
  manager.maxPerWave = 3;
  manager.waveGapRange = {2, 2};
  Run(manager, 2.6f);
  EXPECT_TRUE(manager.IsBusy(Slot(manager, 0)) && manager.IsBusy(Slot(manager, 1)));
}

TEST_F(PopUpWaves, AShotFreezesTheGroupForOneRealSecondEvenInSlowMotion) {
  PopUpManager& manager = Gallery(4);
  w.RunSeconds(1);
  w.world.time().timeScale = 0.05f;
  // The release aims at the slot's breakable board, whose aim event reaches the group.
  Slot(manager, 2)->GetComponentInChildren<Breakables>()->HandleAnim(true);
  EXPECT_FALSE(manager.IsActive(Slot(manager, 2)));
  EXPECT_TRUE(manager.pausedAll);
  for (const auto& [slot, controller] : manager.animBySlot) EXPECT_EQ(controller->speed(), 0);
  const std::vector<PopUpManager::Slot> busyAtFreeze = manager.busy;
  w.RunSeconds(0.9f);
  EXPECT_TRUE(manager.pausedAll);
  EXPECT_EQ(manager.busy, busyAtFreeze) << "frozen sequences hold";
  w.RunSeconds(0.2f);
  EXPECT_FALSE(manager.pausedAll);
  // The rest of the group moves again; the shot slot waits for its arrow.
  for (const auto& [slot, controller] : manager.animBySlot) {
    EXPECT_EQ(controller->speed(), slot == Slot(manager, 2) ? 0 : 1);
  }
}

// A flight longer than the freeze: the shot board stays where the release saw it until the arrow
// has reached it (its burst), and only then goes on with its sequence and drops.
TEST_F(PopUpWaves, TheShotSlotStaysUpUntilItsArrowArrives) {
  PopUpManager& manager = Gallery(3);
  platform::GameObject* shot = Slot(manager, 1);
  Breakables& board = *shot->GetComponentInChildren<Breakables>();
  for (int f = 0; f < static_cast<int>(3 / LevelWorld::kFrame) && !manager.IsBusy(shot); ++f) w.Frame();
  w.RunSeconds(manager.popUpLength + 0.05f);
  ASSERT_TRUE(manager.IsBusy(shot));
  board.HandleAnim(true);
  const float aimedHeight = board.transform().position().y;

  w.RunSeconds(2);  // the longest flight
  EXPECT_FALSE(manager.pausedAll);
  EXPECT_TRUE(manager.IsAwaitingArrow(shot));
  EXPECT_NEAR(board.transform().position().y, aimedHeight, 1e-4f);

  board.OnBreak.Invoke();  // the arrow reached the board
  EXPECT_FALSE(manager.IsAwaitingArrow(shot));
  w.RunSeconds(2);
  EXPECT_LT(board.transform().position().y, aimedHeight - 0.1f) << "the board went on and dropped";
  board.HandleAnim(false);  // the camera hold after the burst ends: no new wait for an arrow
  EXPECT_FALSE(manager.IsAwaitingArrow(shot));
}

TEST_F(PopUpWaves, ASecondHitDoesNotExtendTheFreeze) {
  PopUpManager& manager = Gallery(4);
  w.RunSeconds(1);
  manager.PauseHitSlot(Slot(manager, 0), 1, false);
  w.RunSeconds(0.5f);
  manager.PauseHitSlot(Slot(manager, 1), 1, false);
  w.RunSeconds(0.6f);
  EXPECT_FALSE(manager.pausedAll) << "resumed when the first timer ended";
  w.RunSeconds(0.6f);
  EXPECT_FALSE(manager.pausedAll);
  for (const auto& [slot, controller] : manager.animBySlot) EXPECT_EQ(controller->speed(), 1);
}

TEST_F(PopUpWaves, AShotSlotNeverRisesAgain) {
  PopUpManager& manager = Gallery(3);
  w.RunSeconds(1.2f);
  manager.PauseHitSlot(Slot(manager, 1), 1, false);
  EXPECT_FALSE(manager.IsActive(Slot(manager, 1)));
  const Watch watch = Run(manager, 10);
  EXPECT_EQ(watch.rises[1], 0);
  EXPECT_GT(watch.rises[0] + watch.rises[2], 4);
}

TEST_F(PopUpWaves, SlotsWithoutAnAnimatorAreLeftOutWithAWarning) {
  platform::GameObject& group = w.world.CreateGameObject("Group");
  w.world.CreateGameObject("Bare", &group.transform());
  PopUpManager& manager = group.AddComponent<PopUpManager>();
  EXPECT_TRUE(manager.active.empty());
  EXPECT_TRUE(w.log.Has("warning: PopUpManager: Slot 'Bare' has no Animator. Skipping."));
  w.RunSeconds(1);
}

}  // namespace
}  // namespace classiclevels
