// The pool of flying coin and gem icons a currency fly-in draws from: a layer over a screen
// holding the pool, whose icons are plain images (a burst gives each its coin or gem) that play a
// burst cue as they leave and a tick as they land.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/ui/RectTransform.h"

class CurrencyIconBurstHandler;

namespace platform {
class World;
}  // namespace platform

namespace content {

struct CurrencyIconLook {
  float size = 0;  // canvas units, square
  platform::AudioClipPtr burst;
  float burstVolume = 0;
  platform::AudioClipPtr tick;
  float tickVolume = 0;
};

// A layer called `name` over the whole parent, holding the pool; drawn over what the parent
// already holds.
CurrencyIconBurstHandler& BuildCurrencyIconPool(platform::World& world, const std::string& name,
                                                platform::RectTransform& parent, const CurrencyIconLook& look);

}  // namespace content
