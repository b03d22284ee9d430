// Switches the fields of view of the listed cameras between their portrait and landscape values
// whenever the screen turns (a square screen counts as portrait).
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/render/Camera.h"

enum class ScreenOrientationType { NONE = 0, Landscape = 1, Potrait = 2 };

struct ScreenOrientationCamera {
  platform::Ref<platform::Camera> MainCamera;
  float CameraFovSize_Potrait = 60;  // degrees
  float CameraFovSize_Landscape = 60;
};

class ScreenOrientationManager final : public platform::Component {
 public:
  std::vector<ScreenOrientationCamera> CamerasInUse;
  float CameraFovSize_Potrait = 0;
  float CameraFovSize_Landscape = 0;
  float WirthValue = -1;  // the screen size last read
  float HeightValue = -1;
  ScreenOrientationType ScreenOrientationTypeIs = ScreenOrientationType::NONE;
  ScreenOrientationType CurrentScreenOrientationTypeIs = ScreenOrientationType::NONE;
  float CameraFovSize_InUse = 0;

  float GetCameraFovSize_InUse() const { return CameraFovSize_InUse; }
  // Applies the orientation read last if it differs from the one applied.
  void ChangeShowData();

 protected:
  void Update() override;

 private:
  void Apply(ScreenOrientationType orientation);
};
