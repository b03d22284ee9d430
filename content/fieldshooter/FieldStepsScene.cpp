// The step-sequencer variant on the same meadow: a welcome card, a hold-to-aim step with the
// bow camera, a short cheer that moves on by itself, and the closing card where the sequence ends.
#include <string>

#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/fieldshooter/FieldScenery.h"
#include "content/fieldshooter/FieldShooterScenes.h"
#include "content/sounds/SoundNames.h"
#include "fieldshooter/PlayableManager.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/runtime/World.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventTrigger.h"

namespace content::field {

using platform::GameObject;
using platform::RectTransform;
using platform::Vec2;
using platform::Vec3;
namespace pal = palette::field;

namespace {

constexpr Vec3 kCameraAt{0, 1.7f, 0};
constexpr Vec3 kCameraLooks{0, 1.1f, 22};
constexpr Vec3 kAimAt{0.3f, 1.62f, 0.7f};
// A smaller angle magnifies what lies ahead. The main camera gets no value here and keeps its
// component's default.
constexpr float kAimFieldOfView = 45;
constexpr Vec2 kReferenceResolution{1080, 1920};
constexpr Vec2 kCardSize{880, 640};
constexpr Vec2 kCardAt{0, -80};
constexpr Vec2 kButtonSize{560, 150};
constexpr Vec2 kHintAt{0, 250};
constexpr Vec2 kHintSize{880, 120};
constexpr float kCheerSeconds = 2.5f;

// Covers the canvas with an inactive screen, so that a step neither shows nor takes input until it
// is switched on.
RectTransform& Screen(platform::World& world, RectTransform& canvas, std::string name) {
  RectTransform& screen = ui::Fill(world, std::move(name), canvas);
  screen.gameObject().SetActive(false);
  return screen;
}

RectTransform& Card(platform::World& world, RectTransform& screen, const char* title, const char* line) {
  RectTransform& card = ui::At(world, "Card", screen, ui::kCentre, kCardAt, kCardSize);
  ui::Panel(card, pal::kCard.WithAlpha(0.94f), 40);
  ui::Label(ui::At(world, "Title", card, ui::kCentre, {0, 190}, {820, 150}), title, 96, palette::kGold, 4);
  ui::Label(ui::At(world, "Line", card, ui::kCentre, {0, 50}, {820, 90}), line, 54, pal::kInk, 3);
  return card;
}

RectTransform& Hint(platform::World& world, RectTransform& screen, const char* text) {
  RectTransform& hint = ui::At(world, "Hint", screen, ui::kBottomCentre, kHintAt, kHintSize);
  // Half the height as corner radius, 60 of 120, gives the panel round ends. It takes no raycasts,
  // so that a press on it can reach the aim pad underneath.
  ui::Panel(hint, pal::kShade.WithAlpha(0.6f), kHintSize.y / 2).SetRaycastTarget(false);
  ui::Label(ui::Fill(world, "Text", hint), text, 54, pal::kInk, 3);
  return hint;
}

}  // namespace

// The manager is made before the screens because their handlers hold a reference to it, so it must
// also live as long as they can fire. The step list is filled last, when the objects it names
// exist.
void BuildFieldShooterStepsScene(platform::World& world, platform::Scene& scene) {
  BuildMeadowLight(world);
  BuildMeadow(world, true);
  BuildBattlefield(world);

  GameObject& view = world.CreateGameObject(names::kMainCamera);
  view.SetTag(platform::Camera::kMainCameraTag);
  view.transform().SetPositionAndRotation(kCameraAt,
                                          platform::math::LookRotation(glm::normalize(kCameraLooks - kCameraAt)));
  view.AddComponent<platform::Camera>();
  // The aim camera looks at the same point as the main one, from 0.3 to the side and 0.7 further
  // forward, so the same spot stays in the middle when the view changes.
  GameObject& aimView = world.CreateGameObject("AimCamera");
  aimView.transform().SetPositionAndRotation(kAimAt,
                                             platform::math::LookRotation(glm::normalize(kCameraLooks - kAimAt)));
  auto& aimCamera = aimView.AddComponent<platform::Camera>();
  aimCamera.fieldOfView = kAimFieldOfView;
  // The higher depth draws this camera over one at depth 0 while both are active. It starts
  // inactive, so the scene opens on the main view.
  aimCamera.depth = 1;
  aimView.SetActive(false);

  GameObject& root = world.CreateGameObject("StepsCanvas");
  root.AddComponent<platform::CanvasScaler>().referenceResolution = kReferenceResolution;
  root.AddComponent<platform::Canvas>();
  // Nothing here adds a RectTransform by name, so it has to come with the canvas components.
  // Fetching it before they are added would leave nothing to dereference.
  RectTransform& canvas = *root.GetComponent<RectTransform>();

  GameObject& managerObject = world.CreateGameObject(names::kSteps);
  auto& source = managerObject.AddComponent<platform::AudioSource>();
  auto& manager = managerObject.AddComponent<PlayableManager>();
  manager.audioSource = source;
  manager.aimCamera = aimCamera;
  auto* clips = world.TryGet<platform::AudioClipLibrary>();
  // Without a clip library each step gets a null clip, and the scene still builds.
  auto clip = [clips](std::string_view name) { return clips ? clips->Find(name) : nullptr; };

  RectTransform& welcome = Screen(world, canvas, "WelcomeStep");
  RectTransform& welcomeCard = Card(world, welcome, "FIELD ARCHER", "Learn the bow in three steps");
  ui::TextButton(world, "BeginButton", welcomeCard, ui::kCentre, {0, -170}, kButtonSize, pal::kConfirm, "BEGIN", 64)
      .onClick.Subscribe([&manager] { manager.CompletePlayableStep(); });

  RectTransform& aimStep = Screen(world, canvas, "AimStep");
  RectTransform& pad = ui::Fill(world, names::kAimPad, aimStep);
  // The panel is fully clear, but it gives the pad a graphic for presses to land on, across the
  // whole screen.
  ui::Panel(pad, platform::Color::Clear());
  auto& trigger = pad.gameObject().AddComponent<platform::EventTrigger>();
  trigger.onPointerDown.Subscribe([&manager](platform::PointerEventData&) { manager.SetAiming(true); });
  // Aiming is switched off before the step completes, so that it does not carry over into the next
  // screen. No minimum hold is checked here: a quick tap ends the step just as a long press does.
  trigger.onPointerUp.Subscribe([&manager](platform::PointerEventData&) {
    manager.SetAiming(false);
    manager.CompletePlayableStep();
  });
  Hint(world, aimStep, "HOLD TO AIM, DRAG TO LOOK");

  // This screen has no button or trigger, so isAutoComplete and its 2.5 seconds are what move it
  // on.
  RectTransform& cheer = Screen(world, canvas, "CheerStep");
  Hint(world, cheer, "NICE AIM!");

  RectTransform& done = Screen(world, canvas, "DoneStep");
  RectTransform& doneCard = Card(world, done, "WELL DONE", "You are ready for the field");
  const int index = scene.buildIndex();
  ui::TextButton(world, "ReplayButton", doneCard, ui::kCentre, {0, -170}, kButtonSize, pal::kStep, "AGAIN", 64)
      .onClick.Subscribe([&world, index] { world.LoadScene(index); });

  // CompletePlayableStep is called without saying which step is meant, so the order of this list
  // decides which screen follows which. A new step has to be inserted at its place in the
  // sequence.
  manager.playableSteps = {
      {.stepObjects = {welcome.gameObject()}, .stepAudioClip = clip(SoundNames::kUiPop)},
      {.stepObjects = {aimStep.gameObject()}, .stepAudioClip = clip(SoundNames::kPanelWhoosh)},
      {.stepObjects = {cheer.gameObject()},
       .stepAudioClip = clip(SoundNames::kStarDing2),
       .isAutoComplete = true,
       .completeTime = kCheerSeconds},
      {.stepObjects = {done.gameObject()}, .stepAudioClip = clip(SoundNames::kWinSting)},
  };
}

}  // namespace content::field
