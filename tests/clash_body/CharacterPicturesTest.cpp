// Pictures of the clash fighters as a player sees them, drawn by the OpenGL renderer into a hidden
// window on SDL's offscreen driver over real physics and animation, written as PNGs
// ($ARCHERY_SCREENSHOT_DIR, else the test's temp folder): all nine characters in a row facing the
// portrait camera, a ragdoll in mid-fall, and a character halfway through standing up. Each must
// show its figures where they stand, and no two characters may look alike. Skips without GL 3.3.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "clash/character/CharacterInGameData.h"
#include "clash/ragdoll/RagdollBehavior.h"
#include "content/clash/characters/CharacterModels.h"
#include "content/clash/characters/HumanoidRig.h"
#include "engine/host/EngineSetup.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/gl/InstallGlRenderer.h"
#include "platform/device/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/World.h"
#include "support/Pictures.h"

namespace clash_body_test {
namespace {

using namespace platform;

// Seconds of game time per frame, so a frame count converts at 50 to the second: Frames(30) runs
// 0.6 s.
constexpr float kFrame = 0.02f;

class CharacterPicturesTest : public ::testing::Test {
 protected:
  // Each test calls this before anything else, as the picture size differs per test. GTEST_SKIP
  // only returns from this function, so the test body has to check IsSkipped() itself. Without
  // that check it would go on to use a world_ that is still null.
  void Open(int width, int height) {
    std::string error;
    context_ = testsupport::OffscreenGlContext(width, height, error);
    if (!context_) GTEST_SKIP() << "no OpenGL 3.3 context: " << error;
    world_ = std::make_unique<World>();
    world_->Provide(std::make_unique<Screen>(width, height));
    engine::InstallSimulation(*world_);
    engine::InstallRenderingCommon(*world_);
    engine::InstallGlRenderer(*world_, *context_);
    testsupport::DrawOnlyPictures(*world_);
    RenderSettings& look = world_->Get<RenderSettings>();
    look.skyTop = Color::Hex(0x3f8fe0);
    look.skyHorizon = Color::Hex(0xd8ecf7);
    look.skyBottom = Color::Hex(0xc9b48a);
    look.ambientLight = Color::Hex(0x8a90a6);
    look.fog = true;
    look.fogColor = Color::Hex(0xd8ecf7);
    look.fogStartDistance = 30;
    look.fogEndDistance = 120;

    GameObject& sun = world_->CreateGameObject("Sun");
    sun.transform().SetRotation(math::Euler(50, 150, 0));
    Light& light = sun.AddComponent<Light>();
    light.color = Color::Hex(0xfff1da);
    light.intensity = 1.0f;
    light.castShadows = true;

    // Sand to stand on, a little darker far off.
    GameObject& ground = world_->CreateGameObject("Ground");
    // A box one unit high centred at -0.5 has its top at y = 0, the height at which the
    // characters' feet are placed. This object only collides; the sand below is what the picture
    // shows.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({60, 1, 60});
    GameObject& sand = world_->CreateGameObject("Sand");
    sand.transform().SetLocalScale({6, 1, 6});
    auto sandMaterial = std::make_shared<Material>("Sand");
    sandMaterial->SetColor(Color::Hex(0xe8cf9c));
    MeshRenderer& sandRenderer = sand.AddComponent<MeshRenderer>();
    sandRenderer.SetPrimitive(PrimitiveType::Plane);
    sandRenderer.SetSharedMaterial(sandMaterial);
  }
  void TearDown() override {
    // The world goes first because the renderer installed in it was given a reference to the
    // context. After a skipped Open both pointers are null and the resets do nothing.
    world_.reset();
    context_.reset();
  }

  Camera& AddCamera(const Vec3& position, const Vec3& lookAt, float fieldOfView) {
    GameObject& object = world_->CreateGameObject("Camera");
    object.SetTag(Camera::kMainCameraTag);
    object.transform().SetPosition(position);
    // LookAt works from the current position, so the position has to be set before it.
    object.transform().LookAt(lookAt);
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
  }

  // Builds the model under a spot of its own that carries the place and the heading. All spots
  // hang under one shared cast object, made on the first call, so that Backdrop() can leave out
  // every character by naming a single object.
  CharacterInGameData& Character(CharacterType type, const Vec3& feet, float yaw = 0) {
    if (!cast_) cast_ = &world_->CreateGameObject("Cast");
    GameObject& spot = world_->CreateGameObject("Spot", &cast_->transform());
    spot.transform().SetPosition(feet);
    spot.transform().SetRotation(math::Euler(0, yaw, 0));
    return content::clash::BuildCharacterModel(*world_, type, &spot.transform());
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world_->RunFrame(kFrame);
  }
  engine::Screenshot Shoot() { return testsupport::Redraw(*world_); }

  // The same view without the characters.
  engine::Screenshot Backdrop() { return testsupport::Redraw(*world_, cast_); }

  // Whether a character covers the point: the picture differs there from the bare backdrop.
  static bool ShowsFigure(const engine::Screenshot& shot, const engine::Screenshot& backdrop, const Camera& camera,
                          const Vec3& point) {
    // A small patch is averaged instead of reading one pixel, so that a single edge or shadow
    // pixel does not decide the answer.
    const Rect around = testsupport::Around(testsupport::PixelOf(camera, point), 3);
    return testsupport::ColourDistance(testsupport::AverageOver(shot, around),
                                       testsupport::AverageOver(backdrop, around)) > 0.1f;
  }
  // How unlike two portraits of the same size are: the mean colour distance of their pixels,
  // laid one over the other.
  static float PortraitDifference(const engine::Screenshot& shot, const Rect& a, const Rect& b) {
    float total = 0;
    int count = 0;
    // Every second pixel in both directions is read, about a quarter of the area: a 100 by 200
    // portrait gives 50 * 100 = 5000 samples. Only the size of a is used, so b must not be
    // noticeably smaller. An empty rectangle yields 0, which counts as no difference at all.
    for (int y = 0; y < static_cast<int>(a.height); y += 2) {
      for (int x = 0; x < static_cast<int>(a.width); x += 2) {
        total += testsupport::ColourDistance(shot.Pixel(static_cast<int>(a.x) + x, static_cast<int>(a.y) + y),
                                             shot.Pixel(static_cast<int>(b.x) + x, static_cast<int>(b.y) + y));
        ++count;
      }
    }
    return count ? total / static_cast<float>(count) : 0;
  }
  // The screen rectangle spanned by two world points.
  static Rect Span(const Camera& camera, const Vec3& a, const Vec3& b) {
    const Vec2 p = testsupport::PixelOf(camera, a);
    const Vec2 q = testsupport::PixelOf(camera, b);
    // The corners are sorted because world order and pixel order can run opposite ways. With +X on
    // the left of the picture, the point with the smaller X has the larger pixel x, and a plain
    // subtraction would give a negative width.
    const Vec2 low = glm::min(p, q);
    const Vec2 high = glm::max(p, q);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  std::unique_ptr<engine::GlContext> context_;
  std::unique_ptr<World> world_;
  // Owned by world_, and null until the first Character() call.
  GameObject* cast_ = nullptr;
};

TEST_F(CharacterPicturesTest, NineCharactersSideBySideLookApart) {
  Open(1800, 600);
  if (IsSkipped()) return;
  // Listed in picture order, from left to right. The index also links each portrait to the name
  // printed on failure.
  constexpr std::array kRow{CharacterType::Defalut,   CharacterType::Default_2, CharacterType::Default_3,
                            CharacterType::Default_4, CharacterType::Defalut_5, CharacterType::YoGirl,
                            CharacterType::Rabbit,    CharacterType::Deamon,    CharacterType::Premium};
  // Slightly more than the one unit of width that each portrait spans below, so neighbouring
  // portraits stay 0.05 apart and none includes its neighbour's strip.
  constexpr float kSpacing = 1.05f;
  // Two looks this alike would differ in a shirt's pattern alone.
  constexpr float kApart = 0.03f;
  // Ground positions centred on x = 0: index 0 stands at 4.2, index 4 at 0 and index 8 at -4.2.
  std::vector<Vec3> feet;
  for (std::size_t i = 0; i < kRow.size(); ++i) {
    // Facing the camera, the row reads from the left of the picture: towards -X.
    feet.push_back({(4 - static_cast<float>(i)) * kSpacing, 0, 0});
    Character(kRow[i], feet.back());
  }
  Camera& camera = AddCamera({0, 1.3f, 8.8f}, {0, 1.05f, 0}, 24);
  Frames(30);
  const engine::Screenshot shot = Shoot();
  testsupport::SavePicture(shot, "characters.png");
  // No frame runs between the two pictures, so poses and lighting stay as they were and a
  // difference comes from the characters being left out.
  const engine::Screenshot backdrop = Backdrop();

  std::vector<Rect> portraits;
  for (const Vec3& at : feet) {
    EXPECT_TRUE(ShowsFigure(shot, backdrop, camera, at + Vec3(0, 1.3f, 0))) << "no chest at x " << at.x;
    // The face is probed 0.15 in front of the body's axis, on the side turned to the camera.
    EXPECT_TRUE(ShowsFigure(shot, backdrop, camera, at + Vec3(0, 1.79f, 0.15f))) << "no face at x " << at.x;
    // Every portrait box has the same world size and lies in the same plane, so the rectangles
    // match to within rounding and can be laid over one another.
    portraits.push_back(Span(camera, at + Vec3(-0.5f, 0.05f, 0), at + Vec3(0.5f, 2.3f, 0)));
  }
  // Starting b after a compares each pair once and never a character with itself: 9 * 8 / 2 = 36
  // comparisons.
  for (std::size_t a = 0; a < portraits.size(); ++a) {
    for (std::size_t b = a + 1; b < portraits.size(); ++b) {
      EXPECT_GT(PortraitDifference(shot, portraits[a], portraits[b]), kApart)
          << NameOf(kRow[a]) << " looks like " << NameOf(kRow[b]);
    }
  }
}

TEST_F(CharacterPicturesTest, RagdollMidFall) {
  Open(960, 640);
  if (IsSkipped()) return;
  // A yaw of 90 turns the character from the camera towards +X, so the fall is seen from the side.
  CharacterInGameData& struck = Character(CharacterType::Deamon, {0, 0, 0}, 90);
  // A second figure standing in the scene; no check below reads it.
  Character(CharacterType::Premium, {-3.2f, 0, 0}, 90);
  Camera& camera = AddCamera({1.8f, 1.7f, 6.0f}, {-1.2f, 0.8f, 0}, 38);
  Frames(10);
  RagdollBehavior& ragdoll = *struck.ragdollBehavior.get();
  // TriggerRagdoll needs the struck body itself, which is looked up by its bone's name. The last
  // argument allows a later stand-up, but that begins only after 1.5 s on the ground, far beyond
  // the moment pictured here.
  for (Rigidbody* body : ragdoll.ragdollRigidbodies()) {
    if (body->name() == content::clash::bones::kSpine1) ragdoll.TriggerRagdoll({1, 0, 0}, *body, true);
  }
  // 9 * 0.02 = 0.18 s after the blow, while the body is still on its way down.
  Frames(9);
  const engine::Screenshot shot = Shoot();
  testsupport::SavePicture(shot, "ragdoll_midfall.png");
  const engine::Screenshot backdrop = Backdrop();
  const Vec3 hips = ragdoll.hipsBone()->position();
  // The two limits bracket the fall: standing hips are at about 0.95. If either limit fails, the
  // saved picture does not show the moment it is named after.
  EXPECT_LT(hips.y, 0.9f) << "not falling yet";
  EXPECT_GT(hips.y, 0.3f) << "already down";
  EXPECT_TRUE(ShowsFigure(shot, backdrop, camera, hips));
}

TEST_F(CharacterPicturesTest, StandingUpMidClip) {
  Open(960, 640);
  if (IsSkipped()) return;
  CharacterInGameData& struck = Character(CharacterType::Rabbit, {0, 0, 0}, 90);
  Character(CharacterType::Defalut_5, {-3.6f, 0, -2.0f}, 90);
  Camera& camera = AddCamera({1.6f, 1.5f, 5.2f}, {-0.8f, 0.6f, 0}, 38);
  Frames(10);
  RagdollBehavior& ragdoll = *struck.ragdollBehavior.get();
  // Passing true matters here. A ragdoll that is not to stand up reports Idle and never reaches
  // StandingUp, so the wait below would not end.
  for (Rigidbody* body : ragdoll.ragdollRigidbodies()) {
    if (body->name() == content::clash::bones::kSpine1) ragdoll.TriggerRagdoll({1, 0, 0}, *body, true);
  }
  while (ragdoll.currentState() != RagdollBehavior::RagdollState::StandingUp) Frames(1);
  // 1.1 / 0.02 = 55 frames, counted from the first frame seen in the StandingUp state.
  Frames(static_cast<int>(1.1f / kFrame));  // about the crouch, halfway up
  const engine::Screenshot shot = Shoot();
  testsupport::SavePicture(shot, "standing_up.png");
  const engine::Screenshot backdrop = Backdrop();
  const Vec3 hips = ragdoll.hipsBone()->position();
  // The hips must have left the ground but still be clearly below their standing height of about
  // 0.95.
  EXPECT_GT(hips.y, 0.25f);
  EXPECT_LT(hips.y, 0.8f);
  EXPECT_TRUE(ShowsFigure(shot, backdrop, camera, hips));
}

}  // namespace
}  // namespace clash_body_test
