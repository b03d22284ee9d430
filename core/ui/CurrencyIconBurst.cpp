/*
 * Runs one icon through its flight. BurstReady places and shows it; an adding icon scatters first
 * and then waits out its delay, while any other goes straight to the wait. ReadyUp flies it to the
 * end rectangle and HideCoin frees it. IsInUse spans the whole run and is what the handler tests
 * before reusing the icon, so each way out has to clear it.
 */
#include "core/ui/CurrencyIconBurst.h"

#include "core/ui/CurrencyIconBurstHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace {
constexpr float kScatterSeconds = 0.3f;
}

void CurrencyIconBurst::BurstReady(float delay, platform::RectTransform& start, platform::RectTransform& end,
                                   const platform::Sprite& icon, bool isLastIcon, bool isToAdd) {
  IsInUse = true;
  DelayedReadyUpValue = delay;
  StartPos = start;
  EndPos = end;
  IsLastIcon = isLastIcon;
  IsToAdd = isToAdd;
  platform::RectTransform* rect = GetComponent<platform::RectTransform>();
  if (rect) rect->SetAnchoredPosition(AnchoredPositionAt(platform::Vec2(start.transform().position())));
  if (platform::Image* image = IconImage.get()) {
    image->SetSprite(icon);
    image->SetEnabled(true);
  }
  if (!isToAdd) {
    pendingFlight_ = StartCoroutine(FlyAfterDelay());
    return;
  }
  PlayOn(IconBurstedSound);
  const int range = currencyIconBurstHandler ? currencyIconBurstHandler->BurstDistanceValue : 0;
  platform::Random& random = world().random();
  const float rx = static_cast<float>(random.Range(-range, range));
  const float ry = static_cast<float>(random.Range(-range, range));
  const platform::Vec2 scatter = platform::Vec2(transform().position()) + platform::Vec2(rx, ry);
  // The wait begins after the scatter ends, so an adding icon with delay 0.1 leaves about 0.4
  // seconds after its burst.
  MoveTo(scatter, kScatterSeconds).OnComplete([this] { pendingFlight_ = StartCoroutine(FlyAfterDelay()); });
}

platform::Routine CurrencyIconBurst::FlyAfterDelay() {
  co_await platform::WaitForSeconds{DelayedReadyUpValue};
  ReadyUp();
}

void CurrencyIconBurst::ReadyUp() {
  platform::RectTransform* end = EndPos.get();
  // The end rectangle may have gone during the wait; the icon still has to be freed.
  if (!end) {
    HideCoin();
    return;
  }
  const float duration = currencyIconBurstHandler ? currencyIconBurstHandler->IconMoveToEndSpeed : 0.5f;
  MoveTo(platform::Vec2(end->transform().position()), duration).OnComplete([this] { HideCoin(); });
}

void CurrencyIconBurst::HideCoin() {
  if (platform::Image* image = IconImage.get()) image->SetEnabled(false);
  IsInUse = false;
  PlayOn(IconHideSound);
}

void CurrencyIconBurst::Reset() {
  // A busy icon is either waiting or moving, so both the routine and the tween are stopped; a wait
  // left running would start the flight after the reset.
  StopCoroutine(pendingFlight_);
  move_.Kill();
  if (platform::Image* image = IconImage.get()) image->SetEnabled(false);
  IsInUse = false;
}

platform::Vec2 CurrencyIconBurst::AnchoredPositionAt(platform::Vec2 screenPoint) const {
  const platform::RectTransform* rect = GetComponent<platform::RectTransform>();
  const platform::RectTransform* parent = rect ? rect->parentRect() : nullptr;
  if (!parent) return screenPoint;
  platform::Vec2 local{0, 0};
  platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screenPoint, local);
  const platform::Rect area = parent->rect();
  // Measures from the anchor instead of the parent's origin. In a parent with min (-100, -50) and
  // size (200, 100), anchorMin (0, 0) lies at (-100, -50), so local (0, 0) becomes (100, 50).
  return local - (area.min() + rect->anchorMin() * area.size());
}

platform::Tween CurrencyIconBurst::MoveTo(platform::Vec2 screenPoint, float duration) {
  platform::RectTransform* rect = GetComponent<platform::RectTransform>();
  // One tween at a time may write the anchored position; the flight replaces the scatter.
  move_.Kill();
  move_ = world()
              .Get<platform::Tweens>()
              .To(
                  this, [rect] { return rect->anchoredPosition(); },
                  [rect](platform::Vec2 p) { rect->SetAnchoredPosition(p); }, AnchoredPositionAt(screenPoint), duration)
              .SetEase(platform::Ease::InOutFlash)
              .SetUpdate(true);
  return move_;
}

void CurrencyIconBurst::PlayOn(const platform::Ref<platform::AudioSource>& source) const {
  if (platform::AudioSource* player = source.get()) player->Play();
}
