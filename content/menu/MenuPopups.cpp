// The menu's dialogs over a shared dimming backdrop: settings (sound, music and vibration
// switches, privacy policy and more games), the profile (avatar grid, name field, save), and the
// two "not enough" messages whose buttons lead to the shop.
#include <string>

#include "content/UiKit.h"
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

// A dialog card with its title and close button; the Popup is its root.
Popup& Dialog(MenuScene& scene, RectTransform& layer, const std::string& name, PopupType type, Vec2 size,
              const std::string& title, platform::GameObject& backdrop) {
  platform::World& world = scene.world;
  RectTransform& root = ui::At(world, name, layer, kCentre, {0, 0}, size);
  ui::Panel(ui::At(world, "Shadow", root, kCentre, {0, -16}, size), Color::Black().WithAlpha(0.4f), 60).SetRaycastTarget(false);
  ui::Panel(root, pal::kPanel, 60);
  ui::Panel(ui::At(world, "TitleBand", root, {0.5f, 1}, {0, -70}, {size.x - 60, 110}), palette::kGold, 50).SetRaycastTarget(false);
  ui::Label(ui::At(world, "Title", root, {0.5f, 1}, {0, -70}, {size.x - 200, 100}), title, 64, pal::kPanelDeep, 0);
  auto& popup = root.gameObject().AddComponent<Popup>();
  popup.popupType = type;
  popup.closeButton = ui::TextButton(world, "CloseButton", root, {1, 1}, {-40, -40}, {100, 100}, pal::kAlert, "✕", 60);
  popup.popupPanel = backdrop;
  popup.mainPanel = root.gameObject();
  popup._audioSource = *scene.sounds.effects;
  popup._audioClip = scene.sounds.whoosh;
  root.gameObject().SetActive(false);
  scene.popups.popups.push_back(popup);
  return popup;
}

// A labelled on/off switch: the on button shows while the setting is on.
std::pair<Button&, Button&> Switch(platform::World& world, RectTransform& parent, const std::string& label, float y) {
  RectTransform& row = ui::At(world, label + "Row", parent, {0.5f, 1}, {0, y}, {720, 120});
  ui::Label(ui::At(world, "Label", row, {0, 0.5f}, {180, 0}, {340, 90}), label, 54, Color::White(), 2).alignment =
      platform::TextAnchor::MiddleLeft;
  Button& on = ui::TextButton(world, "OnButton", row, {1, 0.5f}, {-130, 0}, {240, 100}, pal::kConfirm, "ON", 52);
  Button& off = ui::TextButton(world, "OffButton", row, {1, 0.5f}, {-130, 0}, {240, 100}, pal::kSwitchOff, "OFF", 52);
  return {on, off};
}

void BuildSettings(MenuScene& scene, RectTransform& layer, platform::GameObject& backdrop) {
  platform::World& world = scene.world;
  Popup& popup = Dialog(scene, layer, "SettingsPopup", PopupType::Settings, {880, 880}, "SETTINGS", backdrop);
  RectTransform& root = *popup.GetComponent<RectTransform>();
  auto& settings = root.gameObject().AddComponent<SettingsHandler>();
  const auto [soundOn, soundOff] = Switch(world, root, "SOUND", -230);
  const auto [musicOn, musicOff] = Switch(world, root, "MUSIC", -370);
  const auto [vibrationOn, vibrationOff] = Switch(world, root, "VIBRATION", -510);
  settings.settingsData.push_back({SettingsButtonType::Sound, soundOn, soundOff});
  settings.settingsData.push_back({SettingsButtonType::Music, musicOn, musicOff});
  settings.soundAudioSource.push_back(*scene.sounds.effects);
  settings.MusicAudioSource = *scene.sounds.music;
  settings.MusicAudioSource2 = *scene.sounds.shopMusic;
  auto& vibration = root.gameObject().AddComponent<VibrationSettings>();
  // The shown button is the one a tap uses: "ON" turns haptics off, "OFF" turns them on.
  vibration.OffBtn = vibrationOn;
  vibration.OnBtn = vibrationOff;
  vibration.ShouldTurnOffObject = true;
  SettingsHandler* handler = &settings;
  ui::TextButton(world, "PrivacyButton", root, {0.5f, 0}, {-200, 110}, {360, 110}, pal::kAction, "PRIVACY", 44)
      .onClick.Subscribe([handler] { handler->PrivacyPolicy(); });
  ui::TextButton(world, "MoreGamesButton", root, {0.5f, 0}, {200, 110}, {360, 110}, pal::kSpecial, "MORE GAMES", 44)
      .onClick.Subscribe([handler] { handler->MoreGames(); });
}

void BuildProfile(MenuScene& scene, RectTransform& layer, platform::GameObject& backdrop) {
  platform::World& world = scene.world;
  Popup& popup = Dialog(scene, layer, "ProfilePopup", PopupType::Profile, {940, 1400}, "PROFILE", backdrop);
  RectTransform& root = *popup.GetComponent<RectTransform>();
  PlayerProfileHandler& profile = scene.profile;
  ui::Disc(world, "PreviewRing", root, {0.5f, 1}, {0, -300}, 250, palette::kGold).SetRaycastTarget(false);
  profile.PlayerProfileImageOnPopup = ui::Disc(world, "Preview", root, {0.5f, 1}, {0, -300}, 224, pal::kAvatar);
  ui::Label(ui::At(world, "PreviewFace", root, {0.5f, 1}, {0, -300}, {224, 224}), "☺", 170, Color::White(), 3);

  RectTransform& field = ui::At(world, "NameField", root, {0.5f, 1}, {-50, -500}, {620, 110});
  ui::Panel(field, Color::White(), 30);
  auto& input = field.gameObject().AddComponent<platform::InputField>();
  input.textComponent = ui::Label(ui::Fill(world, "Text", field, 16), "", 52, pal::kPanelDeep, 0);
  input.placeholder = ui::Label(ui::Fill(world, "Placeholder", field, 16), "ENTER NAME", 48, pal::kPlaceholder, 0);
  input.SetCharacterLimit(14);
  profile.nameInputField = input;
  profile.editButton = ui::TextButton(world, "EditButton", root, {0.5f, 1}, {330, -500}, {120, 110}, pal::kAccent, "✎", 64);

  const std::size_t pictures = scene.data.playerProfileDataScriptable.playerImages.size();
  for (std::size_t i = 0; i < pictures; ++i) {
    const float x = (static_cast<int>(i % 5) - 2) * 160.0f;
    const float y = -680.0f - static_cast<int>(i / 5) * 170.0f;
    RectTransform& rect = ui::At(world, "Avatar_" + std::to_string(i + 1), root, {0.5f, 1}, {x, y}, {140, 140});
    RectTransform& highlight = ui::Fill(world, "Selected", rect, -8);
    ui::Panel(highlight, palette::kGold, 74).SetRaycastTarget(false);
    auto& icon = rect.gameObject().AddComponent<PlayerProfileIcon>();
    const Color tint = Color::Hex(pal::kAvatarRgb + static_cast<unsigned>(i) * pal::kAvatarTintStep);
    icon.imageIcon = ui::Disc(world, "Picture", rect, kCentre, {0, 0}, 140, tint);
    ui::Label(ui::Fill(world, "Face", rect), "☺", 96, Color::White(), 2);
    icon.selectedImage = highlight.gameObject();
    icon.button = ui::MakeButton(rect);
    icon.button->targetGraphic = icon.imageIcon;
    highlight.gameObject().SetActive(false);
    profile.playerProfileIcons.push_back(icon);
  }
  profile.saveButton = ui::TextButton(world, "SaveButton", root, {0.5f, 0}, {0, 130}, {440, 130}, pal::kConfirm, "SAVE", 64);
  profile.playerDataScriptable = &scene.data.playerDataScriptable;
  profile._audioSource = *scene.sounds.effects;
  profile._audioClip = scene.sounds.click;
  profile.popupManager = scene.popups;
}

void BuildMoneyPopup(MenuScene& scene, RectTransform& layer, platform::GameObject& backdrop, PopupType type) {
  platform::World& world = scene.world;
  const bool gold = type == PopupType::NotEnoughGold;
  Popup& popup = Dialog(scene, layer, gold ? "NotEnoughGoldPopup" : "NotEnoughGemsPopup", type, {860, 760},
                        gold ? "NOT ENOUGH COINS" : "NOT ENOUGH GEMS", backdrop);
  RectTransform& root = *popup.GetComponent<RectTransform>();
  ui::Disc(world, "Icon", root, kCentre, {0, 70}, 200, gold ? palette::kGold : pal::kGem).SetRaycastTarget(false);
  ui::Label(ui::At(world, "Message", root, kCentre, {0, -90}, {760, 90}), "GET MORE IN THE SHOP!", 48, Color::White(), 2);
  scene.front.NoEnoughPopUpCloseBtn.push_back(
      ui::TextButton(world, "ShopButton", root, {0.5f, 0}, {0, 120}, {440, 130}, pal::kConfirm, "TO SHOP", 60));
}

}  // namespace

void BuildPopups(MenuScene& scene) {
  platform::World& world = scene.world;
  RectTransform& layer = ui::Fill(world, "Popups", scene.safeArea);
  RectTransform& backdrop = ui::Fill(world, "PopupBackdrop", layer, -200);
  ui::Panel(backdrop, Color::Black().WithAlpha(0.65f));
  backdrop.gameObject().SetActive(false);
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
