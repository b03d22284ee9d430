/*
 * Assembles the services components on one object that outlives scene changes, and connects those
 * that refer to each other.
 */
#include "content/scenes/ServicesObject.h"

#include "platform/runtime/World.h"
#include "services/GDPRConsentHandler.h"
#include "services/InternetChecker.h"
#include "services/MediationAds.h"
#include "services/RemoteValuesScript.h"
#include "services/SDKManager.h"

namespace content {

platform::GameObject& BuildServicesObject(platform::World& world) {
  platform::GameObject& persistent = world.CreateGameObject("Kestrow Mediation");
  world.DontDestroyOnLoad(persistent);
  auto& sdk = persistent.AddComponent<KestrowMediation::SDKManager>();
  auto& remoteValues = persistent.AddComponent<KestrowMediation::RemoteValuesScript>();
  // The manager and the remote values refer to each other, so both must be added before either
  // reference can be set; the internet checker then takes the same manager.
  sdk.remotevaluesManager = remoteValues;
  remoteValues.sDKManager = sdk;
  persistent.AddComponent<KestrowMediation::GDPRConsentHandler>();
  persistent.AddComponent<KestrowMediation::InternetChecker>().sDKManager = sdk;
  KestrowMediation::AddAdsComponents(persistent);
  return persistent;
}

}  // namespace content
