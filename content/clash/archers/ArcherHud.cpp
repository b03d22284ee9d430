/*
 * Builds one fighter's plate, with name and health bar, and a separate turn banner at the top
 * centre of the canvas. The corner decides the plate's anchor, its offset and the end the bar
 * fills from, so two fighters get mirrored plates from the same code. The banner starts at zero
 * scale and its two clips pop it in and out; the caller gets the parts it has to drive later.
 */
#include "content/clash/archers/ArcherHud.h"

#include "content/Palette.h"
#include "content/UiKit.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content::clash {

using platform::Vec2;
using platform::Vec3;
namespace pal = palette::fight;

namespace {

// Canvas units of the 1080 x 1920 layout.
constexpr Vec2 kPlateSize{460, 120};
constexpr Vec2 kPlateInset{260, -110};  // from the corner to the plate's centre
constexpr Vec2 kBarSize{420, 40};
constexpr float kBarY = -22;
// The 56-high name spans 2 to 58 above the plate's centre and the bar 2 to 42 below it, so both
// stay within the plate's half height of 60.
constexpr float kNameY = 30;
constexpr int kNameSize = 44;
constexpr Vec2 kBannerSize{720, 150};
constexpr float kBannerY = -420;  // below the top edge
constexpr int kBannerTextSize = 84;
constexpr float kPopSeconds = 0.35f;
constexpr float kUnPopSeconds = 0.2f;

// Keys are pairs of time in seconds and uniform scale. Depth stays at 1, and the last key's scale
// is held after the clip ends.
std::shared_ptr<platform::AnimationClip> ScaleClip(const std::string& name,
                                                   std::initializer_list<std::pair<float, float>> keys) {
  auto clip = std::make_shared<platform::AnimationClip>(name, platform::WrapMode::ClampForever);
  for (const auto& [time, scale] : keys) clip->Scale("", time, Vec3(scale, scale, 1));
  clip->SetInterpolation(platform::Interpolation::Smooth);
  return clip;
}

}  // namespace

ArcherHudParts BuildArcherHud(platform::World& world, platform::RectTransform& canvas, HudCorner corner,
                              const std::string& name, platform::Color barColor, const std::string& turnText) {
  const bool left = corner == HudCorner::TopLeft;
  const Vec2 anchor{left ? 0.0f : 1.0f, 1.0f};
  // Only x changes sign. The 460-wide plate thus lies 30 to 490 units in from its own side edge,
  // and 50 to 170 below the top.
  const Vec2 at{left ? kPlateInset.x : -kPlateInset.x, kPlateInset.y};
  platform::RectTransform& plate = ui::At(world, name + "Plate", canvas, anchor, at, kPlateSize);
  ui::Panel(plate, pal::kBarBack, 24);
  platform::RectTransform& label = ui::At(world, name + "Name", plate, ui::kCentre, {0, kNameY}, {kBarSize.x, 56});
  platform::Text& nameLabel = ui::Label(label, name, kNameSize, pal::kLabel, 3);

  platform::RectTransform& back = ui::At(world, name + "HealthBack", plate, ui::kCentre, {0, kBarY}, kBarSize);
  ui::Panel(back, platform::Color::Black().WithAlpha(0.55f), 14);
  platform::RectTransform& fillRect = ui::Fill(world, name + "HealthFill", back, 4);
  platform::Image& fill = ui::Panel(fillRect, barColor, 10);
  fill.type = platform::Image::Type::Filled;
  fill.fillMethod = platform::Image::FillMethod::Horizontal;
  // Filling from the outer side makes each bar shrink towards its own edge of the screen.
  fill.fillOrigin =
      static_cast<int>(left ? platform::Image::OriginHorizontal::Left : platform::Image::OriginHorizontal::Right);

  platform::RectTransform& frame =
      ui::At(world, name + "TurnFrame", canvas, ui::kTopCentre, {0, kBannerY}, kBannerSize);
  platform::RectTransform& banner = ui::Movable(world, name + "Turn", frame, kBannerSize);
  ui::Panel(banner, pal::kToast, 40).SetRaycastTarget(false);  // a banner never takes the play area's touches
  ui::Label(ui::Fill(world, name + "TurnText", banner), turnText, kBannerTextSize, pal::kToastInk, 0);
  platform::GameObject& group = banner.transform().parent()->gameObject();  // what the clips scale
  // The clips don't play by themselves, so without this the banner would show at full size before
  // the first turn.
  group.transform().SetLocalScale({0, 0, 1});
  // The pop overshoots to 1.12 at 0.245 s and settles at 1 by 0.35 s. The second clip starts from
  // that same scale of 1, so it follows without a jump.
  platform::Animation& toast =
      ui::Slides(group, {ScaleClip("PlayerTurnAnimPop", {{0, 0}, {kPopSeconds * 0.7f, 1.12f}, {kPopSeconds, 1}}),
                         ScaleClip("PlayerTurnAnimUnPop", {{0, 1}, {kUnPopSeconds, 0}})});
  return {&fill, &toast, &nameLabel};
}

}  // namespace content::clash
