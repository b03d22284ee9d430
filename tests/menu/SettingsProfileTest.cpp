// Settings and profile on the launched game: every switch and the saved profile survive a
// restart, switches turned off earlier hold before the popup opens, first-launch defaults, an empty name, an avatar
// index beyond the pictures, and the tentative choice that is not stored without saving.
#include "menu/MenuWorld.h"

#include "engine/haptics/HapticRecorder.h"
#include "menu/LevelSelectionIndicator.h"
#include "menu/PlayerProfileHandler.h"
#include "menu/SettingsHandler.h"
#include "platform/audio/AudioListener.h"
#include "platform/haptics/Haptics.h"
#include "platform/ui/InputField.h"

namespace menutest {
namespace {

TEST_F(MenuTest, FirstLaunchShowsEverySwitchOn) {
  MenuWorld& menu = Launch();
  menu.Tap("SettingsButton");
  EXPECT_TRUE(menu.Shown("SettingsPopup"));
  for (const char* row : {"SOUNDRow", "MUSICRow", "VIBRATIONRow"}) {
    platform::Transform& switches = *menu.Object(row).transform().Find("OnButton");
    EXPECT_TRUE(switches.gameObject().activeSelf()) << row;
    // The button is looked up through its row because a transform also finds inactive children,
    // while a search by name in the world finds active objects only.
    EXPECT_FALSE(menu.Object(row).transform().Find("OffButton")->gameObject().activeSelf()) << row;
  }
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(menu.store().GetInt("GameSound_Pref", -1), 1);  // written on this first visit
  EXPECT_EQ(menu.store().GetInt("CanVibrate", -1), 1);
}

TEST_F(MenuTest, SwitchesAndTheSavedProfileSurviveARestart) {
  MenuWorld& first = Launch();
  first.Tap("SettingsButton");
  for (const char* row : {"SOUNDRow", "MUSICRow", "VIBRATIONRow"}) {
    // Each row has a child called OnButton, so Tap could not tell them apart by name. The press is
    // aimed at the button of this row instead and then follows the same steps as Tap.
    const platform::Rect rect = first.Object(row)
                                    .transform()
                                    .Find("OnButton")
                                    ->gameObject()
                                    .GetComponent<platform::RectTransform>()
                                    ->screenRect();
    first.input().Press(0, rect.center());
    first.input().Release(0);
    first.Frames(3);
  }
  // The switches must take effect at once, not only after the restart: the sound switch silences
  // the listener and the vibration switch turns the haptics off.
  EXPECT_FLOAT_EQ(first.world().Get<platform::AudioListener>().volume(), 0.0f);
  EXPECT_FALSE(first.world().Get<platform::Haptics>().hapticsEnabled());
  first.Tap("CloseButton");
  first.Tap("ProfileButton");
  first.Tap("Avatar_4");
  first.Object("NameField").GetComponent<platform::InputField>()->SetText("ROBIN");
  first.Tap("SaveButton");
  EXPECT_FALSE(first.Shown("ProfilePopup"));

  // Relaunch flushes the store and destroys the old world before it opens the new one, so the
  // reference first must not be used from here on.
  MenuWorld& menu = Relaunch();
  EXPECT_EQ(menu.store().GetInt("GameSound_Pref"), 0);
  EXPECT_EQ(menu.store().GetInt("GameMusic_Pref"), 0);
  EXPECT_EQ(menu.store().GetInt("CanVibrate"), 0);
  // The avatars' names count from one and the stored index from zero, so Avatar_4 is saved as 3.
  EXPECT_EQ(menu.store().GetInt("PlayerProfileIndex_Pref"), 3);
  EXPECT_EQ(menu.store().GetString("PlayerName"), "ROBIN");
  auto& profile = menu.Find<PlayerProfileHandler>();
  EXPECT_EQ(profile.playerNameText->text(), "ROBIN");
  EXPECT_EQ(profile.mm_ProfileImage->sprite(), menu.shell->data->playerDataScriptable.GetProfileIcon(3));
  // The saved name has to reach the marker on the level map as well as the profile.
  EXPECT_EQ(menu.Find<LevelSelectionIndicator>().nameText->text(), "ROBIN");
  // The rows can be found by name only while the popup is open.
  menu.Tap("SettingsButton");
  for (const char* row : {"SOUNDRow", "MUSICRow", "VIBRATIONRow"}) {
    EXPECT_TRUE(menu.Object(row).transform().Find("OffButton")->gameObject().activeSelf()) << row;
    EXPECT_FALSE(menu.Object(row).transform().Find("OnButton")->gameObject().activeSelf()) << row;
  }
  EXPECT_TRUE(menu.Find<SettingsHandler>().MusicAudioSource->mute());
}

TEST_F(MenuTest, SwitchesOffFromAnEarlierRunHoldBeforeTheSettingsAreOpened) {
  struct Case {
    int music, sound;
  };
  // Each switch is off once while the other is on, which shows that neither acts for the other.
  // The last case is the control with both on.
  for (const Case stored : {Case{0, 1}, Case{1, 0}, Case{1, 1}}) {
    // Each launch replaces the world but keeps the test's save folder, so both values are stored
    // every time and none is left over from the case before.
    MenuWorld& menu = Launch({.storedInts = {{"GameMusic_Pref", stored.music}, {"GameSound_Pref", stored.sound}}});
    ASSERT_FALSE(menu.Shown("SettingsPopup"));
    // Find includes inactive objects, so the handler is reached although its popup is closed.
    const auto& settings = menu.Find<SettingsHandler>();
    EXPECT_EQ(settings.MusicAudioSource->mute(), stored.music == 0) << stored.music;
    // Music that is switched off is muted, not stopped, so it is already running when the player
    // turns it on again.
    EXPECT_TRUE(settings.MusicAudioSource->isPlaying());
    EXPECT_EQ(settings.MusicAudioSource2->mute(), stored.music == 0) << stored.music;
    EXPECT_EQ(settings.soundAudioSource.front()->mute(), stored.sound == 0) << stored.sound;
    // The listener follows the sound switch alone: with music 0 and sound 1 the music is muted but
    // the volume stays 1.
    EXPECT_FLOAT_EQ(menu.world().Get<platform::AudioListener>().volume(), stored.sound == 0 ? 0.0f : 1.0f);
  }
}

TEST_F(MenuTest, AnEmptyNameIsKeptAndAnUnsavedChoiceIsNot) {
  MenuWorld& first = Launch();
  first.Tap("ProfileButton");
  first.Object("NameField").GetComponent<platform::InputField>()->SetText("");
  first.Tap("SaveButton");
  first.Tap("ProfileButton");
  first.Tap("Avatar_2");  // chosen, never saved
  first.Tap("CloseButton");
  // Closing without saving must put the stored picture back, not only leave the store alone.
  EXPECT_EQ(first.Find<PlayerProfileHandler>().mm_ProfileImage->sprite(),
            first.shell->data->playerDataScriptable.GetProfileIcon(0));

  MenuWorld& menu = Relaunch();
  // The first save left the index at 0. Had the later tap on Avatar_2 been stored, it would be 1.
  EXPECT_EQ(menu.store().GetInt("PlayerProfileIndex_Pref"), 0);
  // An empty name is a valid choice and must not be replaced by a default after the restart.
  EXPECT_EQ(menu.Find<PlayerProfileHandler>().playerNameText->text(), "");
}

TEST_F(MenuTest, AnAvatarIndexBeyondThePicturesShowsTheFirstAndHighlightsNone) {
  MenuWorld& menu = Launch({.storedInts = {{"PlayerProfileIndex_Pref", 42}}});
  auto& profile = menu.Find<PlayerProfileHandler>();
  EXPECT_EQ(profile.mm_ProfileImage->sprite(), menu.shell->data->playerDataScriptable.GetProfileIcon(0));
  // The fallback applies to the picture only. The stored 42 matches no icon, so not even the first
  // one is marked as selected.
  for (const auto& icon : profile.playerProfileIcons) EXPECT_FALSE(icon->selectedImage->activeSelf());
}

}  // namespace
}  // namespace menutest
