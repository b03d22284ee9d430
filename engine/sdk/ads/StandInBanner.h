// A stand-in network's banner or MREC in the window: a strip (or rectangle) with a made-up
// advertisement and the "Ad" badge on a canvas of its own, above the game and below full-screen
// ads. Placed at an anchor of the screen or at a point; hidden until shown. Main thread.
#pragma once

#include "engine/sdk/ads/AdCreative.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace platform {
class RectTransform;
class World;
}  // namespace platform

namespace engine {

class StandInBanner final : public platform::Component {
 public:
  // Size in density-independent pixels; a width of -1 spans the screen.
  static StandInBanner& Create(platform::World& world, const AdCreative& creative, platform::Vec2 sizeDp);
  static constexpr int kSortingOrder = 950;
  static constexpr float kUnitsPerDp = 2.625f;  // a 1080-unit-wide layout on a 411-dp-wide phone

  // Anchor: a point of the screen as fractions (0,0 lower left), which the banner's matching
  // corner or edge sits on.
  void PlaceAt(platform::Vec2 anchor);
  // Top-left corner at (x, y) dp from the screen's top left.
  void PlaceAtPoint(platform::Vec2 pointDp);
  void SetVisible(bool visible);
  bool visible() const;
  // The point of the screen the banner is placed at (its pivot), as PlaceAt takes it.
  platform::Vec2 placedAnchor() const;
  void Remove();

 private:
  void Build(const AdCreative& creative, platform::Vec2 sizeDp);
  platform::RectTransform& banner() const;

  platform::Ref<platform::RectTransform> banner_;
};

}  // namespace engine
