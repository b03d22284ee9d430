// The desktop's runtime permissions: a desktop program holds every permission a phone would
// ask for, so each check says granted and each request is granted at once.
#pragma once

#include <string>

#include "platform/services/PermissionKit.h"

namespace engine {

class PermissionStandIn final : public platform::PermissionKit {
 public:
  bool HasUserAuthorizedPermission(std::string_view) const override { return true; }
  void RequestUserPermission(std::string_view permission, Answer granted, Answer) override {
    if (granted) granted(std::string(permission));
  }
};

}  // namespace engine
