// The animated bow of a classic level. Its animation controller's integer "AniType" is 1 while
// the bow is drawn and 4 after a release or a cancelled draw; the draw clip calls
// CanReleaseArrow when the string reaches full draw, which is the only way a full draw is reached.
#pragma once

#include <string_view>

#include "core/BowType.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class Animator;
}

class Bow final : public platform::Component {
 public:
  static constexpr std::string_view kAniType = "AniType";
  static constexpr int kDraw = 1;
  static constexpr int kRelease = 4;

  BowType bowType = BowType::ForestCabin;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::GameObject> arrowHolder;
  bool isPulledMax = false;

  void CallPullAnim(int value);
  void Init() { CallPullAnim(kDraw); }
  void CanReleaseArrow() { isPulledMax = true; }
  void CallReleaseAnim(bool) { isPulledMax = false; }
  void ResetPull() { isPulledMax = false; }
  bool IsPulledMax() const { return isPulledMax; }
};
