/*
 * Builds each primitive with the engine's mesh builders and checks the geometry by its own
 * arithmetic. A table gives the expected extents and volume per shape, and the parameterised
 * fixtures build a fresh mesh from one row for each test. Vertex data, bounds and winding are
 * checked for the whole table, while the enclosed volume is checked for the closed shapes at its
 * front. Two plain tests at the end pin exact counts, facing and texture direction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/PrimitiveMeshes.h"

namespace {

using namespace platform;
using math::kPi;

struct ShapeCase {
  PrimitiveType type;
  const char* name;
  Vec3 boundsMax;  // the shapes are centred, so boundsMin = -boundsMax
  float volume;    // enclosed volume (closed shapes)
};

// GoogleTest finds this overload through the type's namespace and prints the name in failures
// instead of the raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

// The polygonal round shapes fall a little short of the smooth volume.
constexpr float kVolumeTolerance = 0.05f;

// The capsule, for example, is a cylinder of radius 0.5 and length 1 (0.785) plus a full sphere
// (0.524), 1.309 in all.
const ShapeCase kShapes[] = {
    {PrimitiveType::Box, "Box", {0.5f, 0.5f, 0.5f}, 1.0f},
    {PrimitiveType::Sphere, "Sphere", {0.5f, 0.5f, 0.5f}, 4.0f / 3 * kPi * 0.125f},
    {PrimitiveType::Cylinder, "Cylinder", {0.5f, 1, 0.5f}, kPi * 0.25f * 2},
    {PrimitiveType::Capsule, "Capsule", {0.5f, 1, 0.5f}, kPi * 0.25f * 1 + 4.0f / 3 * kPi * 0.125f},
    {PrimitiveType::Cone, "Cone", {0.5f, 0.5f, 0.5f}, kPi * 0.25f / 3},
    {PrimitiveType::Torus, "Torus", {0.65f, 0.15f, 0.65f}, 2 * kPi* kPi * 0.5f * 0.15f * 0.15f},
    {PrimitiveType::Plane, "Plane", {5, 0, 5}, 0},
    {PrimitiveType::Quad, "Quad", {0.5f, 0.5f, 0}, 0},
};
// A new closed shape must go before Plane and raise this count, or the volume test would skip it
// or take in an open shape.
constexpr int kClosedShapes = 6;  // the first ones; plane and quad are open

class PrimitiveShape : public ::testing::TestWithParam<ShapeCase> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so a member initialiser may
  // read it.
  Mesh mesh = engine::BuildPrimitive(GetParam().type);
};

TEST_P(PrimitiveShape, VerticesAreCompleteAndNormalsAreUnitLength) {
  // Checked first because the loops below would pass on an empty mesh.
  ASSERT_GT(mesh.vertexCount(), 0u);
  ASSERT_EQ(mesh.normals.size(), mesh.vertexCount());
  ASSERT_EQ(mesh.uvs.size(), mesh.vertexCount());
  for (const Vec3& n : mesh.normals) ASSERT_NEAR(glm::length(n), 1, 1e-5f);
  for (const Vec2& uv : mesh.uvs) {
    ASSERT_GE(uv.x, 0);
    ASSERT_LE(uv.x, 1);
    ASSERT_GE(uv.y, 0);
    ASSERT_LE(uv.y, 1);
  }
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (std::uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertexCount());
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(mesh.boundsMax[axis], GetParam().boundsMax[axis], 1e-4f);
    EXPECT_NEAR(mesh.boundsMin[axis], -GetParam().boundsMax[axis], 1e-4f);
  }
}

TEST_P(PrimitiveShape, TrianglesWindTowardsTheirNormalsAndNoneIsDegenerate) {
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const Vec3 a = mesh.positions[mesh.indices[t]];
    const Vec3 b = mesh.positions[mesh.indices[t + 1]];
    const Vec3 c = mesh.positions[mesh.indices[t + 2]];
    // The cross product's length is twice the triangle's area, so a collapsed triangle gives about
    // zero.
    const Vec3 face = glm::cross(b - a, c - a);
    ASSERT_GT(glm::length(face), 1e-9f) << "triangle " << t / 3;
    // Only the sign of the dot product matters, so the sum needs no normalising.
    const Vec3 normal =
        mesh.normals[mesh.indices[t]] + mesh.normals[mesh.indices[t + 1]] + mesh.normals[mesh.indices[t + 2]];
    ASSERT_GT(glm::dot(face, normal), 0) << "triangle " << t / 3 << " faces inwards";
  }
}

// A suite name of its own lets this fixture be instantiated with fewer shapes.
class ClosedShape : public PrimitiveShape {};

TEST_P(ClosedShape, EnclosesItsVolume) {
  // Divergence theorem: with outward winding every closed mesh has a positive signed volume.
  double volume = 0;
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const Vec3 a = mesh.positions[mesh.indices[t]];
    const Vec3 b = mesh.positions[mesh.indices[t + 1]];
    const Vec3 c = mesh.positions[mesh.indices[t + 2]];
    // Signed volume of the tetrahedron from the origin to the triangle. For the unit box each of
    // the 12 triangles gives 1/12, which adds up to 1.
    volume += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  EXPECT_NEAR(volume, GetParam().volume, GetParam().volume * kVolumeTolerance);
}

std::string ShapeName(const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveShape, ::testing::ValuesIn(kShapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, ClosedShape, ::testing::ValuesIn(kShapes, kShapes + kClosedShapes), ShapeName);

TEST(PrimitiveMeshes, FlatShapesHaveTheExpectedTriangleCountsAndFacing) {
  const Mesh box = engine::BuildPrimitive(PrimitiveType::Box);
  // Six faces of two triangles make 36 indices; each face has its own four vertices, as normals
  // differ at the shared corners.
  EXPECT_EQ(box.indices.size(), 36u);
  EXPECT_EQ(box.vertexCount(), 24u);
  const Mesh quad = engine::BuildPrimitive(PrimitiveType::Quad);
  EXPECT_EQ(quad.indices.size(), 6u);
  for (const Vec3& n : quad.normals) EXPECT_EQ(n, Vec3(0, 0, -1));
  const Mesh plane = engine::BuildPlane(10, 10);
  EXPECT_EQ(plane.triangleCount(), 200u);
  for (const Vec3& n : plane.normals) EXPECT_EQ(n, Vec3(0, 1, 0));
  // Texture u runs to the right of a viewer facing the quad (looking along +Z).
  const auto right = std::max_element(quad.positions.begin(), quad.positions.end(),
                                      [](const Vec3& l, const Vec3& r) { return l.x < r.x; });
  // Positions and uvs run in parallel, so the offset of the rightmost vertex also finds its uv.
  EXPECT_EQ(quad.uvs[right - quad.positions.begin()].x, 1.0f);
}

TEST(PrimitiveMeshes, DetailSetsTheSegmentsAroundTheAxis) {
  const Mesh coarse = engine::BuildCylinder(0.5f, 2, 8);
  const Mesh fine = engine::BuildCylinder(0.5f, 2, 32);
  // Side: two triangles per segment; each cap: one per segment.
  EXPECT_EQ(coarse.triangleCount(), 8u * 4);
  EXPECT_EQ(fine.triangleCount(), 32u * 4);
}

}  // namespace
