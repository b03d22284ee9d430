// The launch from the Splash scene to the first real scene, on a fresh or an earlier save.
#include <gtest/gtest.h>

#include "core/GameStarter.h"
#include "core/GameplayManager.h"
#include "core/LevelManager.h"
#include "core/StringsScript.h"
#include "core/VibrationManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/CustomAdsScript.h"
#include "tests/core/ShellWorld.h"

namespace coretest {
namespace {

using KestrowMediation::CustomAdsScript;

// Starts the game through ShellWorld, whose constructor writes the given values to the store,
// installs the services and loads Splash, all before the first frame. Each test then steps frames
// of 0.05 s and reads the outcome from the scene log, the key-value store, the splash's
// GameStarter or the static run state. The stored "TutorialComplete" decides where start-up leads:
// 1 opens the main menu, a missing key the tutorial level. GameStarter can only be inspected while
// Splash is active, since it goes with that scene, while the managers it leaves behind live on.
TEST(StartUp, FirstLaunchOpensTheTutorialAfterTheSplashAndTheServices) {
  TempFolder save;
  ShellWorld game(save.path());
  ASSERT_TRUE(CustomAdsScript::Instance()) << "the facade exists from the start-up scene on";

  // 2.9 s at 0.05 s a frame is 58 frames, just short of the moment the splash may move on.
  game.RunSeconds(2.9f);
  EXPECT_EQ(game.ActiveScene(), SceneNames::Splash) << "the splash waits its delay first";
  ASSERT_TRUE(game.RunUntilActive(SceneNames::ClassicModeDesert));
  // The environment scene is active before the controller scene is added to it, so the log is
  // complete only some frames later.
  game.Frame();
  game.Frame();

  // The whole list is compared, so a repeated load, an extra one or another order fails as well.
  EXPECT_EQ(game.SceneLoads(),
            (std::vector<std::string>{"scene loaded: Splash (0, single)", "scene loaded: ClassicModeDesert (4, single)",
                                      "scene loaded: ClassicModeController (2, additive)"}));
  // The first call yields a callable and the second asks it, hence the two pairs of parentheses.
  EXPECT_TRUE(CustomAdsScript::Instance()->IsPluginInitialized()()) << "the game opens only once start-up is over";
  ASSERT_NE(LevelManager::instance(), nullptr);
  EXPECT_TRUE(LevelManager::instance()->isTutorial);
  EXPECT_FALSE(LevelManager::instance()->isCurrentLevel);
  EXPECT_EQ(game.world.time().targetFrameRate, 300);
}

// The stored value must be in place before Splash runs, so it goes in through Launch and not
// through the store afterwards. The menu is one single load, with no controller scene added to it.
TEST(StartUp, LaunchAfterTheTutorialOpensTheMainMenu) {
  TempFolder save;
  ShellWorld game(save.path(), {.storedInts = {{"TutorialComplete", 1}}});
  ASSERT_TRUE(game.RunUntilActive(SceneNames::MainMenu));
  EXPECT_EQ(game.SceneLoads(),
            (std::vector<std::string>{"scene loaded: Splash (0, single)", "scene loaded: MainMenu (1, single)"}));
}

TEST(StartUp, FirstLaunchWritesTheDefaultsAndSwitchesHapticsOn) {
  TempFolder save;
  {
    // The inner scope ends this world before its save folder is copied below.
    ShellWorld game(save.path());
    game.Frame();
    EXPECT_EQ(game.store->GetString("Equipped_Skins"), "Defalut");
    EXPECT_EQ(game.store->GetString("Equipped_Bow"), "ForestCabinBow");
    EXPECT_EQ(game.store->GetString("Equipped_Arrow"), "TrainingArrow");
    EXPECT_EQ(game.store->GetInt("defaultCharacter"), 1);
    // The fallback of -1 lets a failure tell a key that was never written (-1) from one stored as
    // 0.
    EXPECT_EQ(game.store->GetInt("CanVibrate", -1), 1);
    EXPECT_TRUE(game.world.Get<platform::Haptics>().hapticsEnabled());
    EXPECT_EQ(game.data->playerDataScriptable.GetCoins(), 0);
    EXPECT_EQ(game.data->playerDataScriptable.GetDiamonds(), 0);
    EXPECT_FALSE(game.store->HasKey("defaultBow")) << "the guards are read, never written";
  }
  TempFolder reopened;
  std::filesystem::copy(save.path(), reopened.path(), std::filesystem::copy_options::recursive);
  ShellWorld again(reopened.path());
  EXPECT_EQ(again.store->GetString("Equipped_Bow"), "ForestCabinBow") << "the defaults were flushed";
}

// Defaults fill in item by item: the stored bow and skin stay, while the arrow, which has no
// stored value, still gets its default.
TEST(StartUp, AnEquippedItemOfAnEarlierRunIsKept) {
  TempFolder save;
  ShellWorld game(save.path(), {.storedStrings = {{"Equipped_Bow", "TheBladeBow"}, {"Equipped_Skins", "Rabbit"}}});
  game.Frame();
  EXPECT_EQ(game.store->GetString("Equipped_Bow"), "TheBladeBow");
  EXPECT_EQ(game.store->GetString("Equipped_Skins"), "Rabbit");
  // 0 is what the store answers for a missing key; a first launch stores 1 here.
  EXPECT_EQ(game.store->GetInt("defaultCharacter"), 0) << "no default character was written";
  EXPECT_EQ(game.store->GetString("Equipped_Arrow"), "TrainingArrow");
}

// The values stored for the music and sound switches. Anything at or below 0 means off, so the
// expectations compare with <= 0 and not with == 0.
struct AudioCase {
  int music;
  int sound;
};

class SplashAudio : public testing::TestWithParam<AudioCase> {};

// The switches are stored before Splash loads, so one frame is enough for the players to carry
// them. Music only sets the mute of its own player; sound sets the effects player's mute and the
// listener's volume too.
TEST_P(SplashAudio, StoredSwitchesMuteTheSplashPlayersBeforeTheFirstMix) {
  TempFolder save;
  ShellWorld game(save.path(),
                  {.storedInts = {{"GameMusic_Pref", GetParam().music}, {"GameSound_Pref", GetParam().sound}}});
  game.Frame();
  auto* starter = game.world.FindObjectOfType<GameStarter>();
  ASSERT_NE(starter, nullptr);
  EXPECT_EQ(starter->bgMusic->mute(), GetParam().music <= 0);
  EXPECT_EQ(starter->sfxAudioSource->mute(), GetParam().sound <= 0);
  EXPECT_TRUE(starter->bgMusic->isPlaying()) << "a muted player still plays, unheard";
  // Sound off silences every later scene's effects too, not only the splash's own player.
  EXPECT_FLOAT_EQ(game.world.Get<platform::AudioListener>().volume(), GetParam().sound <= 0 ? 0.0f : 1.0f);
}

// {0, 1} mutes the music alone and leaves the listener at 1; {1, 0} mutes the effects player and
// takes the listener to 0; {1, 1} mutes nothing; {-3, 0} shows that a negative value counts as
// off.
INSTANTIATE_TEST_SUITE_P(Switches, SplashAudio,
                         testing::Values(AudioCase{0, 1}, AudioCase{1, 0}, AudioCase{1, 1}, AudioCase{-3, 0}));

TEST(StartUp, SplashShowsTheVersionAndTheLoadingPercentOfItsBar) {
  TempFolder save;
  ShellWorld game(save.path());
  // These accessors return references to static flags. They are set after the world is built and
  // before its first frame, so the frames of the boot have to clear them.
  StringsScript::onButtonClickNext() = true;  // as a run that left a level with "Next" would
  StringsScript::onButtonClickHomeRoundMode() = true;
  // 30 frames, well within the splash's delay, so GameStarter still exists and its bar is part of
  // the way along.
  game.RunSeconds(1.5f);
  auto* starter = game.world.FindObjectOfType<GameStarter>();
  ASSERT_NE(starter, nullptr);
  EXPECT_EQ(starter->versionText->text(), "V 1.4.2");
  EXPECT_TRUE(starter->isLoading);
  EXPECT_FALSE(StringsScript::onButtonClickNext()) << "the boot clears the menu's flags";
  EXPECT_FALSE(StringsScript::onButtonClickHomeRoundMode());

  const float fill = starter->progressBar->fillAmount();
  EXPECT_GT(fill, 0.0f) << "the scene fills the bar";
  EXPECT_LT(fill, 1.0f);
  game.Frame();  // the text follows the fill the bar had when the frame's updates ran
  // The percentage is rounded down: a fill of 0.437 reads "Loading... 43%".
  const int percent = static_cast<int>(std::floor(fill * 100));
  EXPECT_EQ(starter->progressPercentage->text(), "Loading... " + std::to_string(percent) + "%");
}

// The main menu is loaded as a single scene, which removes the objects of Splash. What the rest of
// the game reaches through static accessors has to outlive that load.
TEST(StartUp, RunObjectsSurviveEverySceneLoad) {
  TempFolder save;
  ShellWorld game(save.path(), {.storedInts = {{"TutorialComplete", 1}}});
  ASSERT_TRUE(game.RunUntilActive(SceneNames::MainMenu));
  EXPECT_NE(LevelManager::instance(), nullptr);
  EXPECT_NE(VibrationManager::instance(), nullptr);
  EXPECT_TRUE(GameplayManager::_levelManager());
  EXPECT_TRUE(GameplayManager::loadingScreen());
  EXPECT_TRUE(CustomAdsScript::Instance());
  EXPECT_EQ(game.world.FindObjectOfType<GameStarter>(), nullptr) << "the splash itself is gone";
}

TEST(StartUp, AWorldAfterAnEarlierRunStartsFromFreshRunValues) {
  {
    TempFolder save;
    ShellWorld game(save.path(), {.storedInts = {{"TutorialComplete", 1}}});
    ASSERT_TRUE(game.RunUntilActive(SceneNames::MainMenu));
    // Leaves a flag set when this world ends, so the checks below have something to find if run
    // values leaked into the next world.
    GameplayManager::OnButtonClickNext();
    EXPECT_TRUE(StringsScript::onButtonClickNext());
  }
  // A bare world with no scenes or services: nothing here could fill the statics again, so they
  // must read as empty or at their defaults.
  const platform::World fresh;
  EXPECT_EQ(LevelManager::instance(), nullptr);
  EXPECT_EQ(VibrationManager::instance(), nullptr);
  EXPECT_FALSE(GameplayManager::_levelManager());
  EXPECT_FALSE(GameplayManager::loadingScreen());
  EXPECT_FALSE(StringsScript::onButtonClickNext());
  EXPECT_FALSE(CustomAdsScript::Instance());
  EXPECT_EQ(StringsScript::classicModeState(), ClassicModeState::Play);
}

}  // namespace
}  // namespace coretest
