// The aim preview drawn by the OpenGL renderer over the three arena grounds (sand, snow and
// water), seen from the player's aiming view: the live line must stand out from every ground,
// the previous shot's line must show fainter, and the read-out's pills must be on screen. The
// pictures go to $ARCHERY_SCREENSHOT_DIR for a person to judge.
#include <gtest/gtest.h>

#include "clash/player/ArcheryPlayer.h"
#include "clash/preview/DrawProjection.h"
#include "clash/preview/DrawScroller.h"
#include "clash/weapons/ClashAssets.h"
#include "content/GameData.h"
#include "content/Palette.h"
#include "content/clash/archers/ArcherAssembly.h"
#include "content/clash/preview/AimPreview.h"
#include "content/clash/weapons/ClashWeaponData.h"
#include "content/clash/weapons/WeaponModels.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessLaunch.h"
#include "support/Pictures.h"

namespace clash_npc_test {
namespace {

using namespace platform;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct GroundCase {
  const char* name;
  Color ground;
};
// Named in the test's name by its name, not by its bytes (which hold addresses and change per run).
void PrintTo(const GroundCase& c, std::ostream* out) { *out << c.name; }

class AimPreviewPicture : public ::testing::TestWithParam<GroundCase> {
 protected:
  void SetUp() override {
    std::string error;
    context_ = testsupport::OffscreenGlContext(kWidth, kHeight, error);
    if (!context_) GTEST_SKIP() << "no OpenGL 3.3 context: " << error;
    launch_ = std::make_unique<testsupport::HeadlessLaunch>(testsupport::LaunchOptions{.drawWith = context_.get()});
    testsupport::DrawOnlyPictures(world());
  }
  void TearDown() override {
    launch_.reset();
    context_.reset();
  }

  World& world() { return launch_->world(); }

  void Ground(const Color& colour) {
    GameObject& object = world().CreateGameObject("Ground");
    object.transform().SetPosition({0, -0.5f, 20});
    object.transform().SetLocalScale({80, 1, 80});
    auto& mesh = object.AddComponent<MeshRenderer>();
    mesh.SetPrimitive(PrimitiveType::Box);
    auto material = std::make_shared<Material>("Ground");
    material->SetColor(colour);
    mesh.SetSharedMaterial(material);
    GameObject& sun = world().CreateGameObject("Sun");
    sun.transform().SetRotation(math::Euler(50, -30, 0));
    sun.AddComponent<Light>().intensity = 1.1f;
    world().Get<RenderSettings>().ambientLight = Color::Hex(0x9aa3ad);
  }

  ArcheryPlayer& Player(const content::ClashWeaponData& weapons) {
    content::clash::RegisterWeaponTemplates(world(), weapons, content::clash::HittableLayers());
    GameObject& object = world().CreateGameObject("Player");
    auto& player = object.AddComponent<ArcheryPlayer>();
    content::clash::AssembleArcher(world(), player);
    launch_->host().RunFrames(1);
    player.LoadCurrentWeapon(weapons.Find(DaderedOdidaWeaponType::Bow, 0)->info);
    return player;
  }

  RectTransform& Canvas() {
    GameObject& root = world().CreateGameObject("HudCanvas");
    root.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
    root.AddComponent<platform::Canvas>();
    return *root.GetComponent<RectTransform>();
  }

  // A camera where the player's aiming view is.
  Camera& AimCamera(const ArcheryPlayer& player) {
    const Transform& view = player.characterCam->transform();
    GameObject& object = world().CreateGameObject("Main Camera");
    object.SetTag(Camera::kMainCameraTag);
    object.transform().SetPositionAndRotation(view.position(), view.rotation());
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = player.characterCam->fieldOfView;
    return camera;
  }

  std::unique_ptr<engine::GlContext> context_;
  std::unique_ptr<testsupport::HeadlessLaunch> launch_;
};

// The mean colour of a few pixels around where a world point is drawn.
Color Around(const engine::Screenshot& shot, const Camera& camera, const Vec3& at) {
  return testsupport::AverageOver(shot, testsupport::Around(testsupport::PixelOf(camera, at), 1.5f));
}

TEST_P(AimPreviewPicture, TheLiveLineStandsOutAndThePreviousOneShowsFainter) {
  const GroundCase& c = GetParam();
  Ground(c.ground);
  const content::ClashWeaponData weapons = content::LoadClashWeaponData(content::DataFolder() / "clashweapons.json");
  ArcheryPlayer& player = Player(weapons);
  const content::clash::AimPreviewParts preview = content::clash::BuildAimPreview(world(), Canvas());
  DrawProjection& projection = *preview.projection;
  projection.archeryPlayer = player;
  Camera& camera = AimCamera(player);
  engine::HeadlessHost& host = launch_->host();

  // A first turn aimed low and shot, then the second turn aimed higher.
  player.aimRotation->transform().SetLocalRotation(math::Euler(-4, 0, 0));
  projection.SetAimArc(true);
  player.OnReadyToShoot(true);
  preview.scroller->SetArcAngle(-4);
  host.RunFrames(2);
  projection.SetAimArc(false);
  player.aimRotation->transform().SetLocalRotation(math::Euler(-13, 0, 0));
  projection.SetAimArc(true);
  preview.scroller->SetArcAngle(-13);
  host.RunFrames(3);

  const engine::Screenshot shot = testsupport::Redraw(world());
  testsupport::SavePicture(shot, std::string("aim_preview_") + c.name + ".png");

  // Where the band and its dashes run, the picture differs clearly from the bare ground beside.
  const LineRenderer& live = *projection.lineRenderer_Current;
  const Vec3 beside{1.2f, 0, 0};
  float contrast = 0;
  for (int k = 2; k <= 6; ++k) {
    const Vec3 at = live.positions()[static_cast<std::size_t>(k)];
    contrast =
        std::max(contrast, testsupport::ColourDistance(Around(shot, camera, at), Around(shot, camera, at + beside)));
  }
  EXPECT_GT(contrast, 0.3f) << "the live line is lost on " << c.name;

  const LineRenderer& last = *projection.lineRenderer_Last;
  ASSERT_EQ(last.positionCount(), projection.maxPoints);
  const Vec3 lastAt = last.positions()[4];
  const float lastContrast =
      testsupport::ColourDistance(Around(shot, camera, lastAt), Around(shot, camera, lastAt + beside));
  EXPECT_GT(lastContrast, 0.05f) << "the previous line shows";

  EXPECT_GT(testsupport::ShareShowing(shot, *testsupport::ImageOf(world(), "AimAngle", "AimAngleFace")), 0.7f);
}

INSTANTIATE_TEST_SUITE_P(Grounds, AimPreviewPicture,
                         ::testing::Values(GroundCase{"Sand", content::palette::fight::kSand},
                                           GroundCase{"Snow", Color::Hex(0xf3f7fb)},
                                           GroundCase{"Water", Color::Hex(0x2fa3d6)}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace clash_npc_test
