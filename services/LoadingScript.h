// The start-up loading bar: fills slowly (0.1 per game second) while the services start and
// quickly (1 per second) once every start step has run, never past full. The first one created
// is the instance start-up asks whether a loading screen is in use.
#pragma once

#include "platform/object/Component.h"
#include "platform/ui/Image.h"

namespace KestrowMediation {

class ServicesContext;

class LoadingScript final : public platform::Component {
 public:
  bool IsUsingLoading = false;               // scene setting: start-up waits an extra real second for the bar
  platform::Ref<platform::Image> fillImage;  // scene setting; may be none

  float fillAmount() const { return fillAmount_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  ServicesContext* context_ = nullptr;
  float fillAmount_ = 0;
  bool activated_ = false;
};

}  // namespace KestrowMediation
