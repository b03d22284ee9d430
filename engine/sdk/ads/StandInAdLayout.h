// The stand-in full-screen ad's canvas, built once per network and kept, hidden, between its
// ads: the backdrop, the close button and a card for each creative of the catalogue, all made
// with the canvas so that showing an ad builds nothing. Each ad is a StandInAdScreen added to this canvas for as long
// as it is up.
#pragma once

#include <vector>

#include "engine/sdk/ads/AdCreative.h"
#include "platform/object/Component.h"

namespace platform {
class Button;
class GameObject;
class Text;
class World;
}  // namespace platform

namespace engine {

class StandInAdScreen;

class StandInAdLayout final : public platform::Component {
 public:
  // A hidden canvas of its own, drawn above the game.
  static StandInAdLayout& Create(platform::World& world);
  static constexpr int kSortingOrder = 1000;

  // Shows the canvas with the creative's card; the close button then presses `screen`'s close.
  void Show(const AdCreative& creative, StandInAdScreen& screen);
  void Hide();
  bool showing() const { return screen_.get() != nullptr; }

  platform::Text* status() const;  // the line under the shown card's call to action
  platform::Text* closeLabel() const;
  platform::GameObject* closeButton() const;

 private:
  struct Card {
    const AdCreative* creative;
    platform::Ref<platform::GameObject> root;
    platform::Ref<platform::Text> status;
  };

  void Build();
  Card& CardFor(const AdCreative& creative);

  std::vector<Card> cards_;
  std::size_t shown_ = 0;  // into cards_
  platform::Ref<StandInAdScreen> screen_;
  platform::Ref<platform::Button> close_;
  platform::Ref<platform::Text> closeLabel_;
};

}  // namespace engine
