/*
 * Lays out text with the shared DejaVu fonts and checks the resulting quads, bounds, line count
 * and chosen size. The tests cover measuring, alignment, wrapping, line breaks, best fit,
 * malformed input and the link from quads to atlas texels. They go through one TextLayout in the
 * fixture, so a result holds until the next layout. Screen y points up, so the first line has the
 * highest top. Quads include the distance field's padding and reach beyond the ink.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "SharedFonts.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/Utf8.h"

namespace {

using engine::FitRange;
using engine::FontWeight;
using engine::GlyphQuad;
using engine::HorizontalAlignment;
using engine::TextLayout;
using engine::TextStyle;
using engine::VerticalAlignment;
using platform::Rect;

const Rect kScreen{0, 0, 540, 960};

TextStyle Style(float size, HorizontalAlignment horizontal = HorizontalAlignment::Left,
                VerticalAlignment vertical = VerticalAlignment::Top) {
  TextStyle style;
  style.size = size;
  style.horizontal = horizontal;
  style.vertical = vertical;
  return style;
}

// Capitals without accents reach within a few pixels of the same height, far less than a line.
bool SameLine(float top, float otherTop) { return std::abs(top - otherTop) < 4; }

// The quad tops of each line, in line order.
std::vector<float> LineTops(const TextLayout& layout) {
  std::vector<float> tops;
  // Compares with the latest line only, which relies on quads coming in line order. Blank lines
  // have no quads and leave no entry, and accents or lowercase letters could split a line in two,
  // so callers use plain capitals.
  for (const GlyphQuad& quad : layout.quads()) {
    if (tops.empty() || !SameLine(tops.back(), quad.screen.yMax())) tops.push_back(quad.screen.yMax());
  }
  return tops;
}

class TextLayoutTest : public texttest::SharedFonts {
 protected:
  // The reference is to the fixture's own layout, which the next Lay() or Width() overwrites; copy
  // what is needed before calling either again.
  const TextLayout& Lay(std::string_view text, const Rect& box, const TextStyle& style) {
    layout_.Layout(fonts(), text, box, style);
    return layout_;
  }
  float Width(std::string_view text, float size = 32, FontWeight font = FontWeight::Regular) {
    TextStyle style = Style(size);
    style.font = font;
    return Lay(text, kScreen, style).bounds().width;
  }

  TextLayout layout_;
};

TEST_F(TextLayoutTest, WidthGrowsWithTheStringAndTheSize) {
  const std::string caption = "Loading... 42%";
  float previous = 0;
  for (std::size_t length = 1; length <= caption.size(); ++length) {
    // Such a prefix is as wide as the one before it, so the strict comparison below would fail.
    if (caption[length - 1] == ' ') continue;  // trailing spaces do not count
    const float width = Width(caption.substr(0, length));
    EXPECT_GT(width, previous) << caption.substr(0, length);
    previous = width;
  }
  // Twice the size must give twice the width, give or take a pixel.
  EXPECT_NEAR(Width(caption, 64), 2 * Width(caption, 32), 1.0f);
  EXPECT_GT(Width("LEVEL 12", 32, FontWeight::Bold), Width("LEVEL 12", 32, FontWeight::Regular));
}

TEST_F(TextLayoutTest, KernsAV) {
  const float a = Width("A"), v = Width("V"), av = Width("AV");
  // Kerning has to pull the pair together by more than a pixel at size 32, so a rounding
  // difference cannot pass for it. HH below is a pair without kerning and must add up exactly.
  EXPECT_LT(av, a + v - 1.0f);
  EXPECT_NEAR(Width("HH"), 2 * Width("H"), 0.01f);
}

TEST_F(TextLayoutTest, AlignsTheTextBlockInsideTheBox) {
  const Rect box{40, 100, 300, 200};
  struct Case {
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
  };
  // Three cases are enough to use each horizontal and each vertical alignment once.
  for (const Case c : {Case{HorizontalAlignment::Left, VerticalAlignment::Top},
                       Case{HorizontalAlignment::Center, VerticalAlignment::Middle},
                       Case{HorizontalAlignment::Right, VerticalAlignment::Bottom}}) {
    const Rect bounds = Lay("YOU WIN", box, Style(40, c.horizontal, c.vertical)).bounds();
    const std::string name = "case " + std::to_string(static_cast<int>(c.horizontal));
    // The arrays are indexed by the enum's value, so their order must match the enums: left,
    // centre, right here, and top, middle, bottom below. A new order in either enum would compare
    // the wrong edges.
    const float offsetX[] = {box.xMin() - bounds.xMin(), box.center().x - bounds.center().x,
                             box.xMax() - bounds.xMax()};
    const float offsetY[] = {box.yMax() - bounds.yMax(), box.center().y - bounds.center().y,
                             box.yMin() - bounds.yMin()};
    // Line origins snap to whole pixels.
    EXPECT_NEAR(offsetX[static_cast<int>(c.horizontal)], 0.0f, 0.5f) << name;
    // Snapping to the nearest whole pixel moves the text by half a pixel at most, hence the
    // tolerance.
    EXPECT_NEAR(offsetY[static_cast<int>(c.vertical)], 0.0f, 0.5f) << name;
  }
}

TEST_F(TextLayoutTest, CentresEveryLineOnItsOwn) {
  const Rect box{0, 0, 400, 300};
  const TextLayout& layout = Lay("I\nWWWWW", box, Style(40, HorizontalAlignment::Center));
  ASSERT_EQ(layout.lineCount(), 2);
  const GlyphQuad& narrow = layout.quads().front();
  EXPECT_NEAR(narrow.screen.center().x, box.center().x, 1.0f);
  // Quad 0 is the I, so quad 1 is the first W and the last quad is the fifth. The padding is the
  // same on both sides and cancels out in the midpoint.
  const float left = layout.quads()[1].screen.xMin(), right = layout.quads().back().screen.xMax();
  EXPECT_NEAR(0.5f * (left + right), box.center().x, 1.5f);
}

TEST_F(TextLayoutTest, WrapsAtSpacesKeepingEveryLineInsideTheWidth) {
  const std::string text = "HIT THE TARGET THREE TIMES IN A ROW TO WIN THE GOLDEN BOW";
  const Rect box{10, 0, 260, 900};
  TextStyle style = Style(32);
  style.wrap = true;
  const TextLayout& layout = Lay(text, box, style);
  EXPECT_GT(layout.lineCount(), 2);
  EXPECT_TRUE(layout.fits());
  EXPECT_LE(layout.bounds().width, box.width);
  // Holds because the text is all plain capitals and no line is blank.
  EXPECT_EQ(LineTops(layout).size(), static_cast<std::size_t>(layout.lineCount()));

  // Walk the words: every glyph is drawn, no word straddles two lines, and each line's ink ends
  // inside the box (the quads carry the distance-field padding on both sides).
  const float padding = regular().sdf().padding * 32 / regular().sdf().pixelsPerEm;
  std::size_t quad = 0;
  for (std::size_t start = 0; start < text.size();) {
    // After the last word find() returns npos, which min() turns into the length of the text.
    // start then becomes one more than the length and ends the loop.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const float top = layout.quads()[quad].screen.yMax();
    // Spaces have no quads, so the quad index advances with the letters alone while i also passes
    // the spaces.
    for (std::size_t i = start; i < end; ++i, ++quad) {
      ASSERT_LT(quad, layout.quads().size());
      EXPECT_TRUE(SameLine(layout.quads()[quad].screen.yMax(), top)) << text.substr(start, end - start);
      EXPECT_LE(layout.quads()[quad].screen.xMax() - padding, box.xMax());
      EXPECT_GE(layout.quads()[quad].screen.xMin() + padding, box.xMin() - 1);
    }
    start = end + 1;
  }
  // Nothing is left over: a quad drawn for a space or a letter drawn twice would show up here.
  EXPECT_EQ(quad, layout.quads().size());
}

TEST_F(TextLayoutTest, BreaksAWordLongerThanTheLineAndSaysItDoesNotFit) {
  TextStyle style = Style(40);
  style.wrap = true;
  const Rect box{0, 0, 150, 900};
  const TextLayout& layout = Lay("ACCURACYBONUS", box, style);
  EXPECT_GT(layout.lineCount(), 1);
  // The pieces stay within the width, yet the text counts as not fitting because a word had to be
  // split. All 13 letters are still drawn.
  EXPECT_FALSE(layout.fits());
  EXPECT_LE(layout.bounds().width, box.width);
  EXPECT_EQ(layout.quads().size(), 13u);
}

TEST_F(TextLayoutTest, StartsANewLineAtEachNewline) {
  struct Case {
    const char* text;
    int lines;
    std::size_t quads;
  };
  // \r\n is one break and a lone \r is a break too. A newline at the end opens an empty second
  // line, and empty text still counts as one line. A tab takes part in the line but has no quad.
  for (const Case& c : {Case{"AB\nCD", 2, 4}, Case{"AB\r\nCD", 2, 4}, Case{"AB\rCD", 2, 4}, Case{"AB\n", 2, 2},
                        Case{"\n\nAB", 3, 2}, Case{"", 1, 0}, Case{"A\tB", 1, 2}}) {
    const TextLayout& layout = Lay(c.text, kScreen, Style(30));
    EXPECT_EQ(layout.lineCount(), c.lines) << c.text;
    EXPECT_EQ(layout.quads().size(), c.quads) << c.text;
  }
  const auto& metrics = regular().font().verticalMetrics();
  // The descent is negative, so subtracting it adds to the height. The metrics are fractions of
  // the font size, hence the factor of 30.
  const float natural = (metrics.ascent - metrics.descent + metrics.lineGap) * 30;
  for (const float spacing : {1.0f, 1.5f, 2.0f}) {
    TextStyle style = Style(30);
    style.lineSpacing = spacing;
    const std::vector<float> tops = LineTops(Lay("HH\nHH\nHH", kScreen, style));
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_NEAR(tops[0] - tops[1], natural * spacing, 1.0f) << spacing;
    EXPECT_NEAR(tops[1] - tops[2], natural * spacing, 1.0f) << spacing;
  }
}

TEST_F(TextLayoutTest, BestFitShrinksALongCaptionToTheLargestSizeThatFits) {
  const Rect box{0, 0, 300, 80};
  // The size of 0 has no effect while bestFit is set; the range decides.
  TextStyle style = Style(0, HorizontalAlignment::Center, VerticalAlignment::Middle);
  style.font = FontWeight::Bold;
  style.bestFit = FitRange{10, 120};
  struct Case {
    const char* text;
    bool wrap;
  };
  for (const Case c : {Case{"CONGRATULATIONS CHAMPION", false}, Case{"YOU WIN THE GOLDEN BOW", true}}) {
    style.wrap = c.wrap;
    const TextLayout& fitted = Lay(c.text, box, style);
    // Copied now, because `fitted` refers to the shared layout and the Lay() call at the end of
    // this turn replaces its contents.
    const float size = fitted.fontSize();
    EXPECT_TRUE(fitted.fits()) << c.text;
    EXPECT_LT(size, 120.0f) << c.text;
    EXPECT_LE(fitted.bounds().width, box.width + 0.5f) << c.text;
    EXPECT_LE(fitted.bounds().height, box.height + 1.0f) << c.text;
    // Just above, it no longer fits.
    TextStyle larger = style;
    larger.bestFit.reset();
    // Half a pixel more must already be too large, so the search has to come closer than that to
    // the true limit.
    larger.size = size + 0.5f;
    EXPECT_FALSE(Lay(c.text, box, larger).fits()) << c.text;
  }
  style.wrap = false;
  style.bestFit = FitRange{10, 40};
  // A short caption stops at the top of the range even though the box has room for more.
  EXPECT_EQ(Lay("GO", box, style).fontSize(), 40.0f);
  style.bestFit = FitRange{30, 40};
  const TextLayout& tooLong = Lay("THE LONGEST CAPTION THAT NEVER FITS", box, style);
  // When even the smallest size is too large, the layout uses that size and reports that it does
  // not fit, rather than going below the range.
  EXPECT_EQ(tooLong.fontSize(), 30.0f);
  EXPECT_FALSE(tooLong.fits());
}

TEST_F(TextLayoutTest, MalformedUtf8BecomesReplacementGlyphs) {
  // The literal is split because a hex escape takes in all the hex digits that follow, and B is
  // one. The cut-off sequence at the end becomes a single replacement, so the quads are A,
  // replacement, B, replacement.
  const TextLayout& broken =
      Lay("A\xFF"
          "B\xE2\x82",
          kScreen, Style(30));
  ASSERT_EQ(broken.quads().size(), 4u);
  const engine::AtlasGlyph replacement = regular().Glyph(engine::kReplacementCharacter);
  // Multiplying by the atlas width turns the coordinate back into a texel column, which identifies
  // the glyph that was drawn.
  const float u = broken.quads()[1].uvTopLeft.x * regular().width();
  EXPECT_NEAR(u, static_cast<float>(replacement.texels.x), 0.01f);

  // The fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  TextStyle style = Style(24);
  style.wrap = true;
  for (int round = 0; round < 200; ++round) {
    // Lengths run from 0 to 39, so empty text is covered as well.
    std::string noise(static_cast<std::size_t>(round % 40), '\0');
    for (char& c : noise) c = static_cast<char>(byte(random));
    const TextLayout& layout = Lay(noise, {0, 0, 200, 200}, style);
    // A character takes at least one byte, so there can never be more quads than bytes, however
    // the noise is decoded.
    EXPECT_LE(layout.quads().size(), noise.size());
  }
}

TEST_F(TextLayoutTest, QuadsSampleTheirGlyphsTexels) {
  const TextLayout& layout = Lay("A\xC5\x81", kScreen, Style(48));
  ASSERT_EQ(layout.quads().size(), 2u);
  // The two bytes C5 81 are the UTF-8 form of U+0141, so the second quad is compared with that
  // glyph's rectangle.
  for (const auto& [quad, c] : {std::pair{layout.quads()[0], U'A'}, std::pair{layout.quads()[1], U'\u0141'}}) {
    const engine::AtlasRect texels = regular().Glyph(c).texels;
    EXPECT_FLOAT_EQ(quad.uvTopLeft.x * regular().width(), static_cast<float>(texels.x));
    EXPECT_FLOAT_EQ(quad.uvTopLeft.y * regular().height(), static_cast<float>(texels.y));
    EXPECT_FLOAT_EQ(quad.uvBottomRight.x * regular().width(), static_cast<float>(texels.x + texels.width));
    EXPECT_FLOAT_EQ(quad.uvBottomRight.y * regular().height(), static_cast<float>(texels.y + texels.height));
    // Baked at 48 px per em: at 48 px a quad covers exactly its texels.
    EXPECT_FLOAT_EQ(quad.screen.width, static_cast<float>(texels.width));
    EXPECT_FLOAT_EQ(quad.screen.height, static_cast<float>(texels.height));
  }
}

TEST_F(TextLayoutTest, LayingOutAgainReusesTheBuffers) {
  TextStyle style = Style(28, HorizontalAlignment::Center, VerticalAlignment::Middle);
  style.wrap = true;
  style.bestFit = FitRange{12, 40};
  const std::string text = "Coins: 1250 \xE2\x80\xA2 Gems: 12 \xE2\x80\xA2 Level 7";
  // Keeps the address of the quad buffer. A layout that allocated a new one would normally return
  // a different address in the loop below; the best-fit search and wrapping are on so that their
  // repeated work is included.
  const GlyphQuad* first = Lay(text, {0, 0, 200, 100}, style).quads().data();
  for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(Lay(text, {0, 0, 200, 100}, style).quads().data(), first);
}

}  // namespace
