// The no-connection alert: once start-up has raised StartCheckingInternetConnection, and while
// the remote "ShowInternetDialogue" is on and the device has no network, shows the system's
// one-button alert every TimeCheckAterTime seconds of game time; "OK" opens the system's Wi-Fi
// settings. The game is paused while the alert is open, as the system's dialog pauses it.
#pragma once

#include "platform/object/Component.h"

namespace KestrowMediation {

class SDKManager;
class ServicesContext;

class InternetChecker final : public platform::Component {
 public:
  static constexpr const char* kTitle = "No Internet Connection";
  static constexpr const char* kMessage = "No Internet Connection, Please Connect To Internet To Proceed";
  static constexpr const char* kWifiSettingsUrl = "settings:wifi";

  platform::Ref<SDKManager> sDKManager;
  platform::Ref<platform::GameObject> InternetDialogue;  // scene object; the logic does not use it
  float TimeCheckAterTime = 10;                          // starts from the services settings
  float LastCheckedTime = 0;
  bool DialogueIsOpened = false;

  void OnInternetOkButtonClicked();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool ShouldCheck() const;
  void ShowInternetDialogue();
  void OpenInternetSettings();

  ServicesContext* context_ = nullptr;
};

}  // namespace KestrowMediation
