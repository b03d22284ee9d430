/*
 * Builds each shape through a MeshBuilder: flat faces and grids are added directly, while round
 * surfaces are written as a profile and swept by Revolve. For positive sizes, triangles are wound
 * so that cross(second - first, third - first) points along the surface normal; index order and
 * profile direction both serve this rule. Finish comes last, setting the bounds and handing the
 * mesh over. BuildPrimitive picks fixed sizes per type and passes the detail on.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <cmath>
#include <vector>

namespace engine {
namespace {

using platform::Mesh;
using platform::Vec2;
using platform::Vec3;
using platform::math::kPi;

// Rounding leaves the cosine of a quarter turn slightly off zero, so a pole is recognised by
// tolerance rather than by equality.
constexpr float kPoleRadius = 1e-6f;

// A point of a profile to revolve: distance from the Y axis, height, and the normal's radial
// and vertical parts.
struct ProfilePoint {
  float radius;
  float y;
  float normalRadial;
  float normalUp;
};

// Accumulates one mesh. Calls append, so a shape can be assembled from several faces or sweeps,
// but Finish moves the mesh out and must be the last call.
class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name) { mesh_.name = std::move(name); }

  // Adds one entry to each of the three arrays, which keeps them parallel under a single index.
  // The normal may have any length except zero, since it is normalised here.
  std::uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(glm::normalize(normal));
    mesh_.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
  }

  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }

  // A flat rectangle facing `normal`; `right` and `up` are its half sides as a viewer in front
  // of it sees them.
  void AddFace(const Vec3& center, const Vec3& normal, const Vec3& right, const Vec3& up) {
    // Every face gets four vertices of its own, so neighbouring faces of a box keep separate
    // normals and uvs.
    const std::uint32_t a = AddVertex(center - right - up, normal, {0, 0});
    const std::uint32_t b = AddVertex(center + right - up, normal, {1, 0});
    const std::uint32_t c = AddVertex(center + right + up, normal, {1, 1});
    const std::uint32_t d = AddVertex(center - right + up, normal, {0, 1});
    AddTriangle(a, d, c);
    AddTriangle(a, c, b);
  }

  // Sweeps the profile once around +Y. The profile must run so that (along the profile) x
  // (along the sweep) is the outward side: upwards for an outer wall, inwards for a top cap.
  void Revolve(const std::vector<ProfilePoint>& profile, int segments) {
    // Indices are offset by the vertices already present, so a second sweep, such as a cap, refers
    // to its own rings.
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    const auto columns = static_cast<std::uint32_t>(segments + 1);  // the seam is doubled for its uvs
    for (std::size_t i = 0; i < profile.size(); ++i) {
      const ProfilePoint& p = profile[i];
      // v follows the point's index, not the distance along the profile; a single point gets 0
      // instead of a division by zero.
      const float v = profile.size() > 1 ? static_cast<float>(i) / (profile.size() - 1) : 0.0f;
      for (int s = 0; s <= segments; ++s) {
        const float u = static_cast<float>(s) / segments;
        const float angle = u * 2.0f * kPi;
        const Vec3 radial(std::cos(angle), 0, std::sin(angle));
        AddVertex(radial * p.radius + Vec3(0, p.y, 0), radial * p.normalRadial + Vec3(0, p.normalUp, 0), {u, v});
      }
    }
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
      const bool lowerPole = profile[i].radius < kPoleRadius;
      const bool upperPole = profile[i + 1].radius < kPoleRadius;
      for (std::uint32_t s = 0; s < columns - 1; ++s) {
        // a and b lie on ring i, d and c above them on ring i + 1. With 24 segments there are 25
        // columns, so in a first sweep i = 1, s = 2 gives a = 27, b = 28, d = 52, c = 53.
        const std::uint32_t a = first + static_cast<std::uint32_t>(i) * columns + s;
        const std::uint32_t b = a + 1;
        const std::uint32_t d = a + columns;
        const std::uint32_t c = d + 1;
        // At a pole the whole ring is one point, so the triangle with two corners on it would have
        // no area and is left out.
        if (!lowerPole) AddTriangle(a, d, b);
        if (!upperPole) AddTriangle(b, d, c);
      }
    }
  }

  Mesh Finish() {
    mesh_.RecalculateBounds();
    return std::move(mesh_);
  }

 private:
  Mesh mesh_;
};

// Two quarter circles of `radius` joined by a straight wall of `straight` height: a sphere when
// straight is zero, else a capsule. Runs from the bottom pole to the top pole.
std::vector<ProfilePoint> RoundedProfile(float radius, float straight, int rings) {
  std::vector<ProfilePoint> profile;
  // Each quarter circle gets half the rings, rounded down but at least one: 16 rings give 8 steps
  // each, hence 17 points for a sphere and 18 for a capsule.
  const int half = std::max(1, rings / 2);
  for (int i = 0; i <= half; ++i) {
    const float a = -kPi / 2 + (kPi / 2) * i / half;
    profile.push_back({radius * std::cos(a), radius * std::sin(a) - straight / 2, std::cos(a), std::sin(a)});
  }
  // With a straight part, the equator appears a second time, shifted up; the strip between the two
  // equal radii is the capsule's wall.
  for (int i = 0; i <= half; ++i) {
    const float a = (kPi / 2) * i / half;
    if (i == 0 && straight <= 0) continue;  // the equator is already there
    profile.push_back({radius * std::cos(a), radius * std::sin(a) + straight / 2, std::cos(a), std::sin(a)});
  }
  return profile;
}

}  // namespace

Mesh BuildBox(const Vec3& size) {
  MeshBuilder builder("Box");
  const Vec3 h = size * 0.5f;
  struct Side {
    Vec3 normal;
    Vec3 up;
  };
  // The top and bottom faces take their up along Z, because Y is parallel to their normals and
  // would give a zero cross product.
  const Side sides[] = {{{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}},
                        {{1, 0, 0}, {0, 1, 0}},  {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, -1}}};
  for (const Side& side : sides) {
    // A viewer looking at the face along -normal has cross(normal, up) on their right.
    const Vec3 right = glm::cross(side.normal, side.up);
    // The dot products pick the half size along each side's axis, and the absolute value drops the
    // axis's sign. For size (2, 4, 6) the +X face is centred at (1, 0, 0), with half sides 3 along
    // Z and 2 along Y.
    builder.AddFace(side.normal * h, side.normal, right * glm::abs(glm::dot(right, h)),
                    side.up * glm::abs(glm::dot(side.up, h)));
  }
  return builder.Finish();
}

Mesh BuildQuad(float width, float height) {
  MeshBuilder builder("Quad");
  builder.AddFace({0, 0, 0}, {0, 0, -1}, {width / 2, 0, 0}, {0, height / 2, 0});
  return builder.Finish();
}

Mesh BuildPlane(float size, int cells) {
  MeshBuilder builder("Plane");
  // At least one cell, since the count divides the uvs below.
  cells = std::max(1, cells);
  const int columns = cells + 1;
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      const Vec2 uv(static_cast<float>(x) / cells, static_cast<float>(z) / cells);
      // Subtracting a half centres the grid on the origin: size 10 runs from -5 to 5.
      builder.AddVertex({(uv.x - 0.5f) * size, 0, (uv.y - 0.5f) * size}, {0, 1, 0}, uv);
    }
  }
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      const auto a = static_cast<std::uint32_t>(z * columns + x);
      const std::uint32_t b = a + 1;
      const auto d = static_cast<std::uint32_t>(a + columns);
      const std::uint32_t c = d + 1;
      builder.AddTriangle(a, d, c);
      builder.AddTriangle(a, c, b);
    }
  }
  return builder.Finish();
}

Mesh BuildSphere(float radius, int segments, int rings) {
  MeshBuilder builder("Sphere");
  builder.Revolve(RoundedProfile(radius, 0, rings), segments);
  return builder.Finish();
}

Mesh BuildCapsule(float radius, float height, int segments, int rings) {
  MeshBuilder builder("Capsule");
  // The height includes both round ends: radius 0.5 and height 2 leave a wall of 1. A height below
  // the diameter leaves no wall, and the result is a sphere of the given radius.
  builder.Revolve(RoundedProfile(radius, std::max(0.0f, height - 2 * radius), rings), segments);
  return builder.Finish();
}

Mesh BuildCylinder(float radius, float height, int segments) {
  MeshBuilder builder("Cylinder");
  const float h = height / 2;
  builder.Revolve({{radius, -h, 1, 0}, {radius, h, 1, 0}}, segments);
  // The top cap's profile runs inwards and the bottom one's outwards; swapping either would turn
  // its triangles to face into the cylinder.
  builder.Revolve({{radius, h, 0, 1}, {0, h, 0, 1}}, segments);
  builder.Revolve({{0, -h, 0, -1}, {radius, -h, 0, -1}}, segments);
  return builder.Finish();
}

Mesh BuildCone(float radius, float height, int segments) {
  MeshBuilder builder("Cone");
  const float h = height / 2;
  const float slant = std::sqrt(radius * radius + height * height);
  // The normal is perpendicular to the slope, so height feeds its radial part and radius its
  // vertical part: radius 0.5 and height 1 give about 0.89 and 0.45.
  const float normalRadial = height / slant;
  const float normalUp = radius / slant;
  builder.Revolve({{radius, -h, normalRadial, normalUp}, {0, h, normalRadial, normalUp}}, segments);
  builder.Revolve({{0, -h, 0, -1}, {radius, -h, 0, -1}}, segments);
  return builder.Finish();
}

Mesh BuildTorus(float ringRadius, float tubeRadius, int segments, int rings) {
  MeshBuilder builder("Torus");
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= rings; ++i) {
    // Starts and ends on the inner side of the tube, so the first and last rings coincide and v
    // can run from 0 to 1 without sharing vertices. Four rings visit inner, bottom, outer, top and
    // inner again.
    const float a = -kPi + 2 * kPi * i / rings;
    profile.push_back({ringRadius + tubeRadius * std::cos(a), tubeRadius * std::sin(a), std::cos(a), std::sin(a)});
  }
  builder.Revolve(profile, segments);
  return builder.Finish();
}

Mesh BuildPrimitive(platform::PrimitiveType type, const PrimitiveDetail& detail) {
  using platform::PrimitiveType;
  switch (type) {
    case PrimitiveType::Box: return BuildBox({1, 1, 1});
    case PrimitiveType::Sphere: return BuildSphere(0.5f, detail.segments, detail.rings);
    case PrimitiveType::Cylinder: return BuildCylinder(0.5f, 2.0f, detail.segments);
    case PrimitiveType::Capsule: return BuildCapsule(0.5f, 2.0f, detail.segments, detail.rings);
    case PrimitiveType::Plane: return BuildPlane(10.0f, detail.planeCells);
    case PrimitiveType::Cone: return BuildCone(0.5f, 1.0f, detail.segments);
    case PrimitiveType::Torus: return BuildTorus(0.5f, 0.15f, detail.segments, detail.rings);
    case PrimitiveType::Quad: return BuildQuad(1.0f, 1.0f);
  }
  // A value outside the cases above yields an empty mesh.
  return {};
}

}  // namespace engine
