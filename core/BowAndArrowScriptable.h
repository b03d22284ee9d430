// The classic bows and arrows the player can equip, looked up by the kind of a given bow or
// arrow. The bow and arrow components belong to classic mode, which names them here:
//   using PlayerBowsAndArrows = BowAndArrowScriptable<Bow, VadazizEvuvod::Arrow>;
// Each only needs a `bowType` (`arrowType`) field.
#pragma once

#include <vector>

#include "platform/core/Ref.h"

template <typename Bow, typename Arrow>
class BowAndArrowScriptable {
 public:
  std::vector<platform::Ref<Bow>> playerBows;
  std::vector<platform::Ref<Arrow>> playerArrows;
  platform::Ref<Bow> selectedBow;
  platform::Ref<Arrow> selectedArrow;

  // The last bow of the same kind; when none is, the previous answer.
  Bow* GetSelectedBow(const Bow& bow) {
    for (const auto& entry : playerBows) {
      if (entry && entry->bowType == bow.bowType) selectedBow = entry;
    }
    return selectedBow.get();
  }

  Arrow* GetSelectedArrow(const Arrow& arrow) {
    for (const auto& entry : playerArrows) {
      if (entry && entry->arrowType == arrow.arrowType) selectedArrow = entry;
    }
    return selectedArrow.get();
  }
};
