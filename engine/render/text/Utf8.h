// Decoding of UTF-8 text into code points. Malformed input never stops decoding: each invalid
// byte sequence (stray continuation bytes, truncated or overlong sequences, surrogates, values
// past U+10FFFF) becomes one U+FFFD, as Unicode recommends, and decoding resumes after it.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point that starts at `offset` and moves `offset` past it.
// Precondition: offset < text.size().
char32_t DecodeUtf8(std::string_view text, std::size_t& offset);

}  // namespace engine
