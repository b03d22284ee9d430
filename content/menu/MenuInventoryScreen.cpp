// The inventory screen: the three tabs over the 3D turntable, and per tab a grid of item cards
// from the catalogue, the selected item's two stat bars and the buy, equip and play buttons.
// Each tab's preview models stand on the turntable in the tab's own stage object.
#include <string>

#include "content/UiKit.h"
#include "content/menu/CardPortrait.h"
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

// --- layout, in canvas units --------------------------------------------------------------------

constexpr float kScreenWidth = 1080;
using ui::kBottomCentre;
using ui::kTopCentre;
// ui::At is given the panel's half height, 510, above the bottom edge, so the panel rests on the
// edge and reaches up to 1020. The grid, action buttons and stats are placed from the same bottom
// edge, so a change here leaves them where they are.
constexpr float kPanelHeight = 1020;
constexpr float kPanelRadius = 50;
constexpr float kPanelAlpha = 0.96f;
// Half the edge's height of 8, so the gold line lies flush inside the top of the panel.
constexpr float kEdgeDrop = 4;
constexpr Vec2 kEdgeSize{kScreenWidth, 8};
constexpr float kEdgeAlpha = 0.7f;
// The strip over the panel that turns the previewed model when dragged.
constexpr Vec2 kDragPosition{0, -540};
// Centred 540 below the top and 620 high, the strip runs from 230 to 850 below the top edge. The
// tabs end at 175 (110 + 65), so the two do not overlap.
constexpr Vec2 kDragSize{kScreenWidth, 620};

// The scrolling grid of item cards, four to a row.
namespace grid {
// Four cells, three gaps and the padding on both sides need 4 * 240 + 3 * 20 + 2 * 10 = 1040
// units, which fits the grid's width of 1060. Check this sum again when changing the cell, spacing
// or column count.
constexpr Vec2 kCell{240, 230};
constexpr Vec2 kSpacing{20, 20};
constexpr int kColumns = 4;
constexpr float kPadding = 10;
constexpr Vec2 kPosition{0, 470};
constexpr Vec2 kSize{1060, 500};
}  // namespace grid

// An item card: the item's picture (a swatch of its colours until the picture is made), its
// title, and the price or state at the foot.
namespace card {
constexpr float kSelectedRadius = 30;
// The face is inset by this much over the full-size gold "Selected" panel, so 7 units of gold show
// as a rim around a selected card.
constexpr float kFaceMargin = 7;
constexpr float kFaceRadius = 26;
constexpr float kSwatchY = -62;
constexpr float kSwatchRingSize = 96;
constexpr float kSwatchSize = 76;
constexpr float kPictureY = -60;
constexpr float kPictureSize = 116;
constexpr int kPicturePixels = 128;
// Bows and arrows are long and thin: laid along the diagonal, cropped a little at the tips.
constexpr float kLongItemFill = 1.3f;
constexpr float kBowRoll = 45;
constexpr float kFigureFill = 1.2f;
constexpr Vec2 kTitlePosition{0, -135};
constexpr Vec2 kTitleSize{216, 40};
constexpr int kTitleFont = 24;
constexpr Vec2 kFootPosition{0, 34};  // of the price and the owned and equipped captions
constexpr Vec2 kFootSize{210, 50};
constexpr float kCaptionAlpha = 0.25f;
constexpr int kCaptionFont = 30;
constexpr Vec2 kPriceIconPosition{-70, 0};
constexpr float kPriceIconSize = 46;
constexpr Vec2 kAmountPosition{20, 0};
constexpr Vec2 kAmountSize{140, 44};
constexpr int kAmountFont = 32;
// The price's top edge is 34 + 25 = 59 units above the card's foot, so 150 more puts the padlock
// at 209 on a card 230 high: in the card's top right corner, though it is a child of the price.
constexpr Vec2 kPadlockPosition{-22, 150};  // from the price's top-right corner
constexpr float kPadlockSize = 46;
constexpr Vec2 kCheckPosition{-30, -30};  // from the card's top-right corner
constexpr float kCheckSize = 54;
constexpr int kCheckFont = 36;
}  // namespace card

// The two stat rows above the grid: label, bar and value.
namespace stats {
constexpr Vec2 kPosition{0, 945};
constexpr Vec2 kSize{1000, 170};
// With the step of 80 the rows lie 45 and 125 below the holder's top, evenly about the middle of
// its height of 170.
constexpr float kFirstY = -45;
constexpr float kRowStep = 80;
constexpr float kLabelX = 170;
constexpr Vec2 kLabelSize{260, 56};
constexpr int kLabelFont = 40;
// Measured from the holder's centre, while the label counts from the left edge and the value from
// the right. On the holder's width of 1000 the label spans 40 to 300, the track 300 to 780 and the
// value 800 to 980, so a wider track would run into the label at once.
constexpr float kTrackX = 40;
constexpr Vec2 kTrackSize{480, 36};
constexpr float kFillMargin = 5;
// Half the height of the fill: the track's 36 less a margin of 5 above and below leaves 26, so the
// fill has round ends like the track.
constexpr float kFillRadius = 13;
constexpr float kValueX = -110;
constexpr Vec2 kValueSize{180, 56};
constexpr int kValueFont = 42;
}  // namespace stats

// Play, equip and buy share one place under the grid; one shows at a time.
constexpr Vec2 kActionPosition{0, 800};
// At 124 high around y 800 the buttons span 738 to 862, between the top of the grid at 720 and the
// stat rows.
constexpr Vec2 kActionSize{460, 124};
constexpr int kActionFont = 60;

// The tabs along the top: bows, arrows, heroes.
namespace tabs {
// Three tabs stand at x -350, 0 and 350. At 330 wide they leave gaps of 20, and the outer ones end
// at 515, inside the half width of 540.
constexpr float kStep = 350;
constexpr float kFirstX = -kStep;
constexpr float kY = -110;
constexpr Vec2 kSize{330, 130};
constexpr float kRadius = 40;
constexpr float kAlpha = 0.92f;
constexpr float kTitleMargin = 10;
constexpr int kTitleFont = 50;
constexpr float kLockAlpha = 0.7f;
constexpr float kPadlockSize = 80;
}  // namespace tabs

// The MenuButtonType of a tab's first card; BuildCard adds the card's slot to it. A type that is
// neither Bow nor Arrow gets the skin range.
constexpr MenuButtonType FirstSlot(ButtonType type) {
  return type == ButtonType::Bow     ? MenuButtonType::Bow1
         : type == ButtonType::Arrow ? MenuButtonType::Arrow1
                                     : MenuButtonType::Skin1;
}

// The swatch shows until the card's picture is rendered from the item's preview model.
void CardPicture(platform::World& world, RectTransform& face, ButtonType type, const CatalogueItem& item,
                 platform::GameObject& model) {
  // Ring and colour share this parent, so the portrait can hide the whole swatch through one
  // object. The ring shows 10 units wide around the smaller disc: (96 - 76) / 2.
  RectTransform& swatch =
      ui::At(world, "Swatch", face, kTopCentre, {0, card::kSwatchY}, {card::kSwatchRingSize, card::kSwatchRingSize});
  ui::Disc(world, "Ring", swatch, kCentre, {0, 0}, card::kSwatchRingSize, item.accent).SetRaycastTarget(false);
  ui::Disc(world, "Colour", swatch, kCentre, {0, 0}, card::kSwatchSize, item.color).SetRaycastTarget(false);
  Image& picture = ui::Icon(world, "Picture", face, kTopCentre, {0, card::kPictureY}, card::kPictureSize, {});
  picture.preserveAspect = true;
  picture.gameObject().SetActive(false);
  // The portrait holds the model to render, the image to fill and the swatch to replace, so all
  // three must exist before it is set up.
  auto& portrait = face.gameObject().AddComponent<CardPortrait>();
  portrait.model = model;
  portrait.picture = picture;
  portrait.swatch = swatch.gameObject();
  portrait.item = std::string(NameOf(item.item));
  portrait.pose.size = card::kPicturePixels;
  // Figures use a fill of 1.2, bows and arrows 1.3. Only bows get the 45 degree roll below; arrows
  // and figures keep 0.
  portrait.pose.fill = type == ButtonType::Skins ? card::kFigureFill : card::kLongItemFill;
  portrait.pose.roll = type == ButtonType::Bow ? card::kBowRoll : 0;
}

// Makes a pill with the text in full colour over a faint tint of the same colour. It comes back
// still showing, so the caller must set whether it is visible.
platform::GameObject& Caption(platform::World& world, RectTransform& card, const std::string& name,
                              const std::string& text, Color color) {
  RectTransform& rect = ui::At(world, name, card, kBottomCentre, card::kFootPosition, card::kFootSize);
  ui::Panel(rect, color.WithAlpha(card::kCaptionAlpha), card::kFootSize.y * 0.5f).SetRaycastTarget(false);
  ui::Label(ui::Fill(world, "Text", rect), text, card::kCaptionFont, color, 0);
  return rect.gameObject();
}

// Builds one card under the grid's content and fills in the MenuItemButton that InventoryMenu
// works with. The layout group sets the card's place, so none is given here. The preview model
// must already exist, because the card's portrait refers to it.
MenuItemButton& BuildCard(MenuScene& scene, RectTransform& grid, ButtonType type, const CatalogueItem& item, int slot,
                          platform::GameObject& model) {
  platform::World& world = scene.world;
  RectTransform& card = platform::CreateUiObject(world, "Card_" + std::string(NameOf(item.item)), &grid);
  // Made before the face so that it is drawn behind it; siblings are drawn in the order they are
  // created. The local name card does not hide the namespace, since a name before :: is looked up
  // only among namespaces and types.
  RectTransform& selected = ui::Fill(world, "Selected", card);
  ui::Panel(selected, palette::kGold, card::kSelectedRadius).SetRaycastTarget(false);
  selected.gameObject().SetActive(false);
  RectTransform& face = ui::Fill(world, "Face", card, card::kFaceMargin);
  // This panel stays a raycast target, unlike the decorations around it, so it catches the taps;
  // it is also the button's target graphic.
  ui::Panel(face, pal::kItemFace, card::kFaceRadius);
  CardPicture(world, face, type, item, model);
  ui::Label(ui::At(world, "Title", face, kTopCentre, card::kTitlePosition, card::kTitleSize), item.title,
            card::kTitleFont, Color::White(), 0);

  auto& button = card.gameObject().AddComponent<MenuItemButton>();
  button.type = type;
  // Slot 2 of the bows gives Bow1 + 2. This relies on the enum's values for a tab being
  // consecutive and in the same order as the catalogue's items.
  button.menuButtonType = static_cast<MenuButtonType>(static_cast<int>(FirstSlot(type)) + slot);
  button.itemType = item.item;
  button.button = ui::MakeButton(card);
  button.button->targetGraphic = face.gameObject().GetComponent<Image>();
  button.detail_1 = item.stat1;
  button.detail_2 = item.stat2;
  button.BuyAmount = item.price;
  button.isBuyOnGold = item.onGold;
  button.selectedImage = selected.gameObject();

  RectTransform& price = ui::At(world, "Price", card, kBottomCentre, card::kFootPosition, card::kFootSize);
  ui::Panel(price, pal::kPanelDeep, card::kFootSize.y * 0.5f).SetRaycastTarget(false);
  ui::CurrencyIcon(world, price, card::kPriceIconPosition, card::kPriceIconSize, !item.onGold);
  // The text starts empty; the number itself is kept in BuyAmount.
  button.purchaseAmountText =
      ui::Label(ui::At(world, "Amount", price, kCentre, card::kAmountPosition, card::kAmountSize), "",
                card::kAmountFont, palette::kGold, 0);
  button.UnOwnedTextObj = price.gameObject();
  // As a child of the price, the padlock disappears with it, whatever its own active flag says.
  button.UnPurchasedIcon = ui::Padlock(world, price, {1, 1}, card::kPadlockPosition, card::kPadlockSize).gameObject();
  button.OwnedTextObj = Caption(world, card, "Owned", "OWNED", pal::kOwned);
  button.EquippedTextObj = Caption(world, card, "Equipped", "EQUIPPED", palette::kGold);
  RectTransform& check =
      ui::At(world, "EquippedIcon", card, {1, 1}, card::kCheckPosition, {card::kCheckSize, card::kCheckSize});
  ui::Panel(check, pal::kConfirm, card::kCheckSize * 0.5f).SetRaycastTarget(false);
  ui::Label(ui::Fill(world, "Mark", check), "✔", card::kCheckFont, Color::White(), 0);
  button.equippedIcon = check.gameObject();
  button.EquippedTextObj->SetActive(false);
  button.equippedIcon->SetActive(false);
  // The opening state comes from the catalogue alone: an item owned at the start is unlocked and
  // shows OWNED, any other is locked and shows its price. The two share the foot of the card, so
  // their flags must stay opposite. The equipped marks start hidden on every card.
  button.isLocked = !item.ownedAtStart;
  button.OwnedTextObj->SetActive(item.ownedAtStart);
  button.UnOwnedTextObj->SetActive(!item.ownedAtStart);
  return button;
}

// Returns the scrolled content, not the viewport, since the cards must be children of the object
// that has the layout group.
RectTransform& BuildGrid(MenuScene& scene, RectTransform& menuRoot, std::size_t cards) {
  platform::World& world = scene.world;
  RectTransform& viewport = ui::At(world, "GridView", menuRoot, kBottomCentre, grid::kPosition, grid::kSize);
  // Fully transparent but still a raycast target, so a drag that begins in a gap between cards
  // also reaches the scroll view.
  ui::Panel(viewport, Color::White().WithAlpha(0.0f));
  viewport.gameObject().AddComponent<platform::RectMask2D>();
  RectTransform& content = platform::CreateUiObject(world, "GridContent", &viewport);
  // Anchored and pivoted at the top, the content grows downwards and position 0 shows the first
  // row.
  content.SetAnchors(kTopCentre, kTopCentre);
  content.SetPivot(kTopCentre);
  // Division rounded up: 8 cards give 11 / 4 = 2 rows, 9 cards give 12 / 4 = 3, and no cards give
  // 0.
  const int rows = static_cast<int>((cards + grid::kColumns - 1) / grid::kColumns);
  // Three rows give 3 * 250 + 20 = 770 units against a view of 500, so the grid scrolls by 270.
  // The height is fixed here from the card count, so cards added later would need it set again.
  content.SetSizeDelta({grid::kSize.x, rows * (grid::kCell.y + grid::kSpacing.y) + grid::kSpacing.y});
  content.SetAnchoredPosition({0, 0});
  auto& layout = content.gameObject().AddComponent<platform::GridLayoutGroup>();
  layout.cellSize = grid::kCell;
  layout.spacing = grid::kSpacing;
  layout.constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
  layout.constraintCount = grid::kColumns;
  layout.padding = {grid::kPadding, grid::kPadding, grid::kPadding, grid::kPadding};
  layout.childAlignment = platform::TextAnchor::UpperCenter;
  auto& scroll = viewport.gameObject().AddComponent<platform::ScrollRect>();
  scroll.content = content;
  scroll.horizontal = false;
  return content;
}

struct StatRow {
  Text& value;
  Image& bar;
};

// Label, track and value hang from the left, middle and right of the holder's top edge, so one y
// lines up all three.
StatRow BuildStat(platform::World& world, RectTransform& holder, const std::string& name, float y) {
  Text& label = ui::Label(ui::At(world, "Label", holder, {0, 1}, {stats::kLabelX, y}, stats::kLabelSize), name,
                          stats::kLabelFont, Color::White(), 2);
  label.alignment = platform::TextAnchor::MiddleLeft;
  RectTransform& track = ui::At(world, "Track", holder, kTopCentre, {stats::kTrackX, y}, stats::kTrackSize);
  ui::Panel(track, pal::kPanelDeep, stats::kTrackSize.y * 0.5f).SetRaycastTarget(false);
  RectTransform& fillRect = ui::Fill(world, "Fill", track, stats::kFillMargin);
  Image& bar = ui::Panel(fillRect, pal::kConfirm, stats::kFillRadius);
  bar.SetRaycastTarget(false);
  // A filled image is cropped by its fill amount, so the bar's length changes without touching its
  // rectangle. It starts at 0, matching the "+0%" text.
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.SetFillAmount(0);
  Text& value = ui::Label(ui::At(world, "Value", holder, {1, 1}, {stats::kValueX, y}, stats::kValueSize), "+0%",
                          stats::kValueFont, palette::kGold, 2);
  return {value, bar};
}

Button& ActionButton(platform::World& world, RectTransform& parent, const std::string& name, Color color,
                     const std::string& caption) {
  return ui::TextButton(world, name, parent, kBottomCentre, kActionPosition, kActionSize, color, caption, kActionFont);
}

// Classic mode's bows and arrow skins, which the previews show.
struct ClassicLooks {
  // A reference into the scene's data, which must outlive this struct; the arrow skins below are
  // held by value.
  const BowData& bows;
  std::vector<ObjectTemplate> arrowSkins;
};

// Builds one tab's page: the stats, the three action buttons and the grid go under the screen,
// while the preview models go under the tab's stage in the 3D scene. Each item gets a model first
// and then a card that refers to it.
InventoryMenu& BuildTabMenu(MenuScene& scene, RectTransform& inventory, const CatalogueTab& tab,
                            platform::GameObject& tabStage, const ClassicLooks& looks) {
  platform::World& world = scene.world;
  RectTransform& root = ui::Fill(world, std::string(NameOf(tab.type)) + "Menu", inventory);
  auto& menu = root.gameObject().AddComponent<InventoryMenu>();
  menu.type = tab.type;
  RectTransform& holder = ui::At(world, "Details", root, kBottomCentre, stats::kPosition, stats::kSize);
  menu.DetailsHolder = holder.gameObject();
  const StatRow first = BuildStat(world, holder, tab.statNames[0], stats::kFirstY);
  const StatRow second = BuildStat(world, holder, tab.statNames[1], stats::kFirstY - stats::kRowStep);
  menu.detail_1 = first.value;
  menu.fillBar_1 = first.bar;
  menu.detail_2 = second.value;
  menu.fillBar_2 = second.bar;
  menu.PlayButton = ActionButton(world, root, "PlayButton", pal::kAction, "PLAY");
  menu.equipButton = ActionButton(world, root, "EquipButton", pal::kConfirm, "EQUIP");
  menu.buyButton = ActionButton(world, root, "BuyButton", pal::kAccent, "BUY");
  // The three buttons lie exactly on top of each other, so all start hidden.
  for (const auto& button : {menu.PlayButton, menu.equipButton, menu.buyButton}) button->gameObject().SetActive(false);
  RectTransform& grid = BuildGrid(scene, root, tab.items.size());
  for (std::size_t i = 0; i < tab.items.size(); ++i) {
    const CatalogueItem& item = tab.items[i];
    platform::GameObject& model =
        tab.type == ButtonType::Bow     ? BuildBowPreview(world, tabStage.transform(), item, looks.bows)
        : tab.type == ButtonType::Arrow ? BuildArrowPreview(world, tabStage.transform(), item, looks.arrowSkins)
                                        : BuildCharacterFigure(world, tabStage.transform(), item);
    // The tab's models share one stage, so each starts hidden.
    model.SetActive(false);
    MenuItemButton& card = BuildCard(scene, grid, tab.type, item, static_cast<int>(i), model);
    // Wired here, with the scene, so the tab's set-up when it first shows makes nothing; the cards
    // lie under the tab's object and go with it.
    card.button->onClick.Subscribe([tabMenu = &menu, tapped = &card] { tabMenu->MenuButtons(*tapped); });
    // Both lists grow together, so index i means the same item in menuButtons, skinsData and the
    // catalogue tab. Skipping an item in one of them would break that.
    menu.menuButtons.push_back(card);
    menu.skinsData.push_back({item.item, model});
  }
  menu.levelButtonsScrollRect = grid;
  // The effects source is dereferenced here, so the scene's sounds must be set up before this
  // screen is built.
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

// The children's order is their layering: the gold plate covers the dark back, the titles lie over
// the plate, and the lock overlay covers them all. There are two titles because the dark text is
// for the gold plate and the white one for the dark back. Every tab is returned unselected and
// unlocked.
TabButton& BuildTabButton(MenuScene& scene, RectTransform& inventory, ButtonType type, const std::string& title,
                          float x, platform::GameObject& stage) {
  platform::World& world = scene.world;
  RectTransform& rect =
      ui::At(world, std::string(NameOf(type)) + "Tab", inventory, kTopCentre, {x, tabs::kY}, tabs::kSize);
  Image& back = ui::Panel(rect, pal::kPanel.WithAlpha(tabs::kAlpha), tabs::kRadius);
  RectTransform& selected = ui::Fill(world, "SelectedIcon", rect);
  ui::Panel(selected, palette::kGold, tabs::kRadius).SetRaycastTarget(false);
  RectTransform& selectedTitle = ui::Fill(world, "SelectedTitle", rect, tabs::kTitleMargin);
  ui::Label(selectedTitle, title, tabs::kTitleFont, pal::kPanelDeep, 0);
  RectTransform& unselectedTitle = ui::Fill(world, "UnselectedTitle", rect, tabs::kTitleMargin);
  ui::Label(unselectedTitle, title, tabs::kTitleFont, Color::White(), 2);
  RectTransform& lock = ui::Fill(world, "LockOverlay", rect);
  ui::Panel(lock, pal::kShade.WithAlpha(tabs::kLockAlpha), tabs::kRadius).SetRaycastTarget(false);
  ui::Padlock(world, lock, kCentre, {0, 0}, tabs::kPadlockSize);
  lock.gameObject().SetActive(false);
  auto& tab = rect.gameObject().AddComponent<TabButton>();
  tab.type = type;
  tab.button = ui::MakeButton(rect);
  tab.button->targetGraphic = back;
  tab.selectedIcon = selected.gameObject();
  tab.selectedTitle = selectedTitle.gameObject();
  tab.unselectedTitle = unselectedTitle.gameObject();
  tab.lockOverlay = lock.gameObject();
  // The stage is the parent of all the tab's preview models, so this one object shows or hides the
  // whole set.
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
  // The overlay is translucent, so the title would show through behind the padlock.
  characters.unselectedTitle->SetActive(false);
  // The menu's mode entries must already be filled in, up to kClashEntry, when this runs.
  scene.menu.mainScreenButtons[MenuManager::kClashEntry].linkedInventoryBtn = characters;
}

}  // namespace

// Builds the whole screen under screens and returns it hidden. The scene's stage, sounds, data,
// catalogue and menu must be in place first, as they are read while building.
RectTransform& BuildInventoryScreen(MenuScene& scene, RectTransform& screens) {
  platform::World& world = scene.world;
  RectTransform& inventory = ui::Fill(world, "InventoryScreen", screens);
  RectTransform& drag = ui::At(world, "PreviewDrag", inventory, kTopCentre, kDragPosition, kDragSize);
  // Invisible, and there only to catch drags. The panel is created later and so lies over it:
  // where the two overlap, the panel takes the touch.
  ui::Panel(drag, Color::White().WithAlpha(0.0f));
  auto& spin = drag.gameObject().AddComponent<BikeDragRotatePanel>();
  RectTransform& panel =
      ui::At(world, "Panel", inventory, kBottomCentre, {0, kPanelHeight / 2}, {kScreenWidth, kPanelHeight});
  ui::Panel(panel, pal::kPanel.WithAlpha(kPanelAlpha), kPanelRadius);
  ui::Panel(ui::At(world, "Edge", panel, kTopCentre, {0, -kEdgeDrop}, kEdgeSize), palette::kGold.WithAlpha(kEdgeAlpha))
      .SetRaycastTarget(false);

  // One parent for the three tabs' stages, so the drag strip has a single object to turn whichever
  // tab is showing.
  platform::GameObject& models = world.CreateGameObject("Models", &scene.stage.root->transform());
  spin.ModelTransform = models;
  spin.StageTransform = *scene.stage.turntable;
  auto& shop = inventory.gameObject().AddComponent<ShopManager>();
  shop.audioSource = *scene.sounds.effects;
  shop.clickClip = scene.sounds.click;
  shop.inventoryDataScriptable = &scene.data.inventoryDataScriptable;
  const ClassicLooks looks{scene.data.bows, ArrowSkinTemplates(scene.data.arrows)};
  // The order here is the order on screen and in both of the shop's lists, which stay index for
  // index in step. HEROES must stay last, because LockCharactersTab is given the last tab button.
  const std::pair<ButtonType, const char*> tabs[] = {
      {ButtonType::Bow, "BOWS"}, {ButtonType::Arrow, "ARROWS"}, {ButtonType::Skins, "HEROES"}};
  float x = tabs::kFirstX;
  for (const auto& [type, title] : tabs) {
    platform::GameObject& stage = world.CreateGameObject(std::string(NameOf(type)) + "Stage", &models.transform());
    // All the stages start hidden, even that of the bows, whose menu page starts active.
    stage.SetActive(false);
    shop.InventoryMenus.push_back(BuildTabMenu(scene, inventory, scene.catalogue.Of(type), stage, looks));
    shop.inventoryTabButtons.push_back(BuildTabButton(scene, inventory, type, title, x, stage));
    x += tabs::kStep;
  }
  LockCharactersTab(scene, *shop.inventoryTabButtons.back());

  auto& showStage = inventory.gameObject().AddComponent<ScreenLinkedObject>();
  showStage.target = *scene.stage.root;
  // The opposite of the link above: with shownWithScreen false, the home screen's archer is away
  // while the inventory is open.
  auto& hideArcher = inventory.gameObject().AddComponent<ScreenLinkedObject>();
  hideArcher.target = *scene.stage.homeArcher;
  hideArcher.shownWithScreen = false;
  // Hides the screen through its root only, so the bows page keeps its own active flag and appears
  // when the screen is next shown.
  inventory.gameObject().SetActive(false);
  return inventory;
}

}  // namespace content::menuscene
