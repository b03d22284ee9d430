// One pooled coin or gem icon of the currency fly-in: it pops out of its start rectangle,
// scatters briefly, waits its turn and flies into the counter it feeds, then goes idle again.
// Its handler owns the pool and hands out the icons; the icon only animates itself.
#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Sprite.h"

namespace platform {
class AudioSource;
class Image;
class RectTransform;
}  // namespace platform

class CurrencyIconBurstHandler;

class CurrencyIconBurst final : public platform::Component {
 public:
  platform::Ref<platform::Image> IconImage;
  platform::Ref<platform::AudioSource> IconBurstedSound;
  platform::Ref<platform::AudioSource> IconHideSound;
  platform::Ref<platform::RectTransform> StartPos;
  platform::Ref<platform::RectTransform> EndPos;
  float DelayedReadyUpValue = 0;
  bool IsLastIcon = false;
  bool IsToAdd = false;
  bool IsInUse = false;
  platform::Ref<CurrencyIconBurstHandler> currencyIconBurstHandler;

  void BurstReady(float delay, platform::RectTransform& start, platform::RectTransform& end,
                  const platform::Sprite& icon, bool isLastIcon, bool isToAdd);
  void ReadyUp();
  void HideCoin();
  void Reset();

 private:
  platform::Routine FlyAfterDelay();
  // Icons move through their anchored position: the canvas lays rectangles out every frame, so
  // a pixel position set on the transform alone would not stick.
  platform::Vec2 AnchoredPositionAt(platform::Vec2 screenPoint) const;
  platform::Tween MoveTo(platform::Vec2 screenPoint, float duration);
  void PlayOn(const platform::Ref<platform::AudioSource>& source) const;

  platform::RoutineHandle pendingFlight_;
  platform::Tween move_;
};
