/*
 * Expands rectangles, sprites and glyphs into four vertices each and groups neighbouring quads
 * into batches that one draw call can cover. The clip and texture are set beforehand and apply to
 * the quads added after them, through Current, which extends the last batch or opens a new one.
 * Only the last batch can grow, so quads keep the order they were added in.
 */
#include "engine/render/gl/UiBatcher.h"

namespace engine {
namespace {

using platform::Vec2;
using platform::Vec4;

// Rectangles grow by this many pixels all round, so their antialiased edges are not cut off.
constexpr float kBleed = 1.0f;

Vec4 ToVec4(const platform::Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

UiBatcher::UiBatcher() {
  vertices_.reserve(4096);
  batches_.reserve(64);
}

void UiBatcher::Clear() {
  vertices_.clear();
  batches_.clear();
  texture_ = 0;
  clipped_ = false;
}

void UiBatcher::SetClip(const platform::Rect* clip) {
  clipped_ = clip != nullptr;
  if (clip) clip_ = *clip;
}

void UiBatcher::SetTexture(std::uint32_t texture) { texture_ = texture; }

// Plain rectangles sample nothing, so they join a batch of whatever texture, and a batch of them
// adopts the first texture sampled. Under one clip, a rectangle, a sprite of texture 5 and a
// rectangle share a batch; a sprite of texture 7 then opens another.
UiBatch& UiBatcher::Current(bool sampled) {
  if (!batches_.empty()) {
    UiBatch& last = batches_.back();
    const bool sameClip = last.clipped == clipped_ && (!clipped_ || last.clip == clip_);
    const bool textureFits = !sampled || !last.sampled || last.texture == texture_;
    if (sameClip && textureFits) {
      if (sampled && !last.sampled) {
        last.texture = texture_;
        last.sampled = true;
      }
      return last;
    }
  }
  // Callers push their vertices after this call, so the count so far is the index of the new quad.
  const auto first = static_cast<std::uint32_t>(vertices_.size() / 4);
  return batches_.emplace_back(UiBatch{texture_, sampled, clipped_, clip_, first, 0});
}

void UiBatcher::AddRect(const UiRectQuad& quad) {
  // The zero-sized region gives all four corners the same coordinates.
  AddShaped(quad, UiQuadMode::Rectangle, platform::Rect{0.5f, 0.5f, 0, 0});
}

void UiBatcher::AddSprite(const UiSpriteQuad& quad) { AddShaped(quad.rect, UiQuadMode::Sprite, quad.uv); }

void UiBatcher::AddShaped(const UiRectQuad& quad, UiQuadMode mode, const platform::Rect& uv) {
  const Vec2 ll = quad.corners[0];
  const Vec2 alongX = quad.corners[3] - ll;
  const Vec2 alongY = quad.corners[1] - ll;
  const float width = glm::length(alongX);
  const float height = glm::length(alongY);
  // Returns before Current, so invisible quads open no batch, and the divisions below have
  // positive lengths.
  if (width <= 0 || height <= 0 || quad.color.a <= 0) return;
  const Vec2 axisX = alongX / width;
  const Vec2 axisY = alongY / height;
  const Vec2 center = ll + (alongX + alongY) * 0.5f;
  const Vec2 half(width * 0.5f, height * 0.5f);
  const Vec4 shape(half, quad.cornerRadius, static_cast<float>(mode));
  const Vec4 params(static_cast<float>(quad.fill.method), quad.fill.amount, static_cast<float>(quad.fill.origin),
                    quad.fill.clockwise ? 1.0f : 0.0f);
  UiBatch& batch = Current(mode == UiQuadMode::Sprite);
  const Vec2 uvHalf = uv.size() * 0.5f;
  for (const Vec2 sign : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    // With half.x = 10, local.x is 11 and the coordinates reach 1.1 times uvHalf from the centre.
    const Vec2 local = sign * (half + kBleed);
    // The bleed reaches just past the region, so its texture coordinates step out as far.
    const Vec2 texel = uv.center() + uvHalf * local / half;
    vertices_.push_back(
        UiVertex{center + axisX * local.x + axisY * local.y, local, texel, ToVec4(quad.color), shape, params});
  }
  ++batch.quadCount;
}

void UiBatcher::AddGlyph(const UiGlyphQuad& quad) {
  if (quad.color.a <= 0) return;
  const UiQuadMode mode = quad.outline ? UiQuadMode::GlyphOutline : UiQuadMode::GlyphFill;
  const Vec4 shape(0, 0, 0, static_cast<float>(mode));
  // These slots hold the fill settings for rectangles; the mode in shape tells the two uses apart.
  const Vec4 params(quad.edge, quad.smoothing, 0, 0);
  UiBatch& batch = Current(true);
  for (int i = 0; i < 4; ++i)
    vertices_.push_back(UiVertex{quad.corners[i], Vec2(0), quad.uvs[i], ToVec4(quad.color), shape, params});
  ++batch.quadCount;
}

}  // namespace engine
