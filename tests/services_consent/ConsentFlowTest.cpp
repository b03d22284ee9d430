// The consent flow on the headless engine: the platform's answers, the decision read from the
// stored purpose consents, the keys it leaves, and when the services receive it.
#include <gtest/gtest.h>

#include "services_consent/ConsentWorld.h"

namespace consenttest {
namespace {

using KestrowMediation::ConsentStandInSettings;

// One answer and what it must leave behind. The answer is a keyword or a string with one character
// per purpose, purpose 1 first.
struct DecisionCase {
  const char* name;
  bool inEEA;
  const char* answer;
  int gdprApplies;    // stored "KestrowISGDPRAPPLIES"
  int personalized;   // stored "KestrowISPERSONALIZEDADS"
  char ispersonlizd;  // the handler's character afterwards
};

// Purpose n sits at index n - 1 of the string. In "11011111111" index 2 is 0, so purpose 3 is
// missing: GDPR applies, personalized ads become 0 and the character '0'. Without purpose 1 the
// character is not written, so it stays '\0' for "01111111111" and for a rejection.
TEST(ConsentFlow, DecisionFromThePurposeConsents) {
  const DecisionCase cases[] = {
      {"accept all", true, "acceptAll", 1, 1, '1'},
      {"reject all", true, "rejectAll", 1, 0, '\0'},
      {"ten purposes granted", true, "1111111111", 1, 1, '1'},
      {"purposes 1, 2, 7, 9, 10", true, "1100001011", 1, 0, '0'},
      {"purposes 1, 2, 7, 9, 10 of eleven", true, "11000010110", 1, 0, '0'},
      {"all but purpose 3", true, "11011111111", 1, 0, '0'},
      {"all but purpose 1: the character keeps its start", true, "01111111111", 1, 0, '\0'},
      {"outside the EEA: no purpose string", false, "acceptAll", 0, 1, '1'},
  };
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder save;
    ConsentLaunch launch;
    launch.consent = {.inEEA = c.inEEA,
                      .formAvailable = true,
                      .formRequired = true,
                      .headlessPurposes = KestrowMediation::PurposesOfAnswer(c.answer)};
    ConsentWorld run(save.path(), launch);
    run.consent->StartGDPRConsentInitialization();
    ASSERT_TRUE(run.RunUntilConsentInitialized());

    // The fallback -1 tells a missing key from a stored 0.
    EXPECT_EQ(run.store->GetInt("IABTCF_gdprApplies", -1), c.gdprApplies);
    EXPECT_EQ(run.store->GetInt("KestrowISGDPRAPPLIES", -1), c.gdprApplies);
    EXPECT_EQ(run.store->GetInt("KestrowISPERSONALIZEDADS", -1), c.personalized);
    EXPECT_EQ(run.consent->ispersonlizd, c.ispersonlizd);
    if (c.inEEA) {
      const std::string purposes = run.store->GetString("IABTCF_PurposeConsents");
      EXPECT_EQ(purposes, launch.consent.headlessPurposes);
      EXPECT_EQ(run.consent->purposeOneString, purposes[0]);
      // The copy has every purpose of the string and "0" beyond it.
      EXPECT_EQ(std::string(run.consent->purposeConsentsDefault.data(), 11), (purposes + "00000000000").substr(0, 11));
    } else {
      // Outside the EEA no purposes are stored, so the 1 for personalized ads does not come from
      // them but from GDPR not applying.
      EXPECT_FALSE(run.store->HasKey("IABTCF_PurposeConsents"));
    }
    EXPECT_TRUE(run.log.Has("Show"));
    EXPECT_TRUE(run.log.Has("Consent Status : Obtained"));
  }
}

TEST(ConsentFlow, LogsTheFlowAndTheDecision) {
  TempFolder save;
  ConsentLaunch launch;
  launch.consent.headlessPurposes = "1100001011";
  launch.inTestingMode = true;
  ConsentWorld run(save.path(), launch);
  run.consent->StartGDPRConsentInitialization();
  ASSERT_TRUE(run.RunUntilConsentInitialized());
  const std::vector<std::string> expected = {
      "GDPRTAG : Getting Status...",
      "GDPRTAG : ID : C0FFEE-42AB",
      "OnConsentInfoUpdated",
      "Consent Form Is Available",
      "LoadConsentForm",
      "OnLoadConsentForm",
      "Show",
      "Consent Status : Obtained",
      "GDPRTAG : purposeConsents values : 0 : 1",
  };
  std::vector<std::string> flow;
  for (const std::string& line : run.log.lines()) {
    // Keeps the log lines that also occur in the expected list, in logged order, and stops at its
    // length. Other lines may fall between them, but a missing or swapped step makes the two
    // vectors differ.
    if (flow.size() < expected.size() && std::find(expected.begin(), expected.end(), line) != expected.end()) {
      flow.push_back(line);
    }
  }
  EXPECT_EQ(flow, expected);
  // The logged positions count from 0, so ten purposes give 0 to 9 and no line for 10.
  EXPECT_TRUE(run.log.Has("GDPRTAG : purposeConsents values : 9 : 1"));
  EXPECT_FALSE(run.log.HasStarting("GDPRTAG : purposeConsents values : 10"));
  EXPECT_TRUE(run.log.Has("GDPRTAG : GdprApplies : 1 : purposeConsents : 1100001011 : ispersonalized ads : 0"));
}

TEST(ConsentFlow, TestingModeAsksForTheEEAWhateverTheRegion) {
  TempFolder save;
  ConsentLaunch launch;
  launch.consent.inEEA = false;
  launch.inTestingMode = true;
  ConsentWorld run(save.path(), launch);
  run.consent->StartGDPRConsentInitialization();
  ASSERT_TRUE(run.RunUntilConsentInitialized());
  EXPECT_EQ(run.store->GetInt("KestrowISGDPRAPPLIES", -1), 1);

  // A folder of its own keeps the consent stored by the first world out of this run, which must
  // then store 0 for the same region.
  TempFolder release;
  launch.inTestingMode = false;
  launch.verbose = false;
  ConsentWorld quiet(release.path(), launch);
  quiet.consent->StartGDPRConsentInitialization();
  ASSERT_TRUE(quiet.RunUntilConsentInitialized());
  EXPECT_EQ(quiet.store->GetInt("KestrowISGDPRAPPLIES", -1), 0);
  EXPECT_FALSE(quiet.log.HasStarting("GDPRTAG"));  // Print stays silent outside testing mode
}

// A purpose string that the position test cannot read stops the decision: an error event goes
// out and the keys of the earlier decision stay.
TEST(ConsentFlow, UnreadablePurposeStringKeepsTheEarlierDecision) {
  TempFolder save;
  ConsentLaunch launch;
  // Four characters are too few for the test of the purpose positions, so no decision comes out of
  // them.
  launch.consent.headlessPurposes = "1111";
  ConsentWorld run(save.path(), launch);
  // Stores GDPR applies as 1 and personalized ads as 0. It runs before the flow so that the checks
  // below can tell whether the flow left them alone.
  run.analytics().SetConsentParameters(true, false);  // hypothetical earlier launch
  run.consent->StartGDPRConsentInitialization();
  ASSERT_TRUE(run.RunUntilConsentInitialized());
  EXPECT_EQ(run.store->GetInt("KestrowISGDPRAPPLIES", -1), 1);
  EXPECT_EQ(run.store->GetInt("KestrowISPERSONALIZEDADS", -1), 0);
  const auto errors = run.Analytics("AppMetrica", "ReportEvent");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]["name"], "Extras");
  // The message is searched for in the whole dumped event, so the check does not depend on which
  // field holds it.
  EXPECT_TRUE(errors[0].dump().find("On OnShowForm : ") != std::string::npos) << errors[0].dump();
  EXPECT_FALSE(run.log.HasStarting("GDPRTAG : GdprApplies"));
}

TEST(ConsentFlow, NoDecisionWhenTheFormIsNotRequiredOrNotAvailable) {
  struct Case {
    const char* name;
    bool formAvailable;
    bool formRequired;
    const char* line;
  };
  // Showing the form takes both a required and an available one; each case lacks one of them.
  for (const Case& c : {Case{"not required", true, false, "Consent Status : NotRequired"},
                        Case{"not available", false, true, "Consent Form Is Not Available"}}) {
    SCOPED_TRACE(c.name);
    TempFolder save;
    ConsentLaunch launch;
    launch.consent = {.inEEA = false, .formAvailable = c.formAvailable, .formRequired = c.formRequired};
    ConsentWorld run(save.path(), launch);
    run.consent->StartGDPRConsentInitialization();
    ASSERT_TRUE(run.RunUntilConsentInitialized());
    EXPECT_TRUE(run.log.Has(c.line));
    EXPECT_FALSE(run.log.Has("Show"));
    // The platform has stored its 0, but the game's keys stay absent, since they are written by a
    // decision and none was made.
    EXPECT_EQ(run.store->GetInt("IABTCF_gdprApplies", -1), 0);
    EXPECT_FALSE(run.store->HasKey("KestrowISGDPRAPPLIES"));
    EXPECT_FALSE(run.store->HasKey("KestrowISPERSONALIZEDADS"));
    // Without the keys the getters fall back to GDPR not applying and personalized ads allowed.
    EXPECT_FALSE(run.analytics().ISGDPRAPPLIES());
    EXPECT_TRUE(run.analytics().ISPERSONALIZEDADS());
  }
}

// A later launch finds the answer stored: the form loads but is not shown, and the stored
// decision stays; after a reset the platform asks again.
TEST(ConsentFlow, AnsweredOnceAskedAgainOnlyAfterAReset) {
  TempFolder save;
  ConsentLaunch launch;
  launch.consent.headlessPurposes = "1100001011";
  {
    ConsentWorld first(save.path(), launch);
    first.consent->StartGDPRConsentInitialization();
    ASSERT_TRUE(first.RunUntilConsentInitialized());
    // Writes the answer out before the next world opens the same folder.
    first.store->Flush();
  }
  // From here a shown form would grant everything. The 0 found in the second launch therefore
  // still comes from the first answer, and the 1 in the third from asking again.
  launch.consent.headlessPurposes = "11111111111";
  {
    ConsentWorld second(save.path(), launch);
    second.consent->StartGDPRConsentInitialization();
    ASSERT_TRUE(second.RunUntilConsentInitialized());
    EXPECT_FALSE(second.log.Has("Show"));
    EXPECT_TRUE(second.log.Has("Consent Status : Obtained"));
    EXPECT_EQ(second.store->GetInt("KestrowISPERSONALIZEDADS", -1), 0);
    second.consent->ResetConsentInformation();
    EXPECT_FALSE(second.store->HasKey("IABTCF_PurposeConsents"));
    // The reset must reach the save too, or the third launch would find the old answer.
    second.store->Flush();
  }
  ConsentWorld third(save.path(), launch);
  third.consent->StartGDPRConsentInitialization();
  ASSERT_TRUE(third.RunUntilConsentInitialized());
  EXPECT_TRUE(third.log.Has("Show"));
  EXPECT_EQ(third.store->GetInt("KestrowISPERSONALIZEDADS", -1), 1);
}

// Through the whole start-up: the services receive the stored consent once, at the end of
// start-up, whether the flow ended before it (its decision) or never started (offline: the
// decision of an earlier launch).
TEST(ConsentFlow, StartUpPushesTheStoredConsentOnceOnlineOrOffline) {
  for (const bool online : {true, false}) {
    SCOPED_TRACE(online ? "online" : "offline");
    TempFolder save;
    ConsentLaunch launch;
    launch.online = online;
    // Refusing the purposes in the EEA stores GDPR 1 and personalized 0, the same pair the offline
    // run sets by hand, so both runs expect the same log line.
    launch.consent.headlessPurposes = "00000000000";
    ConsentWorld run(save.path(), launch);
    if (!online) run.analytics().SetConsentParameters(true, false);  // an earlier launch's answer
    run.sdk->StartMediationPlugin();
    run.RunSeconds(9);
    ASSERT_TRUE(run.context->flags().AllSDKInitialized);
    EXPECT_EQ(run.consent->initialized, online);
    EXPECT_EQ(run.kits->consent.updateCount(), online ? 1 : 0);
    EXPECT_EQ(run.Analytics("Adjust", "TrackThirdPartySharing").size(), 1u);
    EXPECT_EQ(run.log.Count("GDPRTAG : GDPR Values That Has Been Sent Are : ISGDPRAPPLIES : True : "
                            "ISPERSONALIZEDADS : False"),
              1);
    // 01 goes with refused personalized ads; the next test sees 10 once they are granted.
    EXPECT_TRUE(run.ads.TimeOf("SetMaxConsent 01").has_value());
  }
}

// The player answers the form only after start-up: the services hold the stored consent from
// the end of start-up on, and the answer, when it comes, replaces it.
TEST(ConsentFlow, AnAnswerAfterStartUpFollowsTheStoredConsent) {
  TempFolder save;
  // The form stays open until the test taps it, instead of being answered by itself.
  ConsentWorld run(save.path(), {.playerAnswers = true});
  run.analytics().SetConsentParameters(true, false);
  run.sdk->StartMediationPlugin();
  run.RunSeconds(9);
  ASSERT_TRUE(run.context->flags().AllSDKInitialized);
  // Start-up has finished while the form is still open, so the values sent so far are those set
  // above.
  ASSERT_FALSE(run.consent->initialized);
  EXPECT_TRUE(run.ads.TimeOf("SetMaxConsent 01").has_value());
  EXPECT_EQ(run.Analytics("Adjust", "TrackThirdPartySharing").size(), 1u);

  run.Tap("Consent");
  run.RunSeconds(1);
  ASSERT_TRUE(run.consent->initialized);
  EXPECT_TRUE(run.ads.TimeOf("SetMaxConsent 10").has_value());
  // The count grows from 1 to 2: the answer is sent as an update on top of the push at the end of
  // start-up.
  EXPECT_EQ(run.Analytics("Adjust", "TrackThirdPartySharing").size(), 2u);
  EXPECT_TRUE(
      run.log.Has("GDPRTAG : GDPR Values That Has Been Sent Are : ISGDPRAPPLIES : True : ISPERSONALIZEDADS : True"));
}

}  // namespace
}  // namespace consenttest
