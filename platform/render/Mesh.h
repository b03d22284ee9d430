// Triangle mesh data as the renderer uploads it: positions, unit normals and texture coordinates
// per vertex, and three indices per triangle. Winding: seen from the side a triangle faces, its
// corners run clockwise, which makes cross(b - a, c - a) point along the outward normal in world
// coordinates (+X right, +Y up, +Z forward). The OpenGL renderer mirrors Z, so it culls with
// glFrontFace(GL_CW).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

// The built-in shapes, with unit sizes: a 1 x 1 x 1 box; a sphere of diameter 1; a cylinder and
// a capsule of diameter 1 and height 2 along Y; a 10 x 10 plane facing +Y; a cone of base
// diameter 1 and height 1 along Y; a torus of ring radius 0.5 and tube radius 0.15 about Y; a
// 1 x 1 quad facing -Z (towards a camera that looks along +Z). All are centred on the origin.
enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane, Cone, Torus, Quad };

struct Mesh {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> indices;
  Vec3 boundsMin{0, 0, 0};
  Vec3 boundsMax{0, 0, 0};

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  Vec3 boundsCenter() const { return (boundsMin + boundsMax) * 0.5f; }
  Vec3 boundsExtents() const { return (boundsMax - boundsMin) * 0.5f; }
  void RecalculateBounds();
};

}  // namespace platform
