// The system's runtime permissions for the three the package knows: whether one is granted, and
// asking the player for it. Nothing in the game calls it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/object/Component.h"

namespace KestrowMediation {

enum class PermissionNames { Camera = 0, ExternalStorageRead = 1, ExternalStorageWrite = 2 };

constexpr std::string_view AndroidPermissionName(PermissionNames permission) {
  switch (permission) {
    case PermissionNames::Camera: return "android.permission.CAMERA";
    case PermissionNames::ExternalStorageRead: return "android.permission.READ_EXTERNAL_STORAGE";
    case PermissionNames::ExternalStorageWrite: return "android.permission.WRITE_EXTERNAL_STORAGE";
  }
  return "android.permission.CAMERA";
}

class PermissionScript final : public platform::Component {
 public:
  using Answer = std::function<void(const std::string& permission)>;

  bool CheckUserPermission(PermissionNames permissionNames) const;
  void RequestUserPermission(PermissionNames permissionNames, Answer Granted, Answer Denied);
};

}  // namespace KestrowMediation
