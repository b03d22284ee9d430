// Puts an item's picture on its armory card once the card shows: the item's preview model as the
// menu camera sees it, from the world's portrait studio (read from its cache, or rendered when
// PortraitPacing gives the card a turn, so a tab's first opening spreads its renders over
// frames), kept in the sprite library under the item's name so that later visits and menu
// rebuilds reuse it. The card shows its colour swatch until then; without a studio (a headless
// world draws nothing) it keeps it.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/render/PortraitStudio.h"
#include "platform/ui/Image.h"

namespace content {

class CardPortrait final : public platform::Component {
 public:
  static std::string SpriteNameOf(std::string_view item) { return "portrait_" + std::string(item); }

  platform::Ref<platform::GameObject> model;
  platform::Ref<platform::Image> picture;      // shown once it has its sprite
  platform::Ref<platform::GameObject> swatch;  // hidden once the picture shows
  std::string item;
  platform::PortraitPose pose;  // its view direction set to the menu camera's when the picture is made

 protected:
  void Start() override;
  void Update() override;

 private:
  void TryShow();

  std::string spriteName_;  // the picture's name in the sprite library
};

}  // namespace content
