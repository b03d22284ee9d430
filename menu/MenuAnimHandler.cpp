/*
 * Moves the menu's bars and side buttons by looking up each screen switch in a table. AnimateUi
 * picks the row from the remembered screen and the column from the new one, plays up to three
 * slides and then remembers the new screen. Side moves go through SideButtonIn and SideButtonOut,
 * whose shared flag drops a move that is already done. Two slides also depend on gameMode, so
 * SetGameMode has to come before AnimateUi when the level screen opens.
 */
#include "menu/MenuAnimHandler.h"

#include <array>

#include "core/StringsScript.h"
#include "menu/SceneRefs.h"

namespace {

// One slide of a screen switch. The conditional side moves depend on the mode of the level
// screen: the classic map hides the side buttons, the clash strip keeps them.
enum class Slide { None, TopDown, TopUp, BottomDown, BottomUp, SideIn, SideOut, SideInIfClash, SideOutIfClassic };

using Slides = std::array<Slide, 3>;

// The screens the table knows, in its row and column order. Locked1 and Locked2 slide as the
// shop does.
int Column(BottomButtonActionType type) {
  // The result indexes both rows and columns of kTransitions, so it must stay within 0 to 4; a new
  // screen needs its own row and column there.
  switch (type) {
    case BottomButtonActionType::Inventory: return 0;
    case BottomButtonActionType::Home: return 1;
    case BottomButtonActionType::Shop:
    case BottomButtonActionType::Locked1:
    case BottomButtonActionType::Locked2: return 2;
    case BottomButtonActionType::LevelScreen: return 3;
    case BottomButtonActionType::MatchMakingScreen: return 4;
  }
  // A value outside the listed ones counts as Home, which keeps the table index in range.
  return 1;
}

using S = Slide;
// Fills the table's diagonal, so opening the screen already shown moves nothing.
constexpr Slides kNone{S::None, S::None, S::None};

// Row: the screen left; column: the screen opened.
constexpr std::array<std::array<Slides, 5>, 5> kTransitions{{
    // from Inventory
    {{kNone,
      {S::SideIn, S::TopDown, S::None},
      {S::TopDown, S::None, S::None},
      {S::TopDown, S::SideInIfClash, S::BottomDown},
      {S::TopDown, S::None, S::None}}},
    // from Home
    {{{S::SideOut, S::TopUp, S::None},
      kNone,
      {S::SideOut, S::None, S::None},
      {S::SideOutIfClassic, S::BottomDown, S::None},
      {S::SideOut, S::None, S::None}}},
    // from Shop
    {{{S::TopUp, S::None, S::None}, {S::SideIn, S::None, S::None}, kNone, {S::BottomDown, S::None, S::None}, kNone}},
    // from LevelScreen
    {{{S::TopUp, S::BottomUp, S::None},
      {S::SideIn, S::BottomUp, S::None},
      {S::BottomUp, S::None, S::None},
      kNone,
      {S::SideOut, S::None, S::None}}},
    // from MatchMakingScreen
    {{{S::TopUp, S::SideIn, S::None},
      {S::SideIn, S::None, S::None},
      {S::SideIn, S::None, S::None},
      {S::BottomDown, S::SideIn, S::None},
      kNone}},
}};

}  // namespace

// From Home to LevelScreen the entry is SideOutIfClassic, BottomDown: in the classic mode the side
// buttons leave and the bottom bar goes down, in the clash mode only the bar moves. Going back
// gives SideIn, BottomUp, and in clash the SideIn does nothing because the buttons never left.
void MenuAnimHandler::AnimateUi(BottomButtonActionType type) {
  const Slides& slides = kTransitions[Column(activeScreentype)][Column(type)];
  for (const Slide slide : slides) {
    switch (slide) {
      case Slide::None: break;
      case Slide::TopDown: menu::PlayClip(_animation, StringsScript::HeaderTopBarDown); break;
      case Slide::TopUp: menu::PlayClip(_animation, StringsScript::HeaderTopBarUp); break;
      case Slide::BottomDown: menu::PlayClip(_animationBottomBar, StringsScript::HeaderBottomBarDown); break;
      case Slide::BottomUp: menu::PlayClip(_animationBottomBar, StringsScript::HeaderBottomBarUp); break;
      case Slide::SideIn: SideButtonIn("AnimateUi"); break;
      case Slide::SideOut: SideButtonOut(); break;
      // In any mode but the one tested, this slide and the next conditional one are skipped,
      // including the initial MainMenu.
      case Slide::SideInIfClash:
        if (gameMode == GameMode::DADEREDODIDA) SideButtonIn("AnimateUi");
        break;
      case Slide::SideOutIfClassic:
        if (gameMode == GameMode::VADAZIZEVUVOD) SideButtonOut();
        break;
    }
  }
  // Must come after the lookup, which needs the old screen for its row.
  activeScreentype = type;
}

// The table asks for this slide without knowing where the buttons are; the flag keeps the clip
// from replaying when they are already in.
void MenuAnimHandler::SideButtonIn(std::string_view calledFrom) {
  if (isSideButtonIn) return;
  menu::PlayClip(sideButtonsAnimation, StringsScript::SideButtonsIn);
  isSideButtonIn = true;
}

void MenuAnimHandler::SideButtonOut() {
  if (!isSideButtonIn) return;
  menu::PlayClip(sideButtonsAnimation, StringsScript::SideButtonsOut);
  isSideButtonIn = false;
}

// Shares isTopBarDown with TopBarUp, so a second call in a row starts no clip.
void MenuAnimHandler::TopBarDown() {
  if (isTopBarDown) return;
  menu::PlayClip(_animation, StringsScript::HeaderTopBarDown);
  isTopBarDown = true;
}

void MenuAnimHandler::TopBarUp() {
  if (!isTopBarDown) return;
  menu::PlayClip(_animation, StringsScript::HeaderTopBarUp);
  isTopBarDown = false;
}

// Pairs with BottomBarUp through isBottomBarDown in the same way.
void MenuAnimHandler::BottomBarDown() {
  if (isBottomBarDown) return;
  menu::PlayClip(_animationBottomBar, StringsScript::HeaderBottomBarDown);
  isBottomBarDown = true;
}

void MenuAnimHandler::BottomBarUp() {
  if (!isBottomBarDown) return;
  menu::PlayClip(_animationBottomBar, StringsScript::HeaderBottomBarUp);
  isBottomBarDown = false;
}
