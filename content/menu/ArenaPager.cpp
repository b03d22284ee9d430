/*
 * Repaints the dots only when the strip's selected index differs from the last one shown.
 */
#include "content/menu/ArenaPager.h"

namespace content {

void ArenaPager::LateUpdate() {
  const LevelMenuHandler* handler = strip.get();
  if (!handler || handler->activeModeBtnIndex == shown_) return;
  shown_ = handler->activeModeBtnIndex;
  for (std::size_t i = 0; i < dots.size(); ++i) {
    platform::Image* dot = dots[i].get();
    // An unset dot keeps its index, so the dots after it still match their cards.
    if (!dot) continue;
    const bool centred = static_cast<int>(i) == shown_;
    dot->SetColor(centred ? lit : unlit);
    const float scale = centred ? litScale : 1.0f;
    dot->transform().SetLocalScale({scale, scale, 1});
  }
}

}  // namespace content
