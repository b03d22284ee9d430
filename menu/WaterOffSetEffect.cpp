/*
 * Moves the offset by speed times frame time: at 0.1, half a second adds 0.05.
 */
#include "menu/WaterOffSetEffect.h"

#include "platform/runtime/World.h"

void WaterOffSetEffect::Update() {
  if (!targetMaterial) return;
  currentOffset += platform::Vec2(scrollSpeedX, scrollSpeedY) * world().time().deltaTime;
  targetMaterial->SetMainTextureOffset(currentOffset);
}
