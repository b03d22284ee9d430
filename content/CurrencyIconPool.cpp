#include "content/CurrencyIconPool.h"

#include "content/CueSource.h"
#include "content/UiKit.h"
#include "core/ui/CurrencyIconBurst.h"
#include "core/ui/CurrencyIconBurstHandler.h"

namespace content {

CurrencyIconBurstHandler& BuildCurrencyIconPool(platform::World& world, const std::string& name,
                                                platform::RectTransform& parent, const CurrencyIconLook& look) {
  platform::RectTransform& layer = ui::Fill(world, name, parent);
  auto& pool = layer.gameObject().AddComponent<CurrencyIconBurstHandler>();
  pool.IconParentBase = layer;
  pool.iconTemplate = [look](platform::World& w, platform::RectTransform& at) -> CurrencyIconBurst& {
    platform::RectTransform& rect = ui::At(w, "Icon", at, ui::kCentre, {0, 0}, {look.size, look.size});
    auto& icon = rect.gameObject().AddComponent<CurrencyIconBurst>();
    // One image and nothing below it: an idle icon hides by disabling its image alone.
    icon.IconImage = ui::Panel(rect, platform::Color::White());
    icon.IconImage->SetRaycastTarget(false);
    icon.IconBurstedSound = AddCueSource(rect.gameObject(), look.burst, look.burstVolume);
    icon.IconHideSound = AddCueSource(rect.gameObject(), look.tick, look.tickVolume);
    return icon;
  };
  // Built with the screen rather than on its first start, so the icons are a scene-load cost
  // and not allocations in the middle of play.
  pool.MakePool();
  return pool;
}

}  // namespace content
