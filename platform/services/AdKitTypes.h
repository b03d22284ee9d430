// What both ad-network kits speak: the formats, a failed load or show with the network's error
// code, an earned reward, and how a desktop stand-in of a network answers (hosts pass it on from
// the services settings; the real kits have no such thing).
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class AdKitFormat { AppOpen, Banner, Mrec, Interstitial, Rewarded, RewardedInterstitial };

struct AdError {
  int code = 0;
  std::string message;
  std::string responseInfo;
};

struct AdReward {
  double amount = 0;
  std::string type;
};

struct AdStandInBehaviour {
  double initializeSeconds = 0.5;  // real seconds until the kit reports it is initialised
  double latencySeconds = 1;       // real seconds until a load answers
  double fillRate = 1;             // chance that a load fills: 1 always, 0 never
  std::vector<int> errorCodes;     // codes of failed loads, used in turn
  bool failToShow = false;         // every show fails to open
  // How a full-screen ad plays, and what the scripted viewer of a headless run does with it.
  double watchSeconds = 5;             // a rewarded ad's countdown
  double closeButtonSeconds = 3;       // until an interstitial's close button appears
  bool userClosesEarly = false;        // closes a rewarded ad halfway through its countdown
  double staysAfterRewardSeconds = 0;  // how long the viewer stays on a rewarded ad once it paid
  bool rewardReportedTwice = false;
};

}  // namespace platform
