/*
 * Records the miss on the arrow, then hides the camera after the arrow's scenery delay.
 */
#include "classic/MissObject.h"

#include "classic/Arrow.h"
#include "classic/HideCameraAfter.h"

void MissObject::Hit(VadazizEvuvod::Arrow& arrow, platform::GameObject* cameraObject) {
  arrow.OnArrowMissMechanism();
  StartCoroutine(HideCameraAfter(arrow.cameraHold.scenery, cameraObject));
}
