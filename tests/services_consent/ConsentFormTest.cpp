// The in-window consent form answered by taps through the real input and UI path.
#include <gtest/gtest.h>

#include "services_consent/ConsentWorld.h"

namespace consenttest {
namespace {

class ConsentForm : public ::testing::Test {
 protected:
  ConsentForm() : run(save.path(), {.playerAnswers = true}) {
    run.consent->StartGDPRConsentInitialization();
    // Gives up silently after ten frames; a form that never opened then fails in the test body, at
    // the ASSERT or inside Tap.
    for (int i = 0; i < 10 && !run.kits->consent.openForm(); ++i) run.Frame();
  }
  // Declared before run, which is built from its path and destroyed first.
  TempFolder save;
  ConsentWorld run;
};

TEST_F(ConsentForm, WaitsForThePlayerThenConsentGrantsEveryPurpose) {
  ASSERT_NE(run.kits->consent.openForm(), nullptr);
  run.RunSeconds(2);
  EXPECT_FALSE(run.consent->initialized);
  run.Tap("Consent");
  ASSERT_TRUE(run.RunUntilConsentInitialized());
  EXPECT_EQ(run.kits->consent.openForm(), nullptr);
  EXPECT_EQ(run.store->GetString("IABTCF_PurposeConsents"), "11111111111");
  EXPECT_EQ(run.store->GetInt("KestrowISPERSONALIZEDADS", -1), 1);
}

TEST_F(ConsentForm, DoNotConsentRefusesEveryPurpose) {
  run.Tap("Do not consent");
  ASSERT_TRUE(run.RunUntilConsentInitialized());
  EXPECT_EQ(run.store->GetString("IABTCF_PurposeConsents"), "00000000000");
  // The -1 default tells a stored refusal, 0, from a key never written.
  EXPECT_EQ(run.store->GetInt("KestrowISPERSONALIZEDADS", -1), 0);
}

TEST_F(ConsentForm, ManageOptionsGrantsTheChosenPurposes) {
  run.Tap("Manage options");
  for (const char* purpose : {"Purpose 1", "Purpose 2", "Purpose 7", "Purpose 9", "Purpose 10", "Purpose 4"}) {
    run.Tap(purpose);
  }
  run.Tap("Purpose 4");  // on and off again
  run.Tap("Confirm choices");
  ASSERT_TRUE(run.RunUntilConsentInitialized());
  // Character n stands for purpose n: 1, 2, 7, 9 and 10 are set, and 4 is back to 0 after its
  // second tap.
  EXPECT_EQ(run.store->GetString("IABTCF_PurposeConsents"), "11000010110");
  EXPECT_EQ(run.consent->ispersonlizd, '0');
  EXPECT_EQ(run.store->GetInt("KestrowISPERSONALIZEDADS", -1), 0);
}

}  // namespace
}  // namespace consenttest
