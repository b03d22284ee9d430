// The duel's head-up display: the names and pictures it fills at start and the impact icons of
// the opponent's body parts.
#include <gtest/gtest.h>

#include "MatchWorld.h"
#include "core/StringsScript.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace clash_match {
namespace {

namespace names = content::round_mode_names;

struct HudCase {
  const char* name;
  std::map<std::string, int, std::less<>> stored;
  std::string profileSprite;  // the player's picture
};

class MatchHudFill : public ::testing::TestWithParam<HudCase> {};

TEST_P(MatchHudFill, ShowsBothArchersNamesAndPictures) {
  MatchWorld match({.storedInts = GetParam().stored});
  GamePlayUIRoundMode& hud = *match.hud();
  // The opponent's profile is read from the shared selection after the match is built, and the
  // display is compared with it, so the test does not depend on which opponent was picked.
  const ShuffleData& opponent = StringsScript::selectedProfileData();
  EXPECT_EQ(hud.enemyName->text(), opponent.playerName);
  EXPECT_EQ(hud.playerName->text(), "PLAYER 1");
  EXPECT_EQ(hud.enemyProfileImage->sprite(), opponent.playerProfileImage);
  EXPECT_EQ(hud.enemyAvatarImage->sprite(), opponent.playerAvatar);
  EXPECT_EQ(hud.playerProfileImage->sprite().name, GetParam().profileSprite);
  EXPECT_EQ(hud.charType, CharacterType::Defalut) << "the default character is equipped";
  EXPECT_EQ(hud.playerAvatarImage->sprite().name, "avatar_defalut");
  EXPECT_EQ(match.opponent()->characterType, opponent.characterType);
  EXPECT_EQ(match.player()->characterType, hud.charType);
}

// The stored index counts from 0, so 3 gives "profile_04". An index of 40 is beyond the pictures
// and falls back to the first one, the same as when nothing is stored.
INSTANTIATE_TEST_SUITE_P(Profiles, MatchHudFill,
                         ::testing::Values(HudCase{"NoStoredPicture", {}, "profile_01"},
                                           HudCase{"ChosenPicture", {{"PlayerProfileIndex_Pref", 3}}, "profile_04"},
                                           HudCase{
                                               "PictureOutOfRange", {{"PlayerProfileIndex_Pref", 40}}, "profile_01"}),
                         [](const ::testing::TestParamInfo<HudCase>& param) { return std::string(param.param.name); });

TEST(MatchHud, TotalWinsAreTheActiveArenasOwn) {
  // The two arenas hold different totals, so a mix-up shows: the snow arena's count would give 2
  // and a sum of both 11, not 9.
  MatchWorld match({.storedInts = {{"totalPlayerWins_DesertPrefs", 9}, {"totalPlayerWins_SnowPrefs", 2}},
                    .arena = SceneNames::RoundModeDesert});
  match.data->roundModeDataScriptable.Init();
  EXPECT_EQ(match.hud()->GetTotalWins(), 9);
}

// Each body part's icon lights once, at its first hit, and stays for the match.
TEST(MatchHud, ImpactIconsLightOncePerBodyPart) {
  MatchWorld match;
  GamePlayUIRoundMode& hud = *match.hud();
  // Collects the names of the lit icons in the order of the display's list, so one comparison
  // checks which icons are lit and that no others are.
  const auto shown = [&] {
    std::vector<std::string> lit;
    for (const HitImpactsHandler& impact : hud.hitImpacts) {
      if (impact.impactIcon->activeSelf()) lit.push_back(impact.impactIcon->name());
    }
    return lit;
  };
  EXPECT_TRUE(shown().empty());
  hud.ShowImpactIcons(BodyPartType::HeadShot);
  // The second head shot must change nothing: the list still holds one name.
  hud.ShowImpactIcons(BodyPartType::HeadShot);
  EXPECT_EQ(shown(), std::vector<std::string>{std::string(names::kImpactIcon) + "HeadShot"});
  hud.ShowImpactIcons(BodyPartType::KneeHit);
  // A second passes before the next look, so an icon that went out after a short while would be
  // noticed.
  match.RunSeconds(1);
  EXPECT_EQ(shown(), (std::vector<std::string>{std::string(names::kImpactIcon) + "HeadShot",
                                               std::string(names::kImpactIcon) + "KneeHit"}));

  // A display with two icons for one part lights the first only.
  platform::GameObject& extra = match.world.CreateGameObject("SecondHeadIcon");
  extra.SetActive(false);
  // The same extra object is listed for a second head shot entry and for Crippled. The first head
  // shot icon is already lit, so this hit must stop at that entry and not move on to the next
  // unlit one.
  hud.hitImpacts.push_back({BodyPartType::HeadShot, extra});
  hud.hitImpacts.push_back({BodyPartType::Crippled, extra});
  hud.ShowImpactIcons(BodyPartType::HeadShot);
  EXPECT_FALSE(extra.activeSelf());
}

}  // namespace
}  // namespace clash_match
