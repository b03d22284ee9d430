#include "clash/preview/DrawScroller.h"

void DrawScroller::SetArcAngle(float) {}
void DrawScroller::SetGhostAngle() {}
