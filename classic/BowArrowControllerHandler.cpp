/*
 * Turns one finger's touch into drawing, aiming and releasing the bow. In the Play state Update
 * runs the draw timer and then TouchCall, which pulls and aims while the bow is held and time
 * remains, and otherwise goes to TryShoot. That either cancels the draw or casts a ray to learn
 * what the shot will meet and hands the result to the Controller. The arrow's hit and miss events,
 * subscribed in Start, lead back to AfterLanding, which resets the aim. canShootArrow marks a draw
 * that reached its full length and decides between shot and cancel.
 */
#include "classic/BowArrowControllerHandler.h"

#include "classic/Arrow.h"
#include "classic/ComponentInterface.h"
#include "classic/Controller.h"
#include "classic/IBreakable.h"
#include "classic/IHittable.h"
#include "classic/LevelHandler.h"
#include "core/StringsScript.h"
#include "core/VibrationManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/runtime/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::math::Clamp01;

namespace {

// Left and bottom edges inside, right and top outside.
bool InsideRect(const platform::Rect& rect, Vec2 point) {
  return rect.xMin() <= point.x && point.x < rect.xMax() && rect.yMin() <= point.y && point.y < rect.yMax();
}

void SetLocalTurn(const platform::Ref<GameObject>& pivot, const platform::Quat& rotation) {
  if (GameObject* object = pivot.get()) object->transform().SetLocalRotation(rotation);
}

// Yaw about the vertical axis; pitch about the horizontal one, negated so that dragging up raises.
void TurnPivots(const platform::Ref<GameObject>& yaw, const platform::Ref<GameObject>& pitch, Vec2 degrees) {
  SetLocalTurn(yaw, platform::math::AngleAxis(degrees.x, platform::math::Up()));
  SetLocalTurn(pitch, platform::math::AngleAxis(-degrees.y, platform::math::Right()));
}

}  // namespace

// --- lifecycle -------------------------------------------------------------------------------

void BowArrowControllerHandler::Awake() { detectedObjects.reserve(kTargetObjectsPerShot); }

void BowArrowControllerHandler::Start() {
  IsBowPulled = false;
  canShootArrow = false;
  IsBowOverRotatingOn_X = false;
  IsBowOverRotatingOn_Y = false;
  if (Controller* shots = controller.get()) {
    // Arrows of both lists get handlers; empty entries are skipped.
    for (const auto* list : {&shots->availableArrows, &shots->arrowToBeRewarded}) {
      for (const platform::Ref<VadazizEvuvod::Arrow>& arrow : *list) {
        if (arrow) Subscribe(*arrow);
      }
    }
  }
  currentTime = maxTime;
  ShowCloseAim(false);
  if (levelHandler && controller) levelHandler->remainingArrows = controller->getRemainingArrows();
}

void BowArrowControllerHandler::Subscribe(VadazizEvuvod::Arrow& arrow) {
  // The callbacks hold a Ref and test it on each call, so an event raised after this component is
  // gone does nothing.
  const platform::Ref<BowArrowControllerHandler> self(this);
  ArrowLinks links{.arrow = arrow};
  links.hit = arrow.OnArrowHit.Subscribe([self] {
    if (self) self->HandleArrowHit();
  });
  links.miss = arrow.OnArrowMiss.Subscribe([self] {
    if (self) self->HandleArrowMiss();
  });
  // The subscriptions are kept together with their arrow because OnDisable needs both to undo
  // them.
  links_.push_back(std::move(links));
}

void BowArrowControllerHandler::OnDisable() {
  for (ArrowLinks& links : links_) {
    VadazizEvuvod::Arrow* arrow = links.arrow.get();
    // An arrow may be gone before this component; there is then nothing left to unsubscribe from.
    if (!arrow) continue;
    arrow->OnArrowHit.Unsubscribe(links.hit);
    arrow->OnArrowMiss.Unsubscribe(links.miss);
  }
  links_.clear();
}

void BowArrowControllerHandler::Update() {
  if (StringsScript::classicModeState() != ClassicModeState::Play) return;
  // The timer runs before TouchCall, which reads isTimeRemaining to decide whether the draw goes
  // on.
  isTimeRemaining = CheckTimer();
  moveSoundTimer -= world().time().deltaTime;
  TouchCall();
}

// The camera rig takes the yaw of its yaw pivot and then, in the yawed frame, the pitch of its
// pitch pivot, in every state of the level.
void BowArrowControllerHandler::LateUpdate() {
  GameObject* base = cameraBase.get();
  const GameObject* yaw = Camera_LeftRotateObject.get();
  const GameObject* pitch = Camera_UpDownRotateObject.get();
  if (!base || !yaw || !pitch) return;
  // Only the yaw of one pivot and the pitch of the other are read, so the base gets no roll from
  // either.
  const float yawDegrees = yaw->transform().localEulerAngles().y;
  const float pitchDegrees = pitch->transform().localEulerAngles().x;
  base->transform().SetRotation(platform::math::AngleAxis(yawDegrees, platform::math::Up()) *
                                platform::math::AngleAxis(pitchDegrees, platform::math::Right()));
}

// --- tutorial and the close-aim control --------------------------------------------------------

void BowArrowControllerHandler::StartTutorial() {
  // The flag also makes the draw untimed: CheckTimer then always reports time left, and
  // SwitchTimer does nothing.
  isTutorial = true;
  if (ClassicScreens* screens = gameplayUI.get()) screens->SwitchTutorialStep(0);
}

void BowArrowControllerHandler::OnEnteredTrigger() {
  // Drops the draw in progress. With IsBowPulled cleared, the finger has to begin a new touch
  // before the bow is pulled again.
  CancelPlayerAim();
  IsBowPulled = false;
  isReady = false;
}

void BowArrowControllerHandler::CancelPlayerAim() {
  // This reads isReady before it is cleared below. TryShoot calls this method on each idle frame,
  // so it has to be harmless when repeated, and the source is touched only if a full draw had
  // started the loop.
  if (isReady) StopAimingLoop();
  SwitchTimer(false);
  if (Controller* shots = controller.get()) shots->CancelAim();
  if (GameObject* shown = flash.get()) shown->SetActive(false);
  canShootArrow = false;
  isReady = false;
  // SwitchTimer returns early in the tutorial, so the time is refilled here as well.
  currentTime = maxTime;
  ShowCloseAim(false);
}

void BowArrowControllerHandler::StopAimingLoop() const {
  platform::AudioSource* source = _audioSource.get();
  if (!source) return;
  source->SetLoop(false);
  source->SetClip(nullptr);
  source->Stop();
}

void BowArrowControllerHandler::ShowCloseAim(bool show) const {
  if (GameObject* control = closeAimButton.get()) control->SetActive(show);
}

// --- the draw timer --------------------------------------------------------------------------

bool BowArrowControllerHandler::CheckTimer() {
  if (isTutorial) return true;
  // Between draws the last answer stands, even if it was that time ran out. A new touch overrides
  // it in the same frame, because SwitchTimer(true) sets isTimeRemaining before TouchCall tests
  // it.
  if (!IsBowPulled) return hasTime;
  if (currentTime <= 0) {
    hasTime = false;
    return false;
  }
  // The frame that brings the time down to 0 still reports time left; the next one finds 0 and
  // reports none, and TouchCall then lets the arrow go.
  currentTime = platform::math::Clamp(currentTime - kTimerRate * world().time().deltaTime, 0, maxTime);
  RefreshBar();
  hasTime = true;
  return true;
}

void BowArrowControllerHandler::RefreshBar() const {
  platform::Image* bar = fillImage.get();
  if (!bar) return;
  // The share left drives both colour and fill, so maxTime must not be zero: 2 left of 5 gives
  // 0.4.
  const float left = currentTime / maxTime;
  bar->SetColor(fillGradient.Evaluate(left));
  bar->SetFillAmount(left);
}

// Shows or hides the bar's parent, and so the whole display, and refills the time in both cases so
// that each draw starts full.
void BowArrowControllerHandler::SwitchTimer(bool on) {
  if (isTutorial) return;
  isTimeRemaining = on;
  if (platform::Image* bar = fillImage.get()) {
    if (GameObject* display = bar->gameObject().parent()) display->SetActive(on);
  }
  currentTime = maxTime;
  RefreshBar();
}

void BowArrowControllerHandler::ResetTimer() {
  currentTime = maxTime;
  RefreshBar();
}

// --- touches ---------------------------------------------------------------------------------

// Once a touch has been accepted, the test against controls is skipped until a frame finds the
// touch outside the area: a draw that has started keeps aiming across controls.
bool BowArrowControllerHandler::IsInValidTouchArea() {
  const platform::RectTransform* area = TouchInputArea.get();
  if (!area || !area->gameObject().activeInHierarchy()) return false;
  const auto& input = world().Get<platform::Input>();
  if (input.touchCount() > 0) {
    const platform::Touch& touch = input.GetTouch(0);
    // Phase and position are stored before the tests below, so a finger that has slid out of the
    // area still steers a draw in progress.
    touchPhase = touch.phase;
    touchPosition = touch.position;
    const auto* events = world().TryGet<platform::EventSystem>();
    if (UiTouchCheck && events && events->IsPointerOverGameObject(touch.fingerId)) return false;
    // The area's rect is in its own local space, so the screen point is converted before the
    // comparison.
    if (platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, touchPosition, localTouchPoint) &&
        InsideRect(area->rect(), localTouchPoint)) {
      UiTouchCheck = false;
      return true;
    }
  }
  UiTouchCheck = true;
  return false;
}

bool BowArrowControllerHandler::FingerLifted() const {
  const auto& input = world().Get<platform::Input>();
  // No touch at all counts as lifted, which covers a finger whose last phase was not seen here.
  if (input.touchCount() == 0) return true;
  const platform::TouchPhase phase = input.GetTouch(0).phase;
  return phase == platform::TouchPhase::Ended || phase == platform::TouchPhase::Canceled;
}

void BowArrowControllerHandler::TouchCall() {
  // After the timer has released an arrow, the finger still down is ignored so that it cannot act
  // on the next draw. The frame that sees it lifted returns here too, so its end phase is not
  // handled below. TryShoot still runs to keep the aim reset.
  if (ignoreUntilLifted_) {
    ignoreUntilLifted_ = !FingerLifted();
    TryShoot();
    return;
  }
  if (IsInValidTouchArea()) {
    switch (touchPhase) {
      case platform::TouchPhase::Began:
        // The filtered point starts at the finger, so the first distance is zero; left at the
        // previous touch's point, it would swing the bow at once.
        touchLerpPosition = touchPosition;
        SwitchTimer(true);
        IsBowPulled = true;
        break;
      case platform::TouchPhase::Ended: IsBowPulled = false; break;
      case platform::TouchPhase::Canceled:
        persistentTouchDirection = {0, 0};
        IsBowPulled = false;
        break;
      case platform::TouchPhase::Moved:
      case platform::TouchPhase::Stationary: break;
    }
  }
  // Reached when the finger has let go or the time is out; an end phase handled above leads here
  // in the same frame.
  if (!IsBowPulled || !isTimeRemaining) {
    TryShoot();
    return;
  }
  Controller* shots = controller.get();
  if (!shots) return;
  shots->Pull();
  // Before full draw there is no aiming and canShootArrow stays false, so lifting the finger early
  // cancels instead of shooting.
  if (!shots->IsPulledMax()) return;
  if (!isTutorial) ShowCloseAim(true);
  else if (ClassicScreens* screens = gameplayUI.get()) screens->SwitchTutorialStep(1);
  PlaceFlash();
  // isReady is set inside, so the sounds and the vibration start once per draw, not on each frame.
  if (!isReady) OnFullDraw();
  // The order matters: this computes the turn for the frame, RotatePlayer applies it to the bow
  // and sets the limit flags, and RotateCamera reads both.
  LerpTouchPosition();
  RotatePlayer();
  RotateCamera();
  canShootArrow = true;
}

void BowArrowControllerHandler::PlaceFlash() const {
  GameObject* shown = flash.get();
  const platform::Camera* camera = platform::Camera::Main(world());
  if (!shown || !camera) return;
  // The flash sits one unit beyond the near plane, under the finger, where the camera does not
  // clip it.
  shown->transform().SetPosition(camera->ScreenToWorldPoint(Vec3(touchPosition, camera->nearClipPlane + 1)));
}

void BowArrowControllerHandler::OnFullDraw() {
  if (GameObject* shown = flash.get()) shown->SetActive(true);
  isReady = true;
  if (platform::AudioSource* source = _audioSource.get()) {
    // The ready sound is a one-shot and so does not depend on the clip set next; the aiming loop
    // follows after a delay.
    if (_audioClipReady) source->PlayOneShot(_audioClipReady);
    source->SetClip(_audioClipAiming);
    source->SetLoop(true);
    source->PlayDelayed(kAimingLoopDelay);
  }
  if (VibrationManager::instance()) VibrationManager::instance()->VibrateOnImpact();
}

// The bow keeps turning while the finger is held away from where the filtered point has caught
// up with, at a rate that grows smoothly with that distance.
void BowArrowControllerHandler::LerpTouchPosition() {
  const float dt = world().time().deltaTime;
  // The filtered point covers a share of the remaining way each frame and so trails a moving
  // finger; the clamp keeps a long frame from passing it.
  touchLerpPosition += (touchPosition - touchLerpPosition) * Clamp01(dt * TouchLerpDampning);
  if (GameObject* marker = TestTouchPos.get()) marker->transform().SetPosition(Vec3(touchPosition, 0));
  if (GameObject* marker = TestTouchLerpPos.get()) marker->transform().SetPosition(Vec3(touchLerpPosition, 0));
  const Vec2 delta = touchPosition - touchLerpPosition;
  const float distance = glm::length(delta);
  // lerpingFollowSpeed serves as the distance at which the turn rate is highest. At half that
  // distance t is 0.5 and s is 0.75 - 0.25 = 0.5, so the speed is midway between the minimum and
  // the maximum; at a quarter s is only about 0.16.
  const float t = Clamp01(distance / lerpingFollowSpeed);
  const float s = 3 * t * t - 2 * t * t * t;
  const float speed = minFollowValue * (1 - s) + maxFollowValue * s;
  // With almost no distance there is no direction to divide out, so the wanted turn is zero rather
  // than a division by zero.
  const Vec2 wanted = (distance > 0.00001f ? delta / distance : Vec2(0, 0)) * speed;
  // The turn is eased towards the wanted one, so a change of direction does not jerk the bow.
  persistentTouchDirection += (wanted - persistentTouchDirection) * Clamp01(dt * kFollowBlendRate);
  touchPositionDiffrence = persistentTouchDirection;
  // The dead zone holds back only the sound, not the turning. Update counts the cooldown down, so
  // the sound repeats at intervals while the finger keeps its lead.
  if (distance > inputDeadzone && moveSoundTimer <= 0) {
    if (platform::AudioSource* source = _audioSource.get(); source && _audioClipMove)
      source->PlayOneShot(_audioClipMove);
    moveSoundTimer = moveSoundCooldown;
  }
}

void BowArrowControllerHandler::RotatePlayer() {
  // The target is held within the limits on each axis: at 29 with a limit of 30, a step of 2 stops
  // at 30. The shown rotation then eases after it.
  targetBowRotationValues = glm::clamp(targetBowRotationValues + touchPositionDiffrence * TouchRotationValue,
                                       -BowArrowRotationLimits, BowArrowRotationLimits);
  currentBowRotationValues +=
      (targetBowRotationValues - currentBowRotationValues) * Clamp01(world().time().deltaTime * kTurnRate);
  TurnPivots(BowArrow_LeftRotateObject, BowArrow_UpDownRotateObject, currentBowRotationValues);
  // The flags look at the target, not at the eased rotation, so the camera can start turning while
  // the bow is still on its way to the limit. The clamp lands exactly on the limit, which is why
  // the comparison includes equality.
  IsBowOverRotatingOn_X = std::abs(targetBowRotationValues.x) >= BowArrowRotationLimits.x;
  IsBowOverRotatingOn_Y = std::abs(targetBowRotationValues.y) >= BowArrowRotationLimits.y;
}

// The camera takes over an axis only while the bow's target sits at its limit on that axis.
void BowArrowControllerHandler::RotateCamera() {
  const Vec2 turned = glm::clamp(targetCameraRotationValues + touchPositionDiffrence * TouchRotationValue,
                                 -CameraRotationLimits, CameraRotationLimits);
  // An axis whose flag is clear keeps its last camera target, so steering the bow back from the
  // limit does not turn the camera back.
  if (IsBowOverRotatingOn_X) targetCameraRotationValues.x = turned.x;
  if (IsBowOverRotatingOn_Y) targetCameraRotationValues.y = turned.y;
  // Easing runs on both axes, so one that has just been handed back to the bow still finishes its
  // turn.
  currentCameraRotationValues +=
      (targetCameraRotationValues - currentCameraRotationValues) * Clamp01(world().time().deltaTime * kTurnRate);
  TurnPivots(Camera_LeftRotateObject, Camera_UpDownRotateObject, currentCameraRotationValues);
}

// --- release ---------------------------------------------------------------------------------

// Runs on every frame in which the bow is not pulled or the time is out; between shots it keeps
// the aim reset.
void BowArrowControllerHandler::TryShoot() {
  if (isReady) StopAimingLoop();
  // No full draw was reached, or the shot has already gone, so there is nothing to fire.
  if (!canShootArrow) {
    CancelPlayerAim();
    return;
  }
  if (isTutorial) {
    // The tutorial is hidden for the flight and set back to its first step; ShowTutorialAfterDelay
    // shows it again after the landing.
    if (ClassicScreens* screens = gameplayUI.get()) {
      screens->SwitchTutorial(false);
      screens->SwitchTutorialStep(0);
    }
  }
  // Still pulled at a release: the draw timer let go for a finger that is still down.
  if (IsBowPulled) {
    IsBowPulled = false;
    ignoreUntilLifted_ = true;
  }
  // This has to run before ReleaseArrow, as it fills the target, the list and the hit passed
  // there, using the direction the bow has at this moment.
  RayWalk();
  if (ihittable) ihittable->StopAnim(true);
  if (Controller* shots = controller.get()) shots->ReleaseArrow(target, detectedObjects, hit.collider);
  if (GameObject* shown = flash.get()) shown->SetActive(false);
  isReady = false;
  // This camera object stays off during the flight; AfterLanding turns it on again.
  if (GameObject* camera = cameraObj.get()) camera->SetActive(false);
  canShootArrow = false;
  SwitchTimer(false);
}

bool BowArrowControllerHandler::Cast(const Vec3& origin, const Vec3& direction) {
  // Cleared first, so that a cast that finds nothing leaves no collider from an earlier one for
  // ReleaseArrow to pass on.
  hit = {};
  return world().Get<platform::Physics>().Raycast(origin, direction, hit, shootRange, DetectableLayersForArrow);
}

void BowArrowControllerHandler::RayWalk() {
  detectedObjects.clear();
  ihittable = nullptr;
  iBreakable = nullptr;
  const GameObject* origin = ShootOrigin.get();
  if (!origin) return;
  const Vec3 from = origin->transform().position();
  const Vec3 direction = glm::normalize(origin->transform().forward());
  if (!Cast(from, direction)) {
    // With nothing in range the arrow gets a point shootRange ahead, an empty list and no
    // collider.
    target = from + direction * shootRange;
    return;
  }
  const GameObject& struck = hit.collider->gameObject();
  // A hittable struck first ends the search: it becomes the only entry, and nothing behind it is
  // looked at.
  if (IHittable* hittable = GetComponentInterface<IHittable>(struck)) {
    ihittable = hittable;
    target = hit.point;
    detectedObjects.push_back({hit.point, hit.collider});
    return;
  }
  iBreakable = GetComponentInterface<IBreakable>(struck);
  if (!iBreakable) {
    // A plain object sets the target but adds no entry. An arrow given the empty list flies to the
    // target shifted by the wind and asks the collider in hit what it is.
    target = hit.point;
    return;
  }
  iBreakable->HandleAnim(true);
  WalkThroughBreakables(from, direction);
}

// Each breakable's collider is taken out of the simulation so the same ray finds what lies
// behind it; all of them are put back once the walk has ended.
void BowArrowControllerHandler::WalkThroughBreakables(const Vec3& origin, const Vec3& direction) {
  // On entry hit and iBreakable must describe the first breakable struck. With breakables A and B
  // before a board C, the loop lists A and B and stops at C with struck still true. If nothing
  // lies behind B, struck ends false and the target stays at B.
  bool struck = true;
  while (struck && iBreakable) {
    // Without this the next cast, along the same ray, would strike the same collider again and the
    // loop would not end.
    hit.collider->SetEnabled(false);
    target = hit.point;
    // The entry is stored before the next cast, because Cast clears hit.
    detectedObjects.push_back({hit.point, hit.collider});
    struck = Cast(origin, direction);
    iBreakable = struck ? GetComponentInterface<IBreakable>(hit.collider->gameObject()) : nullptr;
  }
  if (struck) {
    if (IHittable* hittable = GetComponentInterface<IHittable>(hit.collider->gameObject())) {
      // A hittable worth less than 1 is left out of the list, so a flight along the list ends at
      // the last breakable.
      if (hittable->GetValue() >= 1) detectedObjects.push_back({hit.point, hit.collider});
      ihittable = hittable;
      target = hit.point;
    }
  }
  // The list holds every collider switched off above. It may also hold the final hittable, which
  // was never off and is not changed by this.
  for (const TargetObject& passed : detectedObjects) {
    if (platform::Collider* collider = passed.hitObject.get()) collider->SetEnabled(true);
  }
}

// --- after the arrow lands -------------------------------------------------------------------

void BowArrowControllerHandler::HandleArrowHit() {
  IsBowPulled = false;
  canShootArrow = false;
  AfterLanding();
}

void BowArrowControllerHandler::HandleArrowMiss() {
  IsBowPulled = false;
  canShootArrow = false;
  // Only a miss makes this call; it comes before AfterLanding reads the number of remaining
  // arrows.
  if (Controller* shots = controller.get()) shots->CallLevelLost();
  AfterLanding();
}

void BowArrowControllerHandler::AfterLanding() {
  // The pivots are straightened before the camera object is shown again, so the view returns
  // looking ahead.
  ResetPos();
  if (levelHandler && controller) levelHandler->remainingArrows = controller->getRemainingArrows();
  if (GameObject* camera = cameraObj.get()) camera->SetActive(true);
  if (isTutorial) StartCoroutine(ShowTutorialAfterDelay());
}

platform::Routine BowArrowControllerHandler::ShowTutorialAfterDelay() {
  co_await platform::WaitForSeconds{arrowDelay};
  // The screens are looked up after the wait, since they may have gone in the meantime.
  if (ClassicScreens* screens = gameplayUI.get()) screens->SwitchTutorial(true);
}

void BowArrowControllerHandler::ResetPos() {
  // Target and current values are cleared together; with only the pivots reset, the next aiming
  // frame would turn them back towards the old aim.
  targetBowRotationValues = currentBowRotationValues = {0, 0};
  targetCameraRotationValues = currentCameraRotationValues = {0, 0};
  for (const auto* pivot : {&BowArrow_LeftRotateObject, &BowArrow_UpDownRotateObject, &Camera_LeftRotateObject,
                            &Camera_UpDownRotateObject}) {
    SetLocalTurn(*pivot, platform::math::Identity());
  }
  // The eased turn is dropped too, or the next draw would start by drifting in the direction of
  // the last one.
  persistentTouchDirection = {0, 0};
  touchPositionDiffrence = {0, 0};
}
