// A TrueType font loaded from a file: glyph lookup, metrics in em units, kerning, and
// signed-distance-field rendering of single glyphs. FontFile.cpp is the only user of
// stb_truetype, whose functions stay private to it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/render/text/SdfSettings.h"

namespace engine {

class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fractions of the em, y up (descent is negative); multiply by the font size in pixels.
struct FontVerticalMetrics {
  float ascent = 0;
  float descent = 0;
  float lineGap = 0;
};

// A glyph's distance field. left/top place the bitmap's top-left pixel relative to the pen
// position on the baseline, in pixels with y down as bitmap rows run.
struct SdfBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> pixels;
};

class FontFile {
 public:
  // Throws FontError with the path and the reason when the file cannot be read or is not a
  // usable TrueType font.
  static FontFile Load(const std::filesystem::path& path);
  // `origin` names the data in error messages.
  FontFile(std::filesystem::path origin, std::vector<std::uint8_t> bytes);
  ~FontFile();
  FontFile(FontFile&&) noexcept;
  FontFile& operator=(FontFile&&) noexcept;

  const std::filesystem::path& path() const;
  const FontVerticalMetrics& verticalMetrics() const;
  // The file as loaded: what a baked atlas of this font is keyed by.
  std::span<const std::uint8_t> bytes() const;

  // 0, the font's missing-glyph box, when the font has no glyph for the code point.
  int GlyphIndex(char32_t codepoint) const;
  // Em units.
  float Advance(int glyph) const;
  // Em units to add to the left glyph's advance when the right one follows it.
  float Kerning(int left, int right) const;
  // An empty bitmap for glyphs without ink, such as the space.
  SdfBitmap RenderSdf(int glyph, const SdfSettings& sdf) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
