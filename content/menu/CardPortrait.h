// Puts an item's picture on its armory card the first time the card shows: the item's preview
// model as the menu camera sees it, rendered by the world's portrait studio and kept in the
// sprite library under the item's name, so later visits and menu rebuilds reuse it. Without a
// studio (a headless world draws nothing) the card keeps its colour swatch.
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
};

}  // namespace content
