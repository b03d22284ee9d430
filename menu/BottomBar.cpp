/*
 * Switches the menu between screens by pressing one tab and releasing the others. Init wires the
 * tabs to ActivateScreen, which for a tap first goes through ApplyTapEffects for the banner and
 * music, then records the new type and updates the tabs. The stored actionType is what lets a
 * repeated tap be ignored.
 */
#include "menu/BottomBar.h"

#include "core/StringsScript.h"
#include "menu/SceneRefs.h"
#include "services/CustomAdsScript.h"

namespace {

using KestrowMediation::BannerPosition;
using KestrowMediation::BannerType;

constexpr float kLoudMusic = 0.5f;
constexpr float kQuietMusic = 0.05f;

void SetVolume(const platform::Ref<platform::AudioSource>& source, float volume) {
  if (platform::AudioSource* s = source.get()) s->SetVolume(volume);
}

}  // namespace

void BottomBar::Init() {
  for (const platform::Ref<BottonBarButton>& tab : bottomBarButtons) {
    if (!tab || !tab->button) continue;
    const BottomButtonActionType type = tab->type;
    tab->button->onClick.Subscribe([this, type] { ActivateScreen(type, false); });
  }
  // The tabs are already wired by now; when this flag is set only the Home intro below is skipped.
  if (StringsScript::onButtonClickNext()) return;
  MenuAnimHandler* anim = animHandler.get();
  if (!anim) return;
  anim->activeScreentype = BottomButtonActionType::Home;
  menu::PlayClip(anim->_animation, StringsScript::HeaderTopBarDown);
  anim->SideButtonIn("FrontMenuPanel Init");
}

void BottomBar::ApplyTapEffects(BottomButtonActionType type) {
  if (auto* ads = KestrowMediation::CustomAdsScript::Instance().get()) {
    // The inventory asks for no banner, while other screens get the simple one.
    if (type == BottomButtonActionType::Inventory) {
      ads->ShowBanner(BannerType::NONE, BannerPosition::BottomCenter, BannerPosition::BottomCenter);
    } else {
      ads->ShowBanner(BannerType::SimpleBanner, BannerPosition::TopCenter, BannerPosition::BottomCenter);
    }
  }
  // One source is loud while the other stays faintly audible: the shop gets 0.5 against 0.05, and
  // other screens the reverse.
  if (type != BottomButtonActionType::Shop) {
    SetVolume(musicAudioSourceShop, kQuietMusic);
    SetVolume(musicAudioSourceOther, kLoudMusic);
    return;
  }
  SetVolume(musicAudioSourceShop, kLoudMusic);
  SetVolume(musicAudioSourceOther, kQuietMusic);
  if (MenuAnimHandler* anim = animHandler.get(); anim && anim->gameMode == GameMode::DADEREDODIDA)
    anim->SideButtonOut();
}

void BottomBar::ActivateScreen(BottomButtonActionType type, bool canOpen) {
  if (!canOpen) {
    // This test must precede the assignment to actionType below, or each tap would look like a
    // repeat.
    if (type == actionType) return;
    ApplyTapEffects(type);
  }
  actionType = type;
  menu::PlayOneShot(audioSource, _audioClip);
  menu::SetShown(levelScreenPanel, false);
  for (const platform::Ref<BottonBarButton>& tab : bottomBarButtons) {
    if (!tab) continue;
    if (tab->type != type) {
      tab->PressedState(false);
      continue;
    }
    tab->PressedState(true);
    // The slide starts only from a matching tab, so a type without one releases the tabs but
    // animates nothing here.
    if (MenuAnimHandler* anim = animHandler.get()) anim->AnimateUi(type);
  }
}
