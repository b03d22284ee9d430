/*
 * Gives a graphic its RectTransform, adding one when missing; Awake makes sure of it early.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform& Graphic::rectTransform() {
  if (RectTransform* rect = GetComponent<RectTransform>()) return *rect;
  return gameObject().AddComponent<RectTransform>();
}

void Graphic::Awake() { rectTransform(); }

}  // namespace platform
