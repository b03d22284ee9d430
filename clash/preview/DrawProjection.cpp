#include "clash/preview/DrawProjection.h"

bool DrawProjection::ShowProjection() const { return false; }
void DrawProjection::SetAimArc(bool) {}
void DrawProjection::SetLastAimArc(bool) {}
void DrawProjection::Update() {}
