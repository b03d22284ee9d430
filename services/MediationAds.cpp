#include "services/MediationAds.h"

#include "services/AdsManager.h"
#include "services/CustomAdsScript.h"
#include "services/RemoteValuesScript.h"
#include "services/SDKManager.h"

namespace KestrowMediation {

void AddAdsComponents(platform::GameObject& persistent) {
  SDKManager* sdk = persistent.GetComponent<SDKManager>();
  RemoteValuesScript* remote = persistent.GetComponent<RemoteValuesScript>();

  AdsManager& ads = persistent.AddComponent<AdsManager>();
  ads.sDKManager = sdk;

  CustomAdsScript& facade = persistent.AddComponent<CustomAdsScript>();
  facade.sDKManager = sdk;
  facade.adsManager = ads;
  facade.remotevaluesManager = remote;
}

}  // namespace KestrowMediation
