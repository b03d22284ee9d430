/*
 * Loads a font file into memory, checks its table directory and answers glyph queries through
 * stb_truetype. Load reads the bytes and hands them to the constructor, which runs
 * TableDirectory::Check before stbtt_InitFont so that damage found there becomes a FontError. The
 * queries then use the stbtt_fontinfo in Impl, which points into the bytes stored beside it.
 * Metrics leave in em units, scaled by unitsToEm, while RenderSdf works in atlas pixels.
 */
#include "engine/render/text/FontFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

namespace {

// Big-endian, as TrueType stores its numbers: bytes 0x01 0x02 give 258. There is no bounds check
// here, so callers must know that both bytes exist.
std::uint32_t ReadU16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 8) | bytes[at + 1];
}

std::uint32_t ReadU32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return (ReadU16(bytes, at) << 16) | ReadU16(bytes, at + 2);
}

struct TableSpan {
  std::size_t offset = 0;
  std::size_t length = 0;
  bool found = false;
};

// stb_truetype trusts every offset in the file, so the table directory and the glyph locations
// are checked here: a truncated or corrupted file is then reported instead of read out of bounds.
class TableDirectory {
 public:
  TableDirectory(const std::vector<std::uint8_t>& bytes, std::size_t start) : bytes_(bytes), start_(start) {}

  std::string Check() const {
    // The directory is a 12-byte header, with the table count at byte 4, then 16 bytes per table:
    // 10 tables need 172 bytes from start_.
    if (start_ + 12 > bytes_.size()) return "truncated table directory";
    const std::size_t tables = ReadU16(bytes_, start_ + 4);
    if (start_ + 12 + tables * 16 > bytes_.size()) return "truncated table directory";
    for (std::size_t i = 0; i < tables; ++i) {
      const std::size_t record = start_ + 12 + i * 16;
      // Table offsets count from the start of the file, not from start_. The sum is made in
      // std::size_t, so where that has 64 bits, two large 32-bit fields cannot wrap around to a
      // small value.
      if (std::size_t{ReadU32(bytes_, record + 8)} + ReadU32(bytes_, record + 12) > bytes_.size()) {
        return "table '" + std::string(reinterpret_cast<const char*>(&bytes_[record]), 4) +
               "' lies past the end of the file";
      }
    }
    for (const char* tag : {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf"}) {
      if (!Find(tag).found) return std::string("missing table '") + tag + "'";
    }
    return CheckGlyphLocations();
  }

 private:
  TableSpan Find(std::string_view tag) const {
    const std::size_t tables = ReadU16(bytes_, start_ + 4);
    for (std::size_t i = 0; i < tables; ++i) {
      const std::size_t record = start_ + 12 + i * 16;
      if (std::memcmp(&bytes_[record], tag.data(), 4) == 0)
        return {ReadU32(bytes_, record + 8), ReadU32(bytes_, record + 12), true};
    }
    return {};
  }

  std::string CheckGlyphLocations() const {
    const TableSpan head = Find("head"), maxp = Find("maxp"), loca = Find("loca"), glyf = Find("glyf");
    if (head.length < 54 || maxp.length < 6) return "truncated 'head' or 'maxp' table";
    const bool longOffsets = ReadU16(bytes_, head.offset + 50) != 0;
    const std::size_t glyphs = ReadU16(bytes_, maxp.offset + 4);
    const std::size_t entrySize = longOffsets ? 4 : 2;
    // Glyph i runs from entry i to entry i + 1, so there is one entry more than there are glyphs:
    // 100 glyphs need 202 bytes with short offsets, 404 with long ones.
    if (loca.length < (glyphs + 1) * entrySize) return "truncated 'loca' table";
    for (std::size_t i = 0; i <= glyphs; ++i) {
      const std::size_t at = loca.offset + i * entrySize;
      // Short entries store half the offset, so 300 means byte 600 of 'glyf'.
      const std::size_t location = longOffsets ? ReadU32(bytes_, at) : ReadU16(bytes_, at) * 2;
      if (location > glyf.length) return "glyph " + std::to_string(i) + " lies past the end of 'glyf'";
    }
    return {};
  }

  const std::vector<std::uint8_t>& bytes_;
  std::size_t start_;
};

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::error_code ignored;
  // On Linux a directory can be opened like a file and fails only when read, so it is caught
  // first.
  if (std::filesystem::is_directory(path, ignored)) throw FontError("font " + path.string() + ": is a directory");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FontError("font " + path.string() + ": cannot open (" + std::strerror(errno) + ")");
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw FontError("font " + path.string() + ": read failed");
  return bytes;
}

}  // namespace

struct FontFile::Impl {
  std::filesystem::path path;
  std::vector<std::uint8_t> bytes;
  // Keeps a raw pointer into bytes, which must therefore not be resized or replaced after
  // stbtt_InitFont.
  stbtt_fontinfo info{};
  // Ems per font unit: 1/2048 in a font of 2048 units per em, where an advance of 1024 becomes
  // 0.5.
  float unitsToEm = 0;
  FontVerticalMetrics vertical;
};

FontFile FontFile::Load(const std::filesystem::path& path) { return FontFile(path, ReadFile(path)); }

FontFile::FontFile(std::filesystem::path origin, std::vector<std::uint8_t> bytes) : impl_(std::make_unique<Impl>()) {
  // Set before any check, since fail puts the path in its message.
  impl_->path = std::move(origin);
  impl_->bytes = std::move(bytes);
  const auto fail = [this](const std::string& reason) {
    return FontError("font " + impl_->path.string() + ": " + reason);
  };
  if (impl_->bytes.empty()) throw fail("file is empty");
  if (impl_->bytes.size() < 12) throw fail("not a TrueType font (file too short)");
  const int start = stbtt_GetFontOffsetForIndex(impl_->bytes.data(), 0);
  if (start < 0) throw fail("not a TrueType font");
  if (const std::string problem = TableDirectory(impl_->bytes, static_cast<std::size_t>(start)).Check();
      !problem.empty()) {
    throw fail("malformed font: " + problem);
  }
  if (stbtt_InitFont(&impl_->info, impl_->bytes.data(), start) == 0) throw fail("malformed font: unsupported tables");
  impl_->unitsToEm = stbtt_ScaleForMappingEmToPixels(&impl_->info, 1.0f);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &lineGap);
  impl_->vertical = {ascent * impl_->unitsToEm, descent * impl_->unitsToEm, lineGap * impl_->unitsToEm};
}

// Defined here, where Impl is complete, as unique_ptr needs for deleting it. A moved-from FontFile
// has no Impl, so its accessors must not be called.
FontFile::~FontFile() = default;
FontFile::FontFile(FontFile&&) noexcept = default;
FontFile& FontFile::operator=(FontFile&&) noexcept = default;

const std::filesystem::path& FontFile::path() const { return impl_->path; }

const FontVerticalMetrics& FontFile::verticalMetrics() const { return impl_->vertical; }

std::span<const std::uint8_t> FontFile::bytes() const { return impl_->bytes; }

int FontFile::GlyphIndex(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
}

float FontFile::Advance(int glyph) const {
  int advance = 0, leftBearing = 0;
  stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &leftBearing);
  return advance * impl_->unitsToEm;
}

float FontFile::Kerning(int left, int right) const {
  return stbtt_GetGlyphKernAdvance(&impl_->info, left, right) * impl_->unitsToEm;
}

SdfBitmap FontFile::RenderSdf(int glyph, const SdfSettings& sdf) const {
  SdfBitmap bitmap;
  // Maps font units straight to atlas pixels: with 2048 units per em and 48 pixels per em, 1024
  // units become 24 pixels.
  const float scale = impl_->unitsToEm * sdf.pixelsPerEm;
  unsigned char* pixels = stbtt_GetGlyphSDF(&impl_->info, scale, glyph, sdf.padding, sdf.onEdge, sdf.distanceScale,
                                            &bitmap.width, &bitmap.height, &bitmap.left, &bitmap.top);
  if (pixels == nullptr) return {};
  // Copied out so that stb_truetype's own allocation can be freed at once.
  bitmap.pixels.assign(pixels, pixels + static_cast<std::size_t>(bitmap.width) * bitmap.height);
  stbtt_FreeSDF(pixels, nullptr);
  return bitmap;
}

}  // namespace engine
