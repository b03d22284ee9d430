/*
 * Drives the bar from fillAmount_, which advances even when no image is set. With a steady slow
 * phase of 4 seconds the bar stands at 0.4, and once the services are ready it needs 0.6 seconds
 * more.
 */
#include "services/LoadingScript.h"

#include <algorithm>

#include "platform/runtime/World.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

void LoadingScript::Awake() {
  context_ = &world().Get<ServicesContext>();
  if (!context_->loadingInstance) context_->loadingInstance = this;
}

void LoadingScript::OnEnable() {
  // Only the first activation resets the bar; switching the object off and on later keeps its
  // progress.
  if (activated_) return;
  activated_ = true;
  fillAmount_ = 0;
  if (platform::Image* image = fillImage.get()) image->SetFillAmount(0);
}

void LoadingScript::Update() {
  if (fillAmount_ >= 1) return;
  const float speed = context_->flags().AllSDKInitialized ? 1.0f : 0.1f;
  fillAmount_ = std::min(1.0f, fillAmount_ + speed * world().time().deltaTime);
  if (platform::Image* image = fillImage.get()) image->SetFillAmount(fillAmount_);
}

}  // namespace KestrowMediation
