// The matchmaking screen over the level screen: the player's card and the opponent's, each with
// its profile picture in a ring, the character's avatar badge, the name, the wins in the arena and
// the bet in its coin slot; "VS" between them, the countdown, the pot the bets fly into, the
// match-found call and the cancel button. The header with the counters stays over it.
#include <string>

#include "content/UiKit.h"
#include "content/icons/IconNames.h"
#include "content/menu/MatchMakingReveal.h"
#include "content/menu/MenuSceneParts.h"
#include "menu/ShuffleIconsHandler.h"

namespace content::menuscene {

namespace {

using platform::Color;
using platform::RectTransform;
using platform::Vec2;
using ui::kBottomCentre;
using ui::kCentre;
using ui::kTopCentre;
namespace pal = palette::menu;
namespace mm = palette::matchmaking;

// --- layout, in canvas units, from the top of the screen under the header ----------------------

constexpr Vec2 kTitlePosition{0, -300};
constexpr Vec2 kTitleSize{560, 100};
constexpr int kTitleFont = 58;
constexpr float kBandTop = 250;  // the two coloured halves behind the cards
constexpr float kBandHeight = 960;
// 730 is the depth of the coloured band's middle: it starts 250 under the top and is 960 high, so
// 250 + 960 / 2. The cards and the "VS" disc share this value, so moving the band means moving it
// too.
constexpr float kCardsY = -730;
// The cards stand 2 * 262 = 524 apart and are 460 wide, which leaves a gap of 64. The "VS" disc is
// 180 across, so it overlaps both cards and has to be built after them.
constexpr float kCardX = 262;
constexpr float kVsSize = 180;
constexpr float kVsRim = 12;
constexpr int kVsFont = 84;
constexpr Vec2 kTimerPosition{0, -1170};
constexpr Vec2 kTimerSize{580, 100};
constexpr int kTimerFont = 52;
constexpr Vec2 kPotPosition{0, -1340};
constexpr Vec2 kPotSize{600, 170};
constexpr float kPotRim = 8;
constexpr Vec2 kPotCaptionPosition{0, -28};
constexpr Vec2 kPotCaptionSize{200, 44};
constexpr int kPotCaptionFont = 34;
constexpr Vec2 kPotCoinPosition{-180, -14};
constexpr float kPotCoinSize = 110;
constexpr Vec2 kPotAmountPosition{50, -14};
constexpr Vec2 kPotAmountSize{340, 110};
constexpr int kPotFont = 96;
constexpr Vec2 kMatchFoundPosition{0, -1500};
constexpr Vec2 kMatchFoundSize{860, 120};
constexpr int kMatchFoundFont = 92;
constexpr Vec2 kCancelPosition{0, 130};
constexpr Vec2 kCancelSize{440, 130};
constexpr int kCancelFont = 64;

// One player's card.
namespace card {
constexpr Vec2 kSize{460, 700};
constexpr float kRadius = 48;
constexpr float kRim = 8;
constexpr float kShadowDrop = 14;
constexpr Vec2 kHeadingPosition{0, -50};
constexpr Vec2 kHeadingSize{400, 60};
constexpr int kHeadingFont = 40;
constexpr Vec2 kPortraitPosition{0, -255};
constexpr float kRingSize = 290;
constexpr float kPortraitSize = 250;
constexpr int kFaceFont = 170;
constexpr int kInitialFont = 140;
constexpr int kQuestionFont = 190;
constexpr Vec2 kBadgePosition{110, -360};
constexpr float kBadgeRing = 112;
constexpr float kBadgeSize = 96;
constexpr float kBadgeIconSize = 64;
constexpr Vec2 kNamePosition{0, -455};
constexpr Vec2 kNameSize{410, 80};
constexpr int kNameFont = 46;
constexpr Vec2 kWinsPosition{0, -545};
constexpr Vec2 kWinsSize{300, 66};
constexpr float kWinsStarSize = 54;
constexpr int kWinsFont = 40;
constexpr Vec2 kBetPosition{0, -638};
constexpr Vec2 kBetSize{320, 88};
constexpr float kBetCoinSize = 72;
constexpr int kBetFont = 56;
}  // namespace card

// What BuildCard hands back: the data record the handler keeps, and plain pointers to single
// widgets that BuildMatchMakingScreen still has to wire. The pointers own nothing.
struct CardParts {
  MatchMakingData data;
  platform::Image* ring = nullptr;
  // Set on the opponent's card only, like the initial below; on the player's card both stay null
  // and must not be dereferenced.
  platform::GameObject* questionMark = nullptr;
  platform::Text* initial = nullptr;
  platform::Text* bet = nullptr;
  RectTransform* coinSlot = nullptr;
};

// Builds either card from the same layout; the type decides the side, the colours, the heading and
// what the portrait shows. The texts hold only starting values, an empty name and zeros, for the
// handler to fill.
CardParts BuildCard(platform::World& world, RectTransform& screen, RoundModePlayerType type) {
  const bool player = type == RoundModePlayerType::Player;
  CardParts parts;
  parts.data.type = type;
  RectTransform& rect = ui::At(world, player ? "PlayerCard" : "OpponentCard", screen, kTopCentre,
                               {player ? -kCardX : kCardX, kCardsY}, card::kSize);
  ui::Panel(ui::At(world, "Shadow", rect, kCentre, {0, -card::kShadowDrop}, card::kSize),
            Color::Black().WithAlpha(0.35f), card::kRadius)
      .SetRaycastTarget(false);
  ui::Panel(ui::Fill(world, "Rim", rect), mm::kCardRim, card::kRadius).SetRaycastTarget(false);
  // Everything below hangs from this inset face, not from the outer rect, so the card positions
  // count from the face's top edge. Its corner radius shrinks by the rim's width, 48 - 8 = 40,
  // which keeps the rim even round the corners.
  RectTransform& face = ui::Fill(world, "Face", rect, card::kRim);
  ui::Panel(face, player ? mm::kPlayerCard : mm::kOpponentCard, card::kRadius - card::kRim).SetRaycastTarget(false);
  ui::Label(ui::At(world, "Heading", face, kTopCentre, card::kHeadingPosition, card::kHeadingSize),
            player ? "YOU" : "OPPONENT", card::kHeadingFont, pal::kPaper, 2);

  // The profile picture in its ring: the player's smiling face, or the opponent's initial under a
  // "?" until the reveal.
  platform::Image& ring = ui::Disc(world, "Ring", face, kTopCentre, card::kPortraitPosition, card::kRingSize,
                                   player ? palette::kGold : mm::kHiddenRing);
  ring.SetRaycastTarget(false);
  parts.ring = &ring;
  platform::Image& portrait =
      ui::Disc(world, "Portrait", face, kTopCentre, card::kPortraitPosition, card::kPortraitSize, pal::kAvatar);
  portrait.SetRaycastTarget(false);
  // The list gets exactly one picture on each card. BuildMatchMakingScreen calls front() on the
  // player's list, so this must not be left out.
  parts.data.playerProfileImages.push_back(portrait);
  RectTransform& portraitRect = portrait.rectTransform();
  if (player) {
    ui::Label(ui::Fill(world, "Face", portraitRect), "☺", card::kFaceFont, Color::White(), 3);
  } else {
    // The initial starts empty and lies under the "?", in the same rect. Both are handed on
    // separately: the "?" goes to the handler as a whole object, the initial to the reveal as a
    // text.
    parts.initial = &ui::Label(ui::Fill(world, "Initial", portraitRect), "", card::kInitialFont, Color::White(), 5);
    parts.questionMark =
        &ui::Label(ui::Fill(world, "QuestionMark", portraitRect), "?", card::kQuestionFont, pal::kPaper, 5)
             .gameObject();
  }

  // The character's avatar: a badge on the picture's lower side, marked with the bow.
  ui::Disc(world, "AvatarRing", face, kTopCentre, card::kBadgePosition, card::kBadgeRing, mm::kCardRim)
      .SetRaycastTarget(false);
  platform::Image& avatar =
      ui::Disc(world, "Avatar", face, kTopCentre, card::kBadgePosition, card::kBadgeSize, pal::kAvatar);
  avatar.SetRaycastTarget(false);
  ui::Icon(world, "Mark", avatar.rectTransform(), kCentre, {0, 0}, card::kBadgeIconSize, icons::kArrows);
  parts.data.playerAvatar = avatar;

  RectTransform& name = Pill(world, "Name", face, card::kNamePosition, card::kNameSize, mm::kSlot);
  parts.data.playerName = ui::Label(ui::Fill(world, "Text", name, 10), "", card::kNameFont, Color::White(), 2);

  RectTransform& wins = Pill(world, "Wins", face, card::kWinsPosition, card::kWinsSize, mm::kSlot);
  // Offsets run from the pill's centre. With a width of 300, half is 150: the star lands at -150 +
  // 66 * 0.6 = -110.4, the count at -33 in a box 90 wide, the caption at 75 in a box 120 wide. A
  // change of kWinsSize.x moves all three.
  const float half = card::kWinsSize.x * 0.5f;
  ui::Icon(world, "Star", wins, kCentre, {-half + card::kWinsSize.y * 0.6f, 0}, card::kWinsStarSize, icons::kStar)
      .SetColor(palette::kStarGold);
  parts.data.noOfWins = ui::Label(ui::At(world, "Count", wins, kCentre, {-half * 0.22f, 0}, {half * 0.6f, 60}), "0",
                                  card::kWinsFont, palette::kGold, 2);
  ui::Label(ui::At(world, "Caption", wins, kCentre, {half * 0.5f, 0}, {half * 0.8f, 50}), "WINS", card::kWinsFont,
            pal::kPaper, 0);

  RectTransform& bet = Pill(world, "Bet", face, card::kBetPosition, card::kBetSize, mm::kSlot);
  // Half of 320 is 160, so the coin sits at -160 + 44 = -116, in the middle of the pill's rounded
  // left end. The amount moves right by 72 * 0.4 = 28.8 to make room for it.
  const float betHalf = card::kBetSize.x * 0.5f;
  parts.coinSlot =
      &ui::CurrencyIcon(world, bet, {-betHalf + card::kBetSize.y * 0.5f, 0}, card::kBetCoinSize, false).rectTransform();
  parts.bet = &ui::Label(ui::At(world, "Amount", bet, kCentre, {card::kBetCoinSize * 0.4f, 0}, {betHalf * 1.2f, 70}),
                         "0", card::kBetFont, palette::kGold, 3);
  return parts;
}

void BuildBackdrop(platform::World& world, RectTransform& screen) {
  // This panel fills the screen itself and, unlike the two halves, keeps its raycast target, so a
  // tap beside the cards stops here and does not reach the level screen below.
  ui::Panel(screen, mm::kBackdrop);
  for (const bool left : {true, false}) {
    RectTransform& half = ui::Fill(world, left ? "PlayerHalf" : "OpponentHalf", screen);
    // Each half stretches over half the screen's width, with both vertical anchors on the top
    // edge. A size delta of 0 therefore means exactly half the width on any screen, while the
    // height is the plain 960.
    half.SetAnchors({left ? 0.0f : 0.5f, 1}, {left ? 0.5f : 1.0f, 1});
    // With the pivot on the top edge the half hangs down from its position, covering 250 to 1210
    // under the top; a centred pivot would shift it up by 480.
    half.SetPivot(kTopCentre);
    half.SetAnchoredPosition({0, -kBandTop});
    half.SetSizeDelta({0, kBandHeight});
    ui::Panel(half, left ? mm::kPlayerHalf : mm::kOpponentHalf).SetRaycastTarget(false);
  }
}

}  // namespace

void BuildMatchMakingScreen(MenuScene& scene) {
  platform::World& world = scene.world;
  GameData& data = scene.data;
  RectTransform& screen = ui::Fill(world, "MatchMakingScreen", scene.safeArea);
  BuildBackdrop(world, screen);
  RectTransform& title = Pill(world, "Title", screen, kTitlePosition, kTitleSize, pal::kPanel);
  ui::Label(ui::Fill(world, "Text", title, 10), "1 VS 1 DUEL", kTitleFont, palette::kGold, 3);

  // The handler lives on the managers object, not on the screen, so hiding the screen at the end
  // does not switch it off as well.
  auto& handler = scene.managers.AddComponent<MatchMakingHandler>();
  CardParts player = BuildCard(world, screen, RoundModePlayerType::Player);
  CardParts opponent = BuildCard(world, screen, RoundModePlayerType::Opponent);
  handler.playerProfileIconImage = player.data.playerProfileImages.front();
  // The two sides are not wired alike: for the player this field takes the avatar badge, for the
  // enemy the next one takes the portrait's ring.
  handler.playerProfileImage = player.data.playerAvatar;
  handler.enemyProfileImage = *opponent.ring;
  handler.questionMarkText = *opponent.questionMark;
  handler.totalBetAmountPlayer = *player.bet;
  handler.totalBetAmountEnemy = *opponent.bet;
  handler.player1StartPos = *player.coinSlot;
  handler.player2StartPos = *opponent.coinSlot;
  // The player comes first and the opponent second. The records are complete by now, since
  // BuildCard has filled every widget field.
  handler.playerMatchMakingData = {player.data, opponent.data};

  RectTransform& vs = ui::At(world, "Vs", screen, kTopCentre, {0, kCardsY}, {kVsSize, kVsSize});
  ui::Panel(vs, mm::kVsRim, kVsSize * 0.5f).SetRaycastTarget(false);
  ui::Panel(ui::Fill(world, "Face", vs, kVsRim), mm::kVs, kVsSize * 0.5f - kVsRim).SetRaycastTarget(false);
  ui::Label(ui::Fill(world, "Text", vs, kVsRim), "VS", kVsFont, Color::White(), 6);

  RectTransform& timer = Pill(world, "Timer", screen, kTimerPosition, kTimerSize, mm::kTimer);
  // The first text is made from the handler's own matchMakingTime, so a value of 10 reads "WAIT
  // FOR 10 SEC"; the handler must exist before this label.
  handler.timerText =
      ui::Label(ui::Fill(world, "TimerText", timer, 10), "WAIT FOR " + std::to_string(handler.matchMakingTime) + " SEC",
                kTimerFont, Color::White(), 2);

  RectTransform& pot = ui::At(world, "Pot", screen, kTopCentre, kPotPosition, kPotSize);
  // A radius of half the height, 85, gives fully round ends. The face inside is 8 smaller on each
  // side and takes 77, so the rim keeps one width.
  ui::Panel(pot, mm::kPotRim, kPotSize.y * 0.5f).SetRaycastTarget(false);
  RectTransform& potFace = ui::Fill(world, "Face", pot, kPotRim);
  ui::Panel(potFace, mm::kPot, kPotSize.y * 0.5f - kPotRim).SetRaycastTarget(false);
  ui::Label(ui::At(world, "Caption", potFace, kTopCentre, kPotCaptionPosition, kPotCaptionSize), "POT", kPotCaptionFont,
            pal::kPaper, 0);
  scene.potCoin = &ui::CurrencyIcon(world, potFace, kPotCoinPosition, kPotCoinSize, false).rectTransform();
  handler.totalBetAmountText = ui::Label(ui::At(world, "PotText", potFace, kCentre, kPotAmountPosition, kPotAmountSize),
                                         "0", kPotFont, palette::kGold, 4);

  platform::Text& found =
      ui::Label(ui::At(world, "MatchMadeText", screen, kTopCentre, kMatchFoundPosition, kMatchFoundSize),
                "MATCH FOUND!", kMatchFoundFont, mm::kMatchFound, 6);
  // Only the active state is changed here; the handler gets the whole object, so it can show the
  // call without touching its text.
  found.gameObject().SetActive(false);
  handler.MatchMadeText = found.gameObject();
  handler.cancelButton = ui::TextButton(world, "CancelMatchButton", screen, kBottomCentre, kCancelPosition, kCancelSize,
                                        pal::kAlert, "CANCEL", kCancelFont);

  handler.matchMakingPanel = screen.gameObject();
  // These are addresses into scene.data, not copies, so the data has to outlive the handler.
  handler.playerDataScriptable = &data.playerDataScriptable;
  handler.inventoryDataScriptable = &data.inventoryDataScriptable;
  handler.roundModeDataScriptable = &data.roundModeDataScriptable;
  handler.menuAnimHandler = scene.anim;
  handler._audioSource = *scene.sounds.effects;
  handler._audioClip = scene.sounds.whoosh;
  // One handler is shared by the scene, the profile and the level screen, and by the picker and
  // the reveal below; none of them makes its own.
  scene.matchMaking = &handler;
  scene.profile.matchMakingHandler = handler;
  scene.levels->matchMakingHandler = handler;
  scene.levels->matchMakingPanel = screen.gameObject();

  auto& picker = scene.managers.AddComponent<ShuffleIconsHandler>();
  picker.shuffleDataScriptable = &data.shuffleDataScriptable;
  picker.matchMakingHandler = handler;
  picker.audioSource = *scene.sounds.effects;
  picker.clip = scene.sounds.pop;

  // The reveal sits on the screen's own object, so unlike the handler and the picker it is active
  // only while the screen is.
  auto& reveal = screen.gameObject().AddComponent<MatchMakingReveal>();
  reveal.matchMakingHandler = handler;
  reveal.shuffleIconsHandler = picker;
  reveal.sprites = &data.sprites;
  reveal.opponentInitial = *opponent.initial;
  reveal.hiddenFace = mm::kHiddenFace;
  reveal.searchingName = "SEARCHING...";
  // Hidden last, once every widget and component is in place; the level screen and the handler
  // both hold this object as their matchMakingPanel.
  screen.gameObject().SetActive(false);
}

}  // namespace content::menuscene
