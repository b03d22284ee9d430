/*
 * Builds an oval island from one middle vertex and three rings of 48 vertices, joined by a fan for
 * the flat top and two triangles per segment for the shore. The vertices all go in first, and the
 * triangles then refer to them by index. Bounds are worked out last, from the finished mesh, which
 * is then moved into a shared read-only pointer.
 */
#include "content/clash/arenas/IsleMesh.h"

#include <cmath>
#include <cstdint>

namespace content::clash {

namespace {

using platform::Vec2;
using platform::Vec3;

constexpr int kSegments = 48;
constexpr float kTwoPi = 6.28318531f;

struct Builder {
  platform::Mesh mesh;
  float tile;

  std::uint32_t Vertex(const Vec3& at, const Vec3& normal) {
    mesh.positions.push_back(at);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(Vec2(at.x, at.z) / tile);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
  }

  // Winds the triangle so that it faces along `facing`.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vec3& facing) {
    const Vec3& pa = mesh.positions[a];
    // The cross product gives the winding of a, b, c as passed. If it points away from `facing`, b
    // and c trade places, so callers may give the corners in either order.
    const bool along = glm::dot(glm::cross(mesh.positions[b] - pa, mesh.positions[c] - pa), facing) > 0;
    mesh.indices.insert(mesh.indices.end(), {a, along ? b : c, along ? c : b});
  }
};

}  // namespace

std::shared_ptr<const platform::Mesh> IsleMesh(const IsleShape& shape) {
  Builder builder{.mesh = {}, .tile = shape.tile};
  builder.mesh.name = "Isle";
  const Vec3 up{0, 1, 0};
  const std::uint32_t centre = builder.Vertex({0, 0, 0}, up);
  std::uint32_t top[kSegments];
  std::uint32_t rim[kSegments];
  std::uint32_t foot[kSegments];
  for (int i = 0; i < kSegments; ++i) {
    const float angle = kTwoPi * static_cast<float>(i) / kSegments;
    const Vec2 out{std::cos(angle), std::sin(angle)};
    const Vec3 edge{out.x * shape.radii.x, 0, out.y * shape.radii.y};
    // Dividing by the radii gives the oval's own normal, which differs from the direction to the
    // centre when the radii are unequal. Neither radius may be zero.
    const Vec3 outward = glm::normalize(Vec3(out.x / shape.radii.x, 0, out.y / shape.radii.y));
    const Vec3 bottom = edge + outward * shape.shoreWidth + Vec3(0, -shape.shoreDrop, 0);
    const Vec3 slope = glm::normalize(outward * shape.shoreDrop + up * shape.shoreWidth);
    // The top and the rim share a position but not a normal, so the flat keeps its even light
    // right up to the edge.
    top[i] = builder.Vertex(edge, up);
    rim[i] = builder.Vertex(edge, glm::normalize(slope + up));  // the shore's crest, half way to flat
    foot[i] = builder.Vertex(bottom, slope);
  }
  for (int i = 0; i < kSegments; ++i) {
    const int next = (i + 1) % kSegments;
    builder.Triangle(centre, top[i], top[next], up);
    const Vec3 outward = builder.mesh.normals[foot[i]];
    builder.Triangle(rim[i], foot[i], foot[next], outward);
    builder.Triangle(rim[i], foot[next], rim[next], outward);
  }
  builder.mesh.RecalculateBounds();
  return std::make_shared<const platform::Mesh>(std::move(builder.mesh));
}

}  // namespace content::clash
