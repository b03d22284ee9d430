/*
 * Each scored hit reaches Show through the run state's event, which takes the next label in turn
 * and starts its flight at the hit's place on screen. Update ages the visible labels, and Place
 * works out position and opacity from the age alone. Entry i of flights_ belongs to entry i of
 * labels, and a label's active state tells whether its flight is running.
 */
#include "classic/ScorePopUps.h"

#include <string>

#include "classic/ClassicRunState.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/runtime/World.h"
#include "platform/runtime/WorldState.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"

namespace {
// Fast at first, settling at the top; the label stays opaque for the first part of its flight.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }
constexpr float kOpaqueFraction = 0.4f;
}  // namespace

void ScorePopUps::OnEnable() {
  // The subscription holds a checked reference instead of a bare pointer to this component.
  const platform::Ref<ScorePopUps> self(this);
  scored_ = platform::WorldState<ClassicRunState>(world()).scoredHit.Subscribe([self](int points, platform::Vec3 at) {
    if (self) self->Show(points, at);
  });
}

// A world being torn down may have dropped its run state already: then nothing is left to leave.
void ScorePopUps::OnDisable() {
  if (auto* state = world().TryGet<ClassicRunState>()) state->scoredHit.Unsubscribe(scored_);
  scored_ = 0;
}

void ScorePopUps::Show(int points, const platform::Vec3& worldPoint) {
  if (labels.empty()) return;
  const platform::Camera* camera = platform::Camera::Main(world());
  const platform::RectTransform* area = GetComponent<platform::RectTransform>();
  if (!camera || !area) return;
  const platform::Vec3 screen = camera->WorldToScreenPoint(worldPoint);
  platform::Vec2 local{0, 0};
  // A point behind the camera has no meaningful place on screen, so it gets no label.
  if (screen.z <= 0 ||
      !platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, {screen.x, screen.y}, local))
    return;
  flights_.resize(labels.size());
  // Wraps the turn: with three labels, 3 becomes 0. A label still in flight is reused when its
  // turn comes.
  next_ %= labels.size();
  platform::Text* label = labels[next_].get();
  Flight& flight = flights_[next_];
  // Advanced before the null check, so an empty entry does not hold up later hits.
  ++next_;
  if (!label) return;
  flight = {.start = local, .age = 0};
  std::string words(1, '+');
  words += std::to_string(points);
  label->SetText(std::move(words));
  // Placed before it is shown, so it does not appear at its last spot or faded out.
  Place(*label, flight);
  label->gameObject().SetActive(true);
}

void ScorePopUps::Update() {
  const float dt = world().time().deltaTime;
  // Both sizes are checked because flights_ is matched to labels only in Show.
  for (std::size_t i = 0; i < flights_.size() && i < labels.size(); ++i) {
    platform::Text* label = labels[i].get();
    if (!label || !label->gameObject().activeSelf()) continue;
    Flight& flight = flights_[i];
    flight.age += dt;
    if (flight.age >= kLifetime) {
      label->gameObject().SetActive(false);
      continue;
    }
    Place(*label, flight);
  }
}

void ScorePopUps::Place(platform::Text& label, const Flight& flight) const {
  // Runs from 0 to 1 over the lifetime; halfway, EaseOut gives 0.75, so three quarters of the rise
  // is done.
  const float t = flight.age / kLifetime;
  if (platform::RectTransform* rect = label.GetComponent<platform::RectTransform>())
    rect->SetAnchoredPosition(flight.start + platform::Vec2(0, kRise * EaseOut(t)));
  platform::Color color = label.color();
  // Fades evenly over the remaining 0.6 of the flight: at t = 0.7 the opacity is 1 - 0.3 / 0.6 =
  // 0.5.
  color.a = t < kOpaqueFraction ? 1 : 1 - (t - kOpaqueFraction) / (1 - kOpaqueFraction);
  label.SetColor(color);
}
