// Pictures of 3D objects for the UI, as an item card shows its item: the subject's meshes (its
// own and its children's, shown or hidden) framed whole from a direction in the subject's own
// frame, lit by one key light over an ambient, on a clear background. Renderers that draw
// provide one; a world without one (headless) makes no pictures.
#pragma once

#include <memory>

#include "platform/math/Math.h"
#include "platform/object/GameObject.h"
#include "platform/render/Texture.h"

namespace platform {

struct PortraitPose {
  Vec3 viewDirection{0, 0, -1};  // from the subject towards the camera, in the subject's frame
  float fieldOfView = 30;        // degrees
  float fill = 0.92f;            // the share of the picture's side the subject's bounding sphere spans (above 1 crops)
  float roll = 0;                // degrees the picture turns clockwise, to lay a long thin subject along the diagonal
  int size = 128;                // pixels on each side
  Vec3 lightFromView{-0.45f, 0.7f, 0.55f};  // towards the key light: camera right, up, back
  Color lightColor = Color::White();
  float lightIntensity = 1.25f;
  Color ambient = Color::Hex(0xA7B2C6);
};

class PortraitStudio {
 public:
  virtual ~PortraitStudio() = default;
  // The picture an earlier render (this run's or an earlier one's, where the studio keeps them on
  // disk) made of a subject that looked the same in the same pose; null when there is none. It
  // never renders, so it costs a file read rather than a drawing.
  virtual std::shared_ptr<const Texture> Cached(const GameObject& subject, const PortraitPose& pose) = 0;
  // Draws the picture now. Null when the subject has no mesh to show.
  virtual std::shared_ptr<const Texture> Render(const GameObject& subject, const PortraitPose& pose) = 0;
};

}  // namespace platform
