#include "content/menu/CardPortrait.h"

#include "content/menu/PortraitPacing.h"
#include "platform/render/Camera.h"
#include "platform/runtime/World.h"
#include "platform/runtime/WorldState.h"
#include "platform/ui/SpriteLibrary.h"

namespace content {

// The name is made once: a card waiting for its turn tries again every frame.
void CardPortrait::Start() {
  spriteName_ = SpriteNameOf(item);
  TryShow();
}

void CardPortrait::Update() { TryShow(); }

void CardPortrait::TryShow() {
  platform::Image* image = picture.get();
  platform::GameObject* subject = model.get();
  auto* sprites = world().TryGet<platform::SpriteLibrary>();
  auto* studio = world().TryGet<platform::PortraitStudio>();
  const std::string& name = spriteName_;
  if (!image || !subject || !sprites || (!studio && !sprites->Find(name))) {
    SetEnabled(false);  // nothing will ever draw it: the swatch stays
    return;
  }
  if (!sprites->Find(name)) {
    // Seen as the turntable shows it, whichever way the stage faces.
    if (const platform::Camera* camera = platform::Camera::Main(world())) {
      const platform::Vec3 toward = camera->transform().position() - subject->transform().position();
      if (glm::length(toward) > 0)
        pose.viewDirection = subject->transform().InverseTransformDirection(glm::normalize(toward));
    }
    auto texture = studio->Cached(*subject, pose);
    if (!texture) {
      if (!platform::WorldState<PortraitPacing>(world()).TakeTurn(world().time().frameCount)) return;
      texture = studio->Render(*subject, pose);
    }
    if (!texture) {
      SetEnabled(false);
      return;
    }
    sprites->Add(name, {std::make_shared<const platform::SpriteSheet>(std::move(texture))});
  }
  image->SetSprite(platform::Sprite{name, {static_cast<float>(pose.size), static_cast<float>(pose.size)}});
  image->gameObject().SetActive(true);
  if (platform::GameObject* plain = swatch.get()) plain->SetActive(false);
  SetEnabled(false);
}

}  // namespace content
