// Compact JSON written straight into a caller's buffer, byte for byte as the library's dump(-1)
// writes a document (invalid UTF-8 replaced): analytics events and lines are written per event
// without building a throw-away document. Members go out in the order given, so a writer gives
// an object's members in the order a document holds them, the byte order of their keys; members
// whose keys come from outside go through SortedObject.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

namespace detail {

struct Utf8Sequence {
  std::size_t bytes;  // the whole sequence, or the ill-formed part that one U+FFFD stands for
  bool wellFormed;
};

// The UTF-8 sequence that starts with the non-ASCII byte at `text[at]`. An ill-formed one ends
// before the first byte that cannot continue it, which then starts the next sequence.
inline Utf8Sequence Utf8SequenceAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  unsigned char secondLow = 0x80, secondHigh = 0xbf;  // overlong forms, surrogates and > U+10FFFF
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) secondLow = 0xa0;
    if (lead == 0xed) secondHigh = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) secondLow = 0x90;
    if (lead == 0xf4) secondHigh = 0x8f;
  } else {
    return {1, false};
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (at + k >= text.size()) return {text.size() - at, false};
    const auto next = static_cast<unsigned char>(text[at + k]);
    if (next < (k == 1 ? secondLow : 0x80) || next > (k == 1 ? secondHigh : 0xbf)) return {k, false};
  }
  return {length, true};
}

// The escape of an ASCII character inside a string, or empty when it stands for itself.
inline std::string_view ShortEscape(char c) {
  switch (c) {
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\f': return "\\f";
    case '\r': return "\\r";
    case '"': return "\\\"";
    case '\\': return "\\\\";
    default: return {};
  }
}

}  // namespace detail

// `text` as a JSON string: the short escapes, \u00xx for the other control characters, other
// bytes as they are, and U+FFFD for each ill-formed UTF-8 sequence.
inline void AppendJsonString(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (static_cast<unsigned char>(c) >= 0x80) {
      const detail::Utf8Sequence sequence = detail::Utf8SequenceAt(text, at);
      if (sequence.wellFormed) {
        out.append(text.substr(at, sequence.bytes));
      } else {
        out += "\xef\xbf\xbd";
      }
      at += sequence.bytes;
      continue;
    }
    if (const std::string_view escape = detail::ShortEscape(c); !escape.empty()) {
      out += escape;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    } else {
      out += c;
    }
    ++at;
  }
  out += '"';
}

// A number as the library writes it: its shortest round-trip digits ("1.0" for a whole value,
// "1e-05" for small ones); NaN and infinities as null.
inline void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char digits[64];
  out.append(digits, nlohmann::detail::to_chars(digits, digits + sizeof digits, value));
}

inline void AppendJsonInteger(std::string& out, std::int64_t value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

class JsonWriter {
 public:
  // Appends to `out` after what it already holds.
  explicit JsonWriter(std::string& out) : out_(out), start_(out.size()) {}

  JsonWriter& BeginObject() { return Open('{'); }
  JsonWriter& EndObject() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }
  JsonWriter& Key(std::string_view key) {
    Separate();
    AppendJsonString(out_, key);
    out_ += ':';
    return *this;
  }
  JsonWriter& String(std::string_view text) {
    Separate();
    AppendJsonString(out_, text);
    return *this;
  }
  JsonWriter& Number(double value) {
    Separate();
    AppendJsonNumber(out_, value);
    return *this;
  }
  JsonWriter& Integer(std::int64_t value) {
    Separate();
    AppendJsonInteger(out_, value);
    return *this;
  }
  JsonWriter& Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
    return *this;
  }
  // A value that is already JSON in this form.
  JsonWriter& Raw(std::string_view json) {
    Separate();
    out_ += json;
    return *this;
  }

  // An object of `count` members whose keys come from outside, as a document holds them: in byte
  // order of the keys, the last of equal keys winning. `keyAt(i)` gives a view of the i-th key
  // that outlives the call, and `valueAt(i)` writes its value. Quadratic in `count`, which is a handful for an event,
  // and needs no scratch.
  template <typename KeyAt, typename ValueAt>
  JsonWriter& SortedObject(std::size_t count, const KeyAt& keyAt, const ValueAt& valueAt) {
    BeginObject();
    std::optional<std::string_view> previous;
    for (;;) {
      std::optional<std::size_t> next;
      for (std::size_t i = 0; i < count; ++i) {
        const std::string_view key = keyAt(i);
        if (previous && key <= *previous) continue;
        if (!next || key <= std::string_view(keyAt(*next))) next = i;
      }
      if (!next) break;
      previous = keyAt(*next);
      Key(*previous);
      valueAt(*next);
    }
    return EndObject();
  }

 private:
  JsonWriter& Open(char bracket) {
    Separate();
    out_ += bracket;
    return *this;
  }
  JsonWriter& Close(char bracket) {
    out_ += bracket;
    return *this;
  }
  // A comma before a member or an element that follows another.
  void Separate() {
    if (out_.size() == start_) return;
    const char last = out_.back();
    if (last != '{' && last != '[' && last != ':') out_ += ',';
  }

  std::string& out_;
  const std::size_t start_;
};

}  // namespace platform
