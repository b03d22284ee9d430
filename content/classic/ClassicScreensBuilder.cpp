#include "content/classic/ClassicScreensBuilder.h"

#include <array>
#include <string>
#include <string_view>

#include "classic/ClassicModeUiHelper.h"
#include "classic/GamePlayUI.h"
#include "classic/RevivePanel.h"
#include "classic/Toast.h"
#include "content/CueSource.h"
#include "content/GameData.h"
#include "content/UiKit.h"
#include "engine/audio/synth/SoundNames.h"
#include "menu/CurrencyAnimationManager.h"
#include "menu/CurrencyIconBurst.h"
#include "menu/CurrencyIconBurstHandler.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vec2;
using platform::World;
namespace Sound = engine::SoundNames;

// --- palette ---------------------------------------------------------------------------------
const Color kInk = Color::Hex(0x1B2438);
const Color kDim = Color::Hex(0x0B1A2E, 0.68f);
const Color kCard = Color::Hex(0xFFF4E0);
const Color kHud = Color::Hex(0x1F2D4A, 0.82f);
const Color kBarBack = Color::Hex(0x0E1726, 0.85f);
const Color kGold = Color::Hex(0xFFC93C);
const Color kStarOff = Color::Hex(0x9AA3B5, 0.55f);
const Color kGreen = Color::Hex(0x3DBE5A);
const Color kBlue = Color::Hex(0x3C8CE7);
const Color kPurple = Color::Hex(0x8E5CE6);
const Color kOrange = Color::Hex(0xFF8A3D);
const Color kRed = Color::Hex(0xE5484D);
const Color kGrey = Color::Hex(0x8D96A8);

constexpr std::string_view kStar = "\u2605";
constexpr float kOutline = 4;

// --- building blocks -------------------------------------------------------------------------

// The screens place most things by their centre.
RectTransform& Node(World& world, const char* name, RectTransform& parent, Vec2 position, Vec2 size,
                    Vec2 anchor = ui::kCentre) {
  return ui::At(world, name, parent, anchor, position, size);
}

// Decoration lets pointers through; blockers and button faces catch them.
Image& Paint(RectTransform& rect, Color color, float cornerRadius, bool catchesPointers = false) {
  Image& image = ui::Panel(rect, color, cornerRadius);
  image.SetRaycastTarget(catchesPointers);
  return image;
}

Text& Write(RectTransform& rect, std::string_view words, int size, Color color = Color::White(),
            float outline = kOutline) {
  Text& text = ui::Label(rect, std::string(words), size, color, outline);
  text.outlineColor = kInk;
  return text;
}

Text& Caption(World& world, const char* name, RectTransform& parent, Vec2 position, Vec2 size, std::string_view words,
              int fontSize, Color color = Color::White(), float outline = kOutline) {
  return Write(Node(world, name, parent, position, size), words, fontSize, color, outline);
}

Button& MakeButton(World& world, const char* name, RectTransform& parent, Vec2 position, Vec2 size,
                   std::string_view label, Color color, int fontSize = 64) {
  RectTransform& rect = Node(world, name, parent, position, size);
  Paint(rect, color, size.y * 0.5f, true);
  // A darker lip under the face reads as a pressable, raised button.
  RectTransform& lip = Node(world, "Lip", rect, {0, -size.y * 0.5f + 10}, {size.x - 24, 20});
  Paint(lip, Color{color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 0.9f}, 10);
  Caption(world, "Label", rect, {0, 4}, {size.x - 40, size.y - 20}, label, fontSize);
  return rect.gameObject().AddComponent<Button>();
}

GameObject& Hidden(GameObject& object) {
  object.SetActive(false);
  return object;
}

// A card over a dimmed screen, with a ribbon carrying its title.
RectTransform& Card(World& world, RectTransform& screen, Vec2 size, std::string_view title, Color ribbon) {
  Paint(ui::Fill(world, "Dim", screen), kDim, 0, true);
  RectTransform& card = Node(world, "Card", screen, {0, 0}, size);
  Paint(card, kCard, 64);
  RectTransform& band = Node(world, "Ribbon", card, {0, size.y * 0.5f}, {size.x - 80, 170});
  Paint(band, ribbon, 50);
  Caption(world, "Title", band, {0, 4}, {size.x - 140, 140}, title, 76);
  return card;
}

struct Bar {
  Image* fill;
  RectTransform* rect;
};

Bar MakeBar(World& world, RectTransform& parent, Vec2 position, Vec2 size) {
  RectTransform& back = Node(world, "Bar", parent, position, size);
  Paint(back, kBarBack, size.y * 0.5f);
  RectTransform& fillRect = ui::Fill(world, "Fill", back);
  Image& fill = Paint(fillRect, kGold, size.y * 0.5f);
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.fillOrigin = static_cast<int>(Image::OriginHorizontal::Left);
  fill.SetFillAmount(0);
  return {&fill, &back};
}

platform::AudioClipPtr Clip(World& world, std::string_view name) {
  const auto* clips = world.TryGet<platform::AudioClipLibrary>();
  return clips ? clips->Find(name) : nullptr;
}

// A star that plays its ding when it lights up.
void AddDing(World& world, GameObject& star, std::string_view clip, float volume) {
  auto& source = star.AddComponent<platform::AudioSource>();
  source.SetClip(Clip(world, clip));
  source.SetVolume(volume);
  source.SetPlayOnAwake(true);
}

// A dim star outline with the lit star over it (ringing at `volume`, silent at 0); returns the
// lit star, hidden until reached.
GameObject& StarSlot(World& world, RectTransform& parent, Vec2 position, float size, std::string_view ding,
                     float volume) {
  RectTransform& slot = Node(world, "Star", parent, position, {size, size});
  Write(slot, kStar, static_cast<int>(size), kStarOff, kOutline);
  RectTransform& lit = Node(world, "Lit", slot, {0, 0}, {size, size});
  Write(lit, kStar, static_cast<int>(size), kGold, kOutline + 2);
  if (volume > 0) AddDing(world, lit.gameObject(), ding, volume);
  return Hidden(lit.gameObject());
}

constexpr std::array<std::string_view, 3> kDings{Sound::kStarDing1, Sound::kStarDing2, Sound::kStarDing3};

float MarkX(const Bar& bar, int star) {
  const float width = bar.rect->sizeDelta().x;
  return -width * 0.5f + kClassicStarMarks[star] * width;
}

// --- screens -----------------------------------------------------------------------------------

void BuildHud(World& world, RectTransform& root, GamePlayUI& ui, ClassicModeUiHelper& helper) {
  RectTransform& hud = Node(world, "GameHudBar", root, {0, -160}, {660, 270}, {0.5f, 1});
  Paint(hud, kHud, 48);
  ui.gameHudBar = hud.gameObject();
  ui.targetScore = Caption(world, "StageCaption", hud, {0, 82}, {600, 80}, "STAGE: 1", 58);
  Text& score = Caption(world, "Points", hud, {-8, 10}, {240, 70}, "0", 60, kGold);
  score.alignment = platform::TextAnchor::MiddleRight;
  ui.levelScore = score;
  Text& total = Caption(world, "TotalPoints", hud, {8, 6}, {240, 60}, "/0", 44);
  total.alignment = platform::TextAnchor::MiddleLeft;
  ui.levelTotalPoints = total;
  score.rectTransform().SetAnchoredPosition({-128, 10});
  total.rectTransform().SetAnchoredPosition({128, 6});
  const Bar bar = MakeBar(world, hud, {0, -58}, {540, 38});
  helper.gamePlayData.fillImage = *bar.fill;
  float* marks[] = {&helper.gamePlayData.star1Value, &helper.gamePlayData.star2Value, &helper.gamePlayData.star3Value};
  std::vector<platform::Ref<Text>>* checks[] = {&ui.levelPointsCheck1, &ui.levelPointsCheck2, &ui.levelPointsCheck3};
  for (int i = 0; i < 3; ++i) {
    *marks[i] = kClassicStarMarks[i];
    const float x = MarkX(bar, i);
    helper.gamePlayData.stars[static_cast<std::size_t>(i)] =
        StarSlot(world, hud, {x, -58}, 78, kDings[static_cast<std::size_t>(i)], 0.6f);
    checks[i]->emplace_back(Caption(world, "PointMark", hud, {x, -112}, {90, 40}, "0", 30, Color::White(), 3));
  }
  ui.LevelPointsCheck1Value = kClassicStarMarks[0];
  ui.LevelPointsCheck2Value = kClassicStarMarks[1];
  ui.LevelPointsCheck3Value = kClassicStarMarks[2];

  RectTransform& target = Node(world, "TargetPill", root, {0, -335}, {330, 72}, {0.5f, 1});
  Paint(target, kBarBack, 36);
  Caption(world, "Label", target, {-58, 2}, {170, 56}, "TARGET", 36, kGold, 3);
  ui.animTotalPoints = Caption(world, "Value", target, {92, 2}, {110, 56}, "0", 44);

  Button& pause = MakeButton(world, "PauseButton", root, {-90, -100}, {124, 124}, "II", kBlue, 60);
  pause.GetComponent<RectTransform>()->SetAnchors({1, 1}, {1, 1});
  ui.PauseButton = pause;
}

void BuildToasts(World& world, RectTransform& root, GamePlayUI& ui) {
  RectTransform& toastRect = Node(world, "Toast", root, {0, 260}, {520, 170});
  Toast& toast = toastRect.gameObject().AddComponent<Toast>();
  toast._audioSource = AddCueSource(toastRect.gameObject());
  toast._audioSource->SetVolume(0.5f);
  toast._toastAudio = Clip(world, Sound::kUiPop);
  ui.ToastObject = toastRect.gameObject();

  RectTransform& icon = Node(world, "ToastIcon", toastRect, {0, 0}, {480, 150});
  ui.ToastIcon = Paint(icon, kGold, 75);
  Caption(world, "Label", icon, {0, 4}, {440, 120}, "NICE SHOT!", 72, Color::White(), 6);
  RectTransform& missed = Node(world, "MissedIcon", toastRect, {0, 0}, {420, 150});
  ui.missedIcon = Paint(missed, kGrey, 75);
  Caption(world, "Label", missed, {0, 4}, {380, 120}, "MISSED", 72, Color::White(), 6);
  Hidden(missed.gameObject());
  Hidden(toastRect.gameObject());

  RectTransform& ready = Node(world, "ReadyPanel", root, {0, 120}, {760, 220});
  ready.gameObject().AddComponent<Toast>();
  Write(ready, "READY?", 130, kGold, 8);
  ui.readyPanel = Hidden(ready.gameObject());
}

void BuildTutorial(World& world, RectTransform& root, GamePlayUI& ui) {
  RectTransform& panel = Node(world, "TutorialPanel", root, {0, 430}, {900, 150}, {0.5f, 0});
  Paint(panel, kHud, 75);
  const std::array<std::string_view, 2> steps{"TOUCH AND HOLD TO DRAW", "DRAG TO AIM, LIFT TO SHOOT"};
  for (std::string_view words : steps) {
    Text& step = Caption(world, "TutorialStep", panel, {0, 0}, {840, 110}, words, 50);
    ui.tutorialSteps.emplace_back(Hidden(step.gameObject()));
  }
  ui.tutorialPanel = Hidden(panel.gameObject());

  struct Dialogue {
    std::string_view title, body, button;
    void (GamePlayUI::*action)();
  };
  const std::array<Dialogue, 2> dialogues{
      Dialogue{"WELCOME, ARCHER!", "Hold to draw the bow, drag to aim and let go to shoot. Hit the target!", "LET'S GO",
               nullptr},
      Dialogue{"GREAT SHOT!", "You are ready for the real contest. Clear the stages and earn coins!", "PLAY",
               &GamePlayUI::SwitchToGameplay}};
  for (const Dialogue& d : dialogues) {
    RectTransform& screen = ui::Fill(world, "TutorialDialogue", root);
    RectTransform& card = Card(world, screen, {880, 720}, d.title, kOrange);
    Text& body = Caption(world, "Body", card, {0, 70}, {760, 300}, d.body, 50, kInk, 0);
    body.bestFit = false;
    Button& button = MakeButton(world, "Button", card, {0, -230}, {520, 150}, d.button, kGreen);
    if (d.action) {
      button.onClick.Subscribe([&ui, action = d.action] { (ui.*action)(); });
    } else {
      button.onClick.Subscribe([&ui] { ui.SwitchTutorialDialogue(false); });
    }
    ui.tutorialDialogues.emplace_back(Hidden(screen.gameObject()));
  }
}

void BuildPause(World& world, RectTransform& root, GamePlayUI& ui) {
  RectTransform& screen = ui::Fill(world, "PauseScreen", root);
  RectTransform& card = Card(world, screen, {800, 760}, "PAUSED", kBlue);
  ui.ResumeButton = MakeButton(world, "ResumeButton", card, {0, 80}, {560, 160}, "RESUME", kGreen);
  ui.HomeButtonSettingsScreen = MakeButton(world, "HomeButton", card, {0, -140}, {560, 160}, "HOME", kOrange);
  ui.PauseScreen = Hidden(screen.gameObject());
}

RevivePanel& BuildRevive(World& world, RectTransform& root, GamePlayUI& ui) {
  RectTransform& holder = ui::Fill(world, "RevivePanel", root);
  RevivePanel& revive = holder.gameObject().AddComponent<RevivePanel>();
  RectTransform& screen = ui::Fill(world, "Panel", holder);
  RectTransform& card = Card(world, screen, {840, 980}, "SECOND CHANCE", kPurple);
  RectTransform& ring = Node(world, "Countdown", card, {0, 150}, {300, 300});
  Paint(ring, kBarBack, 150);
  RectTransform& fillRect = ui::Fill(world, "Filler", ring);
  Image& filler = Paint(fillRect, kGold, 150);
  filler.type = Image::Type::Filled;
  filler.fillMethod = Image::FillMethod::Radial360;
  filler.fillOrigin = static_cast<int>(Image::Origin360::Top);
  RectTransform& face = Node(world, "Face", ring, {0, 0}, {230, 230});
  Paint(face, kCard, 115);
  Caption(world, "Arrows", face, {0, 18}, {200, 100}, "+5", 90, kPurple, 4);
  Caption(world, "Label", face, {0, -52}, {200, 50}, "ARROWS", 36, kInk, 0);
  Button& reviveButton = MakeButton(world, "ReviveButton", card, {0, -170}, {600, 160}, "REVIVE  \u25B6 AD", kGreen);
  reviveButton.onClick.Subscribe([&revive] { revive.OnClickedRevive(); });
  Button& skip = MakeButton(world, "SkipButton", card, {0, -360}, {400, 110}, "NO THANKS", kGrey, 44);
  skip.onClick.Subscribe([&revive] { revive.UpdateReviveScreen(false); });
  revive.reviveFiller = filler;
  revive.uiController = ui;
  revive.panel = Hidden(screen.gameObject());
  return revive;
}

// The bar of a result screen, its small stars and the reward row; returns the reward's coin.
RectTransform& ResultBody(World& world, RectTransform& card, WinLoosePanelReferences& screen, bool withStars) {
  const Bar bar = MakeBar(world, card, {0, 150}, {640, 48});
  screen.fillImage = *bar.fill;
  float* marks[] = {&screen.star1Value, &screen.star2Value, &screen.star3Value};
  for (int i = 0; i < 3; ++i) {
    *marks[i] = kClassicStarMarks[i];
    if (!withStars) continue;
    screen.ProgressBarStars[static_cast<std::size_t>(i)] =
        StarSlot(world, card, {MarkX(bar, i), 150}, 84, kDings[static_cast<std::size_t>(i)], 0.0f);
  }
  RectTransform& row = Node(world, "Reward", card, {0, 30}, {520, 120});
  Paint(row, Color::Hex(0xF1DDB8), 60);
  RectTransform& coin = Node(world, "Coin", row, {-170, 0}, {96, 96});
  Paint(coin, kGold, 48);
  Caption(world, "Mark", coin, {0, 2}, {80, 80}, "$", 60, Color::Hex(0xC98A00), 0);
  Text& amount = Caption(world, "Amount", row, {60, 2}, {300, 100}, "0", 72, kGold, 5);
  amount.alignment = platform::TextAnchor::MiddleLeft;
  screen.scoreText = amount;
  return coin;
}

void BuildCoinFlyIn(World& world, RectTransform& root, ClassicModeUiHelper& helper, RectTransform& start,
                    RectTransform& purse) {
  RectTransform& layer = ui::Fill(world, "CurrencyFlyIn", root);
  CurrencyIconBurstHandler& handler = layer.gameObject().AddComponent<CurrencyIconBurstHandler>();
  handler.IconParentBase = layer;
  const platform::AudioClipPtr burst = Clip(world, Sound::kCoinBurst);
  const platform::AudioClipPtr tick = Clip(world, Sound::kCoinTick);
  handler.iconTemplate = [burst, tick](World& w, RectTransform& parent) -> CurrencyIconBurst& {
    RectTransform& rect = Node(w, "CoinIcon", parent, {0, 0}, {76, 76});
    CurrencyIconBurst& icon = rect.gameObject().AddComponent<CurrencyIconBurst>();
    // One disc and nothing below it: an idle icon hides by disabling its image alone.
    icon.IconImage = Paint(rect, kGold, 38);
    icon.IconBurstedSound = AddCueSource(rect.gameObject(), burst, 0.15f);
    icon.IconHideSound = AddCueSource(rect.gameObject(), tick, 0.5f);
    return icon;
  };
  CurrencyAnimationManager& effect = layer.gameObject().AddComponent<CurrencyAnimationManager>();
  effect.currencyIconBurstHandler = handler;
  effect.StartPos = start;
  effect.EndPosCoin = purse;
  effect.IconCountToShow_OnAdd = kClassicCoinIconsPerBurst;
  helper.currAnimManager = effect;
}

RectTransform& BuildWin(World& world, RectTransform& root, GamePlayUI& ui, ClassicModeUiHelper& helper) {
  RectTransform& screen = ui::Fill(world, "WinPanel", root);
  RectTransform& card = Card(world, screen, {920, 1240}, "LEVEL COMPLETE!", kOrange);
  constexpr std::array<Vec2, 3> places{Vec2{-230, 350}, Vec2{0, 400}, Vec2{230, 350}};
  for (std::size_t i = 0; i < 3; ++i) {
    const float size = i == 1 ? 260.0f : 210.0f;
    helper.WinScreen.ScreenStars[i] = StarSlot(world, card, places[i], size, kDings[i], 0.8f);
  }
  RectTransform& coin = ResultBody(world, card, helper.WinScreen, true);
  ui.get2XMoney = MakeButton(world, "DoubleReward", card, {0, -150}, {640, 160}, "x2 REWARD  \u25B6 AD", kPurple);
  ui.NextButton = MakeButton(world, "NextButton", card, {0, -340}, {640, 160}, "NEXT", kGreen, 72);
  ui.HomeButtonWinScreen = MakeButton(world, "HomeButton", card, {0, -510}, {340, 110}, "HOME", kBlue, 48);
  RectTransform& pill = Node(world, "CoinPurse", screen, {180, -110}, {290, 110}, {0, 1});
  Paint(pill, kBarBack, 55);
  Caption(world, "Label", pill, {45, 2}, {170, 70}, "COINS", 40, kGold, 3);
  RectTransform& purse = Node(world, "Coin", pill, {-90, 0}, {96, 96});
  Paint(purse, kGold, 48);
  Caption(world, "Mark", purse, {0, 2}, {80, 80}, "$", 60, Color::Hex(0xC98A00), 0);
  RectTransform& blocker = ui::Fill(world, "RewardScreenBlocker", screen);
  Paint(blocker, Color::Clear(), 0, true);
  helper.rewardScreenBlocker = Hidden(blocker.gameObject());
  ui.winPanel = screen.gameObject();
  BuildCoinFlyIn(world, screen, helper, coin, purse);
  Hidden(screen.gameObject());
  return screen;
}

void BuildFail(World& world, RectTransform& root, GamePlayUI& ui, ClassicModeUiHelper& helper) {
  RectTransform& screen = ui::Fill(world, "FailPanel", root);
  RectTransform& card = Card(world, screen, {880, 1000}, "LEVEL FAILED", kRed);
  Caption(world, "Sad", card, {0, 330}, {400, 160}, "\u2639", 150, kGrey, 0);
  ResultBody(world, card, helper.LoseScreen, false);
  Button& restart = MakeButton(world, "RestartButton", card, {0, -160}, {620, 160}, "RETRY", kGreen, 72);
  ui.RestartButton = restart;
  RectTransform& free = Node(world, "FreeRetry", *restart.GetComponent<RectTransform>(), {250, 70}, {150, 64});
  Paint(free, kOrange, 32);
  Caption(world, "Label", free, {0, 2}, {130, 52}, "FREE", 34, Color::White(), 3);
  ui.onFreeRetryIcon = Hidden(free.gameObject());
  ui.HomeButtonLossScreen = MakeButton(world, "HomeButton", card, {0, -360}, {400, 120}, "HOME", kBlue, 52);
  ui.failPanel = Hidden(screen.gameObject());
}

void WireSounds(World& world, GamePlayUI& ui) {
  ui.audioSource = AddCueSource(ui.gameObject());
  ui.soundWin = Clip(world, Sound::kWinSting);
  ui.soundLost = Clip(world, Sound::kLoseSting);
  ui.soundPopUp = Clip(world, Sound::kUiPop);
  ui.clickSound = Clip(world, Sound::kButtonClick);
  ui.missSound = Clip(world, Sound::kMiss);
  // Bigger scores ring higher.
  for (std::string_view clip : {Sound::kScoreTick, Sound::kScoreTick, Sound::kStarDing1, Sound::kStarDing2,
                                Sound::kStarDing3}) {
    ui.scoreCountSfx.push_back(Clip(world, clip));
  }
  for (const auto& button : {ui.ResumeButton, ui.NextButton, ui.HomeButtonWinScreen, ui.HomeButtonLossScreen,
                             ui.HomeButtonSettingsScreen, ui.RestartButton}) {
    ui.clickButtonSounds.push_back(button);
  }
}

RectTransform& ScreensRoot(World& world, platform::Transform* parent) {
  RectTransform* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  if (parentRect) return ui::Fill(world, "ClassicScreens", *parentRect);
  GameObject& canvasObject = world.CreateGameObject("ClassicScreensCanvas", parent);
  RectTransform& rect = canvasObject.AddComponent<RectTransform>();
  canvasObject.AddComponent<platform::CanvasScaler>();
  canvasObject.AddComponent<platform::Canvas>().SetSortingOrder(kClassicScreensSortingOrder);
  return rect;
}

}  // namespace

GamePlayUI& BuildClassicScreens(World& world, platform::Transform* parent) {
  RectTransform& root = ScreensRoot(world, parent);
  GameData& data = world.Get<GameData>();
  ClassicModeUiHelper& helper = root.gameObject().AddComponent<ClassicModeUiHelper>();
  helper.levelStarsDataScriptable = &data.levelStarsDataScriptable;
  helper.playerDataScriptable = &data.playerDataScriptable;
  GamePlayUI& ui = root.gameObject().AddComponent<GamePlayUI>();
  ui.classicModeUiHelper = helper;
  ui.toastScriptable = &data.toastScriptable;
  BuildHud(world, root, ui, helper);
  BuildToasts(world, root, ui);
  BuildTutorial(world, root, ui);
  BuildPause(world, root, ui);
  ui.revivePanel = BuildRevive(world, root, ui);
  BuildFail(world, root, ui, helper);
  BuildWin(world, root, ui, helper);
  WireSounds(world, ui);
  return ui;
}

}  // namespace content
