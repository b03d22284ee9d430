// The classic level map's framing, wherever the map opens: its view lies under the banner's strip,
// the title and the back button and over the play button, so no level in view sits under any of
// them; every level and the player's marker lie inside the screen's width; the marker covers no
// other level; and the path's dots lie in the open between buttons, not hidden under them.
#include "menu/MenuWorld.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>

#include "menu/LevelMenuHandler.h"
#include "platform/ui/ScrollRect.h"

namespace menutest {
namespace {

platform::Rect RectOf(platform::GameObject& object) {
  return object.GetComponent<platform::RectTransform>()->screenRect();
}

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

bool InsideWidth(const platform::Rect& inner, const platform::Rect& outer) {
  return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f;
}

class LevelMapLayout : public MenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelMapLayout, KeepsLevelsInTheOpenAndInsideTheScreen) {
  MenuWorld& menu = Launch({.storedInts = {{"DummyLevel", GetParam()}}});
  menu.Tap("ClassicModeButton");
  menu.Frames(60);
  auto& map = menu.Find<LevelMenuHandler>();
  const platform::Rect screen = RectOf(menu.Object("MainMenuCanvas"));
  const platform::Rect view = map.levelButtonsScrollRect->viewport->screenRect();
  const platform::Rect clearance = RectOf(menu.Object("BannerClearance"));

  EXPECT_LE(view.yMax(), clearance.yMax() + 0.5f) << "under the banner's strip";
  for (const char* control : {"StartButton", "BackButton", "Banner"}) {
    EXPECT_FALSE(Overlap(view, RectOf(menu.Object(control)))) << control;
  }

  const platform::Rect pin = RectOf(menu.Object("Pin"));
  const platform::Rect name = RectOf(menu.Object("Pin").transform().Find("Name")->gameObject());
  EXPECT_TRUE(InsideWidth(pin, screen));
  EXPECT_TRUE(InsideWidth(name, screen));
  const LevelButton& current = *map.levelButtons[static_cast<std::size_t>(
      std::min<int>(GetParam(), static_cast<int>(map.levelButtons.size()) - 1))];
  for (const auto& level : map.levelButtons) {
    const platform::Rect button = level->GetComponent<platform::RectTransform>()->screenRect();
    const std::string which = level->gameObject().name();
    EXPECT_TRUE(InsideWidth(button, screen)) << which;
    if (level.get() != &current) {
      EXPECT_FALSE(Overlap(button, pin)) << which << " under the marker";
      EXPECT_FALSE(Overlap(button, name)) << which << " under the marker's name";
    }
  }

  int dots = 0;
  int hidden = 0;
  const platform::Transform& content = map.levelButtonsScrollRect->content->transform();
  for (int i = 0; i < content.childCount(); ++i) {
    platform::GameObject& child = content.GetChild(i).gameObject();
    if (child.name() != "PathDot") continue;
    ++dots;
    const platform::Vec2 dot = RectOf(child).center();
    for (const auto& level : map.levelButtons) {
      const platform::Rect button = level->GetComponent<platform::RectTransform>()->screenRect();
      hidden += glm::distance(dot, button.center()) <= button.width * 0.5f;
    }
  }
  EXPECT_EQ(hidden, 0) << "path dots under level buttons";
  EXPECT_GT(dots, 0);
}

INSTANTIATE_TEST_SUITE_P(Frontiers, LevelMapLayout, ::testing::Values(0, 1, 6, 17, 40));

}  // namespace
}  // namespace menutest
