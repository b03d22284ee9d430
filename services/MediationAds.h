// Puts the ads side of the services package on its persistent object: AdsManager and the
// game-facing facade CustomAdsScript, wired to the SDKManager and RemoteValuesScript already on
// that object. Call it once, right after those two were added.
#pragma once

#include "platform/object/GameObject.h"

namespace KestrowMediation {

void AddAdsComponents(platform::GameObject& persistent);

}  // namespace KestrowMediation
