/*
 * Runs a timed fill bar from the moment its object is enabled. OnEnable resets the state, Update
 * adds frame time until progress reaches 1 and then deactivates the object, and ShowFill draws
 * both bar and text.
 */
#include "core/Loading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/CustomAdsScript.h"

using KestrowMediation::BannerPosition;
using KestrowMediation::BannerType;
using KestrowMediation::CustomAdsScript;

void Loading::OnEnable() {
  if (CustomAdsScript* ads = CustomAdsScript::Instance().get()) {
    ads->ShowBanner(BannerType::SimpleBanner, BannerPosition::TopCenter, BannerPosition::BottomCenter);
  }
  progress = 0;
  // No percentage equals -1, so the next ShowFill is sure to write its text.
  shownPercent_ = -1;
  ShowFill(0);
}

void Loading::Update() {
  if (progress < 1) {
    progress += world().time().deltaTime / fillSpeed;
    // The last step can overshoot, say to 1.02; the cap keeps the text at 100%.
    ShowFill(std::min(progress, 1.0f));
  }
  if (progress >= 1) gameObject().SetActive(false);
}

void Loading::ShowFill(float fill) {
  if (platform::Image* image = fillImage.get()) image->SetFillAmount(fill);
  const int percent = static_cast<int>(std::floor(fill * 100));
  if (percent == shownPercent_) return;
  shownPercent_ = percent;
  if (platform::Text* text = loadingAmountText.get()) text->SetText(std::to_string(percent) + "%");
}
