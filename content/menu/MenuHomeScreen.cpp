// The home screen and the frame around every screen: the header with the counters and the
// settings button, the side buttons (profile, free coins, free gems), the two mode buttons with
// the clash padlock, the shop with its free-currency offers, and the bottom bar with its tabs.
#include <string>

#include "content/UiKit.h"
#include "content/menu/MenuSceneParts.h"
#include "content/menu/ScreenLinkedObject.h"
#include "menu/BottonBarButton.h"
#include "menu/MMSideButtonsManager.h"
#include "menu/TabButton.h"

namespace content::menuscene {

namespace {

using platform::Button;
using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vec2;
using ui::kCentre;
namespace pal = palette;

constexpr int kClashUnlockingLevel = 5;
constexpr float kSlideSeconds = 0.3f;

RectTransform& SlideRoot(MenuScene& scene, RectTransform& frame, Vec2 shown, Vec2 hidden, const char* inName,
                         const char* outName, platform::Ref<platform::Animation>& target, bool startHidden) {
  RectTransform& slide = ui::Movable(scene.world, "Slide", frame, frame.sizeDelta());
  platform::GameObject& mover = *slide.gameObject().parent();
  target = ui::Slides(mover, {ui::Slide(inName, hidden, shown, kSlideSeconds), ui::Slide(outName, shown, hidden, kSlideSeconds)});
  const Vec2 start = startHidden ? hidden : shown;
  mover.transform().SetLocalPosition({start.x, start.y, 0});
  return slide;
}

void CoinIcon(platform::World& world, RectTransform& parent, Vec2 position, float size) {
  ui::Disc(world, "Coin", parent, kCentre, position, size, Color::Hex(0xE0A800)).SetRaycastTarget(false);
  ui::Disc(world, "CoinFace", parent, kCentre, position, size * 0.72f, pal::kGold).SetRaycastTarget(false);
}

void GemIcon(platform::World& world, RectTransform& parent, Vec2 position, float size) {
  RectTransform& gem = ui::At(world, "Gem", parent, kCentre, position, {size * 0.72f, size * 0.72f});
  ui::Panel(gem, pal::kGem, size * 0.1f).SetRaycastTarget(false);
  gem.transform().SetLocalEulerAngles({0, 0, 45});
  RectTransform& shine = ui::At(world, "Shine", gem, kCentre, {-size * 0.1f, size * 0.1f}, {size * 0.25f, size * 0.25f});
  ui::Panel(shine, Color::Hex(0xD9F7FF), size * 0.05f).SetRaycastTarget(false);
}

// A counter pill: icon, amount and the "+" button to the shop.
struct Counter {
  Text& amount;
  Button& plus;
  RectTransform& icon;
};

Counter CounterPill(platform::World& world, RectTransform& parent, const std::string& name, Vec2 position, bool gems) {
  RectTransform& pill = ui::At(world, name, parent, kCentre, position, {340, 96});
  ui::Panel(pill, pal::kDeepNavy.WithAlpha(0.9f), 48);
  if (gems) {
    GemIcon(world, pill, {-150, 0}, 100);
  } else {
    CoinIcon(world, pill, {-150, 0}, 100);
  }
  Text& amount = ui::Label(ui::At(world, "Amount", pill, kCentre, {5, 0}, {190, 80}), "0", 52, Color::White(), 2);
  Button& plus = ui::TextButton(world, "Add", pill, kCentre, {140, 2}, {74, 74}, pal::kGreen, "+", 56);
  return {amount, plus, *pill.transform().GetChild(0).gameObject().GetComponent<RectTransform>()};
}

Button& ModeButton(platform::World& world, RectTransform& home, const std::string& name, float y, Color color,
                   const std::string& title, const std::string& subtitle, const std::string& glyph) {
  RectTransform& rect = ui::At(world, name, home, {0.5f, 0}, {0, y}, {880, 250});
  ui::Panel(ui::At(world, "Shadow", rect, kCentre, {0, -14}, {880, 250}),
            Color{color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 1}, 60)
      .SetRaycastTarget(false);
  RectTransform& face = ui::Fill(world, "Face", rect);
  ui::Panel(face, color, 60);
  ui::Panel(ui::At(world, "Gloss", face, {0.5f, 1}, {0, -40}, {820, 70}), Color::White().WithAlpha(0.15f), 35)
      .SetRaycastTarget(false);
  ui::Disc(world, "IconRing", face, {0, 0.5f}, {150, 0}, 190, Color::White().WithAlpha(0.25f)).SetRaycastTarget(false);
  ui::Label(ui::At(world, "Icon", face, {0, 0.5f}, {150, 0}, {190, 190}), glyph, 120, Color::White(), 4);
  Text& titleText = ui::Label(ui::At(world, "Title", face, kCentre, {100, 30}, {560, 110}), title, 92, Color::White(), 5);
  titleText.alignment = platform::TextAnchor::MiddleLeft;
  Text& sub = ui::Label(ui::At(world, "Subtitle", face, kCentre, {100, -60}, {560, 60}), subtitle, 40, pal::kPaper, 2);
  sub.alignment = platform::TextAnchor::MiddleLeft;
  Button& button = ui::MakeButton(rect);
  button.targetGraphic = face.gameObject().GetComponent<Image>();
  return button;
}

platform::GameObject& NewBadge(platform::World& world, RectTransform& button) {
  RectTransform& badge = ui::At(world, "NewBadge", button, {1, 1}, {-70, -10}, {170, 70});
  ui::Panel(badge, pal::kRed, 35).SetRaycastTarget(false);
  ui::Label(ui::Fill(world, "Text", badge), "NEW!", 44, Color::White(), 3);
  badge.transform().SetLocalEulerAngles({0, 0, -8});
  badge.gameObject().SetActive(false);
  return badge.gameObject();
}

void BuildClassicEntry(MenuScene& scene, RectTransform& home) {
  LevelButtonsData classic;
  classic.mode = GameMode::VADAZIZEVUVOD;
  classic.levelButton = ModeButton(scene.world, home, "ClassicModeButton", 800, pal::kOrange, "CLASSIC", "HIT THE TARGETS", "◎");
  classic.unlockedObjects.push_back(NewBadge(scene.world, *classic.levelButton->GetComponent<RectTransform>()));
  scene.menu.mainScreenButtons.push_back(std::move(classic));
}

void BuildClashEntry(MenuScene& scene, RectTransform& home) {
  platform::World& world = scene.world;
  LevelButtonsData clash;
  clash.mode = GameMode::DADEREDODIDA;
  clash.levelButton = ModeButton(world, home, "ClashModeButton", 520, pal::kPurple, "CLASH", "1 VS 1 DUEL", "⚔");
  RectTransform& rect = *clash.levelButton->GetComponent<RectTransform>();
  clash.unlockedObjects.push_back(NewBadge(world, rect));
  RectTransform& overlay = ui::Fill(world, "LockedOverlay", rect);
  ui::Panel(overlay, Color::Hex(0x101018).WithAlpha(0.62f), 60).SetRaycastTarget(false);
  RectTransform& lockPill = ui::At(world, "UnlocksAt", overlay, kCentre, {60, -60}, {520, 66});
  ui::Panel(lockPill, Color::Hex(0x101018), 33).SetRaycastTarget(false);
  clash.unlockingLevelText = ui::Label(ui::Fill(world, "Text", lockPill, 6), "", 40, pal::kGold, 2);
  RectTransform& padlock = ui::Padlock(world, rect, {0, 0.5f}, {150, 0}, 130);
  clash.lockedObjects = {padlock.gameObject(), overlay.gameObject()};
  clash.isLocked = true;
  clash.unlockingLevel = kClashUnlockingLevel;
  scene.menu.mainScreenButtons.push_back(std::move(clash));
}

void BuildLogo(platform::World& world, RectTransform& home) {
  RectTransform& logo = ui::At(world, "Logo", home, {0.5f, 1}, {0, -300}, {700, 200});
  ui::Label(ui::At(world, "Title", logo, kCentre, {0, 20}, {700, 140}), "ARCHERY", 124, pal::kGold, 7);
  ui::Label(ui::At(world, "Subtitle", logo, kCentre, {0, -70}, {700, 60}), "CLASSIC  &  CLASH", 46, Color::White(), 3);
}

Button& RoundSideButton(platform::World& world, RectTransform& column, const std::string& name, float y, Color color,
                        bool gems, const std::string& caption) {
  RectTransform& rect = ui::At(world, name, column, {0.5f, 1}, {0, y}, {150, 150});
  ui::Disc(world, "Ring", rect, kCentre, {0, 0}, 150, Color::White());
  RectTransform& face = ui::At(world, "Face", rect, kCentre, {0, 0}, {134, 134});
  ui::Panel(face, color, 67);
  ui::Label(ui::At(world, "Play", face, kCentre, {0, 22}, {100, 70}), "▶", 60, Color::White(), 2);
  if (gems) {
    GemIcon(world, face, {0, -30}, 56);
  } else {
    CoinIcon(world, face, {0, -30}, 52);
  }
  RectTransform& tag = ui::At(world, "Tag", rect, {0.5f, 0}, {0, 4}, {150, 46});
  ui::Panel(tag, pal::kRed, 23).SetRaycastTarget(false);
  ui::Label(ui::Fill(world, "Text", tag), caption, 32, Color::White(), 2);
  Button& button = ui::MakeButton(rect);
  button.targetGraphic = face.gameObject().GetComponent<Image>();
  return button;
}

struct Tab {
  BottomButtonActionType type;
  const char* name;
  const char* glyph;
  const char* title;
};

BottonBarButton& BuildTab(MenuScene& scene, RectTransform& bar, const Tab& tab, float x, RectTransform* screen) {
  platform::World& world = scene.world;
  RectTransform& rect = ui::At(world, tab.name, bar, kCentre, {x, 0}, {210, 210});
  Image& hit = ui::Panel(rect, Color::White().WithAlpha(0.0f));
  RectTransform& selected = ui::At(world, "Selected", rect, kCentre, {0, 14}, {196, 200});
  Image& highlight = ui::Panel(selected, pal::kGold.WithAlpha(0.95f), 40);
  highlight.SetRaycastTarget(false);
  RectTransform& icon = ui::Movable(world, "Icon", rect, {150, 150});
  platform::GameObject& iconMover = *icon.gameObject().parent();
  iconMover.transform().SetLocalPosition({0, 10, 0});
  const bool locked = tab.type == BottomButtonActionType::Locked1 || tab.type == BottomButtonActionType::Locked2;
  if (locked) {
    ui::Padlock(world, icon, kCentre, {0, 0}, 90);
  } else {
    ui::Label(ui::Fill(world, "Glyph", icon), tab.glyph, 96, Color::White(), 4);
  }
  platform::Animation& iconAnimation = ui::Slides(iconMover, {});
  auto active = std::make_shared<platform::AnimationClip>(std::string(StringsScript::BottomBarActive), platform::WrapMode::ClampForever);
  active->Position("", 0, {0, 10, 0}).Position("", 0.15f, {0, 40, 0}).Scale("", 0, {1, 1, 1}).Scale("", 0.15f, {1.22f, 1.22f, 1});
  auto inactive = std::make_shared<platform::AnimationClip>(std::string(StringsScript::BottomBarInActive), platform::WrapMode::ClampForever);
  inactive->Position("", 0, {0, 40, 0}).Position("", 0.15f, {0, 10, 0}).Scale("", 0, {1.22f, 1.22f, 1}).Scale("", 0.15f, {1, 1, 1});
  iconAnimation.AddClip(active);
  iconAnimation.AddClip(inactive);
  RectTransform& title = ui::At(world, "Title", rect, {0.5f, 0}, {0, 40}, {200, 50});
  ui::Label(title, tab.title, 36, pal::kDeepNavy, 0);
  title.gameObject().SetActive(false);

  BottonBarButton& button = rect.gameObject().AddComponent<BottonBarButton>();
  button.type = tab.type;
  button.button = ui::MakeButton(rect);
  button.button->targetGraphic = hit;
  button.button->transition = platform::Selectable::Transition::None;
  button.SelectedImage = highlight;
  button.titleText = title.gameObject();
  button._animation = iconAnimation;
  button.isInteractable = !locked;
  if (screen) button.gameScreen = screen->gameObject();
  return button;
}

}  // namespace

void BuildHeader(MenuScene& scene) {
  platform::World& world = scene.world;
  RectTransform& header = ui::At(world, "Header", scene.safeArea, {0.5f, 1}, {0, -110}, {1080, 220});
  RectTransform& slide = SlideRoot(scene, header, {0, 0}, {0, 280}, StringsScript::HeaderTopBarDown.data(),
                                   StringsScript::HeaderTopBarUp.data(), scene.anim._animation, true);
  ui::Panel(ui::At(world, "Strip", slide, kCentre, {0, 10}, {1080, 200}), pal::kDeepNavy.WithAlpha(0.45f)).SetRaycastTarget(false);
  const Counter coins = CounterPill(world, slide, "CoinCounter", {-250, 0}, false);
  const Counter gems = CounterPill(world, slide, "GemCounter", {130, 0}, true);
  scene.front.topBar = {coins.amount, gems.amount, coins.plus, gems.plus};
  scene.coinCounter = &coins.icon;
  scene.gemCounter = &gems.icon;
  scene.front.settingsButton = ui::TextButton(world, "SettingsButton", slide, kCentre, {440, 0}, {110, 110}, pal::kNavy, "⚙", 72);
}

void BuildSideButtons(MenuScene& scene) {
  platform::World& world = scene.world;
  RectTransform& column = ui::At(world, "SideButtons", scene.safeArea, {0, 1}, {110, -520}, {200, 600});
  RectTransform& slide = SlideRoot(scene, column, {0, 0}, {-380, 0}, StringsScript::SideButtonsIn.data(),
                                   StringsScript::SideButtonsOut.data(), scene.anim.sideButtonsAnimation, false);
  RectTransform& profile = ui::At(world, "ProfileButton", slide, {0.5f, 1}, {0, -85}, {170, 170});
  ui::Disc(world, "Ring", profile, kCentre, {0, 0}, 170, pal::kGold);
  Image& avatar = ui::Disc(world, "Avatar", profile, kCentre, {0, 0}, 146, Color::Hex(0x3A7BD5));
  avatar.SetRaycastTarget(false);
  ui::Label(ui::At(world, "Face", profile, kCentre, {0, 0}, {146, 146}), "☺", 110, Color::White(), 3);
  Text& name = ui::Label(ui::At(world, "Name", slide, {0.5f, 1}, {0, -200}, {240, 54}), "PLAYER 1", 36, Color::White(), 3);
  Button& profileButton = ui::MakeButton(profile);
  scene.profile.mm_ProfileImage = avatar;
  scene.profile.playerNameText = name;

  auto& side = scene.managers.AddComponent<MMSideButtonsManager>();
  scene.sideButtons = &side;
  side.profileButton = profileButton;
  side.freeCoinsButton = RoundSideButton(world, slide, "FreeCoinsButton", -320, pal::kGreen, false, "FREE");
  side.freeDiamondsButton = RoundSideButton(world, slide, "FreeGemsButton", -500, Color::Hex(0x1E88E5), true, "FREE");
  side.popupManager = scene.popups;
  side.playerDataScriptable = &scene.data.playerDataScriptable;
}

void BuildHomeScreen(MenuScene& scene, RectTransform& screens) {
  RectTransform& home = ui::Fill(scene.world, "HomeScreen", screens);
  scene.homeScreen = &home;
  BuildLogo(scene.world, home);
  BuildClassicEntry(scene, home);
  BuildClashEntry(scene, home);
  scene.menu.menuAnimHandler = scene.anim;
  scene.menu.clickSource = *scene.sounds.effects;
  scene.menu.clickClip = scene.sounds.click;
}

RectTransform& BuildShopScreen(MenuScene& scene, RectTransform& screens) {
  platform::World& world = scene.world;
  RectTransform& shop = ui::Fill(world, "ShopScreen", screens);
  ui::Panel(shop, pal::kDeepNavy.WithAlpha(0.82f)).SetRaycastTarget(false);
  ui::Label(ui::At(world, "Title", shop, {0.5f, 1}, {0, -320}, {900, 120}), "SHOP", 110, pal::kGold, 6);
  ui::Label(ui::At(world, "Subtitle", shop, {0.5f, 1}, {0, -410}, {900, 60}), "WATCH A VIDEO, EARN REWARDS", 42, Color::White(), 2);
  auto offer = [&](const std::string& name, float y, Color color, const std::string& amount, bool gems) -> Button& {
    RectTransform& card = ui::At(world, name, shop, {0.5f, 1}, {0, y}, {860, 300});
    ui::Panel(card, pal::kNavy, 50);
    ui::Panel(ui::At(world, "Band", card, {0.5f, 1}, {0, -40}, {860, 80}), color, 40).SetRaycastTarget(false);
    ui::Label(ui::At(world, "Heading", card, {0.5f, 1}, {0, -40}, {800, 70}), gems ? "FREE GEMS" : "FREE COINS", 50, Color::White(), 3);
    if (gems) {
      GemIcon(world, card, {-280, -30}, 150);
    } else {
      CoinIcon(world, card, {-280, -30}, 140);
    }
    ui::Label(ui::At(world, "Amount", card, kCentre, {-60, -30}, {260, 100}), amount, 84, pal::kGold, 4);
    return ui::TextButton(world, "WatchButton", card, kCentre, {240, -30}, {300, 120}, pal::kGreen, "▶ WATCH", 48);
  };
  auto& offers = shop.gameObject().AddComponent<MMSideButtonsManager>();
  scene.shopOffers = &offers;
  offers.freeCoinsButton = offer("CoinsOffer", -680, pal::kOrange, "+200", false);
  offers.freeDiamondsButton = offer("GemsOffer", -1020, Color::Hex(0x1E88E5), "+10", true);
  offers.playerDataScriptable = &scene.data.playerDataScriptable;
  offers.popupManager = scene.popups;
  shop.gameObject().SetActive(false);
  return shop;
}

void BuildBottomBar(MenuScene& scene, RectTransform& inventory, RectTransform& shop) {
  platform::World& world = scene.world;
  RectTransform& frame = ui::At(world, "BottomBar", scene.safeArea, {0.5f, 0}, {0, 110}, {1080, 220});
  RectTransform& slide = SlideRoot(scene, frame, {0, 0}, {0, -320}, StringsScript::HeaderBottomBarUp.data(),
                                   StringsScript::HeaderBottomBarDown.data(), scene.anim._animationBottomBar, false);
  ui::Panel(ui::At(world, "Background", slide, kCentre, {0, -20}, {1100, 260}), pal::kNavy, 50);
  ui::Panel(ui::At(world, "Edge", slide, {0.5f, 1}, {0, -4}, {1100, 8}), pal::kGold.WithAlpha(0.7f)).SetRaycastTarget(false);
  const Tab tabs[] = {{BottomButtonActionType::Shop, "ShopTab", "$", "SHOP"},
                      {BottomButtonActionType::Inventory, "InventoryTab", "➶", "ARMORY"},
                      {BottomButtonActionType::Home, "HomeTab", "⌂", "HOME"},
                      {BottomButtonActionType::Locked1, "Locked1Tab", "", "SOON"},
                      {BottomButtonActionType::Locked2, "Locked2Tab", "", "SOON"}};
  BottomBar& bar = scene.front.bottomBar;
  float x = -432;
  for (const Tab& tab : tabs) {
    RectTransform* screen = tab.type == BottomButtonActionType::Shop        ? &shop
                            : tab.type == BottomButtonActionType::Inventory ? &inventory
                            : tab.type == BottomButtonActionType::Home      ? scene.homeScreen
                                                                            : nullptr;
    bar.bottomBarButtons.push_back(BuildTab(scene, slide, tab, x, screen));
    x += 216;
  }
  bar.animHandler = scene.anim;
  bar.levelScreenPanel = scene.levelScreen->gameObject();
  bar.musicAudioSourceOther = *scene.sounds.music;
  bar.musicAudioSourceShop = *scene.sounds.shopMusic;
  bar.audioSource = *scene.sounds.effects;
  bar._audioClip = scene.sounds.click;
  scene.front.playerDataScriptable = &scene.data.playerDataScriptable;
  scene.front.popupManager = scene.popups;
}

}  // namespace content::menuscene
