// The tab button of one weapon type in the duel's weapon panel.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class WeaponInventoryTab final : public platform::Component {
 public:
  platform::Ref<platform::Button> onClickBtn;
  platform::Ref<platform::GameObject> selectedOutline;
  std::vector<platform::Ref<platform::Text>> nameHolders;

  void Init(const std::string& name, std::function<void()> onClick);
  void Selected(bool status);
};
