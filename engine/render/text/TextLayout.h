// Lays a UTF-8 string out inside a rectangle as glyph quads for the atlas of its font: alignment,
// word wrapping, explicit newlines, line spacing and best fit. Coordinates are screen pixels with
// y up, as the UI's rectangles; line origins snap to whole pixels.
//
// One TextLayout per piece of text: laying out again reuses its buffers, so per-frame layout
// allocates nothing once they have grown (and no new code point needs baking).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/text/FontAtlas.h"
#include "engine/render/text/FontSet.h"
#include "engine/render/text/TextStyle.h"
#include "platform/math/Rect.h"

namespace engine {

// The quad's top-left corner samples uvTopLeft; v runs down the atlas, y up the screen.
struct GlyphQuad {
  platform::Rect screen;
  platform::Vec2 uvTopLeft{0, 0};
  platform::Vec2 uvBottomRight{0, 0};
};

class TextLayout {
 public:
  void Layout(FontSet& fonts, std::string_view utf8, const platform::Rect& box, const TextStyle& style);
  // Uses `atlas` whatever style.font says.
  void Layout(FontAtlas& atlas, std::string_view utf8, const platform::Rect& box, const TextStyle& style);

  std::span<const GlyphQuad> quads() const { return quads_; }
  // From the left of the leftmost line to the right of the widest, and from the first line's
  // ascent to the last line's descent. Trailing spaces do not count.
  const platform::Rect& bounds() const { return bounds_; }
  // The size used: style.size, or the one best fit chose.
  float fontSize() const { return fontSize_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  // Whether the text fits the rectangle at fontSize() without breaking a word.
  bool fits() const { return fits_; }

 private:
  struct Shaped {
    char32_t codepoint;
    AtlasGlyph glyph;
    // Em units, applied before this glyph when the previous one is on the same line.
    float kerning;
  };
  struct Line {
    std::uint32_t begin;
    std::uint32_t end;
    float width;  // em units
  };

  void Shape(FontAtlas& atlas, std::string_view utf8);
  float BestFitSize(const platform::Rect& box, const TextStyle& style);
  bool BreakAndCheck(const platform::Rect& box, bool wrap, float size);
  void BreakLines(float maxWidth, bool wrap);
  void PushLine(std::size_t begin, std::size_t end);
  float Step(std::size_t index, std::size_t lineBegin) const;
  float Width(std::size_t begin, std::size_t end) const;
  float BlockHeight() const;
  void Emit(const FontAtlas& atlas, const platform::Rect& box, const TextStyle& style);
  void EmitLine(const Line& line, platform::Vec2 origin);

  std::vector<Shaped> shaped_;
  std::vector<Line> lines_;
  std::vector<GlyphQuad> quads_;
  FontVerticalMetrics metrics_;
  float lineAdvance_ = 0;
  bool brokeWord_ = false;
  platform::Rect bounds_;
  float fontSize_ = 0;
  bool fits_ = false;
};

}  // namespace engine
