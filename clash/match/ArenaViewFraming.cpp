/*
 * Builds a level right, up and forward frame from the two archers' positions, then places each
 * assigned camera in it and turns it to its look point.
 */
#include "clash/match/ArenaViewFraming.h"

#include "clash/archer/BaseArcher.h"
#include "platform/render/VirtualCamera.h"

void ArenaViewFraming::Start() {
  if (!player || !opponent) return;
  const platform::Vec3 from = player->transform().position();
  platform::Vec3 line = opponent->transform().position() - from;
  // Dropping the height keeps the frame level when the archers stand at different heights.
  line.y = 0;
  const float distance = glm::length(line);
  if (distance <= 0) return;
  const platform::Vec3 forward = line / distance;
  const platform::Vec3 up = platform::math::Up();
  const platform::Vec3 right = glm::cross(up, forward);
  for (const FramedView& framed : views) {
    platform::VirtualCamera* view = framed.view.get();
    if (!view) continue;
    const ViewFrame& frame = framed.frame;
    const platform::Vec3 position =
        from + right * frame.right + up * frame.up + forward * (frame.along + frame.alongShare * distance);
    const platform::Vec3 look = from + forward * (frame.lookShare * distance) + up * frame.lookHeight;
    view->transform().SetPositionAndRotation(position, platform::math::LookRotation(glm::normalize(look - position)));
  }
}
