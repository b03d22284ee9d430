// The arrow camera is switched off a fixed time after an impact; each kind of struck object
// waits its own time.
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/GameObject.h"
#include "platform/routine/Routine.h"

inline platform::Routine HideCameraAfter(float seconds, platform::Ref<platform::GameObject> cameraObject) {
  co_await platform::WaitForSeconds{seconds};
  if (cameraObject) cameraObject->SetActive(false);
}
