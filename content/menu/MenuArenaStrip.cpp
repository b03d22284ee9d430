// The clash part of the level screen: the title, a horizontal strip of arena cards (the arena's
// picture and name, prize, entry fee, the player's wins and losses there, a lock until the arena
// before it has been won often enough), the arrows that move the strip a card at a time, the
// find-a-match button with its pulse, and the back button.
#include <string>

#include "content/UiKit.h"
#include "content/icons/IconNames.h"
#include "content/menu/ArenaPager.h"
#include "content/menu/ArenaPictures.h"
#include "content/menu/MenuSceneParts.h"
#include "core/ui/PulseAnimation.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteLibrary.h"

namespace content::menuscene {

namespace {

using platform::Color;
using platform::RectTransform;
using platform::Vec2;
using ui::kBottomCentre;
using ui::kCentre;
using ui::kTopCentre;
namespace pal = palette::menu;
namespace strip = palette::arenastrip;

// --- layout, in canvas units --------------------------------------------------------------------

constexpr Vec2 kBannerPosition{0, -280};
constexpr Vec2 kBannerSize{640, 110};
constexpr float kBannerAlpha = 0.92f;
constexpr float kFloorHeight = 0.2f;  // of the screen: the band the find-a-match button stands on
constexpr float kBannerMargin = 10;
constexpr int kBannerFont = 60;
// Top right: the profile and free-currency buttons stay in on the clash screen and hold the left.
constexpr Vec2 kBackPosition{-90, -280};
constexpr Vec2 kBackSize{120, 110};
constexpr float kBackIconSize = 84;

// The strip sits below the side buttons' column. Neighbouring cards are kCardStep apart, the
// view's width, so one card shows at a time; the content is two steps wider than the view, which
// is what makes a normalised step of 0.5 move exactly one card.
constexpr float kStripTop = 520;  // from the top of the screen
constexpr float kStripHeight = 920;
constexpr float kCardStep = 1080;
constexpr Vec2 kSubtitlePosition{0, -390};
constexpr Vec2 kSubtitleSize{600, 56};
constexpr int kSubtitleFont = 40;
constexpr float kDotsY = 24;  // under the strip, over the find-a-match button
constexpr float kDotStep = 44;
constexpr float kDotSize = 22;
constexpr Vec2 kArrowSize{116, 150};
constexpr float kArrowInset = 84;  // the arrows' centres from the screen's edges
constexpr float kArrowIconSize = 90;
constexpr Vec2 kFindPosition{0, 190};
constexpr Vec2 kFindSize{620, 170};
constexpr int kFindFont = 80;
constexpr float kFindPulse = 1.06f;

// One arena card.
namespace card {
constexpr Vec2 kSize{660, 880};
constexpr float kRadius = 56;
constexpr float kRim = 10;
constexpr float kShadowDrop = 16;
constexpr Vec2 kPicturePosition{0, -215};
constexpr Vec2 kPictureSize{612, 383};
constexpr float kPictureRadius = 36;
constexpr float kPictureFrame = 6;
constexpr Vec2 kRibbonPosition{0, -410};
constexpr Vec2 kRibbonSize{540, 96};
constexpr int kTitleFont = 54;
constexpr float kRowWidth = 580;
constexpr float kLabelWidth = 230;
constexpr float kPrizeY = -545;
constexpr float kPrizeHeight = 120;
constexpr int kPrizeLabelFont = 40;
constexpr int kPrizeFont = 74;
constexpr float kPrizeCoinSize = 90;
constexpr float kFeeY = -680;
constexpr float kFeeHeight = 92;
constexpr int kFeeLabelFont = 36;
constexpr int kFeeFont = 56;
constexpr float kFeeCoinSize = 66;
constexpr float kTallyY = -800;
constexpr Vec2 kTallySize{280, 90};
constexpr float kTallyX = 150;
constexpr int kTallyLabelFont = 32;
constexpr int kTallyFont = 52;
constexpr float kLockPadlockY = 200;  // over the picture
constexpr float kLockPadlockSize = 220;
constexpr Vec2 kLockPillPosition{0, -105};  // over the prize
constexpr Vec2 kLockPillSize{580, 100};
constexpr int kLockFont = 42;
}  // namespace card

// A row of the card: a caption on the left, a coin and the amount on the right.
platform::Ref<platform::Text> CoinRow(platform::World& world, std::string name, RectTransform& face, float y,
                                      float height, const char* caption, int captionFont, float coinSize,
                                      int amountFont, Color amountColor) {
  RectTransform& row = Pill(world, std::move(name), face, {0, y}, {card::kRowWidth, height}, strip::kPrizeRow);
  const float labelX = -card::kRowWidth * 0.5f + card::kLabelWidth * 0.5f;
  ui::Label(ui::At(world, "Caption", row, kCentre, {labelX, 0}, {card::kLabelWidth - 20, height}), caption, captionFont,
            pal::kPaper, 0);
  const float coinX = labelX + card::kLabelWidth * 0.5f + coinSize * 0.5f;
  ui::CurrencyIcon(world, row, {coinX, 0}, coinSize, false);
  const float amountLeft = coinX + coinSize * 0.5f;
  const float amountWidth = card::kRowWidth * 0.5f - amountLeft - 20;
  return ui::Label(ui::At(world, "Amount", row, kCentre, {amountLeft + amountWidth * 0.5f, 0}, {amountWidth, height}),
                   "0", amountFont, amountColor, 3);
}

platform::Ref<platform::Text> Tally(platform::World& world, std::string name, RectTransform& face, float x,
                                    const char* caption, Color color) {
  RectTransform& pill = Pill(world, std::move(name), face, {x, card::kTallyY}, card::kTallySize, color);
  const float half = card::kTallySize.x * 0.5f;
  ui::Label(ui::At(world, "Caption", pill, kCentre, {-half * 0.4f, 0}, {half * 1.1f, card::kTallySize.y}), caption,
            card::kTallyLabelFont, Color::White(), 2);
  return ui::Label(ui::At(world, "Count", pill, kCentre, {half * 0.55f, 0}, {half * 0.8f, card::kTallySize.y}), "0",
                   card::kTallyFont, Color::White(), 3);
}

// What unlocks a card: wins in the arena before it.
std::string UnlockHint(const RoundModeDataScriptable& arenas, SceneNames previous) {
  const ModeData* data = arenas.Find(previous);
  return "WIN " + std::to_string(LevelMenuHandler::kWinsToUnlockNextArena) + " IN " + (data ? data->title : "");
}

RoundModeButton& BuildCard(MenuScene& scene, RectTransform& content, std::size_t index, SceneNames arena,
                           const SceneNames* previous) {
  platform::World& world = scene.world;
  const float x = (static_cast<float>(index) - 1) * kCardStep;
  RectTransform& rect = ui::At(world, "ArenaCard_" + std::string(NameOf(arena)), content, kCentre, {x, 0}, card::kSize);
  ui::Panel(ui::At(world, "Shadow", rect, kCentre, {0, -card::kShadowDrop}, card::kSize),
            Color::Black().WithAlpha(0.35f), card::kRadius)
      .SetRaycastTarget(false);
  platform::Image& rim = ui::Panel(ui::Fill(world, "Rim", rect), strip::kCardRim, card::kRadius);
  RectTransform& face = ui::Fill(world, "Face", rect, card::kRim);
  ui::Panel(face, strip::kCardFace, card::kRadius - card::kRim).SetRaycastTarget(false);

  auto& mode = rect.gameObject().AddComponent<RoundModeButton>();
  mode.ModeType = arena;
  RectTransform& frame = ui::At(world, "PictureFrame", face, kTopCentre, card::kPicturePosition,
                                card::kPictureSize + Vec2(card::kPictureFrame * 2, card::kPictureFrame * 2));
  ui::Panel(frame, strip::kPictureFrame, card::kPictureRadius + card::kPictureFrame).SetRaycastTarget(false);
  mode.buttonIcon =
      ui::Panel(ui::Fill(world, "Picture", frame, card::kPictureFrame), Color::White(), card::kPictureRadius);
  mode.buttonIcon->SetSprite(ArenaPicture(arena));
  mode.buttonIcon->SetRaycastTarget(false);

  RectTransform& ribbon = Pill(world, "Ribbon", face, card::kRibbonPosition, card::kRibbonSize, strip::kTitleRibbon);
  mode.modeTitle = ui::Label(ui::Fill(world, "Title", ribbon, 12), "", card::kTitleFont, Color::White(), 4);
  mode.prizeAmount = CoinRow(world, "Prize", face, card::kPrizeY, card::kPrizeHeight, "PRIZE", card::kPrizeLabelFont,
                             card::kPrizeCoinSize, card::kPrizeFont, strip::kPrizeInk);
  mode.entryFeeAmount = CoinRow(world, "EntryFee", face, card::kFeeY, card::kFeeHeight, "ENTRY FEE",
                                card::kFeeLabelFont, card::kFeeCoinSize, card::kFeeFont, Color::White());
  mode.winAmount = Tally(world, "Wins", face, -card::kTallyX, "WINS", strip::kWins);
  mode.loseAmount = Tally(world, "Losses", face, card::kTallyX, "LOSSES", strip::kLosses);

  RectTransform& lock = ui::Fill(world, "Locked", rect);
  ui::Panel(lock, strip::kLockShade, card::kRadius).SetRaycastTarget(false);
  ui::Padlock(world, lock, kCentre, {0, card::kLockPadlockY}, card::kLockPadlockSize);
  if (previous) {
    RectTransform& hint = ui::At(world, "Hint", lock, kCentre, card::kLockPillPosition, card::kLockPillSize);
    ui::Panel(hint, strip::kLockPill, card::kLockPillSize.y * 0.5f).SetRaycastTarget(false);
    ui::Label(ui::Fill(world, "Text", hint, 12), UnlockHint(scene.data.roundModeDataScriptable, *previous),
              card::kLockFont, palette::kGold, 2);
  }
  mode.lockedOverlay = lock.gameObject();
  mode.button = ui::MakeButton(rect);
  mode.button->targetGraphic = rim;
  return mode;
}

void BuildStrip(MenuScene& scene, RectTransform& clash, LevelMenuHandler& handler) {
  platform::World& world = scene.world;
  RectTransform& area = ui::Fill(world, "ArenaStripArea", clash);
  area.SetAnchors({0, 1}, {1, 1});
  area.SetPivot(kTopCentre);
  area.SetAnchoredPosition({0, -kStripTop});
  area.SetSizeDelta({0, kStripHeight});

  RectTransform& view = ui::Fill(world, "ArenaView", area);
  view.gameObject().AddComponent<platform::RectMask2D>();
  RectTransform& content = platform::CreateUiObject(world, "ArenaCards", &view);
  content.SetAnchors({0, 0}, {1, 1});
  content.SetPivot({0, 0.5f});
  content.SetSizeDelta({2 * kCardStep, 0});
  content.SetAnchoredPosition({0, 0});

  // The scroll view moves the cards for the arrows alone: it sits beside the view, not above the
  // cards, so a drag on a card never reaches it and the centred card is always the selected one.
  auto& scroll = ui::Fill(world, "ArenaStrip", area).gameObject().AddComponent<platform::ScrollRect>();
  scroll.viewport = view;
  scroll.content = content;
  scroll.vertical = false;
  scroll.inertia = false;
  scroll.movementType = platform::ScrollRect::MovementType::Clamped;
  handler.scrollRect = scroll;

  const std::vector<ModeData>& arenas = scene.data.roundModeDataScriptable.modeData;
  for (std::size_t i = 0; i < arenas.size(); ++i) {
    const SceneNames* previous = i > 0 ? &arenas[i - 1].type : nullptr;
    handler.ModeButton.push_back(BuildCard(scene, content, i, arenas[i].type, previous));
  }

  handler.leftButton = ui::IconButton(world, "ArenaLeftButton", area, {0, 0.5f}, {kArrowInset, 0}, kArrowSize,
                                      strip::kArrow, icons::kBack, kArrowIconSize);
  handler.leftButton->SetInteractable(false);  // the strip opens on the first arena
  handler.rightButton = ui::IconButton(world, "ArenaRightButton", area, {1, 0.5f}, {-kArrowInset, 0}, kArrowSize,
                                       strip::kArrow, icons::kBack, kArrowIconSize);
  handler.rightButton->transform().SetLocalScale({-1, 1, 1});  // the back arrow, mirrored

  auto& pager = area.gameObject().AddComponent<ArenaPager>();
  pager.strip = handler;
  pager.lit = palette::kGold;
  pager.unlit = pal::kPaper.WithAlpha(0.35f);
  const float first = -kDotStep * 0.5f * static_cast<float>(arenas.size() - 1);
  for (std::size_t i = 0; i < arenas.size(); ++i) {
    platform::Image& dot = ui::Disc(world, "PageDot", area, {0.5f, 0},
                                    {first + kDotStep * static_cast<float>(i), -kDotsY}, kDotSize, pager.unlit);
    dot.SetRaycastTarget(false);
    pager.dots.push_back(dot);
  }
}

}  // namespace

platform::RectTransform& Pill(platform::World& world, std::string name, platform::RectTransform& parent,
                              platform::Vec2 position, platform::Vec2 size, platform::Color color) {
  RectTransform& pill = ui::At(world, std::move(name), parent, kTopCentre, position, size);
  ui::Panel(pill, color, size.y * 0.5f).SetRaycastTarget(false);
  return pill;
}

void BuildClashContent(MenuScene& scene, RectTransform& screen, LevelMenuHandler& handler) {
  platform::World& world = scene.world;
  if (auto* sprites = world.TryGet<platform::SpriteLibrary>()) AddArenaPictures(*sprites);
  RectTransform& clash = ui::Fill(world, "ClashContent", screen);
  ui::Panel(clash, strip::kBackdropTop);
  RectTransform& floor = ui::Fill(world, "Floor", clash);
  floor.SetAnchors({0, 0}, {1, kFloorHeight});
  ui::Panel(floor, strip::kBackdropBottom).SetRaycastTarget(false);

  RectTransform& banner = ui::At(world, "Banner", clash, kTopCentre, kBannerPosition, kBannerSize);
  ui::Panel(banner, pal::kPanel.WithAlpha(kBannerAlpha), kBannerSize.y * 0.5f).SetRaycastTarget(false);
  ui::Label(ui::Fill(world, "Text", banner, kBannerMargin), "CLASH MODE", kBannerFont, palette::kGold, 3);
  ui::Label(ui::At(world, "Subtitle", clash, kTopCentre, kSubtitlePosition, kSubtitleSize), "WIN DUELS, TAKE THE POT",
            kSubtitleFont, pal::kPaper, 2);
  handler.backButtons.push_back(ui::IconButton(world, "ClashBackButton", clash, {1, 1}, kBackPosition, kBackSize,
                                               pal::kAlert, icons::kBack, kBackIconSize));

  BuildStrip(scene, clash, handler);
  handler.FindAMatchButton = ui::TextButton(world, "FindMatchButton", clash, kBottomCentre, kFindPosition, kFindSize,
                                            pal::kConfirm, "FIND MATCH", kFindFont);
  handler.FindAMatchButton->colors.disabledColor = strip::kFindDisabledTint;
  handler.FindAMatchButton->gameObject().AddComponent<PulseAnimation>().peakScale = kFindPulse;
  handler.roundModeDataScriptable = &scene.data.roundModeDataScriptable;

  LevelButtonsData& clashEntry = scene.menu.mainScreenButtons[MenuManager::kClashEntry];
  clashEntry.correspondingContent = clash.gameObject();
  clash.gameObject().SetActive(false);
}

}  // namespace content::menuscene
