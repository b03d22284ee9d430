// The angle read-out beside the screen edge while the player aims: a marker that rides up and
// down with the pitch and shows it as a number moving one step per half degree, ticking as it
// changes; after each shot a ghost marker keeps that shot's number.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class AudioSource;
class RectTransform;
class Text;
}  // namespace platform

class DrawScroller final : public platform::Component {
 public:
  static constexpr float kTickVolume = 0.5f;

  platform::Ref<platform::RectTransform> arcAngleTextBase;  // the moving marker
  platform::Ref<platform::Text> arcAngleText;
  platform::Ref<platform::RectTransform> ArcAngleTextBase;  // whose place the ghost takes
  platform::Ref<platform::RectTransform> GhostArcAngleTextBase;
  platform::Ref<platform::Text> GhostArcAngleText;
  float yMultiplier = 1;
  float uiYClampMin = -300;
  float uiYClampMax = 300;
  float clampAngleMin = -50;
  float clampAngleMax = 50;
  float arcAngleValueAdd = 0;
  float ArcAngleValueFloat = 0;
  bool _baseInitialized = false;
  int _baseHalfStep = 0;
  int _baseDisplayValue = 0;
  int lastDisplayInt = 0;
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipPtr tickSfx;

  void SetArcAngle(float pitch);
  void SetGhostAngle();
  void ResetArcBase() { _baseInitialized = false; }
};
