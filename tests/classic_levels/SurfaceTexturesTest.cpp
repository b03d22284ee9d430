// The scenes' generated textures: the surfaces tile without a seam, carry visible detail and stay
// light enough for a material's colour to read through them; the sprites fade to nothing at their
// edges so that particles and clouds show no square outline.
#include <gtest/gtest.h>

#include <cmath>

#include "content/textures/SurfaceTextures.h"

namespace classiclevels {
namespace {

using content::Surface;

float Luminance(const platform::Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// The mean luminance step between column x and the next, wrapping round at the right edge.
float ColumnStep(const platform::Texture& t, int x) {
  float sum = 0;
  for (int y = 0; y < t.height; ++y)
    sum += std::abs(Luminance(t.GetPixel(x, y)) - Luminance(t.GetPixel((x + 1) % t.width, y)));
  return sum / static_cast<float>(t.height);
}

float RowStep(const platform::Texture& t, int y) {
  float sum = 0;
  for (int x = 0; x < t.width; ++x)
    sum += std::abs(Luminance(t.GetPixel(x, y)) - Luminance(t.GetPixel(x, (y + 1) % t.height)));
  return sum / static_cast<float>(t.width);
}

constexpr Surface kTiling[] = {Surface::Wood,         Surface::Planks,          Surface::Sand,
                               Surface::BrushedMetal, Surface::CorrugatedSteel, Surface::Cloth,
                               Surface::Grass};
constexpr Surface kSprites[] = {Surface::Smoke, Surface::Chip, Surface::Cloud, Surface::TaiChi};

TEST(SurfaceTextures, SurfacesTileSeamlesslyWithDetailAndLightEnoughToTint) {
  for (Surface surface : kTiling) {
    const auto texture = content::SurfaceTexture(surface);
    SCOPED_TRACE(texture->name);
    ASSERT_EQ(texture->pixels.size(), static_cast<std::size_t>(texture->width) * texture->height * 4);
    EXPECT_EQ(texture->wrapMode, platform::TextureWrapMode::Repeat);
    float sum = 0, squares = 0, interior = 0;
    for (int y = 0; y < texture->height; ++y) {
      for (int x = 0; x < texture->width; ++x) {
        const platform::Color c = texture->GetPixel(x, y);
        ASSERT_EQ(c.a, 1.0f) << "opaque at " << x << ", " << y;
        sum += Luminance(c);
        squares += Luminance(c) * Luminance(c);
      }
    }
    const float count = static_cast<float>(texture->width * texture->height);
    const float mean = sum / count;
    const float spread = std::sqrt(std::max(0.0f, squares / count - mean * mean));
    EXPECT_GT(mean, 0.6f) << "dark enough to muddy the material's colour";
    EXPECT_LE(mean, 1.0f);
    EXPECT_GT(spread, 0.02f) << "no visible detail";
    // The wrap from the last column (row) to the first is no harsher than the steps inside.
    for (int x = 0; x < texture->width - 1; ++x) interior += ColumnStep(*texture, x);
    interior /= static_cast<float>(texture->width - 1);
    EXPECT_LT(ColumnStep(*texture, texture->width - 1), interior * 2.5f + 0.01f) << "a seam across u";
    float interiorRows = 0;
    for (int y = 0; y < texture->height - 1; ++y) interiorRows += RowStep(*texture, y);
    interiorRows /= static_cast<float>(texture->height - 1);
    EXPECT_LT(RowStep(*texture, texture->height - 1), interiorRows * 2.5f + 0.01f) << "a seam across v";
  }
}

TEST(SurfaceTextures, SpritesAreSolidInsideAndClearAtTheirEdges) {
  for (Surface surface : kSprites) {
    const auto texture = content::SurfaceTexture(surface);
    SCOPED_TRACE(texture->name);
    EXPECT_EQ(texture->wrapMode, platform::TextureWrapMode::Clamp);
    float edge = 0;
    for (int x = 0; x < texture->width; ++x)
      edge = std::max({edge, texture->GetPixel(x, 0).a, texture->GetPixel(x, texture->height - 1).a});
    for (int y = 0; y < texture->height; ++y)
      edge = std::max({edge, texture->GetPixel(0, y).a, texture->GetPixel(texture->width - 1, y).a});
    EXPECT_LT(edge, 0.05f) << "a square outline";
    EXPECT_GT(texture->GetPixel(texture->width / 2, texture->height / 2).a, 0.5f) << "nothing to see";
  }
}

TEST(SurfaceTextures, EachIsMadeOnceAndShared) {
  for (Surface surface : content::kAllSurfaces)
    EXPECT_EQ(content::SurfaceTexture(surface), content::SurfaceTexture(surface));
}

}  // namespace
}  // namespace classiclevels
