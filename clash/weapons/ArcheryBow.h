// A bow: besides launching arrows it shows a dummy arrow nocked in the drawing hand.
#pragma once

#include <span>

#include "clash/weapons/ArcheryWeapon.h"

class ArcheryBow final : public ArcheryWeapon {
 public:
  int arrowHolderIndex = 3;  // the character's weapon holder that nocks the arrow
  platform::Ref<platform::GameObject> dummyArrow;

  // Puts the dummy arrow in holders[arrowHolderIndex] and shows it.
  void PositionDummyArrow(std::span<platform::Transform* const> holders);
  // Hiding takes the dummy arrow back onto the bow first, so it goes with it.
  void SetActive(bool status) override;
};
