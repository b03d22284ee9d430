#include "app/ServicesSetup.h"

#include "content/GameData.h"
#include "engine/sdk/ServiceStandIns.h"
#include "engine/sdk/ads/AdStandIns.h"
#include "engine/sdk/consent/ProvideConsentStandIns.h"
#include "engine/sdk/overlay/ProvideOverlays.h"
#include "services/ServicesContext.h"
#include "services/ServicesSettings.h"

namespace app {

void InstallServices(platform::World& world, const ServicesSetup& setup) {
  // With a data folder of content/data, an empty setting resolves to
  // content/services/services.json.
  const std::filesystem::path file =
      setup.settingsFile.empty() ? content::DataFolder().parent_path() / "services/services.json" : setup.settingsFile;
  // Loaded before anything is provided, so a malformed file throws while the world is still
  // unchanged by this call.
  KestrowMediation::ServicesSettings settings = KestrowMediation::LoadServicesSettings(file);

  engine::ProvideServiceStandIns(world, {.saveDir = setup.saveDir, .remoteConfigFile = setup.remoteConfigFile});
  engine::ProvideAdStandIns(world, {.admob = {settings.ads.admobStandIn, setup.watchAdsByItself, 1},
                                    .max = {settings.ads.maxStandIn, setup.watchAdsByItself, 2}});
  engine::ProvideOverlays(world);
  const auto& consent = settings.consent.standIn;
  engine::ConsentStandInOptions consentOptions{
      .inEEA = consent.inEEA, .formAvailable = consent.formAvailable, .formRequired = consent.formRequired};
  // Left unset for a player, so the form is not answered for them.
  if (setup.answerConsentByItself) consentOptions.automaticPurposes = consent.headlessPurposes;
  const engine::TcpPingOptions ping{.port = settings.consent.connectivity.pingPort,
                                    .forcedReachability = setup.forcedReachability};
  engine::ProvideConsentStandIns(world, consentOptions, ping);
  // Must stay last: the move empties settings, which consent refers into and the ping port is read
  // from.
  KestrowMediation::ServicesContext::Install(world, std::move(settings));
}

}  // namespace app
