// The field shooter's archer: a still camera rig. Pressing moves the camera into the aim pose
// (closer view, narrower field of view, the aim panel faded in); dragging then turns the bow
// camera inside its bounds; releasing shoots an arc arrow at what the camera looks at and moves
// back to the idle pose. One arrow flies at a time; its landing counts it.
#pragma once

#include <string>
#include <vector>

#include "fieldshooter/AimDrag.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace platform {
class AudioSource;
class Camera;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

class ObjectPooler;
class Playable2;

class Player final : public platform::Component {
 public:
  static constexpr float kAimFieldOfView = 45;
  static constexpr float kCommentSeconds = 1.5f;

  AimDrag aim;
  platform::Vec3 targetPoint{0, 0, 0};
  float aimDistance = 60;
  platform::Ref<platform::Camera> aimCamera;
  platform::Transform* aimPoint = nullptr;
  platform::Ref<platform::GameObject> defaultPanel;
  platform::Ref<platform::CanvasGroup> aimPanel;
  platform::Transform* arrowSpawnPoint = nullptr;
  platform::Ref<ObjectPooler> objectPooler;
  platform::Ref<Playable2> playableManager;
  bool canShoot = true;
  bool endTutorial = false;
  platform::Vec3 camStartPos{0, 0, 0};
  platform::Quat camStartRot{1, 0, 0, 0};
  float camStartFOV = 60;
  float transitionDuration = 0.5f;
  bool isActivated = false;
  platform::Ref<platform::Image> commentImage;
  platform::Ref<platform::Text> commentText;
  platform::Color goodColor = platform::Color::White();
  platform::Color badColor = platform::Color::White();
  std::vector<std::string> goodComments;
  std::vector<std::string> badComments;
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipPtr drawArrow;
  platform::AudioClipPtr shootArrow;

  void Activate();
  void Deactivate() { isActivated = false; }
  void AimTransition(bool enable);
  void Shoot();
  void ArrowHitStatus(bool hit);
  void OnArrowLanded();

  int arrowsShot() const { return arrowsShot_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Routine Transition(bool enable);
  platform::Routine HideComment();

  platform::RoutineHandle transition_;
  platform::RoutineHandle comment_;
  int arrowsShot_ = 0;
};
