/*
 * Runs one inventory tab: it restores the equipped item from the store, shows the selected card's
 * stats and model, and offers buying, equipping or playing. MenuButtons handles selection and
 * wires the action button to BuySkin or EquipSkin for that card. A successful purchase ends in
 * EquipSkin, which saves the choice. MenuButtons also sets the fill targets that Update then
 * glides the stat bars towards.
 */
#include "menu/InventoryMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/StringsScript.h"
#include "menu/SceneRefs.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Tweens.h"

namespace {

// '+' as a character: GCC 12 at -O3 misreads "+" + std::to_string(...) as an overflow (-Wstringop-overflow).
std::string StatText(int percent) { return '+' + std::to_string(percent) + "%"; }

void SetShown(const platform::Ref<platform::Button>& button, bool shown) {
  if (platform::Button* b = button.get()) b->gameObject().SetActive(shown);
}

// Clearing first leaves a single action on a button shared by many cards; otherwise one click
// would also act for cards selected earlier.
void Rewire(const platform::Ref<platform::Button>& button, std::function<void()> action) {
  platform::Button* b = button.get();
  if (!b) return;
  b->onClick.Clear();
  b->onClick.Subscribe(std::move(action));
}

// Rabbit and Premium belong to every player from the start.
bool OwnedFromStart(SelectedInventoryItemType item) {
  return item == SelectedInventoryItemType::Rabbit || item == SelectedInventoryItemType::Premium;
}

}  // namespace

platform::KeyValueStore& InventoryMenu::store() const { return world().Get<platform::KeyValueStore>(); }

// A tab's set-up reads a key per card: the keys are written into buffers kept with the tab.
const std::string& InventoryMenu::BoughtKey(SelectedInventoryItemType item) {
  // The returned reference points at a reused buffer, so its text lasts only until the next
  // BoughtKey call; copy it to keep it longer.
  boughtKey_.assign(StringsScript::Bought).append(NameOf(item));
  return boughtKey_;
}

const std::string& InventoryMenu::EquippedKey(ButtonType tab) {
  equippedKey_.assign(StringsScript::Equipped).append(NameOf(tab));
  return equippedKey_;
}

bool InventoryMenu::ModeLocked() const {
  const MenuManager* manager = menuManager.get();
  // Without a menu manager the mode counts as unlocked.
  return manager && manager->IsLocked(type);
}

void InventoryMenu::ShowPlayButtonUnlessLocked() {
  if (!ModeLocked()) SetShown(PlayButton, true);
}

void InventoryMenu::OnEnable() {
  // Restoring the equipped card comes first because it sets currentEquippedIndex, which
  // SnapToEquippedItem turns into a row.
  MenuSelectedButton();
  const ButtonType tab = type;
  Rewire(PlayButton, [this, tab] { OnPlayButtonClick(tab); });
  SnapToEquippedItem();
}

void InventoryMenu::Start() {
  for (const platform::Ref<MenuItemButton>& ref : menuButtons) {
    MenuItemButton* card = ref.get();
    if (!card) continue;
    if (store().GetInt(BoughtKey(card->itemType), 0) == 1 || OwnedFromStart(card->itemType)) card->BoughtState(true);
    card->SetPriceTexts();
  }
  // Selection follows the bought marks above, since MenuButtons picks the action button from the
  // card's lock state.
  MenuSelectedButton();
}

void InventoryMenu::MenuSelectedButton() {
  const std::string& key = EquippedKey(type);
  // With nothing stored for this tab, the selection and the index stay as they are.
  if (!store().HasKey(key)) return;
  const std::string equipped = store().GetString(key);
  for (std::size_t i = 0; i < menuButtons.size(); ++i) {
    MenuItemButton* card = menuButtons[i].get();
    if (!card) continue;
    // Both tab and item name must match. Cards before the match are released by this loop and
    // later ones by MenuButtons, so returning early leaves none pressed by mistake. If no card
    // matches, all are released and currentEquippedIndex keeps its value.
    if (card->type == type && NameOf(card->itemType) == equipped) {
      MenuButtons(*card);
      EquipSkin(*card);
      card->PressedState(true);
      currentEquippedIndex = static_cast<int>(i);
      return;
    }
    card->PressedState(false);
  }
}

void InventoryMenu::SnapToEquippedItem() {
  platform::RectTransform* content = levelButtonsScrollRect.get();
  if (!content) return;
  currentGridLayoutGroup = content->GetComponent<platform::GridLayoutGroup>();
  platform::GridLayoutGroup* grid = currentGridLayoutGroup.get();
  if (!grid) return;
  // The scroll distance per row is the cell height plus the gap: 200 and 20 give 220, so row 2
  // scrolls to 440.
  oneTileSize = grid->cellSize.y + grid->spacing.y;
  // Integer division gives the row: index 9 with four cards a row is row 2. Index 14 would be row
  // 3 but is held at 2, the last row the grid snaps to.
  rowNumber = std::clamp(currentEquippedIndex / kCardsPerRow, 0, kLastSnapRow);
  auto* tweens = world().TryGet<platform::Tweens>();
  if (!tweens) return;
  tweens->To(
      content, [content] { return content->anchoredPosition().y; },
      [content](float y) {
        content->SetAnchoredPosition({content->anchoredPosition().x, y});
      },
      oneTileSize * rowNumber, kSnapSeconds);
}

void InventoryMenu::MenuButtons(MenuItemButton& selected) {
  menu::PlayOneShot(audioSource, clickClip);
  for (const platform::Ref<MenuItemButton>& ref : menuButtons) {
    MenuItemButton* c = ref.get();
    if (!c) continue;
    // Cards are compared by item type rather than by address, so the argument need not be the same
    // object as the one in the list.
    if (c->itemType != selected.itemType) {
      c->PressedState(false);
      continue;
    }
    c->PressedState(true);
    if (platform::Text* text = detail_1.get()) text->SetText(StatText(c->detail_1));
    if (platform::Text* text = detail_2.get()) text->SetText(StatText(c->detail_2));
    // Percentages become fill fractions, 35 giving 0.35, and the two flags below set Update moving
    // the bars.
    targetFill_1 = c->detail_1 / 100.0f;
    targetFill_2 = c->detail_2 / 100.0f;
    isLerpingFill1 = true;
    isLerpingFill2 = true;
    // The lock is tested first, so a locked card is offered for sale whatever its equipped flag
    // says.
    if (c->isLocked) {
      // The listener keeps this raw pointer, so the card must live as long as the button can still
      // call it.
      MenuItemButton* card = c;
      Rewire(buyButton, [this, card] { BuySkin(*card); });
      SetShown(equipButton, false);
      SetShown(buyButton, true);
    } else if (selected.isEquipped) {
      SetShown(buyButton, false);
      SetShown(equipButton, false);
      ShowPlayButtonUnlessLocked();
    } else {
      MenuItemButton* card = c;
      Rewire(equipButton, [this, card] { EquipSkin(*card); });
      SetShown(buyButton, false);
      SetShown(equipButton, true);
    }
  }
  // Only models of the selected item type stay visible.
  for (const SkinData& skin : skinsData) menu::SetShown(skin.model, skin.skinType == selected.itemType);
}

// Marks this item as equipped, unmarks the rest and saves the choice under the card's own tab.
// Ownership is not checked here, so callers must offer it only for items the player has.
void InventoryMenu::EquipSkin(MenuItemButton& card) {
  for (const platform::Ref<MenuItemButton>& ref : menuButtons) {
    if (ref) ref->EquippedState(ref->itemType == card.itemType);
  }
  SetShown(equipButton, false);
  ShowPlayButtonUnlessLocked();
  store().SetString(EquippedKey(card.type), NameOf(card.itemType));
  store().Flush();
}

bool InventoryMenu::TakePrice(const MenuItemButton& card) {
  // Without player data nothing can be bought, and no popup opens.
  if (!playerDataScriptable) return false;
  const bool affordable = card.isBuyOnGold ? playerDataScriptable->CanBuyItemOnGold(card.price())
                                           : playerDataScriptable->CanBuyItemOnGems(card.price());
  // The balance is checked before anything is subtracted, so a refusal leaves it untouched. The
  // popup matches the card's currency.
  if (!affordable) {
    if (PopupManager* popups = popupManager.get()) {
      popups->OpenPopup(card.isBuyOnGold ? PopupType::NotEnoughGold : PopupType::NotEnoughGems);
    }
    return false;
  }
  if (card.isBuyOnGold) {
    playerDataScriptable->SubCoins(card.price());
  } else {
    playerDataScriptable->SubDiamonds(card.price());
  }
  return true;
}

// The price, the "Bought_" flag and the equipped choice become durable together or not at all:
// a kill in between must never cost the player coins without the item.
void InventoryMenu::BuySkin(MenuItemButton& card) {
  // Set inside the store change and read after it, this tells the rest of the method whether the
  // price was paid.
  bool bought = false;
  store().Atomically([&](platform::KeyValueStore& changes) {
    bought = TakePrice(card);
    if (!bought) return;
    changes.SetInt(BoughtKey(card.itemType), 1);
    changes.SetString(EquippedKey(card.type), NameOf(card.itemType));
  });
  // A refused purchase stops here, leaving the buy button in place for another try.
  if (!bought) return;
  store().Flush();
  card.BoughtState(true);
  Rewire(equipButton, [this, &card] { EquipSkin(card); });
  SetShown(buyButton, false);
  SetShown(equipButton, true);
  // EquipSkin hides the equip button shown just above and brings up play instead, unless the mode
  // is locked.
  EquipSkin(card);
  menu::PlayOneShot(audioSource, boughtClip);
}

void InventoryMenu::OnPlayButtonClick(ButtonType tab) {
  if (FrontMenuPanel* front = frontMenuPanel.get())
    front->bottomBar.ActivateScreen(BottomButtonActionType::LevelScreen, true);
  MenuManager* manager = menuManager.get();
  if (!manager) return;
  const int entry = tab == ButtonType::Skins ? MenuManager::kClashEntry : MenuManager::kClassicEntry;
  // The list may be shorter than the entry's index, so its size is checked before indexing.
  if (static_cast<int>(manager->mainScreenButtons.size()) > entry) {
    manager->LevelButtonsActions(manager->mainScreenButtons[static_cast<std::size_t>(entry)]);
  }
  if (MenuAnimHandler* anim = manager->menuAnimHandler.get()) {
    menu::PlayClip(anim->_animation, StringsScript::HeaderTopBarDown);
    menu::PlayClip(anim->_animationBottomBar, StringsScript::HeaderBottomBarDown);
  }
}

void InventoryMenu::MenuDetailsHolder(bool shown) { menu::SetShown(DetailsHolder, shown); }

void InventoryMenu::LerpFill(platform::Image* bar, float target, float factor, bool& lerping) {
  if (!lerping || !bar) return;
  float fill = bar->fillAmount();
  fill += (target - fill) * factor;
  // Each step covers only a share of the gap, so the fill would creep without quite arriving. Once
  // within 0.001 it is set to the target and the flag cleared, which ends the work for this bar.
  if (std::abs(fill - target) < kFillDoneEpsilon) {
    fill = target;
    lerping = false;
  }
  bar->SetFillAmount(fill);
}

void InventoryMenu::Update() {
  // A 0.02 s frame at speed 5 gives 0.1, moving a bar from 0.2 towards 0.6 to 0.24. A 0.5 s frame
  // would give 2.5, and the clamp to 1 stops it passing the target.
  const float factor = std::clamp(world().time().deltaTime * fillLerpSpeed, 0.0f, 1.0f);
  LerpFill(fillBar_1.get(), targetFill_1, factor, isLerpingFill1);
  LerpFill(fillBar_2.get(), targetFill_2, factor, isLerpingFill2);
}
