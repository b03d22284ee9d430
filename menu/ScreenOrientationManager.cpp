/*
 * Reads the screen size each frame, derives the orientation from it and touches the cameras only
 * when that differs from the one last applied.
 */
#include "menu/ScreenOrientationManager.h"

#include "platform/device/Screen.h"
#include "platform/runtime/World.h"

void ScreenOrientationManager::Update() {
  const platform::Screen* screen = world().TryGet<platform::Screen>();
  if (!screen) return;
  WirthValue = static_cast<float>(screen->width());
  HeightValue = static_cast<float>(screen->height());
  // 1920 by 1080 is landscape; 1080 by 1920 and 1000 by 1000 are portrait.
  ScreenOrientationTypeIs =
      WirthValue > HeightValue ? ScreenOrientationType::Landscape : ScreenOrientationType::Potrait;
  ChangeShowData();
}

void ScreenOrientationManager::ChangeShowData() {
  // The applied orientation starts as NONE, so the first reading is applied whichever way the
  // screen is held.
  if (ScreenOrientationTypeIs == CurrentScreenOrientationTypeIs) return;
  CurrentScreenOrientationTypeIs = ScreenOrientationTypeIs;
  Apply(ScreenOrientationTypeIs);
}

void ScreenOrientationManager::Apply(ScreenOrientationType orientation) {
  const bool landscape = orientation == ScreenOrientationType::Landscape;
  for (const ScreenOrientationCamera& entry : CamerasInUse) {
    if (platform::Camera* camera = entry.MainCamera.get()) {
      camera->fieldOfView = landscape ? entry.CameraFovSize_Landscape : entry.CameraFovSize_Potrait;
    }
  }
  // This value comes from the manager's own pair, not from the listed cameras.
  CameraFovSize_InUse = landscape ? CameraFovSize_Landscape : CameraFovSize_Potrait;
}
