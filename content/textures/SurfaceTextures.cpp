/*
 * Paints every surface's pixels from arithmetic alone, so no image is loaded. SurfaceTexture looks
 * a surface up in a process-wide cache and, on its first request, has Make pick the painter. A
 * painter hands a per-pixel shading function to Tiling or Sprite, which differ in size and wrap
 * mode, and Draw runs it over the image and packs the bytes. The shading functions build on Hash,
 * Noise and Fractal with fixed seeds, so the same surface always comes out the same.
 */
#include "content/textures/SurfaceTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>

namespace content {
namespace {

using platform::Texture;

constexpr float kTau = 6.28318530718f;

// Small sizes keep start-up cheap; mip-maps smooth them at a distance.
constexpr int kSurfaceSize = 128;
constexpr int kSpriteSize = 64;

struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
};

// Unsigned arithmetic lets the products overflow harmlessly. The low 24 bits divided by 2^24 fit a
// float exactly, so the result lies in [0, 1) and never reaches 1.
float Hash(int x, int y, int seed) {
  auto h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
           static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000);
}

// The remainder of a negative number is negative in C++, hence the second step: -1 with period 4
// gives -1, then 3. The period must be positive.
int Wrap(int i, int period) { return ((i % period) + period) % period; }

// Value noise over [0, 1)^2 with `cellsU` x `cellsV` cells, repeating at the unit square's edges.
float Noise(float u, float v, int cellsU, int cellsV, int seed) {
  const float x = u * static_cast<float>(cellsU);
  const float y = v * static_cast<float>(cellsV);
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0);
  const float fy = y - static_cast<float>(y0);
  // Smoothstep weights have zero slope at both ends, which hides the cell borders that plain
  // linear blending would show as creases.
  const float sx = fx * fx * (3 - 2 * fx);
  const float sy = fy * fy * (3 - 2 * fy);
  // Wrapping the lattice corners is what makes the noise tile: with 4 cells and u = 0.9, x is 3.6,
  // so the blend runs from column 3 to column 0.
  const int xa = Wrap(x0, cellsU), xb = Wrap(x0 + 1, cellsU);
  const int ya = Wrap(y0, cellsV), yb = Wrap(y0 + 1, cellsV);
  const float top = std::lerp(Hash(xa, ya, seed), Hash(xb, ya, seed), sx);
  const float bottom = std::lerp(Hash(xa, yb, seed), Hash(xb, yb, seed), sx);
  return std::lerp(top, bottom, sy);
}

// Octaves of noise, each twice as fine and half as strong; 0..1.
float Fractal(float u, float v, int cellsU, int cellsV, int octaves, int seed) {
  float sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    // Doubling a whole cell count keeps it whole, so each octave still tiles. Octave i uses seed +
    // i, so a call takes up `octaves` consecutive seeds.
    sum += Noise(u, v, cellsU << i, cellsV << i, seed + i) * weight;
    total += weight;
    weight *= 0.5f;
  }
  // Dividing by the weights used keeps the range: three octaves weigh 1 + 0.5 + 0.25 = 1.75. At
  // least one octave is needed, or this is 0 / 0.
  return sum / total;
}

Rgba Grey(float value) { return {value, value, value, 1}; }

Texture Draw(std::string name, int width, int height, platform::TextureWrapMode wrap,
             const std::function<Rgba(float u, float v, int x, int y)>& shade) {
  Texture texture;
  texture.name = std::move(name);
  texture.width = width;
  texture.height = height;
  texture.wrapMode = wrap;
  texture.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  // Clamping here lets shading functions overshoot 1 a little, as the cloud's blue does. Adding
  // 0.5 rounds to nearest: 0.5 becomes 128.
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  std::uint8_t* out = texture.pixels.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // u and v stop one pixel short of 1 (127/128 at most), so a repeating texture does not show
      // its first column twice.
      const Rgba c = shade(static_cast<float>(x) / static_cast<float>(width),
                           static_cast<float>(y) / static_cast<float>(height), x, y);
      *out++ = byte(c.r);
      *out++ = byte(c.g);
      *out++ = byte(c.b);
      *out++ = byte(c.a);
    }
  }
  return texture;
}

// The shading function must itself repeat over the unit square, or a seam shows: use whole cell
// counts in noise and whole cycles in sines.
Texture Tiling(std::string name, const std::function<Rgba(float, float, int, int)>& shade) {
  return Draw(std::move(name), kSurfaceSize, kSurfaceSize, platform::TextureWrapMode::Repeat, shade);
}

// Long fibres along v with growth rings wavering across them.
float Grain(float u, float v, int seed) {
  const float fibre = Noise(u, v, 48, 2, seed);
  // Six whole cycles across u keep the rings continuous at the wrap; the noise only bends them,
  // and it tiles too.
  const float rings = 0.5f + 0.5f * std::sin(kTau * (u * 6 + Fractal(u, v, 2, 3, 2, seed + 7) * 1.6f));
  return 0.8f + 0.1f * fibre + 0.1f * rings * rings;
}

namespace planks {
constexpr int kBoards = 4;
constexpr float kSeam = 0.018f;  // of the texture's height
}  // namespace planks

Texture MakePlanks() {
  return Tiling("Planks", [](float u, float v, int, int) -> Rgba {
    // Half a board off the texture's edge, so that the wrap falls inside a board.
    const float boards = u * planks::kBoards + 0.5f;
    // boards runs from 0.5 to just under 4.5, so the modulo turns the half board numbered 4 at the
    // right edge into board 0, the other half of the one at the left.
    const int board = static_cast<int>(boards) % planks::kBoards;
    const float across = boards - std::floor(boards);
    // Each board its own shade and a butt joint at its own place.
    const float shade = 0.9f + 0.1f * Hash(board, 0, 11);
    const float joint = std::abs(v - Hash(board, 1, 11));
    // across is measured in boards, so the seam width is scaled to match: 0.018 * 4 = 0.072 of a
    // board, which is three pixels of its 32.
    const bool seam = across < planks::kSeam * planks::kBoards || joint < 0.006f;
    const float edge = std::min(1.0f, std::min(across, 1 - across) * 12);
    // The shift along v gives neighbouring boards different stretches of grain. It may pass 1,
    // which Noise wraps.
    return Grey(seam ? 0.45f : shade * Grain(u, v + static_cast<float>(board) * 0.37f, 12) * (0.9f + 0.1f * edge));
  });
}

Texture MakeSand() {
  return Tiling("Sand", [](float u, float v, int x, int y) -> Rgba {
    // The whole factors 5 and 1 slant the ripples while still meeting at both edges.
    const float ripple = std::sin(kTau * (v * 5 + u + Fractal(u, v, 4, 4, 2, 21) * 1.2f));
    const float speck = Hash(x, y, 23);
    const float dune = Fractal(u, v, 2, 2, 3, 25);
    return Grey(0.84f + 0.06f * ripple + 0.08f * (speck - 0.5f) + 0.1f * (dune - 0.5f));
  });
}

Texture MakeBrushedMetal() {
  return Tiling("BrushedMetal", [](float u, float v, int x, int y) -> Rgba {
    // A single cell across u has the same lattice column on both sides, so the coarse octave is
    // constant along a row and the streaks run the full width.
    const float streak = Fractal(u, v, 1, 64, 2, 31);
    const float wear = Fractal(u, v, 3, 3, 3, 33);
    return Grey(0.78f + 0.16f * streak + 0.06f * wear + 0.03f * (Hash(x, y, 35) - 0.5f));
  });
}

namespace corrugation {
constexpr int kRibs = 8;
constexpr Rgba kRust{0.72f, 0.46f, 0.32f, 1};
}  // namespace corrugation

Texture MakeCorrugatedSteel() {
  return Tiling("CorrugatedSteel", [](float u, float v, int, int) -> Rgba {
    // The ribs catch light on one flank and fall into shade on the other.
    const float rib = std::sin(kTau * u * static_cast<float>(corrugation::kRibs));
    const float light = 0.86f + 0.12f * rib;
    // Rust gathers towards the bottom and top edges and runs down in streaks.
    const float edge = std::max(0.0f, 1 - std::min(v, 1 - v) * 6);
    const float runs = Noise(u, v, 24, 2, 41);
    // Rust starts where the sum passes 0.72 and is full 0.25 later. With both noises at 0.5, the
    // middle gives 0.6 and stays bare, while the very edge gives 1.1 and is fully rusted.
    const float rust = std::clamp((Fractal(u, v, 4, 4, 3, 43) + edge * 0.5f + runs * 0.2f - 0.72f) * 4, 0.0f, 1.0f);
    const float dirt = 0.92f + 0.08f * Fractal(u, v, 2, 8, 2, 45);
    // Rust multiplies the lit steel instead of replacing it, so the ribs still show through.
    return {light * dirt * std::lerp(1.0f, corrugation::kRust.r, rust),
            light * dirt * std::lerp(1.0f, corrugation::kRust.g, rust),
            light * dirt * std::lerp(1.0f, corrugation::kRust.b, rust), 1};
  });
}

Texture MakeCloth() {
  return Tiling("Cloth", [](float u, float v, int x, int y) -> Rgba {
    // Over-under threads two pixels wide; the thread on top is the lighter one.
    const bool warpOnTop = ((x / 2) + (y / 2)) % 2 == 0;
    const float along = warpOnTop ? std::sin(kTau * static_cast<float>(y % 2) * 0.25f + 0.8f)
                                  : std::sin(kTau * static_cast<float>(x % 2) * 0.25f + 0.8f);
    // The stretched cells turn by a right angle with the thread on top, and each set of threads
    // has its own seed.
    const float slub = Noise(u, v, warpOnTop ? 4 : 64, warpOnTop ? 64 : 4, warpOnTop ? 51 : 53);
    const float fold = Fractal(u, v, 2, 2, 2, 55);
    return Grey((warpOnTop ? 0.92f : 0.8f) + 0.05f * along + 0.06f * slub + 0.08f * (fold - 0.5f));
  });
}

Texture MakeGrass() {
  return Tiling("Grass", [](float u, float v, int x, int y) -> Rgba {
    const float blades = Noise(u, v, 64, 6, 61);
    const float clumps = Fractal(u, v, 4, 4, 2, 63);
    const float tip = Hash(x, y / 3, 65);
    // Clumps scale only red and blue, so the hue shifts between tufts while green follows the
    // blades alone.
    return {0.7f + 0.25f * blades * clumps + 0.05f * tip, 0.78f + 0.2f * blades + 0.04f * tip,
            0.62f + 0.18f * blades * clumps, 1};
  });
}

// Clamping keeps opposite borders from bleeding into each other when filtered, so sprites should
// fade out before their edges.
Texture Sprite(std::string name, int width, int height, const std::function<Rgba(float, float, int, int)>& shade) {
  return Draw(std::move(name), width, height, platform::TextureWrapMode::Clamp, shade);
}

Texture MakeSmoke() {
  return Sprite("Smoke", kSpriteSize, kSpriteSize, [](float u, float v, int, int) -> Rgba {
    const float dx = u * 2 - 1, dy = v * 2 - 1;
    const float billow = Fractal(u, v, 4, 4, 3, 71);
    const float r = std::sqrt(dx * dx + dy * dy) + (billow - 0.5f) * 0.45f;
    // Forces alpha to 0 at the inscribed circle. Without it a billow of 0 would give r = 0.775
    // there, leaving alpha 0.225 to be cut off by the border.
    const float rim = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 4, 0.0f, 1.0f);
    const float alpha = std::clamp(1 - r, 0.0f, 1.0f) * rim;
    return {1, 1, 1, alpha * alpha * (0.6f + 0.4f * billow)};
  });
}

Texture MakeChip() {
  return Sprite("Chip", kSpriteSize, kSpriteSize, [](float u, float v, int, int) -> Rgba {
    // A long, thin diamond across the diagonal with a ragged outline, lighter along its ridge.
    const float along = (u + v - 1) * 0.7071f;
    const float across = (u - v) * 0.7071f;
    const float ragged = 1 + (Noise(u, v, 6, 6, 91) - 0.5f) * 0.5f;
    // Only the across term is ragged, so the sides wander while the tips stay put.
    const float shape = std::abs(along) / 0.68f + std::abs(across) / 0.14f * ragged;
    const float ridge = 1 - std::min(1.0f, std::abs(across) / 0.14f);
    return {0.8f + 0.2f * ridge, 0.8f + 0.2f * ridge, 0.8f + 0.2f * ridge, shape < 1 ? 1.0f : 0.0f};
  });
}

Texture MakeCloud() {
  return Sprite("Cloud", kSpriteSize * 2, kSpriteSize, [](float u, float v, int, int) -> Rgba {
    // Lobes of a bank along u over a flat base a quarter of the way up.
    const float dx = (u - 0.5f) * 2;
    const float height = (0.55f + 0.25f * Fractal(u, 0.5f, 5, 1, 2, 81)) * (1 - dx * dx);
    // Height above the base in units of the local cloud height, 0 at the base and 1 at the top.
    // The floor of 0.01 avoids dividing by zero at u = 0, where the parabola vanishes.
    const float above = (v - 0.25f) / std::max(height, 0.01f);
    const float body = above < 0 ? 1 + above * 6 : 1 - above;
    const float puff = Fractal(u, v, 8, 4, 3, 83);
    // Fades the left, right, top and bottom borders to nothing whatever the puffs add.
    const float ends = std::clamp((0.96f - std::abs(dx)) * 5, 0.0f, 1.0f) * std::clamp((0.96f - v) * 6, 0.0f, 1.0f) *
                       std::clamp(v * 8, 0.0f, 1.0f);
    const float alpha = std::clamp((body + (puff - 0.5f) * 0.6f) * 2.5f, 0.0f, 1.0f) * ends;
    const float shade = 0.82f + 0.18f * std::clamp(v * 1.6f, 0.0f, 1.0f);  // a greyer underside
    return {shade, shade, shade * 1.02f, alpha};
  });
}

Texture MakeTaiChi() {
  return Sprite("TaiChi", kSpriteSize, kSpriteSize, [](float u, float v, int, int) -> Rgba {
    // The scale of 2.15 leaves a margin around the unit disc.
    const float x = (u - 0.5f) * 2.15f, y = (v - 0.5f) * 2.15f;
    const float r = std::sqrt(x * x + y * y);
    const auto within = [&](float cy, float radius) { return x * x + (y - cy) * (y - cy) < radius * radius; };
    // Later tests override earlier ones, so the order matters: halves, lobes, eyes, rim. The point
    // (0.1, 0.5) starts dark, turns light in the lobe, then dark again in its eye.
    bool dark = x > 0;
    if (within(0.5f, 0.5f)) dark = false;
    if (within(-0.5f, 0.5f)) dark = true;
    if (within(0.5f, 0.14f)) dark = true;
    if (within(-0.5f, 0.14f)) dark = false;
    if (r > 0.93f) dark = true;  // the rim
    const float value = dark ? 0.06f : 0.96f;
    // One unit is about 30 pixels here, so the factor 30 softens the outline over roughly one
    // pixel.
    return {value, value, value, std::clamp((1.0f - r) * 30, 0.0f, 1.0f)};
  });
}

Texture Make(Surface surface) {
  switch (surface) {
    case Surface::Wood: return Tiling("Wood", [](float u, float v, int, int) -> Rgba { return Grey(Grain(u, v, 1)); });
    case Surface::Planks: return MakePlanks();
    case Surface::Sand: return MakeSand();
    case Surface::BrushedMetal: return MakeBrushedMetal();
    case Surface::CorrugatedSteel: return MakeCorrugatedSteel();
    case Surface::Cloth: return MakeCloth();
    case Surface::Grass: return MakeGrass();
    case Surface::Smoke: return MakeSmoke();
    case Surface::Chip: return MakeChip();
    case Surface::Cloud: return MakeCloud();
    case Surface::TaiChi: return MakeTaiChi();
  }
  // Reached only by a value that matches no case.
  return Texture::SolidColor(platform::Color::White());
}

}  // namespace

// The cache is indexed by the surface, so the list must hold every one in order.
constexpr bool ListedInOrder() {
  for (std::size_t i = 0; i < std::size(kAllSurfaces); ++i) {
    if (static_cast<std::size_t>(kAllSurfaces[i]) != i) return false;
  }
  // Names the last surface explicitly, so appending one means updating this line as well as the
  // list.
  return static_cast<std::size_t>(Surface::TaiChi) + 1 == std::size(kAllSurfaces);
}
static_assert(ListedInOrder(), "kAllSurfaces lists every surface in order, the last one last");

std::shared_ptr<const platform::Texture> SurfaceTexture(Surface surface) {
  constexpr std::size_t kCount = std::size(kAllSurfaces);
  static std::array<std::once_flag, kCount> made;
  static std::array<std::shared_ptr<const Texture>, kCount> textures;
  const auto index = static_cast<std::size_t>(surface);
  // Each surface has its own flag: threads asking for the same one wait for a single build, while
  // different ones can be built at once. If the build throws, the flag stays unset and the next
  // call tries again.
  std::call_once(made[index], [&] { textures[index] = std::make_shared<const Texture>(Make(surface)); });
  // The cache keeps its own reference, so a texture outlives the callers that release theirs.
  return textures[index];
}

}  // namespace content
