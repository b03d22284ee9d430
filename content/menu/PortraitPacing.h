// How many card pictures a world's portrait studio may draw in one frame. The first opening of a
// tab asks for all of its cards at once, which on the software renderer stalls a frame for as long
// as a dozen renders take; spread out, each card shows its swatch until its turn comes. Pictures
// read back from the studio's cache cost no turn.
#pragma once

namespace content {

struct PortraitPacing {
  static constexpr int kRendersPerFrame = 2;

  // Whether one more render fits in frame `frame`; counts it when it does.
  bool TakeTurn(long long frame) {
    if (frame != frame_) {
      frame_ = frame;
      renders_ = 0;
    }
    if (renders_ >= kRendersPerFrame) return false;
    ++renders_;
    return true;
  }

 private:
  long long frame_ = -1;
  int renders_ = 0;
};

}  // namespace content
