// The UI parts of one object, found in one pass over its components: what layout, raycasts and
// drawing need to know about it.
#pragma once

#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace engine {

struct UiNode {
  platform::RectTransform* rect = nullptr;
  platform::Graphic* graphic = nullptr;           // enabled only
  const platform::RectMask2D* mask = nullptr;     // enabled only
  const platform::CanvasGroup* group = nullptr;   // enabled only
  platform::LayoutGroup* layout = nullptr;        // enabled only
  platform::ContentSizeFitter* fitter = nullptr;  // enabled only

  explicit UiNode(const platform::GameObject& object) {
    for (const auto& c : object.components()) {
      if (c->IsDestroyed()) continue;
      platform::Component* component = c.get();
      if (auto* r = dynamic_cast<platform::RectTransform*>(component)) {
        rect = r;
        continue;
      }
      if (!component->enabled()) continue;
      if (auto* g = dynamic_cast<platform::Graphic*>(component)) {
        graphic = g;
      } else if (auto* m = dynamic_cast<const platform::RectMask2D*>(component)) {
        mask = m;
      } else if (auto* cg = dynamic_cast<const platform::CanvasGroup*>(component)) {
        group = cg;
      } else if (auto* l = dynamic_cast<platform::LayoutGroup*>(component)) {
        layout = l;
      } else if (auto* f = dynamic_cast<platform::ContentSizeFitter*>(component)) {
        fitter = f;
      }
    }
  }
};

}  // namespace engine
