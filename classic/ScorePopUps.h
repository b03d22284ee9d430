// The "+N" that rises and fades where an arrow earned points. Listens to the run's scored-hit
// event, so the arrows know nothing of it; each hit takes the next of a few prepared labels
// (children of this full-screen canvas rect, made hidden by the screens' builder), placed over
// the hit's screen point as the main camera saw it at the moment of the hit.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace platform {
class Text;
}

class ScorePopUps final : public platform::Component {
 public:
  static constexpr float kLifetime = 0.9f;  // seconds from the hit until the label is gone
  static constexpr float kRise = 90;        // canvas units climbed over the lifetime

  std::vector<platform::Ref<platform::Text>> labels;

  void Show(int points, const platform::Vec3& worldPoint);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Flight {
    platform::Vec2 start{0, 0};
    float age = kLifetime;
  };

  void Place(platform::Text& label, const Flight& flight) const;

  std::vector<Flight> flights_;
  std::size_t next_ = 0;
  platform::SubscriptionId scored_ = 0;
};
