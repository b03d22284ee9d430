/*
 * Both methods turn the enum into its Android permission string and pass it to the world's
 * PermissionKit. Nothing is cached here, so a check after an answer asks the kit again.
 */
#include "services/PermissionScript.h"

#include "platform/runtime/World.h"
#include "platform/services/PermissionKit.h"

namespace KestrowMediation {

bool PermissionScript::CheckUserPermission(PermissionNames permissionNames) const {
  return world().Get<platform::PermissionKit>().HasUserAuthorizedPermission(AndroidPermissionName(permissionNames));
}

void PermissionScript::RequestUserPermission(PermissionNames permissionNames, Answer Granted, Answer Denied) {
  world().Get<platform::PermissionKit>().RequestUserPermission(AndroidPermissionName(permissionNames),
                                                               std::move(Granted), std::move(Denied));
}

}  // namespace KestrowMediation
