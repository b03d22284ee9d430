// The system's short toast message, as the services package shows it ("No Video Available").
#pragma once

#include <string_view>

namespace platform {

class ToastKit {
 public:
  virtual ~ToastKit() = default;

  virtual void ShowToast(std::string_view message) = 0;
};

}  // namespace platform
