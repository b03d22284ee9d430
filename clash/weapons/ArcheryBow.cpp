/*
 * Moves the dummy arrow between the archer's hand and the bow.
 */
#include "clash/weapons/ArcheryBow.h"

#include "platform/object/GameObject.h"

void ArcheryBow::PositionDummyArrow(std::span<platform::Transform* const> holders) {
  platform::GameObject* arrow = dummyArrow.get();
  // An index with no holder, such as 3 when there are only three, leaves the arrow as it was.
  if (!arrow || arrowHolderIndex < 0 || arrowHolderIndex >= static_cast<int>(holders.size())) return;
  platform::Transform* holder = holders[static_cast<std::size_t>(arrowHolderIndex)];
  if (!holder) return;
  arrow->transform().SetParent(holder, false);
  // A zero offset and no rotation in the holder's frame make the arrow follow the hand.
  arrow->transform().SetLocalPosition({0, 0, 0});
  arrow->transform().SetLocalRotation(platform::math::Identity());
  arrow->SetActive(true);
}

void ArcheryBow::SetActive(bool status) {
  if (!status) {
    if (platform::GameObject* arrow = dummyArrow.get()) {
      arrow->transform().SetParent(&transform(), false);
      arrow->SetActive(false);
    }
  }
  ArcheryWeapon::SetActive(status);
}
