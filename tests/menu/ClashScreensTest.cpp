// The clash screens of the launched menu: the arena strip reached from the home screen, and the
// matchmaking screen's opponent card, hidden on every search, flicking through the pool while the
// countdown runs and revealing the picked opponent before the countdown ends.
#include <set>

#include "content/menu/MatchMakingReveal.h"
#include "menu/MatchMakingHandler.h"
#include "menu/MenuWorld.h"
#include "platform/ui/Text.h"

namespace menutest {
namespace {

constexpr int kSecondsCap = 10;  // far beyond any countdown: a search that never ends fails

// Holds references into the launched menu, so each call reads the card as it stands on the current
// frame. The menu must outlive it.
struct OpponentCard {
  MatchMakingHandler& handler;
  content::MatchMakingReveal& reveal;

  // The entry at index 1 is the opponent. at() throws if the handler was built with fewer than two
  // cards, instead of reading past the end.
  const MatchMakingData& data() const { return handler.playerMatchMakingData.at(1); }
  std::string name() const { return data().playerName->text(); }
  // The opponent's initial is blank while a search runs and gets the first letter of the name at
  // the reveal, so a non-empty text marks the reveal without comparing names.
  bool revealed() const { return !reveal.opponentInitial->text().empty(); }
  bool questionMarkShown() const { return handler.questionMarkText->activeSelf(); }
};

// Returns the menu it was given, so it can wrap Launch in one expression. Settle lets the slide
// finish before the caller taps anything on the strip.
MenuWorld& OpenArenaStrip(MenuWorld& menu) {
  menu.Tap("ClashModeButton");
  menu.Settle();
  return menu;
}

TEST_F(MenuTest, ClashButtonOpensTheArenaStripWithACardPerArena) {
  MenuWorld& menu = OpenArenaStrip(Launch({.storedInts = {{"DummyLevel", 5}}}));
  EXPECT_TRUE(menu.Shown("ClashContent"));
  EXPECT_FALSE(menu.Shown("ClassicContent"));
  for (const char* card : {"ArenaCard_RoundModeDesert", "ArenaCard_RoundModeSnow", "ArenaCard_RoundModeIsland"})
    EXPECT_TRUE(menu.Shown(card)) << card;
  for (const char* control : {"ArenaLeftButton", "ArenaRightButton", "FindMatchButton", "ClashBackButton"})
    EXPECT_TRUE(menu.Shown(control)) << control;
  EXPECT_FALSE(menu.Shown("MatchMakingScreen"));

  menu.Tap("ClashBackButton");
  menu.Settle();
  EXPECT_FALSE(menu.Shown("LevelScreen"));
}

TEST_F(MenuTest, OpponentIsRevealedBeforeTheCountdownEndsAndHiddenAgainOnTheNextSearch) {
  MenuWorld& menu =
      OpenArenaStrip(Launch({.storedInts = {{"DummyLevel", 5}, {std::string(StringsScript::GameGold), 1000}}}));
  OpponentCard card{menu.Find<MatchMakingHandler>(), menu.Find<content::MatchMakingReveal>()};
  const std::string searching = card.reveal.searchingName;

  // The second pass starts from what the first reveal left behind, so it fails if a new search
  // does not blank the initial and bring back the question mark.
  for (int search = 0; search < 2; ++search) {
    SCOPED_TRACE(search);
    menu.Tap("FindMatchButton");
    ASSERT_TRUE(menu.Shown("MatchMakingScreen"));
    EXPECT_FALSE(card.revealed());
    EXPECT_TRUE(card.questionMarkShown());

    std::set<std::string> flicked;
    // The name is read before the frame is stepped, so the loop ends without adding the name the
    // revealing frame put up. At 0.05 s a frame the cap is 200 frames.
    for (int frame = 0; frame * coretest::ShellWorld::kFrame < kSecondsCap && !card.revealed(); ++frame) {
      flicked.insert(card.name());
      menu.Frames(1);
    }
    ASSERT_TRUE(card.revealed());
    // The placeholder shown before the first flick is no pool name and must not count towards the
    // two.
    flicked.erase(searching);
    EXPECT_GE(flicked.size(), 2u) << "the card flicks through the pool while it searches";
    EXPECT_FALSE(menu.Shown("MatchMadeText")) << "revealed only once the match was made";
    EXPECT_EQ(card.name(), StringsScript::selectedProfileData().playerName);
    EXPECT_EQ(card.reveal.opponentInitial->text(), card.name().substr(0, 1));
    EXPECT_FALSE(card.questionMarkShown());

    menu.Tap("CancelMatchButton");
    menu.Settle();
    EXPECT_FALSE(menu.Shown("MatchMakingScreen"));
  }
}

}  // namespace
}  // namespace menutest
