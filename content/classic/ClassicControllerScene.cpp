#include "content/classic/ClassicControllerScene.h"

#include <memory>
#include <string>

#include "classic/AnimationSoundPlayer.h"
#include "classic/Arrow.h"
#include "classic/ArrowCamera.h"
#include "classic/AutoRotater.h"
#include "classic/Bow.h"
#include "classic/BowArrowControllerHandler.h"
#include "classic/ClassicTuning.h"
#include "classic/Controller.h"
#include "classic/GamePlayUI.h"
#include "classic/LevelHandler.h"
#include "classic/LevelStartCamAnimHandler.h"
#include "classic/RevivePanel.h"
#include "content/CueSource.h"
#include "content/GameData.h"
#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/classic/ArrowModels.h"
#include "content/classic/BowModels.h"
#include "content/classic/ClassicScreensBuilder.h"
#include "content/classic/TargetModels.h"
#include "content/icons/IconNames.h"
#include "core/LevelData.h"
#include "core/LevelDataScriptable.h"
#include "core/LevelManager.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/runtime/World.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

using platform::GameObject;
using platform::Vec3;

namespace {

// The draw creaks just after it starts and lets the arrow go just before it ends.
constexpr float kDrawEventLead = 0.02f;
// The nocking point sits on the braced string, just above the grip and beside the riser.
constexpr Vec3 kNockRest{-0.04f, 0.07f, 0};
constexpr Vec3 kNockDrawn{-0.04f, 0.07f, -0.55f};
constexpr float kNockedArrowLength = 0.9f;
constexpr Vec3 kEye{0, 1.6f, 0};
// The bow is held out low on the right and canted, far enough ahead of the eye that its grip and
// the nocked arrow show in the portrait view while its upper limb stays below and right of where
// the targets stand; its arrow points at the view's centre line kAimConvergence ahead, about where
// the nearest targets stand.
constexpr Vec3 kBowOffset{0.42f, -0.6f, 1.8f};
constexpr float kAimConvergence = 12;
constexpr Vec3 kBowCant{0, 0, -10};

// --- the controls over the scene, in canvas units -------------------------------------------------
// Inside the level's banner-free area (a level keeps both banner strips free), but for the aiming
// area, which spans the screen.
namespace hud {
using platform::Vec2;
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr float kAimAreaTopMargin = 180;  // the pause button's strip stays out of the aiming area
constexpr Vec2 kTimerPosition{0, 40};
constexpr Vec2 kTimerSize{600, 36};
constexpr float kTimerInset = 4;
constexpr Vec2 kCloseAimPosition{110, -230};  // under the wind
constexpr Vec2 kCloseAimSize{160, 160};
constexpr float kCloseAimIconSize = 96;
// The arrows left: a pill holding the arrows icon and the count, under the pause button.
constexpr Vec2 kArrowsBackPosition{-107, -190};
constexpr Vec2 kArrowsBackSize{196, 104};
constexpr Vec2 kArrowsIconPosition{-155, -190};
constexpr float kArrowsIconSize = 84;
constexpr Vec2 kArrowsPosition{-70, -190};
constexpr Vec2 kArrowsSize{110, 100};
constexpr int kArrowsFont = 64;
constexpr float kPulseScale = 1.3f;  // the count's pulse when an arrow is spent
constexpr float kPulseSeconds = 0.25f;
constexpr Vec2 kRewardPosition{-120, -320};
constexpr Vec2 kRewardSize{200, 110};
constexpr int kRewardFont = 34;
// The wind: a pill holding the wind icon, turned to blow the wind's way, and its speed.
constexpr Vec2 kWindPosition{113, -70};
constexpr Vec2 kWindSize{186, 100};
constexpr Vec2 kWindArrowPosition{-45, 0};
constexpr float kWindIconSize = 80;
constexpr Vec2 kWindSpeedPosition{42, 0};
constexpr Vec2 kWindSpeedSize{100, 60};
constexpr int kWindSpeedFont = 36;
constexpr Vec2 kTouchMarkerSize{24, 24};
}  // namespace hud

GameObject& Child(platform::World& world, const char* name, GameObject& parent, const Vec3& at = {0, 0, 0}) {
  GameObject& child = world.CreateGameObject(name, &parent.transform());
  child.transform().SetLocalPosition(at);
  return child;
}

// Idle -> Draw while "AniType" is 1; Draw -> Release when it turns 4; the draw clip creaks as it
// starts and reports the full draw as it ends.
std::shared_ptr<platform::AnimatorController> DrawController(const ClassicTuning::Shot& shot) {
  auto idle = std::make_shared<platform::AnimationClip>("Idle");
  idle->Position("Nock", 0, kNockRest).SetLength(1);
  auto draw = std::make_shared<platform::AnimationClip>("Draw");
  draw->SetInterpolation(platform::Interpolation::Smooth);
  draw->Position("Nock", 0, kNockRest).Position("Nock", shot.drawSeconds, kNockDrawn);
  draw->Event(kDrawEventLead, "PlayPullSound").Event(shot.drawSeconds - kDrawEventLead, "CanReleaseArrow");
  auto release = std::make_shared<platform::AnimationClip>("Release");
  release->Position("Nock", 0, kNockDrawn).Position("Nock", shot.releaseSeconds, kNockRest);

  auto controller = std::make_shared<platform::AnimatorController>();
  controller->AddParameter(std::string(Bow::kAniType), platform::AnimatorParameterType::Int);
  const int base = controller->AddLayer("Base");
  controller->AddState(base, "Idle", idle);
  controller->AddState(base, "Draw", draw);
  controller->AddState(base, "Release", release);
  using Mode = platform::AnimatorConditionMode;
  controller->AddTransition(base, "Idle", "Draw").When(Bow::kAniType, Mode::Equals, Bow::kDraw);
  controller->AddTransition(base, "Draw", "Release").When(Bow::kAniType, Mode::Equals, Bow::kRelease);
  controller->AddTransition(base, "Release", "Draw").When(Bow::kAniType, Mode::Equals, Bow::kDraw);
  controller->AddTransition(base, "Release", "Idle").ExitTime(1);
  return controller;
}

struct Rig {
  BowArrowControllerHandler* handler = nullptr;
  Controller* controller = nullptr;
  LevelStartCamAnimHandler* opening = nullptr;
  GameObject* arrowHolder = nullptr;
  platform::RectTransform* canvas = nullptr;
  GameObject* overlay = nullptr;
};

void BuildCameras(platform::World& world, GameObject& root, Rig& rig, const ClassicTuning::Zoom& zoom,
                  GameObject*& bowPitch) {
  BowArrowControllerHandler& aim = *rig.handler;
  GameObject& cameraBase = Child(world, "CameraBase", root, kEye);
  GameObject& flyRig = Child(world, "CameraFlyRig", cameraBase);
  GameObject& gameplay = Child(world, "GameplayCamera", flyRig);
  auto& view = gameplay.AddComponent<platform::VirtualCamera>();
  view.priority = 10;
  view.fieldOfView = zoom.gameplayFov;
  aim.cameraBase = cameraBase;
  aim.cameraObj = gameplay;
  rig.controller->bowCamera = view;
  // The level opens with a short flight from one of its layout's viewpoints down to the
  // shooting pose (see ApplyLevel).
  auto& opening = Child(world, "LevelStartCamera", root).AddComponent<LevelStartCamAnimHandler>();
  opening.cameraBaseToMove = flyRig;
  rig.opening = &opening;
  aim.Camera_LeftRotateObject = Child(world, "CameraYaw", root);
  aim.Camera_UpDownRotateObject = Child(world, "CameraPitch", root);

  GameObject& mainCamera = Child(world, "MainCamera", root, kEye);
  mainCamera.SetTag(platform::Camera::kMainCameraTag);
  mainCamera.AddComponent<platform::Camera>().fieldOfView = zoom.gameplayFov;

  // The bow rides the camera rig, so the opening flight carries it too, and turns about its own
  // grip: it stays in view while it aims, and the camera takes over at its limits. Its mount
  // toes it in so that the nocked arrow's line crosses the view's centre line ahead.
  GameObject& mount = Child(world, "BowMount", flyRig, kBowOffset);
  const Vec3 arrowLine = kBowOffset + platform::math::Euler(kBowCant) * kNockRest;
  mount.transform().SetLocalRotation(platform::math::LookRotation(Vec3(0, 0, kAimConvergence) - arrowLine));
  GameObject& bowYaw = Child(world, "BowYaw", mount);
  bowPitch = &Child(world, "BowPitch", bowYaw);
  aim.BowArrow_LeftRotateObject = bowYaw;
  aim.BowArrow_UpDownRotateObject = *bowPitch;
}

void BuildBow(platform::World& world, GameObject& bowPitch, Rig& rig, const BowData& bows,
              const ClassicTuning::Shot& shot) {
  GameObject& bowRig = Child(world, "BowRig", bowPitch);
  bowRig.transform().SetLocalEulerAngles(kBowCant);
  GameObject& nock = Child(world, "Nock", bowRig, kNockRest);
  // The line of sight is the nocked arrow's.
  rig.handler->ShootOrigin = Child(world, "ShootOrigin", bowRig, kNockRest);
  auto& animator = bowRig.AddComponent<platform::Animator>();
  animator.SetController(DrawController(shot));
  Bow& bow = bowRig.AddComponent<Bow>();
  bow.animator = animator;
  // A fired arrow leaves from where the nocked one's tip rests.
  bow.arrowHolder = Child(world, "ArrowHolder", bowRig, kNockRest + Vec3(0, 0, kNockedArrowLength));
  rig.arrowHolder = bow.arrowHolder.get();
  Controller& shots = *rig.controller;
  shots.currentBow = bow;
  shots.DummyDisplayArrowParent = Child(world, "DisplayArrow", nock, {0, 0, kNockedArrowLength});
  animator.SetEventHandler("CanReleaseArrow", [bowRef = platform::Ref<Bow>(bow)] {
    if (bowRef) bowRef->CanReleaseArrow();
  });
  for (const BowLook& look : bows.bows) {
    GameObject& model = BuildBowModel(world, look, bowRig.transform(), nock, bows.pullSound);
    shots.playerGameBows.push_back({look.type, model});
  }
  // The draw animation creaks through whichever model is equipped.
  animator.SetEventHandler("PlayPullSound", [controller = platform::Ref<Controller>(shots)] {
    if (!controller || !controller->equippedBow.Bow) return;
    if (auto* creak = controller->equippedBow.Bow->GetComponent<AnimationSoundPlayer>()) creak->PlayPullSound();
  });
}

VadazizEvuvod::Arrow& BuildArrow(platform::World& world, GameObject& holder, const std::string& name,
                                 const ArrowData& arrows, const ClassicTuning& tuning, GameObject& overlay) {
  GameObject& root = world.CreateGameObject(name, &holder.transform());
  root.SetActive(false);
  auto& arrow = root.AddComponent<VadazizEvuvod::Arrow>();
  arrow.minSpeed = tuning.shot.minArrowSpeed;
  arrow.maxSpeed = tuning.shot.maxArrowSpeed;
  arrow.ReachingTime = tuning.shot.flightSeconds;
  arrow.cameraHold = tuning.cameraHold;
  arrow.audioSource = AddCueSource(root);
  arrow.shootSound = arrows.shootSound;
  arrow.hitSound = arrows.hitSound;
  arrow.hitSoundfruit = arrows.fruitSound;
  arrow.hitSoundMiss = arrows.missSound;

  GameObject& visual = Child(world, "Visual", root);
  visual.SetLayer(kArrowVisualLayer);
  auto& shape = visual.AddComponent<platform::CapsuleCollider>();
  shape.SetRadius(0.03f);
  shape.SetHeight(0.9f);
  shape.SetDirection(2);
  auto& body = visual.AddComponent<platform::Rigidbody>();
  body.SetIsKinematic(true);
  body.SetMass(0.05f);
  arrow.arrow = visual;
  arrow.rigidBodyChildObj = body;
  GameObject& spin = Child(world, "Spin", visual);
  arrow.arrowParent = spin;
  auto& rotater = root.AddComponent<AutoRotater>();
  rotater.RotateObjcets.push_back({spin, {0, 0, 12}, true});
  arrow.autoRotater = rotater;
  GameObject& trail = Child(world, "Trail", visual, {0, 0, -0.8f});
  auto& trailRenderer = trail.AddComponent<platform::TrailRenderer>();
  trailRenderer.time = 0.25f;
  trailRenderer.startWidth = 0.015f;
  trailRenderer.startColor = platform::Color::White().WithAlpha(0.6f);
  arrow.particles = trail;

  GameObject& cameraHolder = Child(world, "ArrowCameraHolder", root, {0.3f, 0.32f, -2.3f});
  cameraHolder.SetActive(false);
  auto& follow = cameraHolder.AddComponent<ArrowCamera>();
  GameObject& lens = Child(world, "ArrowCamera", cameraHolder);
  auto& view = lens.AddComponent<platform::VirtualCamera>();
  view.priority = 20;
  view.fieldOfView = 50;
  follow.arrowCamera = lens;
  follow.arrow = visual;
  follow.arrowChild = visual;
  follow.touchCancleImage = overlay;
  follow.followPos_2 = Child(world, "ArrowCameraRest", root, {1.6f, 0.7f, -2.6f});
  arrow.cameraHolder = cameraHolder;
  arrow.arrowCamScript = follow;
  arrow.arrowCam = follow;
  return arrow;
}

platform::Text& UiText(platform::RectTransform& rect, int size) {
  auto& text = rect.gameObject().AddComponent<platform::Text>();
  text.fontSize = size;
  text.SetRaycastTarget(false);
  return text;
}

void BuildHud(platform::World& world, GameObject& root, Rig& rig) {
  GameObject& canvasObject = Child(world, "ClassicControllerCanvas", root);
  canvasObject.transform().SetParent(nullptr, false);  // a canvas sits on a root object
  canvasObject.AddComponent<platform::CanvasScaler>();
  canvasObject.AddComponent<platform::Canvas>();
  platform::RectTransform& canvas = *canvasObject.GetComponent<platform::RectTransform>();
  rig.canvas = &canvas;
  BowArrowControllerHandler& aim = *rig.handler;
  Controller& shots = *rig.controller;

  platform::RectTransform& area = platform::CreateUiObject(world, "AimingArea", &canvas);
  area.Stretch({0, 0}, {0, -hud::kAimAreaTopMargin});
  aim.TouchInputArea = area;

  platform::RectTransform& controls = ui::BannerFree(world, "BannerFree", canvas, ui::BannerSlot::TopAndBottom);
  platform::RectTransform& timer =
      ui::At(world, "DrawTimer", controls, {0.5f, 0}, hud::kTimerPosition, hud::kTimerSize);
  ui::Panel(timer, palette::level::kTimerBack).SetRaycastTarget(false);
  platform::Image& bar = ui::Panel(ui::Fill(world, "DrawTimerFill", timer, hud::kTimerInset), platform::Color::White());
  bar.SetRaycastTarget(false);
  bar.type = platform::Image::Type::Filled;
  bar.fillMethod = platform::Image::FillMethod::Horizontal;
  aim.fillImage = bar;
  aim.fillGradient.colorKeys = {
      {0, palette::level::kAimWeak}, {0.5f, palette::level::kAimFair}, {1, palette::level::kAimStrong}};
  timer.gameObject().SetActive(false);

  platform::RectTransform& closeAim =
      ui::At(world, "CloseAim", controls, hud::kTopLeft, hud::kCloseAimPosition, hud::kCloseAimSize);
  ui::Panel(closeAim, palette::level::kCloseAim, hud::kCloseAimSize.x * 0.5f);
  ui::Icon(world, "Icon", closeAim, ui::kCentre, {0, 0}, hud::kCloseAimIconSize, icons::kClose);
  auto& trigger = closeAim.gameObject().AddComponent<platform::EventTrigger>();
  trigger.onPointerEnter.Subscribe(
      [aimRef = platform::Ref<BowArrowControllerHandler>(aim)](platform::PointerEventData&) {
        if (aimRef) aimRef->OnEnteredTrigger();
      });
  closeAim.gameObject().SetActive(false);
  aim.closeAimButton = closeAim.gameObject();
  shots.closeAimButton = closeAim.gameObject();

  ui::Panel(ui::At(world, "ArrowsBack", controls, hud::kTopRight, hud::kArrowsBackPosition, hud::kArrowsBackSize),
            palette::level::kTrack, hud::kArrowsBackSize.y * 0.5f)
      .SetRaycastTarget(false);
  ui::Icon(world, "ArrowsIcon", controls, hud::kTopRight, hud::kArrowsIconPosition, hud::kArrowsIconSize,
           icons::kArrows);
  platform::RectTransform& counter =
      ui::At(world, "ArrowsRemaining", controls, hud::kTopRight, hud::kArrowsPosition, hud::kArrowsSize);
  shots.totalArrowsRemaining = UiText(counter, hud::kArrowsFont);
  auto pulse = std::make_shared<platform::AnimationClip>("ArrowCountPulse");
  pulse->Scale("", 0, {hud::kPulseScale, hud::kPulseScale, 1}).Scale("", hud::kPulseSeconds, {1, 1, 1});
  auto& pulser = counter.gameObject().AddComponent<platform::Animation>();
  pulser.SetPlayAutomatically(false);
  pulser.AddClip(pulse);
  shots.ArrowCountSubAnim = pulser;

  platform::RectTransform& reward =
      ui::At(world, "FreeArrows", controls, hud::kTopRight, hud::kRewardPosition, hud::kRewardSize);
  ui::Panel(reward, palette::level::kRewardBadge);
  UiText(ui::At(world, "Label", reward, ui::kCentre, {0, 0}, hud::kRewardSize), hud::kRewardFont).SetText("+ARROWS");
  shots.rewardButton = reward.gameObject().AddComponent<platform::Button>();

  platform::RectTransform& wind =
      ui::At(world, "WindEffect", controls, hud::kTopLeft, hud::kWindPosition, hud::kWindSize);
  ui::Panel(wind, palette::level::kTrack, hud::kWindSize.y * 0.5f).SetRaycastTarget(false);
  shots.arrowImage =
      ui::Icon(world, "WindArrow", wind, ui::kCentre, hud::kWindArrowPosition, hud::kWindIconSize, icons::kWind)
          .gameObject();
  shots.windFactor = UiText(ui::At(world, "WindSpeed", wind, ui::kCentre, hud::kWindSpeedPosition, hud::kWindSpeedSize),
                            hud::kWindSpeedFont);
  shots.windEffectIcon = wind.gameObject();
  wind.gameObject().SetActive(false);

  // Markers of the raw and the filtered touch, for tuning the drag filter.
  const auto marker = [&](const char* name) -> GameObject& {
    platform::RectTransform& dot = ui::At(world, name, canvas, ui::kCentre, {0, 0}, hud::kTouchMarkerSize);
    ui::Panel(dot, palette::level::kWindDot).SetRaycastTarget(false);
    dot.gameObject().SetActive(false);
    return dot.gameObject();
  };
  aim.TestTouchPos = marker("TestTouchPos");
  aim.TestTouchLerpPos = marker("TestTouchLerpPos");

  platform::RectTransform& overlay = ui::Fill(world, "ArrowFlightTouchBlocker", canvas);
  ui::Panel(overlay, platform::Color::Clear());
  overlay.gameObject().SetActive(false);
  rig.overlay = &overlay.gameObject();
}

void HandImpactEffects(VadazizEvuvod::Arrow& arrow, const ImpactEffects& effects) {
  arrow.woodImpact = effects.woodImpact;
  arrow.steelImpact = effects.steelImpact;
  arrow.concreteImpact = effects.concreteImpact;
  arrow.glassImpact = effects.glassImpact;
  arrow.fruitImpact = effects.fruitImpact;
}

// What the level being played gives the controller: the start viewpoints of its layout (the
// environment scene created the layout before loading this scene) and its wind table. The
// tutorial has no wind.
void ApplyLevel(Rig& rig) {
  const LevelManager* levels = LevelManager::instance();
  if (!levels) return;
  if (const LevelData* layout = levels->currentLayout.get()) rig.opening->listOfMovePoints = layout->MovePoints();
  const LevelDataScriptable* list = levels->levelDataScriptable;
  if (levels->isTutorial || !list || levels->CurrLevel < 0 || levels->CurrLevel >= list->GetTotalLevelCounts()) return;
  Controller& shots = *rig.controller;
  shots.hasWindFactor = levels->GetWindFactorByCurrLevel();
  const auto& windFactors = list->stageData[static_cast<std::size_t>(levels->CurrLevel)].windFactors;
  for (const auto* supply : {&shots.availableArrows, &shots.arrowToBeRewarded}) {
    for (const platform::Ref<VadazizEvuvod::Arrow>& arrow : *supply) {
      arrow->windFactor.assign(windFactors.begin(), windFactors.end());
    }
  }
  // The wind display shows a windy level's wind once play starts.
  if (!shots.hasWindFactor) return;
  rig.opening->onStartGame.Subscribe([controller = platform::Ref<Controller>(shots)] {
    if (controller) controller->CalculateWindFactor();
  });
}

void BuildFlash(platform::World& world, GameObject& root, BowArrowControllerHandler& aim) {
  GameObject& flash = Child(world, "AimFlash", root);
  flash.transform().SetLocalScale(Vec3(0.04f));
  auto& renderer = flash.AddComponent<platform::MeshRenderer>();
  renderer.SetPrimitive(platform::PrimitiveType::Sphere);
  auto glow = std::make_shared<platform::Material>("AimFlash", platform::MaterialShading::Unlit);
  glow->SetColor(palette::level::kHitGlow);
  renderer.SetSharedMaterial(glow);
  flash.SetActive(false);
  aim.flash = flash;
}

}  // namespace

// The level's screens over the aiming area, and the links between them and the two controllers.
void BuildScreens(platform::World& world, Rig& rig) {
  GamePlayUI& screens = BuildClassicScreens(world, &rig.canvas->transform());
  BowArrowControllerHandler& aim = *rig.handler;
  Controller& shots = *rig.controller;
  shots.gamePlayUi = screens;
  aim.gameplayUI = screens;
  if (GameObject* closeAim = aim.closeAimButton.get())
    screens.CloseAimButton = closeAim->GetComponent<platform::Button>();
  if (platform::Button* reward = shots.rewardButton.get()) screens.arrowAdsButton = reward->gameObject();
  screens.windEffectButton = shots.windEffectIcon;
  if (RevivePanel* revive = screens.revivePanel.get()) revive->playerController = shots;
  const platform::Ref<BowArrowControllerHandler> aimRef(aim);
  screens.OnTutorialStart.Subscribe([aimRef] {
    if (aimRef) aimRef->StartTutorial();
  });
  screens.OnTutorialEnd.Subscribe([aimRef] {
    if (aimRef) aimRef->EndTutorial();
  });
}

void BuildClassicModeController(platform::World& world, platform::Scene& scene) {
  GameData& data = world.Get<GameData>();
  const BowData& bows = data.bows;
  const ArrowData& arrows = data.arrows;
  const ClassicTuning& tuning = data.classicTuning;

  // Built inactive and woken at the end, so every component wakes with its scene values set.
  GameObject& root = world.CreateGameObject(scene.name());
  root.SetActive(false);
  Rig rig;
  GameObject& aimObject = Child(world, "BowArrowController", root);
  rig.handler = &aimObject.AddComponent<BowArrowControllerHandler>();
  GameObject& shotObject = Child(world, "Controller", root);
  rig.controller = &shotObject.AddComponent<Controller>();
  auto& levelHandler = Child(world, "LevelHandler", root).AddComponent<LevelHandler>();

  BowArrowControllerHandler& aim = *rig.handler;
  Controller& shots = *rig.controller;
  aim.controller = shots;
  aim.levelHandler = levelHandler;
  aim.lerpingFollowSpeed = tuning.shot.aimFollowSpeed;
  aim.maxTime = tuning.shot.drawTimer;
  aim.shootRange = tuning.shot.shootRange;
  aim.arrowDelay = tuning.reveal.tutorialHintDelay;
  aim.DetectableLayersForArrow =
      platform::LayerMask::All().value & ~platform::LayerMask::Layer(kArrowVisualLayer).value;
  aim._audioSource = AddCueSource(aimObject);
  aim._audioClipReady = bows.readySound;
  aim._audioClipMove = bows.moveSound;
  aim._audioClipAiming = bows.aimingSound;

  shots.inventoryDataScriptable = &data.inventoryDataScriptable;
  shots.finalCamFov = tuning.zoom.fullDrawFov;
  shots.fovLerpDelay = tuning.zoom.zoomInRate;
  shots.tutorialEndValue = tuning.rules.tutorialEndValue;
  shots.passShare = tuning.rules.passShare;
  shots.arrowSkins = ArrowSkinTemplates(arrows);

  GameObject* bowPitch = nullptr;
  BuildCameras(world, root, rig, tuning.zoom, bowPitch);
  BuildBow(world, *bowPitch, rig, bows, tuning.shot);
  BuildHud(world, root, rig);
  BuildScreens(world, rig);
  BuildFlash(world, root, aim);
  // One set of impact effects serves every arrow: one arrow lands at a time.
  const ImpactEffects effects = BuildImpactEffects(world, Child(world, "ImpactEffects", root).transform());
  const auto supply = [&](const std::string& name) -> VadazizEvuvod::Arrow& {
    VadazizEvuvod::Arrow& arrow = BuildArrow(world, *rig.arrowHolder, name, arrows, tuning, *rig.overlay);
    HandImpactEffects(arrow, effects);
    return arrow;
  };
  for (int i = 0; i < tuning.supply.arrows; ++i) shots.availableArrows.push_back(supply("Arrow_" + std::to_string(i)));
  for (int i = 0; i < tuning.supply.rewardArrows; ++i) {
    shots.arrowToBeRewarded.push_back(supply("RewardArrow_" + std::to_string(i)));
  }
  ApplyLevel(rig);
  root.SetActive(true);
}

}  // namespace content
