// Connectivity on the headless engine: the no-connection alert after start-up, per the remote and
// stored values and the device's reachability; the ping probe against real local sockets and
// against the forced reachability of headless runs; toasts on the overlay.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/ui/CanvasGroup.h"
#include "services/InternetConnectivity.h"
#include "services_consent/ConsentWorld.h"

namespace consenttest {
namespace {

constexpr const char* kAlert = "Alert: No Internet Connection";

// Runs the whole start-up with the remote value published, then a while longer.
void StartUp(ConsentWorld& run) {
  run.sdk->StartMediationPlugin();
  run.RunSeconds(8);
  ASSERT_TRUE(run.context->flags().StartCheckingInternetConnection);
}

TEST(NoConnectionAlert, OfflineWithTheRemoteValueOnShowsOneAlertUntilOk) {
  TempFolder save;
  ConsentWorld run(save.path(), {.online = false, .remoteConfig = nlohmann::json{{"ShowInternetDialogue", true}}});
  StartUp(run);
  EXPECT_TRUE(run.sdk->ShowInternetDialogue());
  run.RunSeconds(run.checker->TimeCheckAterTime);
  ASSERT_EQ(run.CountOverlayObjects(kAlert), 1);
  EXPECT_TRUE(run.checker->DialogueIsOpened);
  EXPECT_TRUE(run.world.applicationPaused());
  const platform::GameObject* alert = run.FindOverlayObject(kAlert);
  // Looks up a child of the alert by name and reads its text. The alert is gone after the tap
  // below, so the texts are read before it.
  const auto text = [&](const char* name) {
    return alert->transform().Find(name)->gameObject().GetComponent<platform::Text>()->text();
  };
  EXPECT_EQ(text("Title"), "No Internet Connection");
  EXPECT_EQ(text("Message"), "No Internet Connection, Please Connect To Internet To Proceed");
  EXPECT_EQ(text("Label"), "OK");

  run.RunSeconds(run.checker->TimeCheckAterTime * 2);  // still open: no second alert
  EXPECT_EQ(run.CountOverlayObjects(kAlert), 1);

  run.Tap("Positive");
  EXPECT_EQ(run.CountOverlayObjects(kAlert), 0);
  EXPECT_FALSE(run.checker->DialogueIsOpened);
  EXPECT_FALSE(run.world.applicationPaused());
  EXPECT_EQ(run.deviceInfo->openedUrls(), std::vector<std::string>{"settings:wifi"});

  // Still offline: it comes back within the interval.
  run.RunSeconds(run.checker->TimeCheckAterTime);
  EXPECT_EQ(run.CountOverlayObjects(kAlert), 1);
}

TEST(NoConnectionAlert, NeverWhenOnlineOrWhenTheValueIsOff) {
  struct Case {
    const char* name;
    bool online;
    bool remoteOn;
  };
  // The alert needs both a lost connection and the value switched on, so each case takes away one
  // of the two.
  for (const Case& c : {Case{"online", true, true}, Case{"offline, value off", false, false}}) {
    SCOPED_TRACE(c.name);
    TempFolder save;
    ConsentWorld run(save.path(),
                     {.online = c.online, .remoteConfig = nlohmann::json{{"ShowInternetDialogue", c.remoteOn}}});
    StartUp(run);
    run.RunSeconds(run.checker->TimeCheckAterTime * 3);
    EXPECT_EQ(run.CountOverlayObjects(kAlert), 0);
    EXPECT_TRUE(run.deviceInfo->openedUrls().empty());
  }
}

// The stored value of an earlier launch holds while no fetch succeeds.
TEST(NoConnectionAlert, StoredValueHoldsWithoutRemoteConfiguration) {
  TempFolder save;
  ConsentWorld run(save.path(), {.online = false});
  // No remote value is published in this launch, so the one stored here before start-up is what
  // the checker goes by.
  run.sdk->SetShowInternetDialogue(true);
  StartUp(run);
  run.RunSeconds(run.checker->TimeCheckAterTime);
  EXPECT_EQ(run.CountOverlayObjects(kAlert), 1);
}

// A listening socket on the loopback address, or a port nobody listens on.
class LocalPort {
 public:
  // The address starts zeroed, so bind is asked for port 0 and the system picks a free one. That
  // keeps the test clear of ports in use.
  explicit LocalPort(bool listening) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t size = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    // getsockname fills in the chosen port in network byte order, so it is converted before use.
    port_ = ntohs(address.sin_port);
    if (listening) {
      // Nobody calls accept: the system completes a connection from the backlog, which is enough
      // for a probe that just connects.
      EXPECT_EQ(::listen(fd_, 4), 0);
    } else {
      ::close(fd_);
      // The port number can still be handed out, but connecting to it is refused while nothing
      // else listens there. With -1 the destructor will not close a descriptor number that may by
      // now belong to something else.
      fd_ = -1;
    }
  }
  ~LocalPort() {
    if (fd_ >= 0) ::close(fd_);
  }
  int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

// An empty reachable means no answer came. The starting -2 differs from the -1 of a failed probe,
// so the two cannot be confused.
struct Probed {
  std::optional<bool> reachable;
  std::int64_t pingMs = -2;
};

// Starts a probe of the configured address through SDKManager, lets it answer, then runs frames
// until the callback.
Probed Probe(ConsentWorld& run) {
  Probed probed;
  run.sdk->CheckInternetPing("Ping Probe", [&probed](bool reachable, std::int64_t pingMs) {
    probed.reachable = reachable;
    probed.pingMs = pingMs;
  });
  // The probe's object carries the name passed above. The pointer is good for the checks here but
  // not after the answer, when the object goes away.
  auto* probe = run.world.Find("Ping Probe")->GetComponent<KestrowMediation::InternetConnectivity>();
  EXPECT_EQ(probe->timeOut, 1.0f);
  EXPECT_EQ(probe->ping, 120);
  EXPECT_TRUE(probe->busy);
  EXPECT_EQ(probe->IP_Address, run.context->settings().consent.connectivity.pingAddress);
  run.kits->ping.WaitUntilIdle();
  // WaitUntilIdle lets the probe finish, but the callback comes in a frame, so frames and waiting
  // alternate, up to 20 times.
  for (int i = 0; i < 20 && !probed.reachable; ++i) {
    run.Frame();
    run.kits->ping.WaitUntilIdle();
  }
  run.Frame();
  EXPECT_EQ(run.world.Find("Ping Probe"), nullptr) << "the probe's object outlived its answer";
  return probed;
}

TEST(PingProbe, ConnectsToAListeningPortAndFailsOnAClosedOne) {
  const LocalPort listening(true);
  TempFolder save;
  ConsentWorld up(save.path(), {.realPingPort = listening.port(), .pingAddress = "127.0.0.1"});
  const Probed answered = Probe(up);
  EXPECT_EQ(answered.reachable, true);
  // A loopback connection can take less than a millisecond, so 0 counts as success.
  EXPECT_GE(answered.pingMs, 0);

  const LocalPort closed(false);
  TempFolder other;
  ConsentWorld down(other.path(), {.realPingPort = closed.port(), .pingAddress = "127.0.0.1"});
  const Probed refused = Probe(down);
  EXPECT_EQ(refused.reachable, false);
  EXPECT_EQ(refused.pingMs, -1);
}

TEST(PingProbe, HeadlessProbesFollowTheForcedReachability) {
  for (const bool online : {true, false}) {
    TempFolder save;
    ConsentWorld run(save.path(), {.online = online});
    EXPECT_EQ(Probe(run).reachable, online);
  }
}

TEST(PingProbe, AddressThatIsNotNumericFails) {
  EXPECT_EQ(engine::ConnectTimeMs("localhost", 53, 0.1f, {}), -1);
  EXPECT_EQ(engine::ConnectTimeMs("", 53, 0.1f, {}), -1);
}

TEST(Toast, ShowsNearTheBottomFadesOutAndTheNextWaitsItsTurn) {
  TempFolder save;
  ConsentWorld run(save.path());
  run.sdk->ShowToast("No Video Available");
  run.sdk->ShowToast("Second");
  const platform::GameObject* first = run.FindOverlayObject("Toast: No Video Available");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(run.FindOverlayObject("Toast: Second"), nullptr);
  run.Frame();
  // With y counted from the bottom of a 1920-pixel-high screen, the centre must lie below 480, in
  // the lowest quarter.
  EXPECT_LT(first->GetComponent<platform::RectTransform>()->screenRect().center().y, 1920 * 0.25f);
  EXPECT_EQ(first->GetComponent<platform::CanvasGroup>()->alpha, 1.0f);

  // Stops about halfway through the fade. The exact alpha depends on frame steps, so it is just
  // required to lie strictly between 0 and 1.
  run.RunSeconds(engine::ToastOverlay::kShortSeconds + engine::ToastOverlay::kFadeSeconds * 0.5);
  const float alpha = first->GetComponent<platform::CanvasGroup>()->alpha;
  EXPECT_GT(alpha, 0.0f);
  EXPECT_LT(alpha, 1.0f);
  // This ends about half a fade past the end of the first toast. Its pointer is no longer used;
  // the lookup goes by name.
  run.RunSeconds(engine::ToastOverlay::kFadeSeconds);
  EXPECT_EQ(run.FindOverlayObject("Toast: No Video Available"), nullptr);
  EXPECT_NE(run.FindOverlayObject("Toast: Second"), nullptr);
}

}  // namespace
}  // namespace consenttest
