// The get-up demo: open ground with a worn walking path round a ring of stones, a humanoid on
// the clash fighters' rig walking it, and the camera that knocks it over where it is tapped.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "clash/character/CharacterInGameData.h"
#include "clash/ragdoll/RagdollBehavior.h"
#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/clash/characters/CharacterModels.h"
#include "content/clash/characters/HumanoidRig.h"
#include "content/clash/clips/HumanoidClips.h"
#include "content/classic/SceneryKit.h"
#include "content/fieldshooter/FieldScenery.h"
#include "content/fieldshooter/FieldShooterScenes.h"
#include "fieldshooter/PathWalker.h"
#include "fieldshooter/Shoot.h"
#include "fieldshooter/Zombie.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace content::field {

using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec2;
using platform::Vec3;
namespace pal = palette::field;
namespace rig = content::clash;

namespace {

// The camera looks down across the ring at about 23 degrees: 2.7 lower over 6.4 ahead.
constexpr Vec3 kCameraAt{0, 3.0f, -6.0f};
constexpr Vec3 kCameraLooks{0, 0.3f, 0.4f};
constexpr float kFieldOfView = 64;
constexpr float kPathRadius = 1.7f;
// Straight legs between eight points make an octagon. The middle of a leg lies about 1.57 from the
// centre (1.7 times the cosine of 22.5 degrees), still well within the worn path.
constexpr int kWaypoints = 8;
constexpr int kPathStones = 22;
constexpr float kMaximumForce = 25;
constexpr float kMaximumForceTime = 1;
constexpr float kWalkSpeed = 0.9f;
constexpr Vec2 kReferenceResolution{1080, 1920};
constexpr std::array kBoulders{Vec3{-3.8f, 0.4f, 4}, Vec3{4.2f, 0.5f, 3.5f}, Vec3{-1.5f, 0.3f, 6.5f},
                               Vec3{3.4f, 0.35f, -1.5f}};

// Step 0 is the ring's point nearest the camera.
Vec3 OnRing(float radius, int step, int steps) {
  // Splits a full turn into equal steps, from -z towards +x: with radius 1.7 and 8 steps, step 2
  // is a quarter turn and gives (1.7, 0, 0). Step 8 lands on step 0 again, apart from rounding, so
  // callers may count past the end. steps must not be zero.
  const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(steps);
  return {radius * std::sin(angle), 0, -radius * std::cos(angle)};
}

void OpenGround(platform::World& world) {
  GameObject& root = world.CreateGameObject("OpenGround");
  platform::Transform& parent = root.transform();
  // A sand disc 4.7 across with a grass disc 2.1 across laid over its middle leaves a band from
  // 1.05 to 2.35 out, with the path radius of 1.7 at its centre.
  Ground(Shape(world, parent, "PathRing", PrimitiveType::Cylinder,
               {{0, 0.004f, 0}, {2 * kPathRadius + 1.3f, 0.004f, 2 * kPathRadius + 1.3f}},
               Textured(pal::kPath, Surface::Sand, {4, 4}, "Path")));
  // Lies 0.004 higher than the sand at the same thickness, so it covers the sand instead of
  // flickering against it in one plane.
  Ground(Shape(world, parent, "Lawn", PrimitiveType::Cylinder,
               {{0, 0.008f, 0}, {2 * kPathRadius - 1.3f, 0.004f, 2 * kPathRadius - 1.3f}},
               Textured(pal::kGrassDark, Surface::Grass, {3, 3}, "Lawn")));
  const auto stone = Paint(pal::kStone, "Stone");
  for (int i = 0; i < kPathStones; ++i) {
    // Three sizes take turns, 0.22, 0.28 and 0.34, which makes the edge uneven yet the same on
    // each run. The stones stand 2.45 out, just beyond the band's edge at 2.35.
    const float size = 0.22f + 0.06f * static_cast<float>(i % 3);
    Shape(world, parent, "EdgeStone", PrimitiveType::Sphere,
          {OnRing(kPathRadius + 0.75f, i, kPathStones) + Vec3(0, 0.04f, 0), {size, size * 0.5f, size}}, stone);
  }
  // The boulders are given a collider here and the edge stones are not. The turn about y comes
  // from x, so that the boulders do not look alike: -3.8 gives -76 degrees.
  for (const Vec3& at : kBoulders) {
    Shape(world, parent, "Boulder", PrimitiveType::Sphere, {at, {1.4f, 0.9f, 1.2f}, {0, at.x * 20, 0}}, stone)
        .AddComponent<platform::BoxCollider>();
  }
}

void Hints(platform::World& world) {
  GameObject& root = world.CreateGameObject("DemoCanvas");
  root.AddComponent<platform::CanvasScaler>().referenceResolution = kReferenceResolution;
  root.AddComponent<platform::Canvas>();
  platform::RectTransform& canvas = *root.GetComponent<platform::RectTransform>();
  platform::RectTransform& title = ui::At(world, "Title", canvas, ui::kTopCentre, {0, -170}, {960, 170});
  // Raycasts are off for both hint panels, so that they do not catch taps meant for the ground or
  // the walker.
  ui::Panel(title, pal::kShade.WithAlpha(0.55f), 60).SetRaycastTarget(false);
  ui::Label(ui::At(world, "Text", title, ui::kCentre, {0, 22}, {920, 90}), "GET-UP DEMO", 78, palette::kGold, 4);
  ui::Label(ui::At(world, "Line", title, ui::kCentre, {0, -44}, {920, 60}), "Tap the walker to knock it over", 44,
            pal::kInk, 3);
  platform::RectTransform& hint = ui::At(world, "Hint", canvas, ui::kBottomCentre, {0, 230}, {900, 110});
  ui::Panel(hint, pal::kShade.WithAlpha(0.55f), 55).SetRaycastTarget(false);
  ui::Label(ui::Fill(world, "Text", hint), "Hold longer for a harder push", 48, pal::kInk, 3);
}

}  // namespace

void BuildRagdollDemoScene(platform::World& world, platform::Scene&) {
  BuildMeadowLight(world);
  BuildMeadow(world, false);
  OpenGround(world);
  Hints(world);

  GameObject& view = world.CreateGameObject(names::kDemoCamera);
  view.SetTag(platform::Camera::kMainCameraTag);
  view.transform().SetPositionAndRotation(kCameraAt,
                                          platform::math::LookRotation(glm::normalize(kCameraLooks - kCameraAt)));
  auto& camera = view.AddComponent<platform::Camera>();
  camera.fieldOfView = kFieldOfView;
  // Sits on the camera's own object and gets that same camera, so taps are read through the view
  // on screen.
  auto& tap = view.AddComponent<Shoot>();
  tap._camera = camera;
  tap._maximumForce = kMaximumForce;
  tap._maximumForceTime = kMaximumForceTime;

  GameObject& stage = world.CreateGameObject("Stage");
  stage.SetActive(false);  // the figure's components wake with their fields in place
  // Built under the inactive stage, the model stays inactive too while components are removed and
  // added below. Its animator is dereferenced later without a check, so the model must come with
  // one.
  CharacterInGameData& model = rig::BuildCharacterModel(world, CharacterType::Defalut, &stage.transform());
  GameObject& figure = model.gameObject();
  figure.SetName(names::kFigure);
  // The figure gets up by its own component: the fighters' stand-up stays out of its way.
  if (RagdollBehavior* fighterRagdoll = model.ragdollBehavior.get()) world.Destroy(*fighterRagdoll);
  // The figure starts at the point nearest the camera, facing the next one: from (0, 0, -1.7) to
  // about (1.2, 0, -1.2), which is 67.5 degrees from +z towards +x. The first leg then needs no
  // turn.
  figure.transform().SetPositionAndRotation(
      OnRing(kPathRadius, 0, kWaypoints),
      platform::math::LookRotation(
          glm::normalize(OnRing(kPathRadius, 1, kWaypoints) - OnRing(kPathRadius, 0, kWaypoints))));
  auto& zombie = figure.AddComponent<Zombie>();
  // Face up and face down each take a state name and a clip name. The two must stay paired, or the
  // figure would rise with the motion of the other pose.
  zombie._faceUpStandUpStateName = std::string(rig::animation::kStandUpFaceUpState);
  zombie._faceDownStandUpStateName = std::string(rig::animation::kStandUpFaceDownState);
  zombie._faceUpStandUpClipName = std::string(rig::clips::kStandUpFaceUp);
  zombie._faceDownStandUpClipName = std::string(rig::clips::kStandUpFaceDown);
  zombie._timeToResetBones = rig::kTimeToResetBones;
  // Clears the body layer's one bit from the default raycast layers, so that a search for the
  // ground does not stop at the figure's own limbs.
  zombie.groundMask = platform::LayerMask(platform::kDefaultRaycastLayers.value & ~(1u << rig::kCharacterBodyLayer));

  auto& walker = figure.AddComponent<PathWalker>();
  // Counts from i + 1 because the figure already stands on point 0. The list runs from 1 to 8, and
  // point 8 is the starting place again, which closes the ring.
  for (int i = 0; i < kWaypoints; ++i) walker.waypoints.push_back(OnRing(kPathRadius, i + 1, kWaypoints));
  walker.speed = kWalkSpeed;
  walker.walkingParameter = std::string(rig::animation::kIsWalking);
  walker.zombie = zombie;
  walker.animator = *model.animator;
  // This has to stay last: it wakes the zombie and the walker together, after the waypoints and
  // the references between them are filled in.
  stage.SetActive(true);
}

}  // namespace content::field
