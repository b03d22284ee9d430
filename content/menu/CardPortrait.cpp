#include "content/menu/CardPortrait.h"

#include "platform/render/Camera.h"
#include "platform/runtime/World.h"
#include "platform/ui/SpriteLibrary.h"

namespace content {

void CardPortrait::Start() {
  platform::Image* image = picture.get();
  platform::GameObject* subject = model.get();
  auto* sprites = world().TryGet<platform::SpriteLibrary>();
  if (!image || !subject || !sprites) return;
  const std::string name = SpriteNameOf(item);
  if (!sprites->Find(name)) {
    auto* studio = world().TryGet<platform::PortraitStudio>();
    if (!studio) return;
    // Seen as the turntable shows it, whichever way the stage faces.
    if (const platform::Camera* camera = platform::Camera::Main(world())) {
      const platform::Vec3 toward = camera->transform().position() - subject->transform().position();
      if (glm::length(toward) > 0)
        pose.viewDirection = subject->transform().InverseTransformDirection(glm::normalize(toward));
    }
    auto texture = studio->Render(*subject, pose);
    if (!texture) return;
    sprites->Add(name, {std::make_shared<const platform::SpriteSheet>(std::move(texture))});
  }
  image->SetSprite(platform::Sprite{name, {static_cast<float>(pose.size), static_cast<float>(pose.size)}});
  image->gameObject().SetActive(true);
  if (platform::GameObject* plain = swatch.get()) plain->SetActive(false);
}

}  // namespace content
