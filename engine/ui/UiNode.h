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
      const platform::Component* component = c.get();
      if (auto* r = component->As<platform::RectTransform>()) {
        rect = r;
        continue;
      }
      if (!component->enabled()) continue;
      if (auto* g = component->As<platform::Graphic>()) {
        graphic = g;
      } else if (auto* m = component->As<const platform::RectMask2D>()) {
        mask = m;
      } else if (auto* cg = component->As<const platform::CanvasGroup>()) {
        group = cg;
      } else if (auto* l = component->As<platform::LayoutGroup>()) {
        layout = l;
      } else if (auto* f = component->As<platform::ContentSizeFitter>()) {
        fitter = f;
      }
    }
  }
};

}  // namespace engine
