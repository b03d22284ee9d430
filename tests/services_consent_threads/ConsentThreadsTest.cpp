// The consent platform's and the ping probe's threads: answers come off the main thread and reach
// the package through the main-thread queue; probes run side by side and the kit joins them.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "services_consent/ConsentWorld.h"

namespace consenttest {
namespace {

TEST(ConsentThreads, PlatformAnswersOffTheMainThreadAndTheFlowFinishesOnIt) {
  TempFolder save;
  ConsentWorld run(save.path());
  std::thread::id answeredOn;
  run.kits->consent.Update(
      {}, [&answeredOn](std::optional<platform::FormError>) { answeredOn = std::this_thread::get_id(); });
  run.kits->consent.WaitUntilIdle();
  EXPECT_NE(answeredOn, std::this_thread::get_id());

  run.consent->StartGDPRConsentInitialization();
  ASSERT_TRUE(run.RunUntilConsentInitialized());
  EXPECT_EQ(run.store->GetInt("KestrowISPERSONALIZEDADS", -1), 1);
}

TEST(ConsentThreads, ProbesRunSideBySide) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t size = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  ASSERT_EQ(::listen(listener, 16), 0);

  std::vector<std::shared_ptr<const platform::Ping>> pings;
  {
    engine::TcpPingKit kit({.port = ntohs(address.sin_port), .giveUpSeconds = 2.0f, .forcedReachability = {}});
    for (int i = 0; i < 8; ++i) pings.push_back(kit.StartPing(i % 2 ? "127.0.0.1" : "::1"));
    kit.WaitUntilIdle();
    pings.push_back(kit.StartPing("127.0.0.1"));
  }  // the kit stops and joins the probe still running as it goes
  ::close(listener);
  EXPECT_TRUE(pings.back()->isDone());
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_TRUE(pings[i]->isDone());
    if (i % 2 == 1) {
      EXPECT_GE(pings[i]->time(), 0) << "probe " << i;  // only IPv4: the IPv6 loopback may be absent
    }
  }
}

}  // namespace
}  // namespace consenttest
