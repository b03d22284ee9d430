/*
 * Makes the icon pool and walks it from the front for each burst, giving free icons a growing
 * delay. Finished icons stay in the pool; a burst borrows them through IsInUse, which the icon
 * itself clears when done. A burst before the pool exists starts no icons, though the haptic is
 * still requested.
 */
#include "core/ui/CurrencyIconBurstHandler.h"

#include "core/VibrationManager.h"
#include "core/ui/CurrencyIconBurst.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void CurrencyIconBurstHandler::Start() {
  // A direct MakePool call may have come first; a second one would add another set of icons under
  // the parent.
  if (!poolMade_) MakePool();
}

void CurrencyIconBurstHandler::MakePool() {
  poolMade_ = true;
  CurrencyIconBursts.clear();
  platform::RectTransform* parent = IconParentBase.get();
  if (!iconTemplate || !parent) return;
  CurrencyIconBursts.reserve(static_cast<std::size_t>(MaxIconToLoadUp));
  for (int i = 0; i < MaxIconToLoadUp; ++i) {
    CurrencyIconBurst& icon = iconTemplate(world(), *parent);
    icon.currencyIconBurstHandler = this;
    if (platform::Image* image = icon.IconImage.get()) image->SetEnabled(false);
    icon.IsInUse = false;
    CurrencyIconBursts.emplace_back(icon);
  }
}

void CurrencyIconBurstHandler::ResetPool() {
  for (const auto& icon : CurrencyIconBursts) {
    if (icon) icon->Reset();
  }
}

// A busy icon pushes the end of the walk one further, so the burst still starts `count` icons
// when enough are free beyond it; once that end reaches the pool size the burst gives up.
float CurrencyIconBurstHandler::DoIconBurst(platform::RectTransform& start, platform::RectTransform& end, int count,
                                            const platform::Sprite& icon, bool isToAdd) {
  StartPos = start;
  EndPos = end;
  IconToUse = icon;
  IconCountToShow = count;
  DelayedReadyUpValue = 0;
  const int poolSize = static_cast<int>(CurrencyIconBursts.size());
  for (int index = 0; index < IconCountToShow && index < poolSize; ++index) {
    CurrencyIconBurst* burst = CurrencyIconBursts[static_cast<std::size_t>(index)].get();
    if (!burst) continue;
    if (burst->IsInUse) {
      // With a pool of 20, count 5 and the first 14 icons busy, the end moves to 19 and icons 14
      // to 18 start; a fifteenth busy icon makes it 20 and none start.
      if (++IconCountToShow >= MaxIconToLoadUp) {
        IconCountToShow = 0;
        break;
      }
      continue;
    }
    TempNew = burst;
    burst->BurstReady(DelayedReadyUpValue, start, end, icon, IconCountToShow == index + 1, isToAdd);
    DelayedReadyUpValue += IncDelayedReadyUpValueBy;
  }
  if (VibrationManager::instance()) VibrationManager::instance()->HapticFeedback(platform::HapticPreset::RigidImpact);
  return DelayedReadyUpValue;
}
