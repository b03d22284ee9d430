// The clash half of the level screen and the matchmaking screen as small fixtures of their
// components on a canvas of their own over the launched menu: real buttons, texts, images and a
// horizontal scroll view, the shipped arena table and the real store, the menu's popups, slides
// and haptics, and taps through the real touch path. The three cards are narrow enough that all
// of them stay on screen wherever the strip is scrolled.
#pragma once

#include <array>
#include <string>

#include "core/ui/PulseAnimation.h"
#include "engine/haptics/HapticRecorder.h"
#include "menu/LevelMenuHandler.h"
#include "menu/MatchMakingHandler.h"
#include "menu/MenuWorld.h"
#include "menu/PopupManager.h"
#include "menu/RoundModeButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace menutest {

// Builds its own canvas, matchmaking panel and arena strip in the launched menu's world and links
// them to real handlers, which share the menu's popups, animations, data and coins. Construction
// does all of it: matchmaking first, because the strip's handler is linked to it, then one frame
// to start the components. Tests start a search through `strip`, follow it on the labels and
// objects exposed as pointers, and tap controls by screen position. The world owns what is built,
// so the launched menu must outlive the fixture.
class ClashStrip {
 public:
  static constexpr int kCanvasOrder = 50;  // over the menu's own screens
  // The row is 3 * 120 = 360 wide in a view of 180. Centred on the 540 wide holder, it spans -90
  // to 270 unscrolled and -270 to 90 scrolled to its end, so even the outermost card stays within
  // the holder's edges at -270 and 270. Wider cards would break that.
  static constexpr float kCardWidth = 120;
  static constexpr float kCardHeight = 150;
  // The order sets the index of each card in `cards` and in the handler's ModeButton. The length
  // has to match the size of `cards` and the loop in BuildStrip, which both say 3.
  static constexpr SceneNames kArenas[] = {SceneNames::RoundModeDesert, SceneNames::RoundModeSnow,
                                           SceneNames::RoundModeIsland};
  // Differs from white so that tests can tell a hidden opponent picture from a revealed one. It is
  // put on the image before the handler's first frame, and the reveal test expects it back on the
  // next search.
  static inline const platform::Color kHiddenTint{0.2f, 0.2f, 0.2f, 1};

  // The matchmaking handler lives beside its panel, or with `onPanel` on the panel itself.
  explicit ClashStrip(MenuWorld& launched, bool onPanel = false)
      : menu(launched), world(launched.world()), canvas(MakeCanvas()) {
    // Must come before BuildStrip, which dereferences `matchMaking` and `panel`, both null until
    // this has run.
    BuildMatchMaking(onPanel);
    BuildStrip();
    menu.Frames(1);  // the components start
  }

  // A press and lift at the centre of the control.
  void Tap(const platform::Component& control) {
    // The tap goes to a point on the screen, not to the control itself, so it needs the control to
    // be laid out there with nothing above it. Press and lift are queued together and the frames
    // after them deliver both.
    const platform::Rect rect = control.GetComponent<platform::RectTransform>()->screenRect();
    menu.input().Press(0, rect.center());
    menu.input().Release(0);
    menu.Frames(3);
  }

  int Coins() { return menu.shell->data->playerDataScriptable.GetCoins(); }
  const std::vector<platform::HapticPreset>& Haptics() const { return menu.shell->haptics->presets(); }

  // These three are initialised in the order they are declared here, whatever the constructor's
  // list says. MakeCanvas uses `world`, so `canvas` has to stay below it.
  MenuWorld& menu;
  platform::World& world;
  platform::RectTransform& canvas;

  // The pointers from here down are null until the constructor has built the parts, and set from
  // then on. They do not own what they point to.
  MatchMakingHandler* matchMaking = nullptr;
  platform::GameObject* panel = nullptr;
  platform::Text* timer = nullptr;
  platform::Text* pot = nullptr;
  platform::Text* playerBet = nullptr;
  platform::Text* enemyBet = nullptr;
  platform::Button* cancel = nullptr;
  platform::GameObject* matchMadeText = nullptr;
  platform::GameObject* questionMark = nullptr;
  platform::Image* enemyProfile = nullptr;

  LevelMenuHandler* strip = nullptr;
  platform::ScrollRect* scroll = nullptr;
  std::array<RoundModeButton*, 3> cards{};
  platform::Button* left = nullptr;
  platform::Button* right = nullptr;
  platform::Button* find = nullptr;
  PulseAnimation* pulse = nullptr;

 private:
  // The RectTransform is fetched after the Canvas is added and dereferenced unchecked, as nothing
  // here adds one by hand.
  platform::RectTransform& MakeCanvas() {
    platform::GameObject& object = world.CreateGameObject("ClashStripCanvas");
    object.AddComponent<platform::Canvas>().SetSortingOrder(kCanvasOrder);
    return *object.GetComponent<platform::RectTransform>();
  }

  // Both anchors are the same point, so `size` is the real size and `position` is the offset of
  // the element's centre from that point of the parent. With the anchor {0, 0.5}, a position of
  // 180 and a width of 110 give a span of 125 to 235 from the parent's left edge.
  platform::RectTransform& Element(const std::string& name, platform::RectTransform& parent, platform::Vec2 position,
                                   platform::Vec2 size, platform::Vec2 anchor = {0.5f, 0.5f}) {
    platform::RectTransform& rect = platform::CreateUiObject(world, name, &parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
  }
  platform::Text& Label(const std::string& name, platform::RectTransform& parent, platform::Vec2 position) {
    return Element(name, parent, position, {100, 24}).gameObject().AddComponent<platform::Text>();
  }
  platform::Image& Picture(const std::string& name, platform::RectTransform& parent, platform::Vec2 position) {
    return Element(name, parent, position, {48, 48}).gameObject().AddComponent<platform::Image>();
  }
  platform::Button& Control(const std::string& name, platform::RectTransform& parent, platform::Vec2 position,
                            platform::Vec2 size, platform::Vec2 anchor = {0.5f, 0.5f}) {
    platform::RectTransform& rect = Element(name, parent, position, size, anchor);
    rect.gameObject().AddComponent<platform::Image>();
    return rect.gameObject().AddComponent<platform::Button>();
  }

  // The positions of the parts are offsets from the card's own centre, so `x` moves the whole
  // card. The picture stays last in playerProfileImages, because the reveal test reads it with
  // back().
  MatchMakingData Card(RoundModePlayerType type, platform::RectTransform& screen, float x) {
    platform::RectTransform& root = Element(std::string(type == RoundModePlayerType::Player ? "Player" : "Opponent"),
                                            screen, {x, -200}, {120, 160});
    MatchMakingData card;
    card.type = type;
    card.playerAvatar = Picture("Avatar", root, {0, 40});
    card.playerName = Label("Name", root, {0, -10});
    card.noOfWins = Label("Wins", root, {0, -40});
    card.playerProfileImages = {Picture("Frame", root, {0, 40}), Picture("Picture", root, {0, 40})};
    return card;
  }

  void BuildMatchMaking(bool onPanel) {
    content::GameData& data = *menu.shell->data;
    platform::RectTransform& holder = Element("MatchMakingHolder", canvas, {0, 0}, {540, 960});
    platform::RectTransform& screen = Element("MatchMakingPanel", holder, {0, 0}, {540, 960});
    // With `onPanel` the handler sits on the object that is switched off at the end of this
    // method, so it is inactive until a search shows the panel. Beside the panel it is active from
    // the first frame. Tests run both ways, since a countdown has to work in either place.
    auto& handler = (onPanel ? screen : holder).gameObject().AddComponent<MatchMakingHandler>();
    handler.matchMakingPanel = screen.gameObject();
    // Player first, opponent second: tests pick the cards by index 0 and 1.
    handler.playerMatchMakingData = {Card(RoundModePlayerType::Player, screen, -150),
                                     Card(RoundModePlayerType::Opponent, screen, 150)};
    // The chained assignment gives the same label to the handler and to the fixture's member, so a
    // test reads the very text the handler writes.
    handler.timerText = timer = &Label("TimerText", screen, {0, -300});
    handler.totalBetAmountText = pot = &Label("PotText", screen, {0, -330});
    handler.totalBetAmountPlayer = playerBet = &Label("PlayerBet", screen, {-150, -300});
    handler.totalBetAmountEnemy = enemyBet = &Label("EnemyBet", screen, {150, -300});
    handler.cancelButton = cancel = &Control("CancelMatchButton", screen, {0, -400}, {160, 50});
    matchMadeText = &Label("MatchMadeText", screen, {0, -360}).gameObject();
    handler.MatchMadeText = *matchMadeText;
    // Starts hidden, because tests take its activeSelf as the sign that the match was made.
    matchMadeText->SetActive(false);
    questionMark = &Label("QuestionMark", screen, {150, -160}).gameObject();
    handler.questionMarkText = *questionMark;
    enemyProfile = &Picture("EnemyProfile", screen, {150, -160});
    enemyProfile->SetColor(kHiddenTint);
    handler.enemyProfileImage = *enemyProfile;
    handler.playerProfileImage = Picture("PlayerProfile", screen, {-150, -160});
    handler.playerProfileIconImage = Picture("PlayerProfileIcon", screen, {-150, -120});
    handler.player1StartPos = Element("Player1Coins", screen, {-150, -300}, {40, 40});
    handler.player2StartPos = Element("Player2Coins", screen, {150, -300}, {40, 40});
    // These point into the launched shell's data, not at copies, so a fee paid here comes out of
    // the balance that Coins() and the menu read.
    handler.playerDataScriptable = &data.playerDataScriptable;
    handler.inventoryDataScriptable = &data.inventoryDataScriptable;
    handler.roundModeDataScriptable = &data.roundModeDataScriptable;
    handler.menuAnimHandler = menu.Find<MenuAnimHandler>();
    // Switched off once the links are set and before the constructor's frame, so the panel is
    // first seen when a search opens it.
    screen.gameObject().SetActive(false);
    matchMaking = &handler;
    panel = &screen.gameObject();
  }

  // Card centres lie at 120 * (index + 0.5), which is 60, 180 and 300 from the row's left edge.
  // Each card is 110 wide, leaving a gap of 10 between neighbours.
  RoundModeButton& ArenaCard(platform::RectTransform& content, int index) {
    platform::Button& button = Control("ArenaCard_" + std::string(NameOf(kArenas[index])), content,
                                       {kCardWidth * (index + 0.5f), 0}, {kCardWidth - 10, kCardHeight}, {0, 0.5f});
    button.SetInteractable(false);  // authored locked
    platform::RectTransform& root = *button.GetComponent<platform::RectTransform>();
    auto& card = button.gameObject().AddComponent<RoundModeButton>();
    card.ModeType = kArenas[index];
    card.button = button;
    card.modeTitle = Label("Title", root, {0, 60});
    card.prizeAmount = Label("Prize", root, {0, 30});
    card.entryFeeAmount = Label("Fee", root, {0, 0});
    card.winAmount = Label("Wins", root, {0, -30});
    card.loseAmount = Label("Losses", root, {0, -60});
    card.lockedOverlay = Element("Lock", root, {0, 0}, {kCardWidth - 10, kCardHeight}).gameObject();
    return card;
  }

  void BuildStrip() {
    content::GameData& data = *menu.shell->data;
    platform::RectTransform& holder = Element("ArenaStrip", canvas, {0, 0}, {540, 960});
    auto& handler = holder.gameObject().AddComponent<LevelMenuHandler>();
    // One and a half cards wide, so the row is longer than its view and there are 180 units to
    // scroll.
    platform::RectTransform& view = Element("ArenaView", holder, {0, 250}, {kCardWidth * 1.5f, kCardHeight});
    scroll = &view.gameObject().AddComponent<platform::ScrollRect>();
    scroll->vertical = false;
    // Clamped and without inertia, the row cannot spring past its ends or drift on after a drag,
    // so the cards are still when a tap is aimed at them.
    scroll->movementType = platform::ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    platform::RectTransform& row = Element("ArenaContent", view, {0, 0}, {kCardWidth * 3, kCardHeight}, {0, 0.5f});
    // Element centres the pivot. Moving it to the left edge, where the anchor is, makes position 0
    // line up the row's start with the view's; with the centred pivot half the row would hang out
    // to the left.
    row.SetPivot({0, 0.5f});
    scroll->content = row;
    for (int i = 0; i < 3; ++i) {
      // The same index goes to the arena, the fixture's array and the handler's list, so
      // `cards[1]` is the snow arena in all three.
      cards[static_cast<std::size_t>(i)] = &ArenaCard(row, i);
      handler.ModeButton.push_back(*cards[static_cast<std::size_t>(i)]);
    }
    handler.scrollRect = *scroll;
    handler.leftButton = left = &Control("ArenaLeftButton", holder, {-150, 100}, {60, 60});
    handler.rightButton = right = &Control("ArenaRightButton", holder, {150, 100}, {60, 60});
    handler.FindAMatchButton = find = &Control("FindMatchButton", holder, {0, 30}, {160, 50});
    pulse = &find->gameObject().AddComponent<PulseAnimation>();
    handler.matchMakingHandler = *matchMaking;
    handler.matchMakingPanel = *panel;
    handler.menuAnimHandler = menu.Find<MenuAnimHandler>();
    handler.popupManager = menu.Find<PopupManager>();
    handler.playerDataScriptable = &data.playerDataScriptable;
    handler.roundModeDataScriptable = &data.roundModeDataScriptable;
    handler.WireButtons();  // as the menu's builder does once the screen's parts are linked
    strip = &handler;
  }
};

}  // namespace menutest
