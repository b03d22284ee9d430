// The aim preview as the duel builds it, on the real engine: the angle read-out's numbers, its
// clamps and its tick (heard through the headless mixer), and the two trajectory lines across a
// match's turns, checked against a real projectile's flight.
#include <gtest/gtest.h>

#include "audio/ClipFactory.h"
#include "clash/player/ArcheryPlayer.h"
#include "clash/preview/DrawProjection.h"
#include "clash/preview/DrawScroller.h"
#include "clash/projectiles/Projectile.h"
#include "clash_fight/FightFixture.h"
#include "content/clash/archers/ArcherAssembly.h"
#include "content/clash/preview/AimPreview.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/HeadlessHost.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TempFolder.h"

namespace clash_npc_test {
namespace {

using namespace platform;

// Inside this namespace the function hides the platform type of the same name, so the component
// below has to be written platform::Canvas. The returned rectangle belongs to the world, and the
// dereference needs the root to have one by then.
RectTransform& Canvas(World& world) {
  GameObject& root = world.CreateGameObject("HudCanvas");
  root.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
  root.AddComponent<platform::Canvas>();
  return *root.GetComponent<RectTransform>();
}

// --- the read-out ---------------------------------------------------------------------------

class ReadoutTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;
  static constexpr float kTickSeconds = 0.1f;  // five frames

  ReadoutTest()
      : engine_(engine::InstallHeadlessEngine(world, {.saveDir = save.path()})),
        preview(content::clash::BuildAimPreview(world, Canvas(world))),
        scroller(*preview.scroller) {
    // A flat clip keeps the mixed level steady for as long as a tick lasts, so one tick reads as
    // kTickVolume and two at once would read as double.
    scroller.tickSfx = audio_test::ConstantClip(1, kTickSeconds);
    engine_.audio.SetMixing(true);
    preview.projection->SetAimArc(true);  // the player's turn: the read-out shows
    host.RunFrames(1);
  }

  RectTransform& Pill() const { return *scroller.arcAngleTextBase; }
  std::string Shown() const { return scroller.arcAngleText->text(); }
  // The loudest sample of the last frame: each tick playing adds its volume.
  float Heard() const {
    float loudest = 0;
    for (float sample : engine_.audio.lastBlock()) loudest = std::max(loudest, sample);
    return loudest;
  }

  // Declaration order is construction order: the engine needs the save folder and the world, the
  // preview needs the world, and scroller refers into preview. Reordering these could use
  // something not yet built.
  testsupport::TempFolder save;
  engine::HeadlessHost host{{.frameTime = kFrame}};
  World& world = host.world();
  engine::HeadlessEngine engine_;
  content::clash::AimPreviewParts preview;
  DrawScroller& scroller;
};

struct FirstNumberCase {
  const char* name;
  float pitch;  // degrees; negative raises the aim
  int first;
};

class ReadoutNumbers : public ReadoutTest, public ::testing::WithParamInterface<FirstNumberCase> {};

// The first angle fixes the base number, and later numbers count half degrees from that angle. For
// UpRoundsDown, -12.3 shows 12, -14.8 is five half steps on and shows 17, and -17.3 shows 22, so
// the number runs ahead of the real angle.
TEST_P(ReadoutNumbers, StartAtTheRoundedAngleAndStepTwicePerDegreeUp) {
  const FirstNumberCase& c = GetParam();
  scroller.SetArcAngle(c.pitch);
  EXPECT_EQ(Shown(), std::to_string(c.first));
  scroller.SetArcAngle(c.pitch - 2.5f);
  EXPECT_EQ(Shown(), std::to_string(c.first + 5));
  scroller.SetArcAngle(c.pitch - 5);
  EXPECT_EQ(Shown(), std::to_string(c.first + 10)) << "five degrees up";
  EXPECT_EQ(scroller.lastDisplayInt, c.first + 10);
  // Going back to the first pitch must give the first number again, so the count has to come from
  // the distance to the base and leave no drift behind.
  scroller.SetArcAngle(c.pitch);
  EXPECT_EQ(Shown(), std::to_string(c.first)) << "and back";
}

// No case sits on an exact half degree, so how a tie rounds is left open here.
INSTANTIATE_TEST_SUITE_P(Pitches, ReadoutNumbers,
                         ::testing::Values(FirstNumberCase{"Level", 0.2f, 0},
                                           FirstNumberCase{"UpRoundsDown", -12.3f, 12},
                                           FirstNumberCase{"UpRoundsUp", -12.6f, 13},
                                           FirstNumberCase{"DownRoundsUp", 7.4f, -7},
                                           FirstNumberCase{"DownRoundsDown", 7.6f, -8}),
                         [](const auto& param) { return std::string(param.param.name); });

// The move of 7.6 degrees is 15.2 half steps, counted as 15, so 13 + 15 gives 28. The same pitch
// after the reset shows 20, which tells a kept base from a new one.
TEST_F(ReadoutTest, TheBaseStaysUntilResetSoALaterTurnKeepsCounting) {
  scroller.SetArcAngle(-12.6f);  // 13
  scroller.SetArcAngle(-20.2f);  // 12.6 -> 20.2 is 15 half steps
  EXPECT_EQ(Shown(), "28");
  scroller.ResetArcBase();
  scroller.SetArcAngle(-20.2f);
  EXPECT_EQ(Shown(), "20") << "a new base starts at the rounded angle";
}

// Two clamps follow each other: value is the negated pitch held within -50 to 50, and height is
// that value times yMultiplier held within -300 to 300. For PillHighest, 40 * 20 = 800 is cut to
// 300 while the value stays 40.
struct ClampCase {
  const char* name;
  float pitch;
  float yMultiplier;
  float value;
  float height;
};

class ReadoutClamps : public ReadoutTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ReadoutClamps, KeepTheAngleAndThePillInTheirRanges) {
  const ClampCase& c = GetParam();
  scroller.yMultiplier = c.yMultiplier;
  const float x = Pill().anchoredPosition().x;
  scroller.SetArcAngle(c.pitch);
  EXPECT_FLOAT_EQ(scroller.ArcAngleValueFloat, c.value);
  EXPECT_FLOAT_EQ(Pill().anchoredPosition().y, c.height);
  EXPECT_FLOAT_EQ(Pill().anchoredPosition().x, x) << "rides up and down only";
}

// With a multiplier of 6 the angle limit gives 50 * 6 = 300, which meets the pill's limit without
// passing it. The two Pill cases therefore use 20, to go past that limit with an angle still in
// range.
INSTANTIATE_TEST_SUITE_P(
    Pitches, ReadoutClamps,
    ::testing::Values(ClampCase{"AsBuilt", -30, 6, 30, 180}, ClampCase{"AngleHighest", -80, 6, 50, 300},
                      ClampCase{"AngleLowest", 75, 6, -50, -300}, ClampCase{"PillHighest", -40, 20, 40, 300},
                      ClampCase{"PillLowest", 40, 20, -40, -300}, ClampCase{"Unscaled", -45, 1, 45, 45}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ReadoutTest, ShowsOnlyDuringThePlayersTurnWithTheGhostKeptForTheNext) {
  const GameObject& readout = *preview.projection->readout;
  EXPECT_TRUE(readout.activeInHierarchy());
  scroller.SetArcAngle(-10);
  preview.projection->SetAimArc(false);  // the shot
  EXPECT_FALSE(readout.activeInHierarchy());
  preview.projection->SetAimArc(true);  // the next turn
  EXPECT_TRUE(readout.activeInHierarchy());
  // activeInHierarchy needs the parents to be active too, so this fails if the ghost is on but
  // something above it is hidden. No angle is set in this second turn, so the live number is still
  // the one from the shot.
  EXPECT_TRUE(scroller.GhostArcAngleTextBase->gameObject().activeInHierarchy());
  EXPECT_EQ(scroller.GhostArcAngleText->text(), Shown());
}

// A tick lasts five frames and the number changes in each one, so new ticks are asked for while
// one still sounds. Two silent frames out of the 12 are tolerated.
TEST_F(ReadoutTest, TicksOneAtATimeAndOnlyWhenTheNumberMoves) {
  float pitch = 0.2f;
  float loudest = 0;
  int framesHeard = 0;
  for (int frame = 0; frame < 12; ++frame) {  // a new number every frame
    scroller.SetArcAngle(pitch);
    pitch -= 0.5f;
    host.RunFrames(1);
    loudest = std::max(loudest, Heard());
    if (Heard() > 0) ++framesHeard;
  }
  EXPECT_FLOAT_EQ(loudest, DrawScroller::kTickVolume) << "never two ticks at once";
  EXPECT_GE(framesHeard, 10) << "a tick again as soon as the last one ended";

  // Six frames are 0.12 s, longer than the 0.1 s clip, so the last tick has ended before silence
  // is checked.
  host.RunFrames(6);
  ASSERT_EQ(Heard(), 0);
  // The loop lowers pitch after using it, so it is now one step past the last angle set: -5.8
  // against -5.3. The frames below swing between -5.3 and -5.4, too little to change the number.
  const float last = pitch + 0.5f;
  for (int frame = 0; frame < 6; ++frame) {
    scroller.SetArcAngle(last - 0.1f * static_cast<float>(frame % 2));  // within the same half step
    host.RunFrames(1);
    EXPECT_EQ(Heard(), 0) << "frame " << frame;
  }
}

// --- the lines --------------------------------------------------------------------------------

class LinesTest : public clash_fight_test::FightTest {
 protected:
  // The preview is built before the archer exists and is tied to it through archeryPlayer. The
  // weapon is loaded a frame after the archer is assembled, and one more frame passes before a
  // test begins.
  LinesTest() : preview(content::clash::BuildAimPreview(world, Canvas(world))), projection(*preview.projection) {
    GameObject& object = world.CreateGameObject("Player");
    object.transform().SetPosition({0, 0, -6});
    player = &object.AddComponent<ArcheryPlayer>();
    content::clash::AssembleArcher(world, *player);
    projection.archeryPlayer = *player;
    host.RunFrames(1);
    player->LoadCurrentWeapon(Weapon(DaderedOdidaWeaponType::Bow).info);
    host.RunFrames(1);
  }

  const LineRenderer& Live() const { return *projection.lineRenderer_Current; }
  const LineRenderer& Last() const { return *projection.lineRenderer_Last; }

  // A turn up to the shot: the weapon drawn to its ready frame, aimed a few frames, shot.
  std::vector<Vec3> AimedTurn() {
    projection.SetAimArc(true);
    player->OnReadyToShoot(true);
    host.RunFrames(5);
    // Copied before the turn ends, because SetAimArc(false) empties the live line at once.
    std::vector<Vec3> aimed = Live().positions();
    projection.SetAimArc(false);
    // Without this the weapon would still count as ready, and the next turn's live line would not
    // start empty and wait.
    player->OnReadyToShoot(false);
    return aimed;
  }

  content::clash::AimPreviewParts preview;
  DrawProjection& projection;
  ArcheryPlayer* player = nullptr;
};

// Switching the arc on enables the line without points; they come in the frame after the weapon is
// ready. Switching it off clears them within the call, even though the weapon is still marked
// ready.
TEST_F(LinesTest, TheLiveLineStaysEmptyUntilTheWeaponIsReady) {
  projection.SetAimArc(true);
  host.RunFrames(10);
  EXPECT_TRUE(Live().enabled());
  EXPECT_EQ(Live().positionCount(), 0);
  player->OnReadyToShoot(true);
  host.RunFrames(1);
  EXPECT_EQ(Live().positionCount(), projection.maxPoints);
  projection.SetAimArc(false);
  EXPECT_EQ(Live().positionCount(), 0);
  EXPECT_FALSE(Live().enabled());
}

TEST_F(LinesTest, NoPreviousLineInTheFirstTurnAndTheLastShotsFromTheSecond) {
  projection.SetAimArc(true);
  EXPECT_EQ(Last().positionCount(), 0) << "first turn: nothing shot yet";
  projection.SetAimArc(false);

  const std::vector<Vec3> firstShot = AimedTurn();
  EXPECT_FALSE(Last().enabled()) << "hidden at the shot";
  ASSERT_EQ(firstShot.size(), static_cast<std::size_t>(projection.maxPoints));

  // No frame runs after this call, so SetAimArc itself must show the previous line, with the
  // points the live line had at the shot.
  projection.SetAimArc(true);
  EXPECT_TRUE(Last().enabled());
  ASSERT_EQ(Last().positionCount(), projection.maxPoints);
  for (std::size_t i = 0; i < firstShot.size(); ++i)
    EXPECT_NEAR(glm::distance(Last().positions()[i], firstShot[i]), 0, 1e-4f);
  EXPECT_EQ(Live().positionCount(), 0) << "the live line waits for the weapon again";
  projection.SetAimArc(false);
  EXPECT_FALSE(Last().enabled());
  EXPECT_EQ(Last().positionCount(), 0);
}

// The weapon is never made ready here, so the ghost pill depends on the turn ending and not on a
// drawn line. As the first angle set, 21.2 is shown rounded, as 21.
TEST_F(LinesTest, TheShotLeavesTheGhostPillWithItsNumber) {
  DrawScroller& scroller = *preview.scroller;
  RectTransform& ghost = *scroller.GhostArcAngleTextBase;
  EXPECT_FALSE(ghost.gameObject().activeSelf());
  projection.SetAimArc(true);
  scroller.SetArcAngle(-21.2f);
  projection.SetAimArc(false);
  EXPECT_TRUE(ghost.gameObject().activeSelf());
  EXPECT_EQ(scroller.GhostArcAngleText->text(), "21");
  EXPECT_EQ(ghost.anchoredPosition(), scroller.ArcAngleTextBase->anchoredPosition());
}

// The preview is arithmetic only: it must still be where a real projectile flies.
TEST_F(LinesTest, TheLiveLineFollowsARealProjectileAtTheArchersSpeed) {
  player->aimRotation->transform().SetLocalRotation(math::Euler(-15, 0, 0));  // a raised aim
  projection.SetAimArc(true);
  player->OnReadyToShoot(true);
  host.RunFrames(1);
  const std::vector<Vec3> line = Live().positions();

  // The projectile leaves from the archer's spawn point at the archer's shootPower. Point 5 of the
  // line stands for 5 * 0.1 = 0.5 s of flight, so the host runs that long before the two places
  // are compared.
  Projectile& shot = Take();
  shot.ShootArc(*player->CurrentSpawnPoint(), player->shootPower, 10, false, true);
  constexpr int kStep = 5;  // half a second at the line's 0.1 s per point
  host.RunSeconds(kStep * projection.timeStep);
  EXPECT_LT(glm::distance(shot.transform().position(), line[kStep]), 0.2f);
}

}  // namespace
}  // namespace clash_npc_test
