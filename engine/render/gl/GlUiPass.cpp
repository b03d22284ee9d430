/*
 * Turns a draw list into quads on the CPU, then draws them in batches. Build walks the list in
 * order into batcher_, setting the clip before each item and the texture before each sprite or
 * text, and walks it again if the font atlas changed on the way. Draw uploads those quads and
 * issues one call per batch, so Build must come first. The quads and the index pattern share one
 * corner order: lower-left, upper-left, upper-right, lower-right.
 */
#include "engine/render/gl/GlUiPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/gl/GlBlendState.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/render/text/SdfSettings.h"
#include "engine/render/text/UiFontPreload.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// With a buffer bound, GL reads the pointer argument as a byte offset into it.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

UiFill FillOf(const platform::Image& image) {
  // Other image types get the default fill, so their fill settings have no effect.
  if (image.type != platform::Image::Type::Filled) return {};
  UiFill fill;
  switch (image.fillMethod) {
    case platform::Image::FillMethod::Horizontal: fill.method = UiFillMethod::Horizontal; break;
    case platform::Image::FillMethod::Vertical: fill.method = UiFillMethod::Vertical; break;
    case platform::Image::FillMethod::Radial360: fill.method = UiFillMethod::Radial360; break;
  }
  fill.amount = image.fillAmount();
  fill.origin = image.fillOrigin;
  fill.clockwise = image.fillClockwise;
  return fill;
}

// The corners of the largest rectangle of the sprite's aspect centred in the image's corners.
std::array<platform::Vec2, 4> FitAspect(const std::array<platform::Vec2, 4>& corners, platform::Vec2 spriteSize) {
  const platform::Vec2 alongX = corners[3] - corners[0];
  const platform::Vec2 alongY = corners[1] - corners[0];
  const float width = glm::length(alongX);
  const float height = glm::length(alongY);
  // A zero side would lead to a division by zero below, so the corners pass through unchanged.
  if (spriteSize.x <= 0 || spriteSize.y <= 0 || width <= 0 || height <= 0) return corners;
  // The tighter side sets the scale. A 50 x 50 sprite in a 200 x 100 image gets min(4, 2) = 2, so
  // keepX is half of alongX, keepY is all of alongY, and ll moves 50 along x to centre the result.
  const float scale = std::min(width / spriteSize.x, height / spriteSize.y);
  const platform::Vec2 keepX = alongX * (spriteSize.x * scale / width);
  const platform::Vec2 keepY = alongY * (spriteSize.y * scale / height);
  const platform::Vec2 ll = corners[0] + (alongX - keepX + alongY - keepY) * 0.5f;
  return {ll, ll + keepY, ll + keepX + keepY, ll + keepX};
}

}  // namespace

GlUiPass::GlUiPass(GlTextureCache& textures, UiFontPreload* preload)
    : textures_(textures),
      preload_(preload),
      program_({shaders::kUiVertex}, {shaders::kUiFragment}),
      screenSizeLocation_(program_.Uniform("uScreenSize")),
      vertexArray_(GlVertexArray::Make()),
      indices_(GlBuffer::Make()) {
  program_.Use();
  program_.SetSampler("uTexture", 0);
  glBindVertexArray(vertexArray_.get());
  // glVertexAttribPointer records the buffer bound at the time of the call, so this bind must
  // precede the loop. Later fills keep the buffer's name, so the layout stays valid.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
  constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  const struct {
    GLint size;
    std::size_t offset;
  } attributes[] = {{2, offsetof(UiVertex, position)}, {2, offsetof(UiVertex, local)}, {2, offsetof(UiVertex, uv)},
                    {4, offsetof(UiVertex, color)},    {4, offsetof(UiVertex, shape)}, {4, offsetof(UiVertex, params)}};
  for (GLuint i = 0; i < std::size(attributes); ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, stride, Offset(attributes[i].offset));
  }
  // The element buffer binding belongs to the vertex array, so it is made while that is bound.
  // EnsureIndices and Draw then reach it by binding the vertex array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
  glBindVertexArray(0);
  EnsureIndices(1024);
}

void GlUiPass::EnsureIndices(std::size_t quads) {
  if (quads <= indexQuads_) return;
  // At least doubling keeps rebuilds rare as the quad count creeps up: from 1024, a need for 1500
  // gives 2048.
  indexQuads_ = std::max(quads, indexQuads_ * 2);
  std::vector<std::uint32_t> indices;
  indices.reserve(indexQuads_ * 6);
  for (std::uint32_t q = 0; q < indexQuads_; ++q) {
    const std::uint32_t v = q * 4;
    // Both triangles share the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6, 4, 6, 7.
    indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
  }
  glBindVertexArray(vertexArray_.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
}

void GlUiPass::AddImage(const platform::UiDrawItem& item, const platform::SpriteLibrary* sprites) {
  const platform::Image& image = *item.image;
  const platform::SpriteRegion* region =
      sprites && !image.sprite().empty() ? sprites->Find(image.sprite().name) : nullptr;
  // A plain rectangle keeps the item's full corners, whatever preserveAspect says.
  if (!region) {
    batcher_.AddRect(UiRectQuad{item.corners, item.color, image.cornerRadius * item.scale, FillOf(image)});
    return;
  }
  const auto corners = image.preserveAspect ? FitAspect(item.corners, image.sprite().size) : item.corners;
  // The batcher looks at its current texture when a quad is added, so this must come first.
  batcher_.SetTexture(textures_.Get(region->sheet->texture()));
  batcher_.AddSprite(
      UiSpriteQuad{UiRectQuad{corners, item.color, image.cornerRadius * item.scale, FillOf(image)}, region->uv});
}

TextStyle GlUiPass::StyleOf(const platform::UiDrawItem& item) {
  const platform::Text& text = *item.text;
  TextStyle style;
  style.size = static_cast<float>(text.fontSize) * item.scale;
  style.color = item.color;
  // The item's alpha is multiplied in, so the outline fades with the fill: 0.8 at an item alpha of
  // 0.5 gives 0.4.
  style.outlineColor = text.outlineColor.WithAlpha(text.outlineColor.a * item.color.a);
  style.outlineWidth = text.outlineWidth * item.scale;
  const float across = platform::HorizontalFraction(text.alignment);
  const float down = platform::FromTopFraction(text.alignment);
  // Comparing against bands, not exact values, keeps float noise from changing the alignment.
  style.horizontal = across < 0.25f   ? HorizontalAlignment::Left
                     : across < 0.75f ? HorizontalAlignment::Center
                                      : HorizontalAlignment::Right;
  style.vertical = down < 0.25f   ? VerticalAlignment::Top
                   : down < 0.75f ? VerticalAlignment::Middle
                                  : VerticalAlignment::Bottom;
  style.wrap = true;
  if (text.bestFit)
    style.bestFit =
        FitRange{static_cast<float>(text.minSize) * item.scale, static_cast<float>(text.maxSize) * item.scale};
  return style;
}

void GlUiPass::AddText(const platform::UiDrawItem& item) {
  // Leaves before fonts() is called, so empty texts do not load the fonts.
  if (item.text->text().empty()) return;
  // Laid out in the element's own unrotated frame, then carried onto its corners.
  const platform::Vec2 origin = item.corners[0];
  const platform::Vec2 alongX = item.corners[3] - origin;
  const platform::Vec2 alongY = item.corners[1] - origin;
  const float width = glm::length(alongX);
  const float height = glm::length(alongY);
  if (width <= 0 || height <= 0) return;
  const platform::Vec2 axisX = alongX / width;
  const platform::Vec2 axisY = alongY / height;
  const TextStyle style = StyleOf(item);
  FontAtlas& atlas = fonts().atlas(style.font);
  layout_.Layout(atlas, item.text->text(), platform::Rect{0, 0, width, height}, style);
  // Takes the size from the layout, not from the style, because best fit lets the two differ.
  const SdfShading shading = ShadingFor(atlas.sdf(), layout_.fontSize(), style.outlineWidth);
  // Both axes have unit length, so distances in the layout carry over unchanged and a rotated
  // element only turns its glyphs.
  const auto place = [&](float x, float y) { return origin + axisX * x + axisY * y; };
  batcher_.SetTexture(fontTexture_.name());
  // Outlines first: a glyph's padding overlaps its neighbours, and its outline would cover their fill.
  const bool outlined = style.outlineWidth > 0 && style.outlineColor.a > 0;
  // Without an outline the loop starts at pass 1 and adds the fills alone.
  for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
    const bool outline = pass == 0;
    for (const GlyphQuad& glyph : layout_.quads()) {
      const platform::Rect& r = glyph.screen;
      const platform::Vec2 tl = glyph.uvTopLeft, br = glyph.uvBottomRight;
      // The lower-left corner takes its u from tl and its v from br, and the others follow in the
      // same order.
      batcher_.AddGlyph(UiGlyphQuad{
          {place(r.xMin(), r.yMin()), place(r.xMin(), r.yMax()), place(r.xMax(), r.yMax()), place(r.xMax(), r.yMin())},
          {platform::Vec2(tl.x, br.y), tl, platform::Vec2(br.x, tl.y), br},
          outline ? style.outlineColor : style.color,
          outline ? shading.outlineEdge : shading.fillEdge,
          shading.smoothing,
          outline});
    }
  }
}

void GlUiPass::Walk(const platform::UiDrawList& list, const platform::SpriteLibrary* sprites) {
  batcher_.Clear();
  for (const platform::UiDrawItem& item : list) {
    // The batcher keeps its clip from item to item, so an unclipped item has to clear it with
    // null.
    batcher_.SetClip(item.clipped ? &item.clip : nullptr);
    if (item.image) AddImage(item, sprites);
    if (item.text) AddText(item);
  }
}

FontSet& GlUiPass::fonts() {
  // If loading throws, fonts_ stays empty and the next text tries again.
  if (!fonts_) fonts_.emplace(preload_ ? preload_->Take() : FontSet::LoadDejaVuSans());
  return *fonts_;
}

void GlUiPass::Build(const platform::UiDrawList& list, const platform::SpriteLibrary* sprites) {
  // Read before the walk to compare with afterwards; the fonts may first load during the walk, in
  // which case this is 0.
  const std::uint32_t generation = fonts_ ? fonts_->atlas(FontWeight::Regular).generation() : 0;
  Walk(list, sprites);
  // No text has needed a font so far, so there is no atlas to sync.
  if (!fonts_) return;
  FontAtlas& atlas = fonts_->atlas(FontWeight::Regular);
  // A text that grew the atlas left the texts before it with stale texture coordinates.
  if (atlas.generation() != generation) Walk(list, sprites);
  // Comes after the last walk, so the sync sees the glyphs that walk needed.
  fontTexture_.Sync(atlas);
}

void GlUiPass::Upload() {
  vertices_.Fill(batcher_.vertices());
  EnsureIndices(batcher_.quadCount());
}

void GlUiPass::Draw(int screenWidth, int screenHeight, GlFrameStats& stats) {
  if (batcher_.quadCount() == 0) return;
  Upload();
  glViewport(0, 0, screenWidth, screenHeight);
  // Draw order alone layers the canvases, so the depth test would only let the 3D view hide them.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  EnableAlphaBlending();
  program_.Use();
  glUniform2f(screenSizeLocation_, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
  glBindVertexArray(vertexArray_.get());
  glActiveTexture(GL_TEXTURE0);
  for (const UiBatch& batch : batcher_.batches()) {
    if (batch.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // Rounding outwards keeps partly covered pixels: 10.4 to 20.2 becomes 10 to 21, 11 wide. The
      // max stops an inverted clip from giving glScissor a negative size, which is a GL error.
      const auto x0 = static_cast<GLint>(std::floor(batch.clip.xMin()));
      const auto y0 = static_cast<GLint>(std::floor(batch.clip.yMin()));
      const auto x1 = static_cast<GLint>(std::ceil(batch.clip.xMax()));
      const auto y1 = static_cast<GLint>(std::ceil(batch.clip.yMax()));
      glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    // Quad 10 starts at index 60, which is byte 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                   Offset(static_cast<std::size_t>(batch.firstQuad) * 6 * sizeof(std::uint32_t)));
    ++stats.drawCalls;
  }
  stats.uiQuads += static_cast<int>(batcher_.quadCount());
  glBindVertexArray(0);
  // A scissor left on would also cut later clears.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
