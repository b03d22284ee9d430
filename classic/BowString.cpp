/*
 * Copies the positions of three scene objects into a line each frame, and does nothing if one of
 * them is missing.
 */
#include "classic/BowString.h"

#include "platform/render/LineRenderer.h"

void BowString::LateUpdate() {
  platform::LineRenderer* drawn = line.get();
  const platform::GameObject* top = upperTip.get();
  const platform::GameObject* middle = nock.get();
  const platform::GameObject* bottom = lowerTip.get();
  if (!drawn || !top || !middle || !bottom) return;
  if (drawn->positionCount() != 3) drawn->SetPositionCount(3);
  // The points below are world positions; read as local ones they would be shifted by the line's
  // own transform.
  drawn->useWorldSpace = true;
  drawn->SetPosition(0, top->transform().position());
  drawn->SetPosition(1, middle->transform().position());
  drawn->SetPosition(2, bottom->transform().position());
}
