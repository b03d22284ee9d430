// The shot controller of a classic level: it equips the player's bow and arrow skin, drives the
// draw animation and the zoom of the bow camera while the player aims, fires the next arrow of
// the supply at release, counts the arrows down, offers extra arrows for a rewarded ad once, and
// decides at each scored hit or spent arrow whether the level is won, lost or offered a revive.
#pragma once

#include <span>
#include <vector>

#include "classic/ClassicScreens.h"
#include "classic/ObjectTemplate.h"
#include "classic/PlayerBows.h"
#include "classic/TargetObject.h"
#include "core/ArrowType.h"
#include "core/BowType.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/tween/Tween.h"

class Bow;
class InventoryDataScriptable;

namespace VadazizEvuvod {
class Arrow;
}
namespace platform {
class Animation;
class Button;
class Collider;
class Text;
class VirtualCamera;
}  // namespace platform

class Controller final : public platform::Component {
 public:
  static constexpr float kCancelZoomSeconds = 0.25f;

  // --- arrows ------------------------------------------------------------------------------
  std::vector<platform::Ref<VadazizEvuvod::Arrow>> availableArrows;
  std::vector<platform::Ref<VadazizEvuvod::Arrow>> arrowToBeRewarded;
  int arrowIndex = 0;
  int remainingArrowsCount = 0;
  bool isArrowRewarded = false;
  bool isGameOver = false;
  // The rules of winning (ClassicTuning::Rules): a tutorial hit worth at least tutorialEndValue
  // ends the tutorial; a level whose arrows run out wins at passShare of its points.
  int tutorialEndValue = 0;
  float passShare = 0;

  // --- skins ------------------------------------------------------------------------------
  std::vector<ObjectTemplate> arrowSkins;  // indexed by ArrowType
  ArrowType currentArrowType = ArrowType::Training;
  platform::Ref<platform::GameObject> DummyDisplayArrow;
  platform::Ref<platform::GameObject> DummyDisplayArrowParent;

  // --- bow --------------------------------------------------------------------------------
  std::vector<PlayerBows> playerGameBows;
  BowType currentBowType = BowType::ForestCabin;
  PlayerBows equippedBow;
  platform::Ref<Bow> currentBow;

  // --- zoom -------------------------------------------------------------------------------
  platform::Ref<platform::VirtualCamera> bowCamera;
  float initialCamFov = 0;
  float finalCamFov = 0;
  float fovLerpDelay = 0.3f;

  // --- screens ----------------------------------------------------------------------------
  ClassicScreensRef gamePlayUi;
  platform::Ref<platform::Text> totalArrowsRemaining;
  platform::Ref<platform::Animation> ArrowCountSubAnim;
  platform::Ref<platform::Button> rewardButton;
  platform::Ref<platform::GameObject> closeAimButton;  // the close-aim control of the screens

  // --- wind display -----------------------------------------------------------------------
  bool hasWindFactor = false;
  platform::Ref<platform::Text> windFactor;
  platform::Ref<platform::GameObject> arrowImage;
  platform::Ref<platform::GameObject> windEffectIcon;

  InventoryDataScriptable* inventoryDataScriptable = nullptr;

  void Pull();
  bool IsPulledMax() const;
  void CancelAim();
  void ReleaseArrow(const platform::Vec3& target, std::span<const TargetObject> targets,
                    platform::Ref<platform::Collider> hitCollider);
  int getRemainingArrows() const;
  VadazizEvuvod::Arrow* SelectedArrow();
  Bow* SelectedBow() const;

  void IncrementArrow();
  void ShowTargetMissedText();
  void CallLevelPassed(int value);
  void ShowLevelScore(int value);
  void CallLevelLost();

  void OnArrowRewardButtonClick();
  void RewardArrows();
  void UpdateArrowText();
  void CalculateWindFactor();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  // The controller's subscriptions to one arrow's events.
  struct ArrowLinks {
    platform::Ref<VadazizEvuvod::Arrow> arrow;
    platform::SubscriptionId hit = 0;
    platform::SubscriptionId missCount = 0;
    platform::SubscriptionId missText = 0;
    platform::SubscriptionId rewardScore = 0;
    platform::SubscriptionId rewardToast = 0;
  };

  void EquipBow();
  void EquipArrowSkin();
  void Subscribe(VadazizEvuvod::Arrow& arrow);
  void Unsubscribe(VadazizEvuvod::Arrow& arrow, bool hit, bool missAndReward);
  void WinLevel();
  void ShowCloseAim(bool show) const;
  void SetBowCameraFov(float fov);

  std::vector<ArrowLinks> links_;
  platform::Tween zoomOut_;
  platform::SubscriptionId rewardClick_ = 0;
};
