// The icon pool of the currency fly-in: a fixed number of icons created once under
// IconParentBase, and the burst that hands the free ones out, each a little later than the one
// before, so that they reach the counter one after another.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Sprite.h"

namespace platform {
class RectTransform;
}

class CurrencyIconBurst;

class CurrencyIconBurstHandler final : public platform::Component {
 public:
  // Builds one icon under the parent; the icon carries its CurrencyIconBurst.
  using IconTemplate = std::function<CurrencyIconBurst&(platform::World& world, platform::RectTransform& parent)>;

  IconTemplate iconTemplate;
  platform::Ref<platform::RectTransform> IconParentBase;
  int MaxIconToLoadUp = 20;
  int BurstDistanceValue = 200;
  float IconMoveToEndSpeed = 0.5f;
  float IncDelayedReadyUpValueBy = 0.05f;
  std::vector<platform::Ref<CurrencyIconBurst>> CurrencyIconBursts;

  // The last burst's values.
  platform::Ref<platform::RectTransform> StartPos;
  platform::Ref<platform::RectTransform> EndPos;
  platform::Sprite IconToUse;
  int IconCountToShow = -1;
  float DelayedReadyUpValue = 0;
  platform::Ref<CurrencyIconBurst> TempNew;

  // Starts up to `count` free icons from `start` to `end`; returns the total stagger delay.
  float DoIconBurst(platform::RectTransform& start, platform::RectTransform& end, int count,
                    const platform::Sprite& icon, bool isToAdd);
  void MakePool();
  void ResetPool();

 protected:
  void Start() override;

 private:
  bool poolMade_ = false;
};
