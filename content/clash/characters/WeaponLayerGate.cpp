/*
 * Sums up the drawing layers' weights, once a frame, in the one animator integer that lets a draw
 * begin.
 */
#include "content/clash/characters/WeaponLayerGate.h"

#include "content/clash/characters/HumanoidRig.h"
#include "platform/animation/Animator.h"

namespace content::clash {

void WeaponLayerGate::LateUpdate() {
  platform::Animator* controlled = animator.get();
  if (!controlled) return;
  int drawn = -1;
  for (DaderedOdidaWeaponType type :
       {DaderedOdidaWeaponType::Bow, DaderedOdidaWeaponType::Spear, DaderedOdidaWeaponType::Axe}) {
    // The first match wins: should two layers weigh something, Bow goes before Spear and Spear
    // before Axe.
    if (controlled->GetLayerWeight(animation::DrawingLayer(type)) > 0) {
      drawn = static_cast<int>(type);
      break;
    }
  }
  controlled->SetInteger(animation::kDrawnWeapon, drawn);
}

}  // namespace content::clash
