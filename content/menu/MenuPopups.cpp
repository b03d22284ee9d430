// The menu's dialogs over a shared dimming backdrop: settings (sound, music and vibration
// switches, privacy policy and more games), the profile (avatar grid, name field, save), and the
// two "not enough" messages whose buttons lead to the shop.
#include <string>

#include "content/UiKit.h"
#include "content/icons/IconNames.h"
#include "content/menu/MenuSceneParts.h"
#include "menu/SettingsHandler.h"
#include "menu/VibrationSettings.h"
#include "platform/ui/InputField.h"

namespace content::menuscene {

namespace {

using platform::Button;
using platform::Color;
using platform::RectTransform;
using platform::Vec2;
using ui::kCentre;
namespace pal = palette::menu;

// --- layout, in canvas units --------------------------------------------------------------------

using ui::kBottomCentre;
using ui::kTopCentre;
constexpr float kBackdropBleed = 200;  // past the safe area, so the dim reaches the screen's edges
constexpr float kBackdropAlpha = 0.65f;

// A dialog card: a shadow under it, a gold title band across the top, the close button in the corner.
namespace dialog {
constexpr float kRadius = 60;
constexpr float kShadowDrop = 16;
constexpr float kShadowAlpha = 0.4f;
// The gold band and the title text both use this height, so they stay on one line when it changes.
constexpr float kTitleY = -70;
constexpr float kBandInset = 60;
constexpr float kBandHeight = 110;
constexpr float kBandRadius = 50;
constexpr float kTitleInset = 200;
constexpr float kTitleHeight = 100;
constexpr int kTitleFont = 64;
constexpr Vec2 kClosePosition{-40, -40};
constexpr Vec2 kCloseSize{100, 100};
constexpr float kCloseIconSize = 70;
}  // namespace dialog

// The settings: three switch rows a step apart and two link buttons at the foot.
namespace settings {
constexpr Vec2 kSize{880, 880};
constexpr float kFirstRowY = -230;
// Rows are 120 high, so a step of 140 leaves 20 between them; the three rows land at -230, -370
// and -510.
constexpr float kRowStep = 140;
constexpr Vec2 kRowSize{720, 120};
// Counted from the row's left edge: half the label's 340 plus a margin of 10. The switch mirrors
// it from the right edge with half of 240 plus 10.
constexpr Vec2 kLabelPosition{180, 0};
constexpr Vec2 kLabelSize{340, 90};
constexpr int kLabelFont = 54;
constexpr Vec2 kSwitchPosition{-130, 0};  // from the row's right edge; on and off share it
constexpr Vec2 kSwitchSize{240, 100};
constexpr int kSwitchFont = 52;
constexpr float kLinkX = 200;
constexpr float kLinkY = 110;
constexpr Vec2 kLinkSize{360, 110};
constexpr int kLinkFont = 44;
}  // namespace settings

// The profile: the chosen picture, the name field with its edit button, and the pictures to pick from.
namespace profile {
constexpr Vec2 kSize{940, 1400};
constexpr Vec2 kPreviewPosition{0, -300};
constexpr float kPreviewRingSize = 250;
constexpr float kPreviewSize = 224;
constexpr int kPreviewFont = 170;
constexpr Vec2 kFieldPosition{-50, -500};
constexpr Vec2 kFieldSize{620, 110};
constexpr float kFieldRadius = 30;
constexpr float kFieldMargin = 16;
constexpr int kFieldFont = 52;
constexpr int kPlaceholderFont = 48;
constexpr int kNameLimit = 14;
constexpr Vec2 kEditPosition{330, -500};
constexpr Vec2 kEditSize{120, 110};
constexpr int kEditFont = 64;
// The pictures, five to a row.
constexpr int kColumns = 5;
// Five pictures of 140 at this step take 4 * 160 + 140 = 780 of the dialog's 940.
constexpr float kColumnStep = 160;
constexpr float kFirstRowY = -680;
// Rows fall at -680, -850 and -1020. A fourth at -1190 would run into the save button, which sits
// 130 above the foot of a 1400 high card, so the layout holds fifteen pictures.
constexpr float kRowStep = 170;
constexpr float kPictureSize = 140;
constexpr float kHighlightBleed = 8;
constexpr float kHighlightRadius = 74;
constexpr int kPictureFont = 96;
constexpr Vec2 kSavePosition{0, 130};
constexpr Vec2 kSaveSize{440, 130};
constexpr int kSaveFont = 64;
}  // namespace profile

// Not enough coins or gems: the currency, a hint and the way to the shop.
namespace money {
constexpr Vec2 kSize{860, 760};
constexpr Vec2 kIconPosition{0, 70};
constexpr float kIconSize = 200;
constexpr Vec2 kMessagePosition{0, -90};
constexpr Vec2 kMessageSize{760, 90};
constexpr int kMessageFont = 48;
constexpr Vec2 kShopPosition{0, 120};
constexpr Vec2 kShopSize{440, 130};
constexpr int kShopFont = 60;
}  // namespace money

// A dialog card with its title and close button; the Popup is its root.
Popup& Dialog(MenuScene& scene, RectTransform& layer, const std::string& name, PopupType type, Vec2 size,
              const std::string& title, platform::GameObject& backdrop) {
  // Shared by all the dialogs: it builds the card, adds the Popup to the card's root, hides it and
  // registers it with the popup manager. Callers then hang their own content on that root, which
  // works while it is inactive.
  platform::World& world = scene.world;
  RectTransform& root = ui::At(world, name, layer, kCentre, {0, 0}, size);
  ui::Panel(ui::At(world, "Shadow", root, kCentre, {0, -dialog::kShadowDrop}, size),
            Color::Black().WithAlpha(dialog::kShadowAlpha), dialog::kRadius)
      .SetRaycastTarget(false);
  // The root's panel keeps its raycast target, unlike the shadow and the band, so taps on the card
  // do not fall through to the backdrop.
  ui::Panel(root, pal::kPanel, dialog::kRadius);
  ui::Panel(ui::At(world, "TitleBand", root, kTopCentre, {0, dialog::kTitleY},
                   {size.x - dialog::kBandInset, dialog::kBandHeight}),
            palette::kGold, dialog::kBandRadius)
      .SetRaycastTarget(false);
  ui::Label(ui::At(world, "Title", root, kTopCentre, {0, dialog::kTitleY},
                   {size.x - dialog::kTitleInset, dialog::kTitleHeight}),
            title, dialog::kTitleFont, pal::kPanelDeep, 0);
  auto& popup = root.gameObject().AddComponent<Popup>();
  popup.popupType = type;
  popup.closeButton = ui::IconButton(world, "CloseButton", root, {1, 1}, dialog::kClosePosition, dialog::kCloseSize,
                                     pal::kAlert, icons::kClose, dialog::kCloseIconSize);
  // The backdrop is one object shared by every dialog, while mainPanel is this dialog's own root.
  popup.popupPanel = backdrop;
  popup.mainPanel = root.gameObject();
  popup._audioSource = *scene.sounds.effects;
  popup._audioClip = scene.sounds.whoosh;
  root.gameObject().SetActive(false);
  // Registration happens here and nowhere else in the builders, so a dialog made without this
  // function would be unknown to the manager. The list follows the build order: settings, profile,
  // coins, gems.
  scene.popups.popups.push_back(popup);
  return popup;
}

// A labelled on/off switch: the on button shows while the setting is on.
std::pair<Button&, Button&> Switch(platform::World& world, RectTransform& parent, const std::string& label, float y) {
  RectTransform& row = ui::At(world, label + "Row", parent, kTopCentre, {0, y}, settings::kRowSize);
  ui::Label(ui::At(world, "Label", row, {0, 0.5f}, settings::kLabelPosition, settings::kLabelSize), label,
            settings::kLabelFont, Color::White(), 2)
      .alignment = platform::TextAnchor::MiddleLeft;
  // Both buttons are created in the same spot and neither is hidden here. The caller has to give
  // the pair to a component that shows one at a time.
  Button& on = ui::TextButton(world, "OnButton", row, {1, 0.5f}, settings::kSwitchPosition, settings::kSwitchSize,
                              pal::kConfirm, "ON", settings::kSwitchFont);
  Button& off = ui::TextButton(world, "OffButton", row, {1, 0.5f}, settings::kSwitchPosition, settings::kSwitchSize,
                               pal::kSwitchOff, "OFF", settings::kSwitchFont);
  // The pair holds references, so the structured bindings in BuildSettings name the real buttons
  // and not copies.
  return {on, off};
}

// Sound and music go to the SettingsHandler as typed pairs, while vibration has a component of its
// own; both components sit on the dialog's root.
void BuildSettings(MenuScene& scene, RectTransform& layer, platform::GameObject& backdrop) {
  platform::World& world = scene.world;
  Popup& popup = Dialog(scene, layer, "SettingsPopup", PopupType::Settings, settings::kSize, "SETTINGS", backdrop);
  // The Popup was added to an object that has a RectTransform, so this lookup finds the card
  // Dialog has just built.
  RectTransform& root = *popup.GetComponent<RectTransform>();
  auto& settingsHandler = root.gameObject().AddComponent<SettingsHandler>();
  const auto [soundOn, soundOff] = Switch(world, root, "SOUND", settings::kFirstRowY);
  const auto [musicOn, musicOff] = Switch(world, root, "MUSIC", settings::kFirstRowY - settings::kRowStep);
  const auto [vibrationOn, vibrationOff] =
      Switch(world, root, "VIBRATION", settings::kFirstRowY - 2 * settings::kRowStep);
  settingsHandler.settingsData.push_back({SettingsButtonType::Sound, soundOn, soundOff});
  settingsHandler.settingsData.push_back({SettingsButtonType::Music, musicOn, musicOff});
  // Sound effects are a list of sources, here with one entry. Music has two fixed slots, one for
  // the menu's track and one for the shop's, so the music switch has both at hand.
  settingsHandler.soundAudioSource.push_back(*scene.sounds.effects);
  settingsHandler.MusicAudioSource = *scene.sounds.music;
  settingsHandler.MusicAudioSource2 = *scene.sounds.shopMusic;
  auto& vibration = root.gameObject().AddComponent<VibrationSettings>();
  // The shown button is the one a tap uses: "ON" turns haptics off, "OFF" turns them on.
  vibration.OffBtn = vibrationOn;
  vibration.OnBtn = vibrationOff;
  vibration.ShouldTurnOffObject = true;
  // The click callbacks run long after this function has returned, so they copy a pointer to the
  // component. It stays valid because the handler and both buttons belong to the same dialog.
  SettingsHandler* handler = &settingsHandler;
  ui::TextButton(world, "PrivacyButton", root, kBottomCentre, {-settings::kLinkX, settings::kLinkY},
                 settings::kLinkSize, pal::kAction, "PRIVACY", settings::kLinkFont)
      .onClick.Subscribe([handler] { handler->PrivacyPolicy(); });
  ui::TextButton(world, "MoreGamesButton", root, kBottomCentre, {settings::kLinkX, settings::kLinkY},
                 settings::kLinkSize, pal::kSpecial, "MORE GAMES", settings::kLinkFont)
      .onClick.Subscribe([handler] { handler->MoreGames(); });
}

// The profile handler already exists in the scene; this function only fills in its widget fields,
// its icon list and its links to data, sound and the popup manager.
void BuildProfile(MenuScene& scene, RectTransform& layer, platform::GameObject& backdrop) {
  platform::World& world = scene.world;
  Popup& popup = Dialog(scene, layer, "ProfilePopup", PopupType::Profile, profile::kSize, "PROFILE", backdrop);
  RectTransform& root = *popup.GetComponent<RectTransform>();
  PlayerProfileHandler& handler = scene.profile;
  ui::Disc(world, "PreviewRing", root, kTopCentre, profile::kPreviewPosition, profile::kPreviewRingSize, palette::kGold)
      .SetRaycastTarget(false);
  handler.PlayerProfileImageOnPopup =
      ui::Disc(world, "Preview", root, kTopCentre, profile::kPreviewPosition, profile::kPreviewSize, pal::kAvatar);
  ui::Label(ui::At(world, "PreviewFace", root, kTopCentre, profile::kPreviewPosition,
                   {profile::kPreviewSize, profile::kPreviewSize}),
            "☺", profile::kPreviewFont, Color::White(), 3);

  RectTransform& field = ui::At(world, "NameField", root, kTopCentre, profile::kFieldPosition, profile::kFieldSize);
  ui::Panel(field, Color::White(), profile::kFieldRadius);
  // The field object carries the input component, and the typed text and the placeholder are two
  // labels in the same box with the same margin, so they start at the same place.
  auto& input = field.gameObject().AddComponent<platform::InputField>();
  input.textComponent =
      ui::Label(ui::Fill(world, "Text", field, profile::kFieldMargin), "", profile::kFieldFont, pal::kPanelDeep, 0);
  input.placeholder = ui::Label(ui::Fill(world, "Placeholder", field, profile::kFieldMargin), "ENTER NAME",
                                profile::kPlaceholderFont, pal::kPlaceholder, 0);
  // The limit counts characters, not width: names of up to 14 can be typed, and the font size of
  // 52 has to suit them in a field 620 wide.
  input.SetCharacterLimit(profile::kNameLimit);
  handler.nameInputField = input;
  handler.editButton = ui::TextButton(world, "EditButton", root, kTopCentre, profile::kEditPosition, profile::kEditSize,
                                      pal::kAccent, "✎", profile::kEditFont);

  // The number of pictures comes from the profile data, so adding an image there adds a button
  // here; an empty list gives a dialog with no pictures to pick.
  const std::size_t pictures = scene.data.playerProfileDataScriptable.playerImages.size();
  const auto columns = static_cast<std::size_t>(profile::kColumns);
  for (std::size_t i = 0; i < pictures; ++i) {
    // The column is cast to int before the subtraction, because an unsigned 0 - 2 would wrap to a
    // huge number. For i = 6 the column is 1 and the row 1, so x = (1 - 2) * 160 = -160 and y =
    // -680 - 170 = -850. An odd column count keeps the grid centred.
    const float x = static_cast<float>(static_cast<int>(i % columns) - profile::kColumns / 2) * profile::kColumnStep;
    const float y = profile::kFirstRowY - static_cast<float>(i / columns) * profile::kRowStep;
    RectTransform& rect = ui::At(world, "Avatar_" + std::to_string(i + 1), root, kTopCentre, {x, y},
                                 {profile::kPictureSize, profile::kPictureSize});
    // The negative inset makes the gold shape 8 larger than the picture on each side, 156 against
    // 140. It is built before the picture, so only its edge shows round the disc.
    RectTransform& highlight = ui::Fill(world, "Selected", rect, -profile::kHighlightBleed);
    ui::Panel(highlight, palette::kGold, profile::kHighlightRadius).SetRaycastTarget(false);
    auto& icon = rect.gameObject().AddComponent<PlayerProfileIcon>();
    // The step is added to the packed colour number as a whole: the first picture has the base
    // tint, the third has two steps more. A channel that overflows carries into the next one, so a
    // new step must suit the number of pictures.
    const Color tint = Color::Hex(pal::kAvatarRgb + static_cast<unsigned>(i) * pal::kAvatarTintStep);
    icon.imageIcon = ui::Disc(world, "Picture", rect, kCentre, {0, 0}, profile::kPictureSize, tint);
    ui::Label(ui::Fill(world, "Face", rect), "☺", profile::kPictureFont, Color::White(), 2);
    icon.selectedImage = highlight.gameObject();
    icon.button = ui::MakeButton(rect);
    // The button sits on the bare rect, which is given no image of its own here, so the picture's
    // disc is set as its graphic. Both must exist before this line.
    icon.button->targetGraphic = icon.imageIcon;
    highlight.gameObject().SetActive(false);
    // One icon is added for each image, in the same order, so an icon's place in this list matches
    // its image's index; the object names count from 1 instead.
    handler.playerProfileIcons.push_back(icon);
  }
  handler.saveButton = ui::TextButton(world, "SaveButton", root, kBottomCentre, profile::kSavePosition,
                                      profile::kSaveSize, pal::kConfirm, "SAVE", profile::kSaveFont);
  handler.playerDataScriptable = &scene.data.playerDataScriptable;
  handler._audioSource = *scene.sounds.effects;
  handler._audioClip = scene.sounds.click;
  handler.popupManager = scene.popups;
}

// One layout for both currencies. Every type other than NotEnoughGold gets the gem name, title and
// icon, so a third currency would need its own case here.
void BuildMoneyPopup(MenuScene& scene, RectTransform& layer, platform::GameObject& backdrop, PopupType type) {
  platform::World& world = scene.world;
  const bool gold = type == PopupType::NotEnoughGold;
  Popup& popup = Dialog(scene, layer, gold ? "NotEnoughGoldPopup" : "NotEnoughGemsPopup", type, money::kSize,
                        gold ? "NOT ENOUGH COINS" : "NOT ENOUGH GEMS", backdrop);
  RectTransform& root = *popup.GetComponent<RectTransform>();
  // The last argument picks the gem icon; the matchmaking screen passes false to the same helper
  // for its coins.
  ui::CurrencyIcon(world, root, money::kIconPosition, money::kIconSize, !gold);
  ui::Label(ui::At(world, "Message", root, kCentre, money::kMessagePosition, money::kMessageSize),
            "GET MORE IN THE SHOP!", money::kMessageFont, Color::White(), 2);
  // No click action is attached here. The button joins a list on the front screen, which ends up
  // with the coin dialog's button first and the gem dialog's second.
  scene.front.NoEnoughPopUpCloseBtn.push_back(ui::TextButton(world, "ShopButton", root, kBottomCentre,
                                                             money::kShopPosition, money::kShopSize, pal::kConfirm,
                                                             "TO SHOP", money::kShopFont));
}

}  // namespace

// The backdrop has to come first: it must lie under the dialogs, and each of them is handed the
// same object. The sounds must be loaded into the scene before this runs, as their sources are
// dereferenced.
void BuildPopups(MenuScene& scene) {
  platform::World& world = scene.world;
  RectTransform& layer = ui::Fill(world, "Popups", scene.safeArea);
  RectTransform& backdrop = ui::Fill(world, "PopupBackdrop", layer, -kBackdropBleed);
  // The dim keeps its raycast target, so while it is shown it also stops taps from reaching the
  // menu behind a dialog.
  ui::Panel(backdrop, Color::Black().WithAlpha(kBackdropAlpha));
  backdrop.gameObject().SetActive(false);
  // The manager holds the same backdrop as every Popup, so hiding it from either side hides it for
  // all.
  scene.popups.popupPanel = backdrop.gameObject();
  scene.popups._audioSource = *scene.sounds.effects;
  scene.popups.soundPopUp = scene.sounds.pop;
  scene.popups.soundCloseBTN = scene.sounds.whoosh;
  BuildSettings(scene, layer, backdrop.gameObject());
  BuildProfile(scene, layer, backdrop.gameObject());
  BuildMoneyPopup(scene, layer, backdrop.gameObject(), PopupType::NotEnoughGold);
  BuildMoneyPopup(scene, layer, backdrop.gameObject(), PopupType::NotEnoughGems);
}

}  // namespace content::menuscene
