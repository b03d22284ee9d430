// The system's one-button alert dialog, as the services package shows it ("No Internet
// Connection"). It cannot be cancelled: only its button closes it. Called on the main thread;
// the button's action runs on the main thread too.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct AlertDialog {
  std::string title;
  std::string message;
  std::string positiveButton;
};

class AlertKit {
 public:
  virtual ~AlertKit() = default;

  // The dialog closes when its button is pressed, then `onPositive` runs.
  virtual void ShowAlert(const AlertDialog& dialog, std::function<void()> onPositive) = 0;
  virtual bool IsShowing() const = 0;
};

}  // namespace platform
