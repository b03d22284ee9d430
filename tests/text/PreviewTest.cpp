// Writes the atlases and sample captions as PNGs into <temp>/archery-text-preview for a person
// to look at, and checks that every caption is drawn inside its measured bounds in its own fill
// and outline colours, and that no ink lands anywhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "SdfPreview.h"
#include "SharedFonts.h"
#include "support/Pictures.h"

namespace {

namespace fs = std::filesystem;
using engine::FitRange;
using engine::FontWeight;
using engine::HorizontalAlignment;
using engine::TextStyle;
using engine::VerticalAlignment;
using platform::Color;
using platform::Rect;

// The box is x, y, width and height in the picture, with y counted up from the bottom row.
struct Sample {
  std::string text;
  Rect box;
  TextStyle style;
};

TextStyle Caption(float size, Color color, float outline) {
  TextStyle style;
  style.font = FontWeight::Bold;
  style.size = size;
  style.color = color;
  style.outlineColor = Color::Hex(0x3A1F0B);
  style.outlineWidth = outline;
  style.horizontal = HorizontalAlignment::Center;
  style.vertical = VerticalAlignment::Middle;
  return style;
}

TextStyle Body(float size, HorizontalAlignment horizontal) {
  TextStyle style;
  style.size = size;
  style.horizontal = horizontal;
  style.wrap = true;
  return style;
}

std::vector<Sample> Samples() {
  // The size of 0 is not used: bestFit picks one between 12 and 160.
  TextStyle fitted = Caption(0, Color::Hex(0xFFD23F), 5);
  fitted.bestFit = FitRange{12, 160};
  // The boxes do not overlap, so ink counted in one caption's bounds is its own. The last text
  // holds a stray byte, a lead byte without its second byte and a three-byte sequence cut after
  // two, to show that the words around them are still drawn.
  return {
      {"LEVEL 12", {20, 840, 500, 100}, Caption(72, Color::White(), 4)},
      {"YOU WIN", {60, 700, 420, 120}, fitted},
      {"Loading... 42%", {20, 640, 500, 50}, Caption(36, Color::White(), 0)},
      {"1,250  \xE2\x82\xAC 4,99  x3", {20, 590, 500, 40}, Caption(30, Color::Hex(0x7CFC00), 2.5f)},
      {"Joueur: Ren\xC3\xA9\nGracz: \xC5\x81ucja \xC5\xBB\xC3\xB3\xC5\x82w",
       {20, 470, 500, 110},
       Body(34, HorizontalAlignment::Left)},
      {"Hit the bullseye three times in a row to earn a golden arrow. Wind grows stronger in later levels, so "
       "watch the flag before you release.",
       {20, 250, 500, 200},
       Body(20, HorizontalAlignment::Center)},
      {"Small body text at 13 px: Settings \xC2\xB7 Privacy \xC2\xB7 Terms of use \xC2\xB7 Restore purchases",
       {20, 190, 500, 50},
       Body(13, HorizontalAlignment::Right)},
      {"Broken \xFF\xC3 bytes \xE2\x82 stay readable", {20, 120, 500, 50}, Body(24, HorizontalAlignment::Left)},
  };
}

bool Close(const Color& a, const Color& b) { return testsupport::ColourDistance(a, b) < testsupport::kColourTolerance; }

class PreviewTest : public texttest::SharedFonts {};

TEST_F(PreviewTest, DrawsSampleCaptionsWithInkInsideTheirBounds) {
  // This folder is left in place after the test so that the pictures can be opened; a later run
  // writes over them.
  const fs::path folder = fs::temp_directory_path() / "archery-text-preview";
  fs::create_directories(folder);
  texttest::PreviewImage image(540, 960, Color::Hex(0x2B6CB0));
  engine::TextLayout layout;
  std::vector<Rect> bounds;
  const std::vector<Sample> samples = Samples();
  for (const Sample& sample : samples) {
    // One layout serves all the samples, so its quads have to be drawn and its bounds copied
    // before the next turn replaces them.
    layout.Layout(fonts(), sample.text, sample.box, sample.style);
    // Takes the size the layout settled on, not style.size, which is 0 for the best-fit caption.
    image.Draw(fonts().atlas(sample.style.font), layout.quads(), sample.style, layout.fontSize());
    bounds.push_back(layout.bounds());
  }
  // Each caption: ink over part of its bounds, the fully inked pixels in its fill colour, and its
  // outline, where it has one, around them.
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const TextStyle& style = samples[i].style;
    int pixels = 0, inked = 0, solid = 0, filled = 0, outlined = 0;
    // The casts drop the fraction, so bounds from 20.7 to 60.2 give pixels 20 to 59. Coverage()
    // and Pixel() do not check their range, so the bounds must lie inside the picture.
    for (int y = static_cast<int>(bounds[i].yMin()); y < static_cast<int>(bounds[i].yMax()); ++y) {
      for (int x = static_cast<int>(bounds[i].xMin()); x < static_cast<int>(bounds[i].xMax()); ++x) {
        ++pixels;
        const float coverage = image.Coverage(x, y);
        if (coverage >= 0.5f) ++inked;
        if (coverage >= 0.99f) {
          ++solid;
          if (Close(image.Pixel(x, y), style.color)) ++filled;
        }
        // Coverage records the fill and not the outline, so a pixel with almost no coverage but
        // the outline's colour belongs to the outline.
        if (coverage < 0.01f && Close(image.Pixel(x, y), style.outlineColor)) ++outlined;
      }
    }
    // At least a twentieth must be inked: bounds of 500 by 100 hold 50000 pixels and need more
    // than 2500.
    EXPECT_GT(inked, pixels / 20) << samples[i].text;
    EXPECT_GT(solid, 0) << samples[i].text;
    EXPECT_GT(filled, solid * 9 / 10) << samples[i].text;
    // Checked in both directions: a caption without an outline must not show any pixel of the
    // outline colour outside its fill.
    EXPECT_EQ(outlined > 0, style.outlineWidth > 0) << samples[i].text;
  }
  // Accents and descenders may reach a little past the line box of ascent to descent.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Pixels less than half covered are soft edges and are not counted as ink.
      if (image.Coverage(x, y) < 0.5f) continue;
      const bool inside = std::any_of(bounds.begin(), bounds.end(), [&](const Rect& b) {
        // Compares the pixel's centre, with 2 pixels of slack at the sides and 4 above and below.
        return x + 0.5f >= b.xMin() - 2 && x + 0.5f <= b.xMax() + 2 && y + 0.5f >= b.yMin() - 4 &&
               y + 0.5f <= b.yMax() + 4;
      });
      // Stops at the first stray pixel instead of reporting thousands. The test ends there, so the
      // pictures below are not written in that case.
      ASSERT_TRUE(inside) << "ink at " << x << "," << y;
    }
  }
  image.WritePng(folder / "captions.png");
  texttest::WriteAtlasPng(regular(), folder / "atlas-regular.png");
  texttest::WriteAtlasPng(bold(), folder / "atlas-bold.png");
  EXPECT_GT(fs::file_size(folder / "captions.png"), 1000u);
  std::cout << "text previews in " << folder.string() << "\n";
}

}  // namespace
