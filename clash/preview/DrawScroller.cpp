/*
 * Turns the aiming pitch into a marker height and a whole number. SetArcAngle flips and clamps the
 * pitch, counts half-degree steps from the first angle seen after ResetArcBase, and leaves the
 * number in lastDisplayInt. SetGhostAngle copies that number and a marker's place, so it has to
 * run before the next aim changes them.
 */
#include "clash/preview/DrawScroller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

void SetNumber(platform::Text* text, int number) {
  if (!text) return;
  std::string shown = std::to_string(number);
  if (text->text() != shown) text->SetText(std::move(shown));
}

}  // namespace

void DrawScroller::SetArcAngle(float pitch) {
  const float v = std::clamp(-(arcAngleValueAdd + pitch), clampAngleMin, clampAngleMax);
  ArcAngleValueFloat = v;
  // Floor, not truncation, keeps the steps equally wide through zero: -0.3 gives -1, while 0.3
  // gives 0.
  const int halfSteps = static_cast<int>(std::floor(2 * v));
  // A first angle of 10.3 fixes the base at 20 half steps and the number 10; 10.6 is then 21 half
  // steps and shows 11.
  if (!_baseInitialized) {
    _baseHalfStep = halfSteps;
    _baseDisplayValue = static_cast<int>(std::floor(v + 0.5f));
    _baseInitialized = true;
  }
  // Starts at the rounded first angle, then one step per half degree: the number moves as
  // often as the aim does without jumping by two at a rounding edge.
  const int shown = _baseDisplayValue + halfSteps - _baseHalfStep;
  platform::AudioSource* audio = audioSource.get();
  if (shown != lastDisplayInt && audio && tickSfx && !audio->isPlaying()) audio->PlayOneShot(tickSfx, kTickVolume);
  SetNumber(arcAngleText.get(), shown);
  lastDisplayInt = shown;
  if (platform::RectTransform* marker = arcAngleTextBase.get()) {
    const float y = std::clamp(v * yMultiplier, uiYClampMin, uiYClampMax);
    marker->SetAnchoredPosition({marker->anchoredPosition().x, y});
  }
}

void DrawScroller::SetGhostAngle() {
  platform::RectTransform* ghost = GhostArcAngleTextBase.get();
  if (!ghost) return;
  ghost->gameObject().SetActive(true);
  if (const platform::RectTransform* marker = ArcAngleTextBase.get()) {
    ghost->SetAnchoredPosition(marker->anchoredPosition());
  }
  SetNumber(GhostArcAngleText.get(), lastDisplayInt);
}
