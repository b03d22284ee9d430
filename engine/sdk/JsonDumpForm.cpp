/*
 * Decides in one forward pass, without building a document, whether a text equals its own dump.
 * The reader descends through values recursively, with at_ as the shared cursor: each step moves
 * past what it accepts. The first false ends the whole read, so the cursor's place after a failure
 * does not matter. Numbers are checked by reading them and writing them again, strings and keys by
 * the rules of the dump.
 */
#include "engine/sdk/JsonDumpForm.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/json/BoundedJson.h"
#include "platform/json/JsonWriter.h"

namespace engine {

namespace {

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Reads one value at `at`, moving past it; false as soon as the text leaves the dump's form.
class DumpFormReader {
 public:
  explicit DumpFormReader(std::string_view text) : text_(text) {}

  // The cursor must end at the last byte, so text after the value, even a single space or newline,
  // gives false.
  bool WholeText() { return Value(0) && at_ == text_.size(); }

 private:
  bool Value(int depth) {
    if (at_ >= text_.size()) return false;
    switch (text_[at_]) {
      // Only containers add depth. At the limit a number or string is still read, but one more '{'
      // or '[' is refused before recursing, which also bounds the stack used on hostile nesting.
      case '{': return depth < platform::kMaxJsonDepth && Object(depth + 1);
      case '[': return depth < platform::kMaxJsonDepth && Array(depth + 1);
      case '"': return String(nullptr);
      case 't': return Literal("true");
      case 'f': return Literal("false");
      case 'n': return Literal("null");
      default: return Number();
    }
  }

  bool Object(int depth) {
    ++at_;
    if (Take('}')) return true;
    std::string_view previous;
    for (bool first = true;; first = false) {
      std::string_view key;
      // Keys must rise strictly, so {"b":1,"a":2} and a repeated key both fail: a parsed document
      // would be written back differently. The first key skips the comparison because an empty key
      // would otherwise count as equal to the empty starting value of previous.
      if (!String(&key) || (!first && key <= previous) || !Take(':') || !Value(depth)) return false;
      previous = key;
      if (Take('}')) return true;
      // After a comma the loop demands another key, so a trailing comma as in {"a":1,} fails.
      if (!Take(',')) return false;
    }
  }

  bool Array(int depth) {
    ++at_;
    if (Take(']')) return true;
    for (;;) {
      if (!Value(depth)) return false;
      if (Take(']')) return true;
      if (!Take(',')) return false;
    }
  }

  // A key (`key` set) must hold no escapes, so that its bytes order it as the document does.
  bool String(std::string_view* key) {
    if (!Take('"')) return false;
    const std::size_t start = at_;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '"') {
        if (key) *key = text_.substr(start, at_ - start);
        ++at_;
        return true;
      }
      // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative and
      // be taken for control characters. A whole sequence is skipped at once, and a malformed one
      // is refused.
      if (static_cast<unsigned char>(c) >= 0x80) {
        const platform::detail::Utf8Sequence sequence = platform::detail::Utf8SequenceAt(text_, at_);
        if (!sequence.wellFormed) return false;
        at_ += sequence.bytes;
      } else if (c == '\\') {
        if (key || !Escape()) return false;
      } else if (static_cast<unsigned char>(c) < 0x20) {
        return false;
      } else {
        ++at_;
      }
    }
    return false;
  }

  // The escapes AppendJsonString writes: short ones, and \u00xx for the other control characters.
  bool Escape() {
    if (at_ + 1 >= text_.size()) return false;
    const char kind = text_[at_ + 1];
    if (kind != 'u') {
      at_ += 2;
      // An escaped slash is refused: it is valid JSON, but the dump writes the slash bare.
      return std::string_view("btnfr\"\\").find(kind) != std::string_view::npos;
    }
    const std::string_view code = text_.substr(at_ + 2, 4);
    if (code.size() != 4 || !code.starts_with("00") || !IsHexDigit(code[2]) || !IsHexDigit(code[3])) return false;
    unsigned value = 0;
    std::from_chars(code.data() + 2, code.data() + 4, value, 16);
    at_ += 6;
    return value < 0x20 && platform::detail::ShortEscape(static_cast<char>(value)).empty();
  }

  bool Number() {
    // Only gathers the characters a number can contain; a misplaced sign such as 1-2 is caught
    // later, when from_chars stops before the end of the token.
    std::size_t end = at_;
    bool whole = true;
    while (end < text_.size()) {
      const char c = text_[end];
      if (c == '.' || c == 'e' || c == 'E') {
        whole = false;
      } else if (!(c >= '0' && c <= '9') && c != '-' && c != '+') {
        break;
      }
      ++end;
    }
    const std::string_view token = text_.substr(at_, end - at_);
    at_ = end;
    if (token.empty()) return false;
    return whole ? WholeNumber(token) : FloatNumber(token);
  }

  // The parser keeps a whole number that fits 64 bits as an integer; others become doubles.
  static bool WholeNumber(std::string_view token) {
    // The sign picks the type, so both the lowest signed and the highest unsigned 64-bit values
    // can be read.
    return token.front() == '-' ? ReadsBackAsItself<std::int64_t>(token) : ReadsBackAsItself<std::uint64_t>(token);
  }

  template <typename Integer>
  static bool ReadsBackAsItself(std::string_view token) {
    Integer value = 0;
    const char* const last = token.data() + token.size();
    const auto read = std::from_chars(token.data(), last, value);
    if (read.ec != std::errc() || read.ptr != last) return false;
    char digits[24];
    // Writing the value again exposes other spellings: 007 comes back as 7 and -0 as 0, so both
    // are refused. A number too large for 64 bits has already failed above.
    return token == std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }

  static bool FloatNumber(std::string_view token) {
    double value = 0;
    const auto read = std::from_chars(token.data(), token.data() + token.size(), value);
    if (read.ec != std::errc() || read.ptr != token.data() + token.size()) return false;
    char digits[64];
    // Uses the library's own formatting so that the comparison matches its dump: 1.0 comes back
    // unchanged, while 1.50 becomes 1.5 and 1e2 becomes 100.0, so those two are refused.
    const char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
    return std::isfinite(value) && token == std::string_view(digits, end);
  }

  bool Literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  bool Take(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

bool IsDumpForm(std::string_view text) { return DumpFormReader(text).WholeText(); }

}  // namespace engine
