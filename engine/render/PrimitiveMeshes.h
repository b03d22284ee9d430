// Procedural vertex and index data for the built-in shapes (sizes in platform/render/Mesh.h),
// shared by the mesh library and the OpenGL renderer. Round shapes are profiles revolved about
// +Y; hard edges (a cylinder's rims, a cone's base) get their own vertices so normals stay flat.
#pragma once

#include "platform/render/Mesh.h"

namespace engine {

struct PrimitiveDetail {
  int segments = 24;  // around the Y axis
  int rings = 16;     // along a curved profile (sphere, capsule, torus tube)
  int planeCells = 10;
};

platform::Mesh BuildPrimitive(platform::PrimitiveType type, const PrimitiveDetail& detail = {});

platform::Mesh BuildBox(const platform::Vec3& size);
platform::Mesh BuildQuad(float width, float height);
platform::Mesh BuildPlane(float size, int cells);
platform::Mesh BuildSphere(float radius, int segments, int rings);
platform::Mesh BuildCapsule(float radius, float height, int segments, int rings);
platform::Mesh BuildCylinder(float radius, float height, int segments);
platform::Mesh BuildCone(float radius, float height, int segments);
platform::Mesh BuildTorus(float ringRadius, float tubeRadius, int segments, int rings);

}  // namespace engine
