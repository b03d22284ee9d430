// The inventory screen: the three tabs over the 3D turntable, and per tab a grid of item cards
// from the catalogue, the selected item's two stat bars and the buy, equip and play buttons.
// Each tab's preview models stand on the turntable in the tab's own stage object.
#include <string>

#include "content/UiKit.h"
#include "content/menu/MenuSceneParts.h"
#include "content/menu/PreviewModels.h"
#include "content/menu/ScreenLinkedObject.h"
#include "menu/BikeDragRotatePanel.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"

namespace content::menuscene {

namespace {

using platform::Button;
using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vec2;
using ui::kCentre;
namespace pal = palette::menu;

constexpr float kPanelHeight = 1020;
const Vec2 kCell{240, 230};
const Vec2 kSpacing{20, 20};

constexpr MenuButtonType FirstSlot(ButtonType type) {
  return type == ButtonType::Bow ? MenuButtonType::Bow1 : type == ButtonType::Arrow ? MenuButtonType::Arrow1 : MenuButtonType::Skin1;
}

void PriceIcon(platform::World& world, RectTransform& parent, Vec2 position, bool gems) {
  if (gems) {
    RectTransform& gem = ui::At(world, "Gem", parent, kCentre, position, {30, 30});
    ui::Panel(gem, pal::kGem, 4).SetRaycastTarget(false);
    gem.transform().SetLocalEulerAngles({0, 0, 45});
    return;
  }
  ui::Disc(world, "Coin", parent, kCentre, position, 40, palette::kGold).SetRaycastTarget(false);
}

platform::GameObject& Caption(platform::World& world, RectTransform& card, const std::string& name, const std::string& text,
                              Color color) {
  RectTransform& rect = ui::At(world, name, card, {0.5f, 0}, {0, 34}, {210, 50});
  ui::Panel(rect, color.WithAlpha(0.25f), 25).SetRaycastTarget(false);
  ui::Label(ui::Fill(world, "Text", rect), text, 30, color, 0);
  return rect.gameObject();
}

MenuItemButton& BuildCard(MenuScene& scene, RectTransform& grid, ButtonType type, const CatalogueItem& item, int slot) {
  platform::World& world = scene.world;
  RectTransform& card = platform::CreateUiObject(world, "Card_" + std::string(NameOf(item.item)), &grid);
  RectTransform& selected = ui::Fill(world, "Selected", card);
  ui::Panel(selected, palette::kGold, 30).SetRaycastTarget(false);
  selected.gameObject().SetActive(false);
  RectTransform& face = ui::Fill(world, "Face", card, 7);
  ui::Panel(face, pal::kItemFace, 26);
  ui::Disc(world, "SwatchRing", face, {0.5f, 1}, {0, -62}, 96, item.accent).SetRaycastTarget(false);
  ui::Disc(world, "Swatch", face, {0.5f, 1}, {0, -62}, 76, item.color).SetRaycastTarget(false);
  ui::Label(ui::At(world, "Title", face, {0.5f, 1}, {0, -135}, {216, 40}), item.title, 24, Color::White(), 0);

  auto& button = card.gameObject().AddComponent<MenuItemButton>();
  button.type = type;
  button.menuButtonType = static_cast<MenuButtonType>(static_cast<int>(FirstSlot(type)) + slot);
  button.itemType = item.item;
  button.button = ui::MakeButton(card);
  button.button->targetGraphic = face.gameObject().GetComponent<Image>();
  button.detail_1 = item.stat1;
  button.detail_2 = item.stat2;
  button.BuyAmount = item.price;
  button.isBuyOnGold = item.onGold;
  button.selectedImage = selected.gameObject();

  RectTransform& price = ui::At(world, "Price", card, {0.5f, 0}, {0, 34}, {210, 50});
  ui::Panel(price, pal::kPanelDeep, 25).SetRaycastTarget(false);
  PriceIcon(world, price, {-70, 0}, !item.onGold);
  button.purchaseAmountText = ui::Label(ui::At(world, "Amount", price, kCentre, {20, 0}, {140, 44}), "", 32, palette::kGold, 0);
  button.UnOwnedTextObj = price.gameObject();
  button.UnPurchasedIcon = ui::Padlock(world, price, {1, 1}, {-22, 150}, 46).gameObject();
  button.OwnedTextObj = Caption(world, card, "Owned", "OWNED", pal::kOwned);
  button.EquippedTextObj = Caption(world, card, "Equipped", "EQUIPPED", palette::kGold);
  RectTransform& check = ui::At(world, "EquippedIcon", card, {1, 1}, {-30, -30}, {54, 54});
  ui::Panel(check, pal::kConfirm, 27).SetRaycastTarget(false);
  ui::Label(ui::Fill(world, "Mark", check), "✔", 36, Color::White(), 0);
  button.equippedIcon = check.gameObject();
  button.EquippedTextObj->SetActive(false);
  button.equippedIcon->SetActive(false);
  button.isLocked = !item.ownedAtStart;
  button.OwnedTextObj->SetActive(item.ownedAtStart);
  button.UnOwnedTextObj->SetActive(!item.ownedAtStart);
  return button;
}

RectTransform& BuildGrid(MenuScene& scene, RectTransform& menuRoot, std::size_t cards) {
  platform::World& world = scene.world;
  RectTransform& viewport = ui::At(world, "GridView", menuRoot, {0.5f, 0}, {0, 470}, {1060, 500});
  ui::Panel(viewport, Color::White().WithAlpha(0.0f));
  viewport.gameObject().AddComponent<platform::RectMask2D>();
  RectTransform& content = platform::CreateUiObject(world, "GridContent", &viewport);
  content.SetAnchors({0.5f, 1}, {0.5f, 1});
  content.SetPivot({0.5f, 1});
  const int rows = static_cast<int>((cards + 3) / 4);
  content.SetSizeDelta({1060, rows * (kCell.y + kSpacing.y) + kSpacing.y});
  content.SetAnchoredPosition({0, 0});
  auto& grid = content.gameObject().AddComponent<platform::GridLayoutGroup>();
  grid.cellSize = kCell;
  grid.spacing = kSpacing;
  grid.constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 4;
  grid.padding = {10, 10, 10, 10};
  grid.childAlignment = platform::TextAnchor::UpperCenter;
  auto& scroll = viewport.gameObject().AddComponent<platform::ScrollRect>();
  scroll.content = content;
  scroll.horizontal = false;
  return content;
}

struct StatRow {
  Text& value;
  Image& bar;
};

StatRow BuildStat(platform::World& world, RectTransform& holder, const std::string& name, float y) {
  Text& label = ui::Label(ui::At(world, "Label", holder, {0, 1}, {170, y}, {260, 56}), name, 40, Color::White(), 2);
  label.alignment = platform::TextAnchor::MiddleLeft;
  RectTransform& track = ui::At(world, "Track", holder, kCentre, {70, 0}, {480, 36});
  track.SetAnchors({0.5f, 1}, {0.5f, 1});
  track.SetAnchoredPosition({40, y});
  ui::Panel(track, pal::kPanelDeep, 18).SetRaycastTarget(false);
  RectTransform& fillRect = ui::Fill(world, "Fill", track, 5);
  Image& bar = ui::Panel(fillRect, pal::kConfirm, 13);
  bar.SetRaycastTarget(false);
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.SetFillAmount(0);
  Text& value = ui::Label(ui::At(world, "Value", holder, {1, 1}, {-110, y}, {180, 56}), "+0%", 42, palette::kGold, 2);
  return {value, bar};
}

Button& ActionButton(platform::World& world, RectTransform& parent, const std::string& name, Color color, const std::string& caption) {
  return ui::TextButton(world, name, parent, {0.5f, 0}, {0, 800}, {460, 124}, color, caption, 60);
}

// Classic mode's bows and arrow skins, which the previews show.
struct ClassicLooks {
  const BowData& bows;
  std::vector<ObjectTemplate> arrowSkins;
};

InventoryMenu& BuildTabMenu(MenuScene& scene, RectTransform& inventory, const CatalogueTab& tab, platform::GameObject& tabStage,
                            const ClassicLooks& looks) {
  platform::World& world = scene.world;
  RectTransform& root = ui::Fill(world, std::string(NameOf(tab.type)) + "Menu", inventory);
  auto& menu = root.gameObject().AddComponent<InventoryMenu>();
  menu.type = tab.type;
  RectTransform& holder = ui::At(world, "Details", root, {0.5f, 0}, {0, 945}, {1000, 170});
  menu.DetailsHolder = holder.gameObject();
  const StatRow first = BuildStat(world, holder, tab.statNames[0], -45);
  const StatRow second = BuildStat(world, holder, tab.statNames[1], -125);
  menu.detail_1 = first.value;
  menu.fillBar_1 = first.bar;
  menu.detail_2 = second.value;
  menu.fillBar_2 = second.bar;
  menu.PlayButton = ActionButton(world, root, "PlayButton", pal::kAction, "PLAY");
  menu.equipButton = ActionButton(world, root, "EquipButton", pal::kConfirm, "EQUIP");
  menu.buyButton = ActionButton(world, root, "BuyButton", pal::kAccent, "BUY");
  for (const auto& button : {menu.PlayButton, menu.equipButton, menu.buyButton}) button->gameObject().SetActive(false);
  RectTransform& grid = BuildGrid(scene, root, tab.items.size());
  for (std::size_t i = 0; i < tab.items.size(); ++i) {
    const CatalogueItem& item = tab.items[i];
    menu.menuButtons.push_back(BuildCard(scene, grid, tab.type, item, static_cast<int>(i)));
    platform::GameObject& model = tab.type == ButtonType::Bow     ? BuildBowPreview(world, tabStage.transform(), item, looks.bows)
                                  : tab.type == ButtonType::Arrow ? BuildArrowPreview(world, tabStage.transform(), item, looks.arrowSkins)
                                                                  : BuildCharacterFigure(world, tabStage.transform(), item);
    model.SetActive(false);
    menu.skinsData.push_back({item.item, model});
  }
  menu.levelButtonsScrollRect = grid;
  menu.audioSource = *scene.sounds.effects;
  menu.clickClip = scene.sounds.click;
  menu.boughtClip = scene.sounds.bought;
  menu.frontMenuPanel = scene.front;
  menu.playerDataScriptable = &scene.data.playerDataScriptable;
  menu.popupManager = scene.popups;
  menu.menuManager = scene.menu;
  root.gameObject().SetActive(tab.type == ButtonType::Bow);  // the tab the screen opens on
  return menu;
}

TabButton& BuildTabButton(MenuScene& scene, RectTransform& inventory, ButtonType type, const std::string& title, float x,
                          platform::GameObject& stage) {
  platform::World& world = scene.world;
  RectTransform& rect = ui::At(world, std::string(NameOf(type)) + "Tab", inventory, {0.5f, 1}, {x, -110}, {330, 130});
  Image& back = ui::Panel(rect, pal::kPanel.WithAlpha(0.92f), 40);
  RectTransform& selected = ui::Fill(world, "SelectedIcon", rect);
  ui::Panel(selected, palette::kGold, 40).SetRaycastTarget(false);
  RectTransform& selectedTitle = ui::Fill(world, "SelectedTitle", rect, 10);
  ui::Label(selectedTitle, title, 50, pal::kPanelDeep, 0);
  RectTransform& unselectedTitle = ui::Fill(world, "UnselectedTitle", rect, 10);
  ui::Label(unselectedTitle, title, 50, Color::White(), 2);
  RectTransform& lock = ui::Fill(world, "LockOverlay", rect);
  ui::Panel(lock, pal::kShade.WithAlpha(0.7f), 40).SetRaycastTarget(false);
  ui::Padlock(world, lock, kCentre, {0, 0}, 80);
  lock.gameObject().SetActive(false);
  auto& tab = rect.gameObject().AddComponent<TabButton>();
  tab.type = type;
  tab.button = ui::MakeButton(rect);
  tab.button->targetGraphic = back;
  tab.selectedIcon = selected.gameObject();
  tab.selectedTitle = selectedTitle.gameObject();
  tab.unselectedTitle = unselectedTitle.gameObject();
  tab.lockOverlay = lock.gameObject();
  tab.model = stage;
  selected.gameObject().SetActive(false);
  selectedTitle.gameObject().SetActive(false);
  return tab;
}

// The clash mode's lock reaches the characters tab through its mode entry; the tab starts locked.
void LockCharactersTab(MenuScene& scene, TabButton& characters) {
  characters.isLocked = true;
  characters.lockOverlay->SetActive(true);
  characters.button->SetInteractable(false);
  characters.unselectedTitle->SetActive(false);
  scene.menu.mainScreenButtons[MenuManager::kClashEntry].linkedInventoryBtn = characters;
}

}  // namespace

RectTransform& BuildInventoryScreen(MenuScene& scene, RectTransform& screens) {
  platform::World& world = scene.world;
  RectTransform& inventory = ui::Fill(world, "InventoryScreen", screens);
  RectTransform& drag = ui::At(world, "PreviewDrag", inventory, {0.5f, 1}, {0, -540}, {1080, 620});
  ui::Panel(drag, Color::White().WithAlpha(0.0f));
  auto& spin = drag.gameObject().AddComponent<BikeDragRotatePanel>();
  RectTransform& panel = ui::At(world, "Panel", inventory, {0.5f, 0}, {0, kPanelHeight / 2}, {1080, kPanelHeight});
  ui::Panel(panel, pal::kPanel.WithAlpha(0.96f), 50);
  ui::Panel(ui::At(world, "Edge", panel, {0.5f, 1}, {0, -4}, {1080, 8}), palette::kGold.WithAlpha(0.7f)).SetRaycastTarget(false);

  platform::GameObject& models = world.CreateGameObject("Models", &scene.stage.root->transform());
  spin.ModelTransform = models;
  spin.StageTransform = *scene.stage.turntable;
  auto& shop = inventory.gameObject().AddComponent<ShopManager>();
  shop.audioSource = *scene.sounds.effects;
  shop.clickClip = scene.sounds.click;
  shop.inventoryDataScriptable = &scene.data.inventoryDataScriptable;
  const ClassicLooks looks{scene.data.bows, ArrowSkinTemplates(scene.data.arrows)};
  const std::pair<ButtonType, const char*> tabs[] = {{ButtonType::Bow, "BOWS"}, {ButtonType::Arrow, "ARROWS"}, {ButtonType::Skins, "HEROES"}};
  float x = -350;
  for (const auto& [type, title] : tabs) {
    platform::GameObject& stage = world.CreateGameObject(std::string(NameOf(type)) + "Stage", &models.transform());
    stage.SetActive(false);
    shop.InventoryMenus.push_back(BuildTabMenu(scene, inventory, scene.catalogue.Of(type), stage, looks));
    shop.inventoryTabButtons.push_back(BuildTabButton(scene, inventory, type, title, x, stage));
    x += 350;
  }
  LockCharactersTab(scene, *shop.inventoryTabButtons.back());

  auto& showStage = inventory.gameObject().AddComponent<ScreenLinkedObject>();
  showStage.target = *scene.stage.root;
  auto& hideArcher = inventory.gameObject().AddComponent<ScreenLinkedObject>();
  hideArcher.target = *scene.stage.homeArcher;
  hideArcher.shownWithScreen = false;
  inventory.gameObject().SetActive(false);
  return inventory;
}

}  // namespace content::menuscene
