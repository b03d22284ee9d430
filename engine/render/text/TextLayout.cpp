#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/text/Utf8.h"

namespace engine {

namespace {

using platform::Rect;
using platform::Vec2;

// Smaller sizes draw nothing legible, and zero would divide by zero when wrapping.
constexpr float kMinSize = 1.0f;
// Tolerance for sizes that land exactly on the rectangle's edge.
constexpr float kFitSlack = 0.01f;
// Halving the best-fit interval this often leaves well under a tenth of a pixel.
constexpr int kFitIterations = 10;

bool IsBreakingSpace(char32_t c) { return c == U' '; }

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

void TextLayout::Layout(FontSet& fonts, std::string_view utf8, const Rect& box, const TextStyle& style) {
  Layout(fonts.atlas(style.font), utf8, box, style);
}

void TextLayout::Layout(FontAtlas& atlas, std::string_view utf8, const Rect& box, const TextStyle& style) {
  Shape(atlas, utf8);
  metrics_ = atlas.font().verticalMetrics();
  lineAdvance_ = (metrics_.ascent - metrics_.descent + metrics_.lineGap) * style.lineSpacing;
  fontSize_ = style.bestFit ? BestFitSize(box, style) : std::max(style.size, kMinSize);
  fits_ = BreakAndCheck(box, style.wrap, fontSize_);
  Emit(atlas, box, style);
}

// Decodes the text into glyphs with the kerning between neighbours. "\r\n" and a lone "\r" are
// newlines, tabs are spaces, and other control characters are dropped.
void TextLayout::Shape(FontAtlas& atlas, std::string_view utf8) {
  shaped_.clear();
  std::size_t offset = 0;
  while (offset < utf8.size()) {
    char32_t c = DecodeUtf8(utf8, offset);
    if (c == U'\r') {
      if (offset < utf8.size() && utf8[offset] == '\n') continue;
      c = U'\n';
    }
    if (c == U'\t') c = U' ';
    if (c == U'\n') {
      shaped_.push_back({c, {}, 0});
      continue;
    }
    if (IsControl(c)) continue;
    const AtlasGlyph glyph = atlas.Glyph(c);
    const bool follows = !shaped_.empty() && shaped_.back().codepoint != U'\n';
    shaped_.push_back({c, glyph, follows ? atlas.Kerning(shaped_.back().glyph, glyph) : 0.0f});
  }
}

// The text's extent does not shrink as the size grows (wrapping only adds lines), so the largest
// fitting size is found by bisection.
float TextLayout::BestFitSize(const Rect& box, const TextStyle& style) {
  float low = std::max(style.bestFit->minSize, kMinSize);
  float high = std::max(style.bestFit->maxSize, low);
  if (BreakAndCheck(box, style.wrap, high)) return high;
  if (!BreakAndCheck(box, style.wrap, low)) return low;
  for (int i = 0; i < kFitIterations; ++i) {
    const float middle = 0.5f * (low + high);
    (BreakAndCheck(box, style.wrap, middle) ? low : high) = middle;
  }
  return low;
}

bool TextLayout::BreakAndCheck(const Rect& box, bool wrap, float size) {
  BreakLines(box.width / size, wrap);
  float widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  return !brokeWord_ && widest * size <= box.width + kFitSlack && BlockHeight() * size <= box.height + kFitSlack;
}

// Greedy wrapping: a line ends at the last space before the glyph that would cross maxWidth, or
// before that glyph when the line holds a single word. Spaces may hang past the edge.
void TextLayout::BreakLines(float maxWidth, bool wrap) {
  lines_.clear();
  brokeWord_ = false;
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  std::size_t begin = 0;
  std::size_t lastSpace = kNone;
  float pen = 0;
  for (std::size_t i = 0; i < shaped_.size(); ++i) {
    const char32_t c = shaped_[i].codepoint;
    if (c == U'\n') {
      PushLine(begin, i);
      begin = i + 1;
      lastSpace = kNone;
      pen = 0;
      continue;
    }
    if (wrap && !IsBreakingSpace(c) && i > begin && pen + Step(i, begin) > maxWidth) {
      if (lastSpace != kNone) {
        PushLine(begin, lastSpace);
        begin = lastSpace + 1;
        lastSpace = kNone;
        pen = Width(begin, i);
      }
      if (i > begin && pen + Step(i, begin) > maxWidth) {
        PushLine(begin, i);
        begin = i;
        pen = 0;
        brokeWord_ = true;
      }
    }
    if (IsBreakingSpace(c)) lastSpace = i;
    pen += Step(i, begin);
  }
  PushLine(begin, shaped_.size());
}

void TextLayout::PushLine(std::size_t begin, std::size_t end) {
  while (end > begin && IsBreakingSpace(shaped_[end - 1].codepoint)) --end;
  lines_.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end), Width(begin, end)});
}

float TextLayout::Step(std::size_t index, std::size_t lineBegin) const {
  const Shaped& shaped = shaped_[index];
  return (index > lineBegin ? shaped.kerning : 0.0f) + shaped.glyph.advance;
}

float TextLayout::Width(std::size_t begin, std::size_t end) const {
  float width = 0;
  for (std::size_t i = begin; i < end; ++i) width += Step(i, begin);
  return width;
}

// From the first line's ascent to the last line's descent, em units.
float TextLayout::BlockHeight() const {
  return metrics_.ascent - metrics_.descent + static_cast<float>(lines_.size() - 1) * lineAdvance_;
}

void TextLayout::Emit(const FontAtlas& atlas, const Rect& box, const TextStyle& style) {
  quads_.clear();
  const float size = fontSize_;
  const float blockHeight = BlockHeight() * size;
  float top = box.yMax();
  if (style.vertical == VerticalAlignment::Middle) top = box.center().y + 0.5f * blockHeight;
  if (style.vertical == VerticalAlignment::Bottom) top = box.yMin() + blockHeight;
  const float firstBaseline = std::round(top - metrics_.ascent * size);
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  float baseline = firstBaseline;
  for (std::size_t k = 0; k < lines_.size(); ++k) {
    const float width = lines_[k].width * size;
    float x = box.x;
    if (style.horizontal == HorizontalAlignment::Center) x += 0.5f * (box.width - width);
    if (style.horizontal == HorizontalAlignment::Right) x += box.width - width;
    x = std::round(x);
    baseline = firstBaseline - std::round(static_cast<float>(k) * lineAdvance_ * size);
    left = std::min(left, x);
    right = std::max(right, x + width);
    EmitLine(lines_[k], Vec2(x, baseline));
  }
  const float bottom = baseline + metrics_.descent * size;
  bounds_ = {left, bottom, right - left, firstBaseline + metrics_.ascent * size - bottom};
  // UVs are normalised last: baking a new glyph while shaping may have grown the atlas.
  const Vec2 texel(1.0f / static_cast<float>(atlas.width()), 1.0f / static_cast<float>(atlas.height()));
  for (GlyphQuad& quad : quads_) {
    quad.uvTopLeft *= texel;
    quad.uvBottomRight *= texel;
  }
}

// Quads of one line from its origin on the baseline, with texel coordinates for now.
void TextLayout::EmitLine(const Line& line, Vec2 origin) {
  const float size = fontSize_;
  float pen = origin.x;
  for (std::size_t i = line.begin; i < line.end; ++i) {
    const AtlasGlyph& glyph = shaped_[i].glyph;
    if (i > line.begin) pen += shaped_[i].kerning * size;
    if (!glyph.texels.empty()) {
      const Vec2 corner = glyph.offset * size;
      const Vec2 extent = glyph.size * size;
      const AtlasRect& t = glyph.texels;
      quads_.push_back({Rect{pen + corner.x, origin.y + corner.y - extent.y, extent.x, extent.y}, Vec2(t.x, t.y),
                        Vec2(t.x + t.width, t.y + t.height)});
    }
    pen += glyph.advance * size;
  }
}

}  // namespace engine
