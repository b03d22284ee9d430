/*
 * Loads fonts from disk and checks both outcomes: a message that names the path and the reason
 * when the file is unusable, and plausible metrics when it is sound. The bad files are made in a
 * temporary folder, partly by cutting or altering a copy of the real DejaVu Sans, so they get past
 * the first checks and fail deeper in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/text/FontFile.h"
#include "engine/render/text/FontSet.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Writes `bytes` as the file `name` in `folder`.
fs::path Write(const testsupport::TempFolder& folder, const std::string& name, const std::vector<char>& bytes) {
  fs::path path = folder.path() / name;
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::vector<char> DejaVuBytes() {
  std::ifstream in(engine::kDejaVuSansPath, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string LoadError(const fs::path& path) {
  // Other exception types pass through and fail the test. "loaded" contains none of the expected
  // reasons, so a bad file that loads is reported as well.
  try {
    engine::FontFile::Load(path);
  } catch (const engine::FontError& error) {
    return error.what();
  }
  return "loaded";
}

TEST(FontFile, ErrorsNameThePathAndTheReason) {
  const testsupport::TempFolder folder;
  const std::vector<char> font = DejaVuBytes();
  // The 12-byte header and up to 255 table records of 16 bytes fit in 4096 bytes, so the directory
  // survives while the tables it points to are cut off.
  const std::vector<char> truncated(font.begin(), font.begin() + 4096);
  std::vector<char> corruptDirectory = font;
  // A table record starts after the 12-byte header with a 4-byte tag and a 4-byte checksum, so its
  // offset begins 8 bytes in. Offsets are big-endian: 0x7F in the first byte makes it at least
  // 0x7F000000.
  corruptDirectory[12 + 8] = '\x7F';  // first table's offset now points far past the end
  struct Case {
    fs::path path;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {folder.path() / "missing.ttf", "cannot open (No such file or directory)"},
      {folder.path() / "", "is a directory"},
      {Write(folder, "empty.ttf", {}), "file is empty"},
      {Write(folder, "notes.ttf", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}),
       "not a TrueType font"},
      {Write(folder, "truncated.ttf", truncated), "malformed font"},
      {Write(folder, "corrupt.ttf", corruptDirectory), "malformed font: table"},
  };
  for (const Case& c : cases) {
    const std::string message = LoadError(c.path);
    EXPECT_NE(message.find(c.path.string()), std::string::npos) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
  }
}

TEST(FontFile, ReadsMetricsAndKerningOfDejaVuSans) {
  const engine::FontFile font = engine::FontFile::Load(engine::kDejaVuSansPath);
  const engine::FontVerticalMetrics& metrics = font.verticalMetrics();
  EXPECT_GT(metrics.ascent, 0.7f);
  EXPECT_LT(metrics.descent, -0.1f);
  const int a = font.GlyphIndex(U'A'), v = font.GlyphIndex(U'V');
  // Index 0 stands for a character the font does not have, as the last check shows.
  EXPECT_NE(a, 0);
  EXPECT_GT(font.Advance(a), 0.5f);
  EXPECT_LT(font.Kerning(a, v), 0.0f);
  EXPECT_EQ(font.Kerning(font.GlyphIndex(U'H'), font.GlyphIndex(U'H')), 0.0f);
  EXPECT_EQ(font.GlyphIndex(U'\U0001F3AF'), 0);
}

}  // namespace
