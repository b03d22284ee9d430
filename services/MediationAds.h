// Puts the ads side of the services package on its persistent object, configured from the ads
// section of the services settings: AdsManager, the facade CustomAdsScript, RandomAdsScript and
// ApplicationPauseADScript on the object itself, the AdMob manager and its seven adapters on a
// child "AdMob", the MAX manager and its four on a child "Max", and the package's notices (the
// random-ad loading notice and the resume-reward panels) on a canvas of their own. Call it once,
// right after SDKManager and RemoteValuesScript were added.
#pragma once

#include "platform/object/GameObject.h"

namespace KestrowMediation {

void AddAdsComponents(platform::GameObject& persistent);

}  // namespace KestrowMediation
