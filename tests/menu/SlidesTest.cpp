// Every cell of the menu's slide table, in both modes: which header, bottom-bar and side-button
// clips a switch from one screen to another plays.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/StringsScript.h"
#include "engine/tween/InstallTweens.h"
#include "menu/MenuAnimHandler.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/runtime/World.h"

namespace menutest {
namespace {

using Type = BottomButtonActionType;

// Builds an object that holds the named clips and plays none of them by itself, so a clip found
// playing was started by the code under test. The object belongs to the world and the reference is
// valid only as long as that world.
platform::Animation& ClipHolder(platform::World& world, std::initializer_list<std::string_view> names) {
  auto& animation = world.CreateGameObject("Holder").AddComponent<platform::Animation>();
  animation.SetPlayAutomatically(false);
  for (std::string_view name : names) {
    auto clip = std::make_shared<platform::AnimationClip>(std::string(name));
    // The clip needs some length so that it is still playing when the test asks.
    clip->SetLength(1);
    animation.AddClip(clip);
  }
  return animation;
}

// One switch between screens and what it should play. The header and bottom bar entries are full
// clip names, while the side entry is a short form that the test turns into a name.
struct Cell {
  Type from;
  Type to;
  GameMode mode;
  const char* top;     // clip played on the header, "" for none
  const char* bottom;  // on the bottom bar
  const char* side;    // "in", "out" or ""
};

// Side moves are checked from the state that lets them play: "in" from out, "out" from in.
constexpr GameMode C = GameMode::VADAZIZEVUVOD;
// The mode decides where the side buttons rest on the level screen: out in C, in in D. So the
// switch from Home slides them out in C and leaves them alone in D.
constexpr GameMode D = GameMode::DADEREDODIDA;
// The header is up on the inventory only, so entering it plays HeaderTopBarUp and leaving it
// HeaderTopBarDown. Entering the level screen lowers the bottom bar, and leaving it raises the bar
// again except towards matchmaking. A switch to the same screen plays nothing. For example,
// LevelScreen to Home in C raises the bottom bar, brings the side buttons in and does not touch
// the header.
const Cell kCells[] = {
    {Type::Inventory, Type::Inventory, C, "", "", ""},
    {Type::Inventory, Type::Home, C, "HeaderTopBarDown", "", "in"},
    {Type::Inventory, Type::Shop, C, "HeaderTopBarDown", "", ""},
    {Type::Inventory, Type::LevelScreen, C, "HeaderTopBarDown", "HeaderBottomBarDown", ""},
    {Type::Inventory, Type::LevelScreen, D, "HeaderTopBarDown", "HeaderBottomBarDown", "in"},
    {Type::Inventory, Type::MatchMakingScreen, C, "HeaderTopBarDown", "", ""},
    {Type::Home, Type::Inventory, C, "HeaderTopBarUp", "", "out"},
    {Type::Home, Type::Home, C, "", "", ""},
    {Type::Home, Type::Shop, C, "", "", "out"},
    {Type::Home, Type::Locked1, C, "", "", "out"},
    {Type::Home, Type::LevelScreen, C, "", "HeaderBottomBarDown", "out"},
    {Type::Home, Type::LevelScreen, D, "", "HeaderBottomBarDown", ""},
    {Type::Home, Type::MatchMakingScreen, C, "", "", "out"},
    {Type::Shop, Type::Inventory, C, "HeaderTopBarUp", "", ""},
    {Type::Locked2, Type::Inventory, C, "HeaderTopBarUp", "", ""},
    {Type::Shop, Type::Home, C, "", "", "in"},
    {Type::Shop, Type::Shop, C, "", "", ""},
    {Type::Locked1, Type::Locked2, C, "", "", ""},
    {Type::Shop, Type::LevelScreen, D, "", "HeaderBottomBarDown", ""},
    {Type::Shop, Type::MatchMakingScreen, C, "", "", ""},
    {Type::LevelScreen, Type::Inventory, C, "HeaderTopBarUp", "HeaderBottomBarUp", ""},
    {Type::LevelScreen, Type::Home, C, "", "HeaderBottomBarUp", "in"},
    {Type::LevelScreen, Type::Shop, C, "", "HeaderBottomBarUp", ""},
    {Type::LevelScreen, Type::LevelScreen, C, "", "", ""},
    {Type::LevelScreen, Type::MatchMakingScreen, D, "", "", "out"},
    {Type::MatchMakingScreen, Type::Inventory, C, "HeaderTopBarUp", "", "in"},
    {Type::MatchMakingScreen, Type::Home, C, "", "", "in"},
    {Type::MatchMakingScreen, Type::Shop, C, "", "", "in"},
    {Type::MatchMakingScreen, Type::LevelScreen, D, "", "HeaderBottomBarDown", "in"},
    {Type::MatchMakingScreen, Type::MatchMakingScreen, C, "", "", ""},
};

// Returns the first of the names that is playing, in the order given, or an empty string for none,
// so the result can be compared directly with a cell.
std::string Playing(const platform::Animation& animation, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (animation.IsPlaying(name)) return std::string(name);
  }
  return "";
}

TEST(MenuSlides, EveryScreenSwitchPlaysItsSlides) {
  for (const Cell& cell : kCells) {
    // Every cell gets a fresh world, so no clip or flag of the previous switch can affect the next
    // one.
    platform::World world;
    engine::InstallTweens(world);
    auto& anim = world.CreateGameObject("Anim").AddComponent<MenuAnimHandler>();
    anim._animation = ClipHolder(world, {StringsScript::HeaderTopBarDown, StringsScript::HeaderTopBarUp});
    anim._animationBottomBar =
        ClipHolder(world, {StringsScript::HeaderBottomBarDown, StringsScript::HeaderBottomBarUp});
    anim.sideButtonsAnimation = ClipHolder(world, {StringsScript::SideButtonsIn, StringsScript::SideButtonsOut});
    // The handler is put by hand into the state it would have on the old screen, because AnimateUi
    // chooses the clips from the stored screen, the mode and the new screen.
    anim.activeScreentype = cell.from;
    anim.gameMode = cell.mode;
    anim.isSideButtonIn = std::string(cell.side) != "in";
    // Remembered so that a cell without a side move can be checked for leaving the flag unchanged.
    const bool sideBefore = anim.isSideButtonIn;
    anim.AnimateUi(cell.to);
    // The trace names the failing cell by the numbers of its two screens, since all cells share
    // the same checks.
    SCOPED_TRACE(std::to_string(static_cast<int>(cell.from)) + " -> " + std::to_string(static_cast<int>(cell.to)));
    EXPECT_EQ(Playing(*anim._animation, {StringsScript::HeaderTopBarDown, StringsScript::HeaderTopBarUp}), cell.top);
    EXPECT_EQ(
        Playing(*anim._animationBottomBar, {StringsScript::HeaderBottomBarDown, StringsScript::HeaderBottomBarUp}),
        cell.bottom);
    const std::string side =
        Playing(*anim.sideButtonsAnimation, {StringsScript::SideButtonsIn, StringsScript::SideButtonsOut});
    // Translates the short form into the clip's name: "in" becomes SideButtonsIn, "out" becomes
    // SideButtonsOut and an empty entry stays empty.
    EXPECT_EQ(side, std::string(cell.side) == "in"    ? "SideButtonsIn"
                    : std::string(cell.side) == "out" ? "SideButtonsOut"
                                                      : "");
    if (side.empty()) {
      EXPECT_EQ(anim.isSideButtonIn, sideBefore);
    }
    // The switch must record its target, because the next one takes this value as the screen it
    // starts from.
    EXPECT_EQ(anim.activeScreentype, cell.to);
    // This holds even for cells that play HeaderTopBarDown. The flag is set by TopBarDown, as the
    // next test shows.
    EXPECT_FALSE(anim.isTopBarDown);  // the table's plays leave the flags alone
  }
}

// A new handler starts with the side buttons in and the top bar up, so the first two calls ask for
// what is already there and must play nothing. The bottom bar gets no clips because none of these
// moves uses it.
TEST(MenuSlides, SingleMovesPlayOnlyWhenTheyChangeSomething) {
  platform::World world;
  auto& anim = world.CreateGameObject("Anim").AddComponent<MenuAnimHandler>();
  anim._animation = ClipHolder(world, {StringsScript::HeaderTopBarDown, StringsScript::HeaderTopBarUp});
  anim.sideButtonsAnimation = ClipHolder(world, {StringsScript::SideButtonsIn, StringsScript::SideButtonsOut});
  anim.SideButtonIn("test");  // already in
  EXPECT_FALSE(anim.sideButtonsAnimation->isPlaying());
  anim.TopBarUp();  // already up
  EXPECT_FALSE(anim._animation->isPlaying());
  anim.TopBarDown();
  EXPECT_TRUE(anim._animation->IsPlaying(StringsScript::HeaderTopBarDown));
  EXPECT_TRUE(anim.isTopBarDown);
  // With the clip stopped, a second play would be noticed. The repeated call has to be held back
  // by the flag, not by a clip that is still running.
  anim._animation->Stop();
  anim.TopBarDown();
  EXPECT_FALSE(anim._animation->isPlaying());
}

}  // namespace
}  // namespace menutest
