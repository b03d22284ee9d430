/*
 * Decodes byte strings to the end and compares the code points with a table of valid and malformed
 * UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/text/Utf8.h"

namespace {

// Ends only because each DecodeUtf8 call moves offset past at least one byte, bad bytes included.
std::u32string DecodeAll(std::string_view text) {
  std::u32string decoded;
  std::size_t offset = 0;
  while (offset < text.size()) decoded.push_back(engine::DecodeUtf8(text, offset));
  return decoded;
}

struct Case {
  const char* name;
  // Built from a C string, so a zero byte would cut the case short.
  std::string bytes;
  std::u32string expected;
};

// E2 82 is a good start cut short and gives one U+FFFD, while in ED A0 80 the second byte already
// breaks the sequence, so each byte gives its own.
TEST(Utf8, DecodesValidTextAndReplacesEachMalformedSequenceOnce) {
  const std::vector<Case> cases = {
      {"ascii", "LEVEL 12", U"LEVEL 12"},
      {"two, three and four bytes", "\xC3\xA9\xC5\x81\xE2\x82\xAC\xF0\x9F\x8E\xAF", U"\u00E9\u0141\u20AC\U0001F3AF"},
      {"stray continuation",
       "A\x80"
       "B",
       U"A\uFFFDB"},
      {"invalid lead bytes", "\xC0\xC1\xF5\xFF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"truncated before ascii",
       "\xE2\x82"
       "A",
       U"\uFFFDA"},
      {"truncated at end", "Caf\xC3", U"Caf\uFFFD"},
      {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeAll(c.bytes), c.expected) << c.name;
}

}  // namespace
