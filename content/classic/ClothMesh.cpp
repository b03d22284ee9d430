#include "content/classic/ClothMesh.h"

#include <cmath>
#include <cstdint>

namespace content {
namespace {

using platform::Vec2;
using platform::Vec3;

constexpr int kColumns = 12;
constexpr int kRows = 8;
constexpr float kHemDrop = 0.18f;    // of the height, at the point of the hem
constexpr float kFoldDepth = 0.04f;  // metres
constexpr int kFolds = 3;
constexpr float kBelly = 0.05f;  // metres the cloth leans out below the pole

Vec3 PointOf(float u, float v) {
  const float kPi = 3.14159265f;
  // v runs from the hem (0) to the pole (1); the hem is pointed in the middle.
  const float hem = -0.5f - kHemDrop * (1 - std::abs(2 * u - 1));
  const float y = hem + (0.5f - hem) * v;
  // Folds fade out towards the pole where the cloth is held flat.
  const float folds = kFoldDepth * std::sin(u * kFolds * 2 * kPi) * (1 - v * 0.7f);
  const float belly = kBelly * std::sin(kPi * v) * (1 - v);
  return {u - 0.5f, y, -(folds + belly)};
}

platform::Mesh Build() {
  platform::Mesh mesh;
  mesh.name = "HangingCloth";
  const float du = 1.0f / kColumns, dv = 1.0f / kRows;
  for (int row = 0; row <= kRows; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      const float u = static_cast<float>(column) * du, v = static_cast<float>(row) * dv;
      const Vec3 along = PointOf(u + du * 0.5f, v) - PointOf(u - du * 0.5f, v);
      const Vec3 up = PointOf(u, v + dv * 0.5f) - PointOf(u, v - dv * 0.5f);
      mesh.positions.push_back(PointOf(u, v));
      // The face looks towards -Z: up x along points there.
      mesh.normals.push_back(glm::normalize(glm::cross(up, along)));
      mesh.uvs.push_back(Vec2(u, v));
    }
  }
  const auto at = [](int column, int row) { return static_cast<std::uint32_t>(row * (kColumns + 1) + column); };
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const std::uint32_t a = at(column, row), b = at(column + 1, row);
      const std::uint32_t c = at(column + 1, row + 1), d = at(column, row + 1);
      mesh.indices.insert(mesh.indices.end(), {a, d, c, a, c, b});
    }
  }
  mesh.RecalculateBounds();
  return mesh;
}

}  // namespace

std::shared_ptr<const platform::Mesh> HangingClothMesh() {
  static const auto mesh = std::make_shared<const platform::Mesh>(Build());
  return mesh;
}

}  // namespace content
