/*
 * Polls every frame for a lost connection and runs the alert's cycle: Update raises the alert,
 * which pauses the application, and its button callback opens the settings, clears
 * DialogueIsOpened and resumes. LastCheckedTime spaces the attempts, and DialogueIsOpened keeps a
 * second alert from opening over the first. Awake has to run first, since it sets context_.
 */
#include "services/InternetChecker.h"

#include <exception>
#include <stdexcept>

#include "platform/device/DeviceInfo.h"
#include "platform/runtime/World.h"
#include "platform/services/AlertKit.h"
#include "services/SDKManager.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

void InternetChecker::Awake() {
  context_ = &world().Get<ServicesContext>();
  TimeCheckAterTime = context_->settings().consent.connectivity.alertIntervalSeconds;
}

void InternetChecker::Start() {
  context_->flags().StartCheckingInternetConnection = false;
  // Counting from here delays the first alert by a full interval, unless the clock still reads 0,
  // which Update takes to mean that no check was made yet.
  LastCheckedTime = static_cast<float>(world().time().time);
  DialogueIsOpened = false;
}

bool InternetChecker::ShouldCheck() const {
  const SDKManager* manager = sDKManager.get();
  if (!context_->flags().StartCheckingInternetConnection || !manager || !manager->ShowInternetDialogue()) return false;
  return world().Get<platform::DeviceInfo>().reachability() == platform::NetworkReachability::NotReachable;
}

void InternetChecker::Update() {
  if (!ShouldCheck()) return;
  const auto now = static_cast<float>(world().time().time);
  // With an interval of 10 and a last check at 20, a frame at 29.9 returns here and one at 30 goes
  // on.
  if (LastCheckedTime != 0 && now - LastCheckedTime < TimeCheckAterTime) return;
  if (!DialogueIsOpened) ShowInternetDialogue();
  LastCheckedTime = now;
}

void InternetChecker::ShowInternetDialogue() {
  try {
    world().SetApplicationPaused(true);
    const platform::Ref<InternetChecker> self(this);
    // The alert may outlast this component, so the callback holds a Ref and does nothing once the
    // component is gone.
    world().Get<platform::AlertKit>().ShowAlert({kTitle, kMessage, "OK"}, [self] {
      if (InternetChecker* checker = self.get()) checker->OnInternetOkButtonClicked();
    });
    DialogueIsOpened = true;
  } catch (const std::exception& error) {
    context_->print().Message(Print::Tag::ErrorIn, "Show Internet Dialogue", error.what());
  }
}

void InternetChecker::OnInternetOkButtonClicked() {
  // A refused link is caught and logged inside this call, so the lines that close the dialogue and
  // resume the game still run.
  OpenInternetSettings();
  DialogueIsOpened = false;
  world().SetApplicationPaused(false);
}

void InternetChecker::OpenInternetSettings() {
  try {
    if (!world().Get<platform::DeviceInfo>().OpenURL(kWifiSettingsUrl)) {
      throw std::runtime_error(std::string("the system refused ") + kWifiSettingsUrl);
    }
  } catch (const std::exception& error) {
    context_->print().Message(Print::Tag::ErrorIn, "OpenInternetSettings", error.what());
  }
}

}  // namespace KestrowMediation
