// The desktop's toast: a short message in a dark bubble near the bottom of the window that
// stays for the system's short duration and fades out, on real time. Toasts asked for while one
// shows wait their turn, as the system's do. Called on the main thread.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/sdk/overlay/OverlayLayer.h"
#include "platform/object/Component.h"
#include "platform/services/ToastKit.h"

namespace engine {

class ToastOverlay final : public platform::ToastKit {
 public:
  static constexpr float kShortSeconds = 2.0f;
  static constexpr float kFadeSeconds = 0.5f;

  explicit ToastOverlay(OverlayLayer& layer) : layer_(layer) {}

  void ShowToast(std::string_view message) override;

  // The bubble on screen, or null.
  platform::GameObject* shownToast() const { return shown_.get(); }
  std::size_t waiting() const { return waiting_.size(); }

 private:
  friend class ToastBubble;
  void ShowNext();

  OverlayLayer& layer_;
  std::deque<std::string> waiting_;
  platform::Ref<platform::GameObject> shown_;
};

// One toast's life on screen: full for the short duration, then a fade, then gone.
class ToastBubble final : public platform::Component {
 public:
  ToastOverlay* owner = nullptr;

 protected:
  void Update() override;

 private:
  float age_ = 0;
};

}  // namespace engine
