// The duel's aim preview: the live trajectory line (bright dashes over a dark band, so it reads
// over sand, snow and water alike), the fainter line of the previous shot, and the angle
// read-out beside the right screen edge (a pill that rides with the pitch and shows it, ticking,
// and the ghost pill that keeps the last shot's number). The controller scene links the parts to
// the player archer.
#pragma once

class DrawProjection;
class DrawScroller;

namespace platform {
class RectTransform;
class World;
}  // namespace platform

namespace content::clash {

struct AimPreviewParts {
  // Give it the player (archeryPlayer) and hand it to ArcheryPlayer::drawProjection.
  DrawProjection* projection = nullptr;
  // Already linked to the projection; hand it to ArcheryPlayer::drawScroller.
  DrawScroller* scroller = nullptr;
};

// The lines go into the world's scene; the read-out onto `canvas` (the head-up display's canvas
// in units of the 1080 x 1920 layout).
AimPreviewParts BuildAimPreview(platform::World& world, platform::RectTransform& canvas);

}  // namespace content::clash
