// The loading screen that covers a scene transition: each time it is shown it asks for the
// banner, then fills its bar over fillSpeed seconds, showing "NN%", and hides itself when full.
// It does not wait for the scene load, which is immediate: the bar runs over the new scene.
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class Loading final : public platform::Component {
 public:
  platform::Ref<platform::Image> fillImage;
  platform::Ref<platform::Text> loadingAmountText;
  float fillSpeed = 3;  // seconds for a full bar
  float progress = 0;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ShowFill(float fill);

  int shownPercent_ = -1;  // the text is rebuilt only when the number changes
};
