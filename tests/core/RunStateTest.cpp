// The values the game keeps for a run belong to one world: a value written in one world is not
// seen by another alive beside it, nor by any other value's accessor, and a new world starts
// from the defaults.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameplayManager.h"
#include "core/LevelManager.h"
#include "core/StringsScript.h"
#include "core/VibrationManager.h"
#include "core/ui/CurrencyAnimationManager.h"
#include "platform/runtime/WorldState.h"
#include "services/AdsManager.h"
#include "services/CustomAdsScript.h"
#include "services/RandomAdsScript.h"
#include "services/admob/AdmobBannerScript.h"
#include "services/admob/AdmobSqaureBannerScript.h"
#include "services/max/MaxBannerScript.h"
#include "services/max/MaxSqaureBannerScript.h"
#include "tests/core/ShellWorld.h"

namespace coretest {
namespace {

using namespace KestrowMediation;

// A run value by its accessor: writes a value other than the default, and tells whether it is
// set. The values that hold the run's objects are checked on the two launches below.
struct RunValue {
  // Serves two purposes: the first test compares it to find its own row among the others, and
  // RunValueName makes the test's name from it. It must therefore differ from row to row.
  const char* name;
  // Takes no world: the accessors inside work on whichever world is current, so the caller decides
  // which one is written.
  std::function<void()> set;
  // Tells whether the value differs from its default, so a fresh world must answer false.
  std::function<bool()> isSet;
};

// The setters must write something other than the default, or isSet could not notice it: the mode
// state starts as Play and is set to Won, the environment starts as Splash and is set to
// RoundModeSnow. A new run value is covered by both tests once it has a row here.
const RunValue kRunValues[] = {
    {"classicModeState", [] { StringsScript::classicModeState() = ClassicModeState::Won; },
     [] { return StringsScript::classicModeState() != ClassicModeState::Play; }},
    {"activeEnvironment", [] { StringsScript::activeEnvironment() = SceneNames::RoundModeSnow; },
     [] { return StringsScript::activeEnvironment() != SceneNames::Splash; }},
    {"selectedProfileData", [] { StringsScript::selectedProfileData().playerName = "RIVAL"; },
     [] { return !StringsScript::selectedProfileData().playerName.empty(); }},
    {"onButtonClickNext", [] { StringsScript::onButtonClickNext() = true; },
     [] { return StringsScript::onButtonClickNext(); }},
    {"onButtonClickHomeRoundMode", [] { StringsScript::onButtonClickHomeRoundMode() = true; },
     [] { return StringsScript::onButtonClickHomeRoundMode(); }},
    {"IsInTestingMode", [] { LevelManager::IsInTestingMode() = true; }, [] { return LevelManager::IsInTestingMode(); }},
    {"IsCashAdding", [] { CurrencyAnimationManager::IsCashAdding() = true; },
     [] { return CurrencyAnimationManager::IsCashAdding(); }},
    {"DoCashAddIcons", [] { CurrencyAnimationManager::DoCashAddIcons() = true; },
     [] { return CurrencyAnimationManager::DoCashAddIcons(); }},
    {"IsSplashAdShown", [] { AdsManager::IsSplashAdShown() = true; }, [] { return AdsManager::IsSplashAdShown(); }},
    {"IsAdShowing", [] { AdsManager::TakeAdShowingLock(); }, [] { return AdsManager::IsAdShowing(); }},
    {"AdmobBannerScript::SimpleBannerIsShowing", [] { AdmobBannerScript::SimpleBannerIsShowing() = true; },
     [] { return AdmobBannerScript::SimpleBannerIsShowing(); }},
    {"AdmobSqaureBannerScript::SqaureBannerIsShowing", [] { AdmobSqaureBannerScript::SqaureBannerIsShowing() = true; },
     [] { return AdmobSqaureBannerScript::SqaureBannerIsShowing(); }},
    {"MaxBannerScript::SimpleBannerIsShowing", [] { MaxBannerScript::SimpleBannerIsShowing() = true; },
     [] { return MaxBannerScript::SimpleBannerIsShowing(); }},
    {"MaxSqaureBannerScript::SqaureBannerIsShowing", [] { MaxSqaureBannerScript::SqaureBannerIsShowing() = true; },
     [] { return MaxSqaureBannerScript::SqaureBannerIsShowing(); }},
    {"DontShowRandomAd", [] { RandomAdsScript::DontShowRandomAd() = true; },
     [] { return RandomAdsScript::DontShowRandomAd(); }},
};

class RunValues : public testing::TestWithParam<RunValue> {};

// Writes one value in the first world, then reads the whole table there and the same value in the
// second. Two accessors sharing one slot would show up in the first part, and a slot shared
// between worlds in the second.
TEST_P(RunValues, AValueSetInOneWorldIsItsAlone) {
  platform::World first;
  platform::World second;
  {
    // Makes the first world current for this block only, although the second was constructed
    // later.
    const platform::CurrentWorldScope running(first);
    GetParam().set();
    for (const RunValue& other : kRunValues) {
      // Exactly one row may report a set value, the one under test; the rest must still be at
      // their defaults.
      EXPECT_EQ(other.isSet(), std::string(other.name) == GetParam().name) << other.name;
    }
  }
  {
    const platform::CurrentWorldScope running(second);
    EXPECT_FALSE(GetParam().isSet()) << "the world beside it";
  }
}

TEST_P(RunValues, ANewWorldStartsFromTheDefault) {
  {
    // No scope is opened here, so the setter has to reach the one world that is alive. The block
    // ends its life before the next world is made.
    const platform::World earlier;
    GetParam().set();
  }
  const platform::World fresh;
  EXPECT_FALSE(GetParam().isSet());
}

// GoogleTest allows no colons in a test name, so "MaxBannerScript::SimpleBannerIsShowing" becomes
// "MaxBannerScriptSimpleBannerIsShowing". The class name stays in front and keeps the two
// SimpleBannerIsShowing rows apart.
std::string RunValueName(const testing::TestParamInfo<RunValue>& info) {
  std::string name = info.param.name;
  std::erase(name, ':');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Each, RunValues, testing::ValuesIn(kRunValues), RunValueName);

// Two launches of the whole game, side by side in one process, each on its own save.
TEST(RunState, TwoLaunchesKeepTheirOwnRunObjectsAndTransitions) {
  // Both folders are declared before the worlds that save into them, so they are destroyed after
  // them.
  TempFolder firstSave;
  TempFolder secondSave;
  // The tutorial is stored as done in both saves, and both launches are then expected to arrive at
  // the main menu.
  ShellWorld first(firstSave.path(), {.storedInts = {{"TutorialComplete", 1}}});
  ShellWorld second(secondSave.path(), {.storedInts = {{"TutorialComplete", 1}}});
  ASSERT_TRUE(first.RunUntilActive(SceneNames::MainMenu));
  ASSERT_TRUE(second.RunUntilActive(SceneNames::MainMenu));

  for (ShellWorld* game : {&first, &second}) {
    // The static accessors below answer for the current world, so each launch is made current in
    // turn before they are compared with its own objects.
    const platform::CurrentWorldScope running(game->world);
    EXPECT_EQ(LevelManager::instance(), game->world.FindObjectOfType<LevelManager>());
    EXPECT_EQ(VibrationManager::instance(), game->world.FindObjectOfType<VibrationManager>());
    EXPECT_EQ(CustomAdsScript::Instance().get(), game->world.FindObjectOfType<CustomAdsScript>());
    EXPECT_EQ(GameplayManager::_levelManager().get(), game->world.FindObjectOfType<LevelManager>());
    // Compares the addresses of the worlds, which shows that the loading screen belongs to this
    // launch and not to the one beside it.
    EXPECT_EQ(&GameplayManager::loadingScreen()->world(), &game->world);
  }

  {
    // The button call finds its launch through this scope. The scope ends before any frame is run.
    const platform::CurrentWorldScope running(first.world);
    GameplayManager::OnButtonClickNext();
    EXPECT_TRUE(GameplayManager::loadingScreen()->activeSelf());
  }
  // The second launch goes first on purpose of the check: a request kept in common would be picked
  // up here and show as an extra load in the second launch.
  second.Frame();
  first.Frame();
  EXPECT_EQ(first.SceneLoads().back(), "scene loaded: MainMenu (1, single)");
  // Two loads brought each launch to the menu, and the reload makes three in the first, while the
  // second stays at two.
  EXPECT_EQ(first.SceneLoads().size(), 3u) << "the transition reloaded the first launch's menu";
  EXPECT_EQ(second.SceneLoads().size(), 2u) << "and left the second launch alone";
  // Declared last, so it closes before the worlds are destroyed at the end of the test.
  const platform::CurrentWorldScope running(second.world);
  EXPECT_FALSE(StringsScript::onButtonClickNext());
  EXPECT_FALSE(GameplayManager::loadingScreen()->activeSelf());
}

}  // namespace
}  // namespace coretest
