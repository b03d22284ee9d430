// The system's runtime permissions, by their Android names ("android.permission.CAMERA").
// Called on the main thread; the answer runs on the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class PermissionKit {
 public:
  using Answer = std::function<void(const std::string& permission)>;

  virtual ~PermissionKit() = default;

  virtual bool HasUserAuthorizedPermission(std::string_view permission) const = 0;
  // Asks the player; exactly one of the two runs, with the permission's name.
  virtual void RequestUserPermission(std::string_view permission, Answer granted, Answer denied) = 0;
};

}  // namespace platform
