/*
 * Builds the result screen's object tree in code, links the parts that change into the result
 * handler and leaves the screen inactive. Names, pictures, balances and the bet are read once,
 * while building. Small helpers make captions, plates and popping groups, and larger ones combine
 * them into the banners, cards, stats, buttons and top bar. Creation order is drawing order, so
 * the blocker and the coin fly-in come after the rest. The fly-in is linked last because it needs
 * icons returned by the player's card and the top bar.
 */
#include "content/clash/results/ResultScreen.h"

#include <memory>
#include <string>

#include "clash/results/BattleModeWinHandler.h"
#include "content/CurrencyIconPool.h"
#include "content/GameData.h"
#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/clash/controller/ArcherPortrait.h"
#include "content/clash/results/ResultEmblems.h"
#include "content/icons/IconNames.h"
#include "content/sounds/SoundNames.h"
#include "core/StringsScript.h"
#include "core/ui/CurrencyAnimationManager.h"
#include "core/ui/CurrencyIconBurstHandler.h"
#include "platform/animation/AnimationClip.h"
#include "platform/audio/AudioClipLibrary.h"

namespace content::clash {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Vec2;
namespace pal = palette::results;
namespace names = result_names;

namespace {

// Canvas units of the 1080 x 1920 portrait layout, inside the strips the banner ads may take;
// y up from the middle of that area unless a constant says otherwise.
// The top bar, from the area's top edge: the player's picture and name, coins and gems.
constexpr Vec2 kTopBarPosition{0, -72};
// In the 1080-wide layout this leaves 30 units free at each side.
constexpr Vec2 kTopBarSize{1020, 120};
constexpr float kTopBarProfile = 88;
constexpr float kTopBarRing = 6;
constexpr Vec2 kTopBarProfilePosition{-446, 0};
constexpr Vec2 kTopBarNamePosition{-240, 0};
constexpr Vec2 kTopBarNameSize{300, 70};
constexpr int kTopBarNameFont = 44;
constexpr int kTopBarInitialFont = 44;
constexpr Vec2 kCoinsPillPosition{150, 0};
constexpr Vec2 kGemsPillPosition{390, 0};
// The pills span 45 to 255 and 285 to 495, which leaves 30 units between them and 15 before the
// bar's end at 510.
constexpr Vec2 kCounterPillSize{210, 76};
constexpr float kCounterIconSize = 70;
// The icon spans -115 to -45 and the pill begins at -105, so the coin or gem sticks out 10 units
// to the left. The text box begins at -42, just clear of it.
constexpr Vec2 kCounterIconPosition{-80, 0};
constexpr Vec2 kCounterTextPosition{28, 0};
constexpr Vec2 kCounterTextSize{140, 64};
constexpr int kCounterFont = 42;
// The banner over the cards, popping in as the screen shows.
constexpr Vec2 kTitlePosition{0, 548};
// Includes the rim, unlike kCardSize, which is the face alone. The banner's lower edge is at 548 -
// 90 = 458.
constexpr Vec2 kTitleSize{820, 180};
constexpr float kTitleRim = 10;
constexpr int kTitleFont = 124;
constexpr float kTitleStarSize = 96;
constexpr Vec2 kTitleStarPosition{-430, 6};  // mirrored for the right star
constexpr float kTitlePopSeconds = 0.35f;
constexpr float kTitleOvershoot = 1.12f;
// The two cards, the player's on the left; every card position is from the card's top edge.
constexpr float kCardX = 250;
// With the face's 220 half-width and the rim of 8, the cards reach from 22 to 478 on either side
// of the middle: a gap of 44 between them and 62 units to the layout's edge.
constexpr float kCardY = 40;
constexpr Vec2 kCardSize{440, 620};
constexpr float kCardRim = 8;
constexpr float kCardRadius = 44;
constexpr Vec2 kCardBandPosition{0, -160};
constexpr float kCardBand = 250;  // the lighter disc behind the pictures
// The card's top edge is at 40 + 310 = 350, so the crown's middle is at 368 and its top at 438, 20
// below the banner. At the peak of its pop it reaches about 446, still clear.
constexpr Vec2 kCrownPosition{0, 18};
constexpr float kCrownSize = 140;
constexpr float kCrownPopSeconds = 0.4f;
constexpr Vec2 kProfilePosition{0, -160};
constexpr float kProfileSize = 186;
constexpr float kProfileRing = 10;
constexpr int kInitialFont = 96;
constexpr Vec2 kAvatarPosition{76, -232};
constexpr float kAvatarSize = 78;
constexpr float kAvatarRing = 6;
constexpr float kAvatarMarkSize = 54;
constexpr Vec2 kNamePosition{0, -304};
constexpr Vec2 kNameSize{400, 64};
constexpr int kNameFont = 50;
constexpr Vec2 kMarkPosition{0, -380};
constexpr Vec2 kMarkSize{276, 72};
constexpr float kMarkIconSize = 50;
constexpr Vec2 kMarkIconPosition{-100, 0};
constexpr Vec2 kMarkTextPosition{26, 0};
constexpr Vec2 kMarkTextSize{190, 60};
constexpr int kMarkFont = 38;
constexpr Vec2 kCoinRowPosition{0, -475};
constexpr Vec2 kCoinRowSize{360, 96};
constexpr float kCoinIconSize = 76;
constexpr Vec2 kCoinIconPosition{-120, 0};
constexpr Vec2 kCoinTextPosition{34, 0};
constexpr Vec2 kCoinTextSize{230, 84};
constexpr int kCoinFont = 64;
// The last item on the card: its lower edge is at -594, 26 units above the card's bottom at -620.
constexpr Vec2 kBetPosition{0, -566};
constexpr Vec2 kBetSize{250, 56};
constexpr int kBetFont = 34;
// The VS disc between the cards' pictures.
constexpr Vec2 kVsPosition{0, 190};
// Its height of 190 is the card's top edge, 350, less the picture's 160, so moving the cards or
// pictures means moving it too. With its rim the disc is 134 wide and overlaps each card by 45.
constexpr float kVsSize = 118;
constexpr float kVsRim = 8;
constexpr int kVsFont = 56;
// The row of what the match earned.
constexpr Vec2 kStatsPosition{0, -392};
// Below the cards the layout is tight: they end at -278 with their rim, this row covers -317 to
// -467, the offer -490 to -630 and the lower buttons -654 to -782. A taller row has 23 units
// before it meets the offer.
constexpr Vec2 kStatsSize{960, 150};
constexpr float kStatsRim = 5;
constexpr float kStatX = 320;
constexpr float kStatIconSize = 84;
constexpr Vec2 kStatIconPosition{-78, 0};
constexpr Vec2 kStatValuePosition{36, 14};
constexpr Vec2 kStatValueSize{170, 70};
constexpr int kStatValueFont = 58;
constexpr Vec2 kStatCaptionPosition{36, -38};
constexpr Vec2 kStatCaptionSize{190, 36};
constexpr int kStatCaptionFont = 28;
constexpr int kStarsForAWin = 3;  // a loss shows none
// The buttons.
constexpr Vec2 kOfferPosition{0, -560};
constexpr Vec2 kOfferSize{640, 140};
constexpr int kOfferFont = 60;
constexpr float kOfferIconSize = 74;
constexpr Vec2 kOfferIconPosition{-236, 0};
constexpr Vec2 kContinuePosition{95, -718};
// Continue spans -185 to 375 and home -380 to -230, so the pair is close to centred with 45 units
// between them.
constexpr Vec2 kContinueSize{560, 128};
constexpr int kContinueFont = 58;
constexpr Vec2 kHomePosition{-305, -718};
constexpr Vec2 kHomeSize{150, 128};
constexpr float kHomeIconSize = 80;
// The fly-in of the doubled prize, from the player's coins into the top bar.
constexpr float kFlyInIconSize = 70;
constexpr float kFlyInBurstVolume = 0.15f;
constexpr float kFlyInTickVolume = 0.5f;
constexpr int kFlyInIcons = 12;

// Null when the world has no clip library, so a world without sound can still build the screen.
platform::AudioClipPtr Clip(platform::World& world, std::string_view name) {
  const auto* clips = world.TryGet<platform::AudioClipLibrary>();
  return clips ? clips->Find(name) : nullptr;
}

platform::Text& Caption(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor, Vec2 at,
                        Vec2 size, std::string text, int font, Color colour, float outline = 4) {
  platform::Text& label =
      ui::Label(ui::At(world, std::move(name), parent, anchor, at, size), std::move(text), font, colour, outline);
  // Text takes no touches here, so a caption lying over a button or a panel leaves the touch to
  // what is behind it.
  label.SetRaycastTarget(false);
  return label;
}

// A panel for looks alone. Those that must stop touches, the dimmed background and the blocker,
// call ui::Panel directly instead.
platform::Image& Plate(RectTransform& rect, Color colour, float radius) {
  platform::Image& plate = ui::Panel(rect, colour, radius);
  plate.SetRaycastTarget(false);
  return plate;
}

// A rounded plate in a rim of `rim` units; returns the plate.
RectTransform& RimmedPlate(platform::World& world, const std::string& name, RectTransform& parent, Vec2 anchor, Vec2 at,
                           Vec2 size, float radius, float rim, Color rimColour, Color face) {
  // The size given is the face's, and the rim is added outside it. A card face of 440 by 620 with
  // a rim of 8 gets an outer plate of 456 by 636; the radius grows from 44 to 52, which keeps the
  // rim equally wide round the corners. Callers with a fixed outer size take the rim off first.
  RectTransform& outer = ui::At(world, name, parent, anchor, at, size + 2 * rim);
  Plate(outer, rimColour, radius + rim);
  RectTransform& inner = ui::Fill(world, "Face", outer, rim);
  Plate(inner, face, radius);
  return inner;
}

// A clip that pops a group in from nothing, overshooting a little; it plays each time the group shows.
std::shared_ptr<platform::AnimationClip> PopIn(const char* name, float seconds) {
  // Clamping holds the last key, so the group stays at full size once the clip has run.
  auto clip = std::make_shared<platform::AnimationClip>(name, platform::WrapMode::ClampForever);
  // For 0.35 seconds the keys are scale 0 at the start, 1.12 at 0.245 and 1 at 0.35. Depth stays
  // at 1 throughout, as the pop is flat. The crown uses the same overshoot as the banner.
  clip->Scale("", 0, {0, 0, 1})
      .Scale("", seconds * 0.7f, {kTitleOvershoot, kTitleOvershoot, 1})
      .Scale("", seconds, {1, 1, 1});
  clip->SetInterpolation(platform::Interpolation::Smooth);
  return clip;
}

// A group under `frame` that pops in whenever it becomes visible.
RectTransform& Popping(platform::World& world, const std::string& name, RectTransform& frame, Vec2 size,
                       float seconds) {
  RectTransform& group = ui::Movable(world, name + "Pop", frame, size);
  // The animation goes on the group's parent, while callers put their content in the group, so a
  // whole banner or crown pops as one piece.
  group.transform().parent()->gameObject().AddComponent<platform::Animation>().AddClip(PopIn("PopIn", seconds));
  return group;
}

// Plain pointers that serve to link the fly-in during the build. TopBar sets both, which is why
// the build follows them without a check.
struct Counters {
  RectTransform* coin = nullptr;
  RectTransform* gem = nullptr;
};

// Returns the counters' icons, where the fly-in lands.
Counters TopBar(platform::World& world, GameData& data, RectTransform& area, BattleModeWinHandler& handler,
                const ShuffleData& player) {
  RectTransform& bar = ui::At(world, "TopBar", area, ui::kTopCentre, kTopBarPosition, kTopBarSize);
  // A radius of half the height rounds the ends fully; the pills and the rows use the same rule.
  Plate(bar, pal::kTopBar, kTopBarSize.y * 0.5f);
  handler.topBarProfileImage = ProfilePicture(
      world, "TopBarProfile", bar, ui::kCentre, kTopBarProfilePosition,
      {kTopBarProfile, kTopBarRing, pal::kPlayerRim, CatalogueColour(data, player.playerProfileImage, pal::kPlayerRim)},
      Initial(player.playerName), kTopBarInitialFont);
  platform::Text& name = Caption(world, "TopBarName", bar, ui::kCentre, kTopBarNamePosition, kTopBarNameSize,
                                 player.playerName, kTopBarNameFont, Color::White());
  name.alignment = platform::TextAnchor::MiddleLeft;
  handler.topBarName = name;
  const PlayerDataScriptable& players = data.playerDataScriptable;
  // The gems flag picks both the icon and the handler's field, so a counter cannot show one
  // currency and be linked as the other. The value is the balance at the time of building.
  const auto counter = [&](const char* counterName, Vec2 at, bool gems, int value) -> RectTransform& {
    RectTransform& pill = ui::At(world, counterName, bar, ui::kCentre, at, kCounterPillSize);
    Plate(pill, pal::kPill, kCounterPillSize.y * 0.5f);
    platform::Text& text = Caption(world, "Value", pill, ui::kCentre, kCounterTextPosition, kCounterTextSize,
                                   std::to_string(value), kCounterFont, Color::White());
    (gems ? handler.topBarGems : handler.topBarCoins) = text;
    platform::Image& icon = ui::CurrencyIcon(world, pill, kCounterIconPosition, kCounterIconSize, gems);
    return icon.rectTransform();
  };
  // Braces evaluate from left to right, so coins are built first, and the order must match the
  // fields of Counters.
  return {&counter("Coins", kCoinsPillPosition, false, players.GetCoins()),
          &counter("Gems", kGemsPillPosition, true, players.GetDiamonds())};
}

// Called once for each outcome. Both banners take the same place and start hidden, each linked to
// its own field of the handler.
void Title(platform::World& world, RectTransform& area, BattleModeWinHandler& handler, bool victory) {
  const std::string name(victory ? names::kVictoryTitle : names::kDefeatTitle);
  RectTransform& frame = ui::At(world, name, area, ui::kCentre, kTitlePosition, kTitleSize);
  RectTransform& group = Popping(world, name, frame, kTitleSize, kTitlePopSeconds);
  // RimmedPlate adds the rim back: a face of 800 by 160 gives an outer ribbon of 820 by 180. The
  // radius, 90 - 10 = 80, is half the face's height.
  RectTransform& face = RimmedPlate(
      world, "Ribbon", group, ui::kCentre, {0, 0}, kTitleSize - 2 * kTitleRim, kTitleSize.y * 0.5f - kTitleRim,
      kTitleRim, victory ? pal::kVictoryRim : pal::kDefeatRim, victory ? pal::kVictory : pal::kDefeat);
  Caption(world, "Caption", face, ui::kCentre, {0, 4}, kTitleSize, victory ? "VICTORY" : "DEFEAT", kTitleFont,
          victory ? Color::White() : pal::kDefeatInk, 8);
  if (victory) {
    // The constant holds the left star's x of -430, so side 1 keeps it and side -1 turns it into
    // 430.
    for (const float side : {1.0f, -1.0f}) {
      ui::Icon(world, side > 0 ? "StarLeft" : "StarRight", group, ui::kCentre,
               {kTitleStarPosition.x * side, kTitleStarPosition.y}, kTitleStarSize, icons::kStar)
          .SetColor(palette::kStarGold);
    }
  }
  (victory ? handler.victoryTitle : handler.defeatTitle) = frame.gameObject();
  // The frame is hidden and linked, not the popping group inside it. Turning the frame on shows
  // the group with it, which starts the pop.
  frame.gameObject().SetActive(false);
}

// What sets one card apart from the other, beside the archer's own data. The name is a view, so
// its text must outlive the call; the callers pass constants.
struct CardLook {
  std::string_view name;
  RoundModePlayerType type;
  float x;
  Color rim;
};

// The win or lose mark under the name: a pill with a tick or a cross.
GameObject& Mark(platform::World& world, RectTransform& card, bool win) {
  RectTransform& pill = ui::At(world, win ? "WinMark" : "LoseMark", card, ui::kTopCentre, kMarkPosition, kMarkSize);
  Plate(pill, win ? pal::kWin : pal::kLose, kMarkSize.y * 0.5f);
  ui::Icon(world, "Icon", pill, ui::kCentre, kMarkIconPosition, kMarkIconSize, win ? icons::kCheck : icons::kClose);
  Caption(world, "Caption", pill, ui::kCentre, kMarkTextPosition, kMarkTextSize, win ? "WINNER" : "LOST", kMarkFont,
          Color::White());
  // Both marks of a card lie in the same place and start hidden, so neither outcome shows before
  // it is chosen.
  pill.gameObject().SetActive(false);
  return pill.gameObject();
}

// Carries the coin icon beside the handler's data because the fly-in needs it and WinScreenData is
// filled only with what the handler uses.
struct BuiltCard {
  WinScreenData card;
  RectTransform* coinIcon = nullptr;  // where the card's coins fly from
};

BuiltCard Card(platform::World& world, GameData& data, RectTransform& area, const CardLook& look,
               const ShuffleData& archer, int bet) {
  WinScreenData card;
  card.type = look.type;
  RectTransform& face = RimmedPlate(world, std::string(look.name), area, ui::kCentre, {look.x, kCardY}, kCardSize,
                                    kCardRadius, kCardRim, look.rim, pal::kCard);
  ui::Disc(world, "Band", face, ui::kTopCentre, kCardBandPosition, kCardBand, pal::kCardTop).SetRaycastTarget(false);
  card.playerProfileImage =
      ProfilePicture(world, "Profile", face, ui::kTopCentre, kProfilePosition,
                     {kProfileSize, kProfileRing, look.rim, CatalogueColour(data, archer.playerProfileImage, look.rim)},
                     Initial(archer.playerName), kInitialFont);
  // Made after the profile picture so that it lies on top: its middle is 76 right of and 72 below
  // the picture's, which puts it across the lower right edge.
  card.PlayerAvatarImage = AvatarBadge(
      world, "Avatar", face, ui::kTopCentre, kAvatarPosition,
      {kAvatarSize, kAvatarRing, palette::match::kPortraitRing, CatalogueColour(data, archer.playerAvatar, look.rim)},
      kAvatarMarkSize);
  card.playerTitleText = Caption(world, "Name", face, ui::kTopCentre, kNamePosition, kNameSize, archer.playerName,
                                 kNameFont, Color::White());
  card.winIcon = Mark(world, face, true);
  card.looseIcon = Mark(world, face, false);

  RectTransform& row = ui::At(world, "Coins", face, ui::kTopCentre, kCoinRowPosition, kCoinRowSize);
  Plate(row, pal::kCoinRow, kCoinRowSize.y * 0.5f);
  RectTransform& coinIcon = ui::CurrencyIcon(world, row, kCoinIconPosition, kCoinIconSize, false).rectTransform();
  platform::Text& won =
      Caption(world, "Amount", row, ui::kCentre, kCoinTextPosition, kCoinTextSize, "0", kCoinFont, palette::kGold, 5);
  // One figure: what the card took from the pot, doubled in place when the prize is.
  card.betAmountText = won;
  // Two fields, one text: a write through either replaces what the other last showed.
  card.playerWinAmountsText = won;
  RectTransform& betPill = ui::At(world, "Bet", face, ui::kTopCentre, kBetPosition, kBetSize);
  Plate(betPill, pal::kPill, kBetSize.y * 0.5f);
  // The bet goes straight into the caption and is not linked into the card, so it keeps the figure
  // it was built with.
  Caption(world, "Caption", betPill, ui::kCentre, {0, 0}, kBetSize, "BET " + std::to_string(bet), kBetFont,
          pal::kCaption, 3);

  // Drawn last on the card, over its rim: the crown sits on the top edge.
  RectTransform& crownFrame = ui::At(world, "Crown", face, ui::kTopCentre, kCrownPosition, {kCrownSize, kCrownSize});
  RectTransform& crown = Popping(world, "Crown", crownFrame, {kCrownSize, kCrownSize}, kCrownPopSeconds);
  ui::Icon(world, "Picture", crown, ui::kCentre, {0, 0}, kCrownSize, kCrownSprite);
  // As with the banners, the outer frame is linked, so switching it on also replays the pop.
  card.crownIcon = crownFrame.gameObject();
  crownFrame.gameObject().SetActive(false);
  // The card's data is copied out, while the icon is a reference to the component itself, so its
  // address stays good after this function returns.
  return {card, &coinIcon};
}

void Vs(platform::World& world, RectTransform& area) {
  // Half the size as the radius turns the square plate into a disc, and the rim into a ring with a
  // radius of 67.
  RectTransform& disc = RimmedPlate(world, "Vs", area, ui::kCentre, kVsPosition, {kVsSize, kVsSize}, kVsSize * 0.5f,
                                    kVsRim, palette::kTextOutline, pal::kVs);
  Caption(world, "Caption", disc, ui::kCentre, {0, 0}, {kVsSize, kVsSize}, "VS", kVsFont, pal::kVsInk, 0);
}

void Stats(platform::World& world, RectTransform& area, BattleModeWinHandler& handler) {
  RectTransform& row = RimmedPlate(world, "Earned", area, ui::kCentre, kStatsPosition, kStatsSize - 2 * kStatsRim,
                                   kStatsSize.y * 0.5f - kStatsRim, kStatsRim, pal::kStatsRim, pal::kStats);
  // The text member points at a field of the handler, so one loop can both build a chip and link
  // its value.
  struct Stat {
    const char* name;
    const char* caption;
    std::string_view sprite;
    Color tint;
    std::string value;
    platform::Ref<platform::Text>* text;
  };
  // Gems and trophies start at 0, but stars start at the winning 3, so a loss has to overwrite
  // that figure.
  const Stat stats[] = {
      {"Gems", "GEMS", icons::kGem, Color::White(), "0", &handler.totalDiamondsEarned},
      {"Trophies", "TROPHIES", kTrophySprite, Color::White(), "0", &handler.totalTrophiesEarned},
      {"Stars", "STARS", icons::kStar, palette::kStarGold, std::to_string(kStarsForAWin), &handler.totalStarsEarned},
  };
  // The three chips land at -320, 0 and 320; a fourth entry would fall outside the row.
  float x = -kStatX;
  for (const Stat& stat : stats) {
    RectTransform& chip = ui::At(world, stat.name, row, ui::kCentre, {x, 0}, {2 * kStatX - 40, kStatsSize.y});
    ui::Icon(world, "Icon", chip, ui::kCentre, kStatIconPosition, kStatIconSize, stat.sprite).SetColor(stat.tint);
    *stat.text = Caption(world, "Value", chip, ui::kCentre, kStatValuePosition, kStatValueSize, stat.value,
                         kStatValueFont, Color::White());
    Caption(world, "Caption", chip, ui::kCentre, kStatCaptionPosition, kStatCaptionSize, stat.caption, kStatCaptionFont,
            pal::kCaption, 2);
    x += kStatX;
  }
}

// A rewarded offer: the ad mark beside the caption; hidden until the result offers it.
platform::Button& Offer(platform::World& world, RectTransform& area, std::string_view name, const char* caption) {
  platform::Button& button = ui::TextButton(world, std::string(name), area, ui::kCentre, kOfferPosition, kOfferSize,
                                            pal::kReward, caption, kOfferFont);
  ui::Icon(world, "AdMark", *button.GetComponent<RectTransform>(), ui::kCentre, kOfferIconPosition, kOfferIconSize,
           icons::kAd);
  button.gameObject().SetActive(false);
  return button;
}

void Buttons(platform::World& world, RectTransform& area, BattleModeWinHandler& handler) {
  // The two offers share one position and start hidden, whereas continue and home are on from the
  // start and appear with the screen.
  handler.get2XButton = Offer(world, area, names::kGet2XButton, "x2 COINS");
  handler.revengeButton = Offer(world, area, names::kRematchButton, "REMATCH");
  handler.continueButton = ui::TextButton(world, std::string(names::kContinueButton), area, ui::kCentre,
                                          kContinuePosition, kContinueSize, pal::kContinue, "CONTINUE", kContinueFont);
  handler.exitButton = ui::IconButton(world, std::string(names::kHomeButton), area, ui::kCentre, kHomePosition,
                                      kHomeSize, pal::kHome, icons::kHome, kHomeIconSize);
}

// Puts the manager on the pool's own object and gives it sprites, sounds and the icon count. The
// start and end points are left to the caller, which knows the card and the top bar.
CurrencyAnimationManager& FlyIn(platform::World& world, RectTransform& screen) {
  CurrencyIconBurstHandler& pool =
      BuildCurrencyIconPool(world, "CurrencyFlyIn", screen,
                            {kFlyInIconSize, Clip(world, SoundNames::kCoinBurst), kFlyInBurstVolume,
                             Clip(world, SoundNames::kCoinTick), kFlyInTickVolume});
  auto& flyIn = pool.gameObject().AddComponent<CurrencyAnimationManager>();
  flyIn.currencyIconBurstHandler = pool;
  flyIn.IconCountToShow_OnAdd = kFlyInIcons;
  flyIn.CoinIconToUse = ui::IconSprite(icons::kCoin);
  flyIn.DiamondIconToUse = ui::IconSprite(icons::kGem);
  return flyIn;
}

}  // namespace

void BuildResultScreen(platform::World& world, GameData& data, RectTransform& canvas, BattleModeWinHandler& handler,
                       CharacterType playerCharacter) {
  // Comes first, so that the crown and trophy names are registered before the icons that use them
  // are built.
  AddResultEmblems(world);
  RectTransform& screen = ui::Fill(world, std::string(names::kScreen), canvas);
  // Laid on the whole screen rather than on the banner-free area, so the dimming also covers the
  // strips kept for ads.
  ui::Panel(screen, pal::kDim);  // catches every touch meant for the duel below
  RectTransform& area = ui::BannerFree(world, "ResultArea", screen, ui::BannerSlot::TopAndBottom);

  const ShuffleData player = PlayerLook(world, data, playerCharacter);
  // The opponent and the environment come from shared state, so both must be chosen before this
  // call. Names and the bet are copied into the texts, and a later choice needs a new build to
  // show.
  const ShuffleData& opponent = StringsScript::selectedProfileData();
  const int bet = data.roundModeDataScriptable.GetBetPrice(StringsScript::activeEnvironment());
  Title(world, area, handler, true);
  Title(world, area, handler, false);
  const BuiltCard mine =
      Card(world, data, area, {names::kPlayerCard, RoundModePlayerType::Player, -kCardX, pal::kPlayerRim}, player, bet);
  const BuiltCard theirs =
      Card(world, data, area, {names::kOpponentCard, RoundModePlayerType::Opponent, kCardX, pal::kOpponentRim},
           opponent, bet);
  // Player first, then opponent. The entries are copies, so this has to follow the building of
  // both cards.
  handler.winScreenData = {mine.card, theirs.card};
  Vs(world, area);
  Stats(world, area, handler);
  Buttons(world, area, handler);
  const Counters counters = TopBar(world, data, area, handler, player);

  // A clear panel that keeps its touch target, unlike a Plate. Being made after the area, it lies
  // over the buttons and takes their touches while it is active.
  RectTransform& blocker = ui::Fill(world, std::string(names::kBlocker), screen);
  ui::Panel(blocker, Color::Clear());
  handler.winscreenDisabler = blocker.gameObject();
  blocker.gameObject().SetActive(false);
  // Over everything, so the coins fly across the cards into the top bar.
  CurrencyAnimationManager& flyIn = FlyIn(world, screen);
  // The coins leave from the icon on the player's card, and each currency has its own landing
  // point in the top bar.
  flyIn.StartPos = *mine.coinIcon;
  flyIn.EndPosCoin = *counters.coin;
  flyIn.EndPosDiamond = *counters.gem;
  handler.currencyAnimManager = flyIn;

  handler.VictoryScreen = screen.gameObject();
  // Hides the tree as a whole. The banners, marks, crowns, offers and blocker were switched off
  // one by one, so they stay hidden when the screen is turned on.
  screen.gameObject().SetActive(false);
}

}  // namespace content::clash
