/*
 * Builds the weapon panel's object tree and hands its parts to the inventory, tab and card
 * components that run it. BuildWeaponPanel switches its root off, lays the sheet, then for each
 * type in kTabOrder passes the sorted list from WeaponsOf to BuildTab, which calls BuildCard once
 * per weapon. The lists hold pointers into GameData's clashWeapons, so that store must outlive the
 * panel and keep its weapons in place. Switching the root on comes after all the wiring, and the
 * panel is hidden last.
 */
#include "content/clash/inventory/WeaponPanel.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "clash/inventory/WeaponInventory.h"
#include "clash/inventory/WeaponInventoryBtn.h"
#include "clash/inventory/WeaponInventoryTab.h"
#include "clash/weapons/ArcheryWeaponInfo.h"
#include "content/GameData.h"
#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/icons/IconNames.h"
#include "content/sounds/SoundNames.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"

namespace content::clash {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Vec2;
namespace pal = palette::weaponpanel;

namespace {

// --- the sheet (canvas units of the 1080 x 1920 portrait layout) --------------------------------
constexpr float kSheetHeight = 476;  // above the bottom banner's strip
constexpr float kSheetRadius = 44;
constexpr float kSheetRimHeight = 8;

// --- tabs -----------------------------------------------------------------------------------------
constexpr Vec2 kTabSize{300, 92};
// Three tabs have their middles 326 apart, so the outer edges lie 476 either side of the centre:
// 952 of the layout's 1080 units.
constexpr float kTabGap = 26;
constexpr float kTabTop = 62;  // from the sheet's top edge to a tab's middle
constexpr float kTabIcon = 72;
constexpr int kTabFont = 40;

// --- cards ----------------------------------------------------------------------------------------
constexpr Vec2 kCardSize{234, 300};
// Four cards take 4 * 234 + 3 * 16 = 984 of the row's 1080 units; a fifth would need 1234 and run
// past it.
constexpr float kCardGap = 16;
// A card spans 132 to 432 below the sheet's top: 24 clear of the tabs, which end at 108, and 44
// above the sheet's lower edge at 476.
constexpr float kCardsTop = 282;  // from the sheet's top edge to a card's middle
constexpr float kCardRadius = 28;
constexpr float kCardInset = 6;       // of the artwork inside the face
constexpr float kSelectedFrame = 10;  // the equipped card's frame, beyond the card
constexpr float kPicture = 196;
constexpr float kPictureRise = 14;
constexpr Vec2 kPillSize{96, 46};
constexpr Vec2 kPillInset{54, 30};  // a pill's middle from its top corner
constexpr int kPillFont = 32;
constexpr float kNameHeight = 44;
constexpr int kNameFont = 28;
constexpr float kTick = 58;
constexpr float kPadlock = 92;
constexpr float kPadlockRise = 40;
constexpr Vec2 kRewardPill{176, 62};
// The pill ends 93 below the middle and the name box begins 100 below it, which leaves 7 units
// between them.
constexpr float kRewardPillDrop = 62;  // below the card's middle, clear of the name
constexpr float kRewardAd = 48;
constexpr int kRewardFont = 36;

// --- aim assistance -------------------------------------------------------------------------------
constexpr float kAimButton = 168;
// With a half size of 84, the button ends 34 above the sheet and 36 short of the right edge.
constexpr Vec2 kAimInset{120, 118};  // its middle from the sheet's top right corner, upwards
constexpr float kAimIcon = 112;
constexpr float kAimBadge = 76;
constexpr int kAimFont = 36;
constexpr float kAimPadlock = 70;
constexpr float kAimAd = 46;

constexpr float kLabelOutline = 3;
// The order sets both the tabs' places from left to right and their order in inventoryWeapons.
// BuildTab centres index 1, so its placing relies on there being three.
const std::array kTabOrder{DaderedOdidaWeaponType::Bow, DaderedOdidaWeaponType::Spear, DaderedOdidaWeaponType::Axe};

// The run's weapons of `type`, in card order (their ids).
std::vector<ArcheryWeaponInfo*> WeaponsOf(ClashWeaponData& data, DaderedOdidaWeaponType type) {
  // These point at the stored infos themselves, which is why the loop takes each weapon by
  // reference: the address of a loop copy would dangle.
  std::vector<ArcheryWeaponInfo*> weapons;
  for (ClashWeapon& weapon : data.weapons) {
    if (weapon.info.weaponType == type) weapons.push_back(&weapon.info);
  }
  // Ascending ids run from left to right on the row, and the first weapon also lends the tab its
  // icon. Equal ids may land in either order, as std::sort is not stable.
  std::sort(weapons.begin(), weapons.end(),
            [](const ArcheryWeaponInfo* a, const ArcheryWeaponInfo* b) { return a->itemID < b->itemID; });
  return weapons;
}

// A rounded pill with a caption; returns the caption.
platform::Text& Pill(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor, Vec2 position,
                     Vec2 size, Color color, int fontSize) {
  RectTransform& pill = ui::At(world, std::move(name), parent, anchor, position, size);
  // A radius of half the height rounds the ends fully. Taps pass through the pill to the card
  // under it.
  ui::Panel(pill, color, size.y * 0.5f).SetRaycastTarget(false);
  return ui::Label(ui::Fill(world, "Caption", pill, 4), "", fontSize, Color::White(), kLabelOutline);
}

// Builds one card from back to front: selection frame, face with artwork and picture, name and
// pills, then the lock over them all. Keep that order, since later children cover earlier ones.
// Damage, stock and reward captions start empty; the button component receives them, while the
// name is written here for good.
WeaponInventoryBtn& BuildCard(platform::World& world, RectTransform& row, const ArcheryWeaponInfo& weapon,
                              Vec2 position) {
  RectTransform& card = ui::At(world, "Card_" + weapon.PrefsKey(), row, ui::kCentre, position, kCardSize);
  WeaponInventoryBtn& button = card.gameObject().AddComponent<WeaponInventoryBtn>();

  // The frame is a filled panel of 254 x 320 behind the face, so just its outer 10 units show. In
  // a 16 unit gap that leaves 6 to the next card.
  RectTransform& selected =
      ui::At(world, "Selected", card, ui::kCentre, {0, 0}, kCardSize + Vec2(kSelectedFrame * 2, kSelectedFrame * 2));
  ui::Panel(selected, pal::kSelected, kCardRadius + kSelectedFrame).SetRaycastTarget(false);
  button.selectedIcon = selected.gameObject();

  RectTransform& face = ui::Fill(world, "Face", card);
  platform::Image& faceImage = ui::Panel(face, pal::kCardBack, kCardRadius);
  // The emblem is square: it sits behind the picture rather than stretching over the card.
  const float artSize = kCardSize.x - kCardInset * 2;
  RectTransform& art = ui::At(world, "Artwork", face, ui::kCentre, {0, kPictureRise}, {artSize, artSize});
  button.weaponCard = ui::Panel(art, Color::White());
  button.weaponCard->SetRaycastTarget(false);
  button.weaponIcon = ui::Icon(world, "Picture", face, ui::kCentre, {0, kPictureRise}, kPicture, weapon.icon);

  RectTransform& name = ui::At(world, "Name", face, ui::kBottomCentre, {0, kNameHeight * 0.5f + kCardInset},
                               {kCardSize.x - kCardInset * 2, kNameHeight});
  ui::Label(name, weapon.displayName, kNameFont, Color::White(), kLabelOutline);

  // The anchor is the face's top left corner and y grows upwards, hence the negative y. The pill's
  // edges end up 6 from the side and 7 from the top; the stock pill mirrors it on the right.
  button.damageAmount =
      Pill(world, "Damage", face, {0, 1}, {kPillInset.x, -kPillInset.y}, kPillSize, pal::kDamage, kPillFont);
  button.projectilesCount =
      Pill(world, "Stock", face, {1, 1}, {-kPillInset.x, -kPillInset.y}, kPillSize, pal::kStock, kPillFont);

  // The tick sits on the frame's corner, so it shows and hides with it.
  RectTransform& tick =
      ui::Disc(world, "Tick", selected, {1, 0}, {-kTick * 0.3f, kTick * 0.3f}, kTick, pal::kSelected).rectTransform();
  ui::Icon(world, "Check", tick, ui::kCentre, {0, 0}, kTick * 0.8f, icons::kCheck);

  // The lock fills the whole card, and its shade is no raycast target, so a tap on the shade of a
  // locked card still reaches the card's button.
  RectTransform& lock = ui::Fill(world, "Lock", card);
  ui::Panel(lock, pal::kLockShade, kCardRadius).SetRaycastTarget(false);
  ui::Padlock(world, lock, ui::kCentre, {0, kPadlockRise}, kPadlock);
  RectTransform& reward = ui::At(world, "Reward", lock, ui::kCentre, {0, -kRewardPillDrop}, kRewardPill);
  ui::Panel(reward, pal::kReward, kRewardPill.y * 0.5f).SetRaycastTarget(false);
  ui::Icon(world, "Ad", reward, ui::kLeftMiddle, {kRewardAd * 0.5f + 10, 0}, kRewardAd, icons::kAd);
  // The ad mark covers 10 to 58 from the pill's left edge. This box is 176 - 48 - 20 = 108 wide
  // around 112, so it runs from 58 to 166 and leaves 10 on the right.
  RectTransform& rewardText = ui::At(world, "Amount", reward, ui::kCentre, {kRewardAd * 0.5f, 0},
                                     {kRewardPill.x - kRewardAd - 20, kRewardPill.y - 8});
  button.rewardedCount = ui::Label(rewardText, "", kRewardFont, Color::White(), kLabelOutline);
  button.lockOverlay = lock.gameObject();

  platform::Button& click = ui::MakeButton(card);
  // The card object has no graphic of its own, so the button uses the face's image.
  click.targetGraphic = faceImage;
  button.onClickBtn = click;
  return button;
}

// Builds a tab button and the row of cards it stands for. It owns its copy of the list, and
// weaponsBtns[k] shows weaponsInfo[k], so both must keep the same order.
InventoryWeaponObject BuildTab(platform::World& world, RectTransform& sheet, std::vector<ArcheryWeaponInfo*> weapons,
                               int index) {
  InventoryWeaponObject tab;
  const float tabX = (static_cast<float>(index) - 1) * (kTabSize.x + kTabGap);
  // An empty list has no first weapon to ask, so the object names then end at the underscore and
  // the icon is left out.
  const std::string kind = weapons.empty() ? "" : std::string(NameOf(weapons.front()->weaponType));
  RectTransform& button = ui::At(world, "Tab_" + kind, sheet, ui::kTopCentre, {tabX, -kTabTop}, kTabSize);
  WeaponInventoryTab& tabButton = button.gameObject().AddComponent<WeaponInventoryTab>();
  platform::Image& rest = ui::Panel(button, pal::kTab, kTabSize.y * 0.5f);
  RectTransform& outline = ui::Fill(world, "Selected", button);
  ui::Panel(outline, pal::kTabSelected, kTabSize.y * 0.5f).SetRaycastTarget(false);
  tabButton.selectedOutline = outline.gameObject();
  // The selected face covers the resting one completely, so icon and caption are made on both.
  // Both captions go into nameHolders, as a name set on one alone would be missing in the other
  // state.
  for (RectTransform* face : {&button, &outline}) {
    if (!weapons.empty()) {
      ui::Icon(world, "Icon", *face, ui::kLeftMiddle, {kTabIcon * 0.5f + 18, 0}, kTabIcon, weapons.front()->icon);
    }
    // The icon spans 18 to 90 from the tab's left edge; the caption is 180 wide around 186, so it
    // spans 96 to 276.
    RectTransform& caption =
        ui::At(world, "Name", *face, ui::kCentre, {kTabIcon * 0.5f, 0}, {kTabSize.x - kTabIcon - 48, kTabSize.y - 16});
    tabButton.nameHolders.push_back(ui::Label(caption, "", kTabFont, Color::White(), kLabelOutline));
  }
  platform::Button& click = ui::MakeButton(button);
  click.targetGraphic = rest;
  tabButton.onClickBtn = click;
  tab.weaponTabBtn = tabButton;

  RectTransform& row = ui::At(world, "Cards_" + kind, sheet, ui::kTopCentre, {0, -kCardsTop}, {1080, kCardSize.y});
  tab.weaponTab = row.gameObject();
  const float span =
      static_cast<float>(weapons.size()) * kCardSize.x + static_cast<float>(weapons.size() - 1) * kCardGap;
  for (std::size_t k = 0; k < weapons.size(); ++k) {
    // Centres the cards on the row. Three cards span 734, so the first middle is -367 + 117 = -250
    // and the others follow in steps of 250, at 0 and 250.
    const float x = -span * 0.5f + kCardSize.x * 0.5f + static_cast<float>(k) * (kCardSize.x + kCardGap);
    tab.weaponsBtns.push_back(BuildCard(world, row, *weapons[k], {x, 0}));
  }
  // Moved last because the icon, the names and the loop above still read the list.
  tab.weaponsInfo = std::move(weapons);
  return tab;
}

// The button hangs on the area, not on the sheet, so it is no child of inventoryPanel and does not
// follow that object's active state. The charges badge is made after the lock and so stays on top
// of it.
void BuildAimAssistance(platform::World& world, RectTransform& area, WeaponInventory& inventory) {
  RectTransform& button = ui::At(world, "AimAssistance", area, {1, 0}, {-kAimInset.x, kSheetHeight + kAimInset.y},
                                 {kAimButton, kAimButton});
  platform::Image& face = ui::Panel(button, pal::kAim, kAimButton * 0.5f);
  ui::Icon(world, "Crosshair", button, ui::kCentre, {0, 0}, kAimIcon, icons::kAim);
  RectTransform& lock = ui::Fill(world, "Lock", button);
  ui::Panel(lock, pal::kAimLocked, kAimButton * 0.5f).SetRaycastTarget(false);
  ui::Padlock(world, lock, ui::kCentre, {0, 8}, kAimPadlock);
  ui::Icon(world, "Ad", lock, ui::kBottomCentre, {0, kAimAd * 0.5f + 6}, kAimAd, icons::kAd);
  RectTransform& badge =
      ui::Disc(world, "Charges", button, {1, 1}, {-kAimBadge * 0.2f, -kAimBadge * 0.2f}, kAimBadge, pal::kAimCount)
          .rectTransform();
  inventory.aimAssistanceAmount =
      ui::Label(ui::Fill(world, "Amount", badge, 6), "", kAimFont, Color::White(), kLabelOutline);
  platform::Button& click = ui::MakeButton(button);
  click.targetGraphic = face;
  inventory.aimAssistanceBtn = click;
  inventory.aimAssistanceLock = lock.gameObject();
}

}  // namespace

WeaponInventory& BuildWeaponPanel(platform::World& world, platform::RectTransform& canvas) {
  RectTransform& area = ui::BannerFree(world, "WeaponPanel", canvas, ui::BannerSlot::Bottom);
  GameObject& root = area.gameObject();
  root.SetActive(false);  // wired first: the panel reads its parts when it wakes
  WeaponInventory& inventory = root.AddComponent<WeaponInventory>();

  RectTransform& sheet = ui::At(world, "Sheet", area, ui::kBottomCentre, {0, kSheetHeight * 0.5f}, {0, kSheetHeight});
  // Anchored to both lower corners, the sheet takes the area's width; the 0 given as its width is
  // what it adds to that.
  sheet.SetAnchors({0, 0}, {1, 0});
  ui::Panel(sheet, pal::kSheet, kSheetRadius);
  // The sheet's colour runs on under the banner's strip to the screen's edge, behind its rounded
  // bottom corners; nothing there takes a tap.
  RectTransform& skirt = ui::At(world, "Skirt", sheet, ui::kBottomCentre, {0, (kSheetRadius - ui::kBannerStrip) * 0.5f},
                                {0, ui::kBannerStrip + kSheetRadius});
  // The skirt reaches from 44 above the sheet's lower edge, where the rounded corners begin, to
  // kBannerStrip below it.
  skirt.SetAnchors({0, 0}, {1, 0});
  ui::Panel(skirt, pal::kSheet).SetRaycastTarget(false);
  RectTransform& rim = ui::At(world, "Rim", sheet, ui::kTopCentre, {0, -kSheetRimHeight * 0.5f}, {0, kSheetRimHeight});
  // The rim leaves out 4% at each end, about 43 units at a width of 1080, which keeps it off the
  // corners of radius 44.
  rim.SetAnchors({0.04f, 1}, {0.96f, 1});
  ui::Panel(rim, pal::kSheetRim, kSheetRimHeight * 0.5f).SetRaycastTarget(false);
  inventory.inventoryPanel = sheet.gameObject();

  // Must stay a reference: the cards' lists keep addresses inside this data.
  ClashWeaponData& weapons = world.Get<GameData>().clashWeapons;
  for (std::size_t i = 0; i < kTabOrder.size(); ++i) {
    inventory.inventoryWeapons.push_back(BuildTab(world, sheet, WeaponsOf(weapons, kTabOrder[i]), static_cast<int>(i)));
  }
  BuildAimAssistance(world, area, inventory);

  platform::AudioSource& audio = root.AddComponent<platform::AudioSource>();
  audio.SetPlayOnAwake(false);
  inventory.audioSource = audio;
  // The clip library is optional; without it the panel is built all the same and the two sounds
  // are left unset.
  if (const auto* clips = world.TryGet<platform::AudioClipLibrary>()) {
    inventory.clickSound = clips->Find(SoundNames::kButtonClick);
    inventory.unlockSound = clips->Find(SoundNames::kStarDing3);
  }
  // The inventory component wakes here, so any new part has to be assigned above this call.
  root.SetActive(true);
  // This is the component's own SetActive, not the root object's. It hides the panel after the
  // root has woken, the counterpart of the call that shows it on the player's turn.
  inventory.SetActive(false);
  return inventory;
}

}  // namespace content::clash
