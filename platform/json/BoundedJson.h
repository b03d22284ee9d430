// Parsing JSON from outside the game (content files, services settings, the remote configuration)
// with a bound on nesting. Deep nesting is refused before the parser sees the text, so neither
// parsing nor anything that later walks the document (dump, copies, readers) can recurse without
// a bound; the refusal names the field where the nesting went too deep, as "stageData[2].scene",
// for the reader's usual file-and-field message.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

inline constexpr int kMaxJsonDepth = 64;

// What readers say after the file and the field: "<file>: <field>: expected at most 64 levels...".
inline const std::string kJsonDepthExpectation = "at most " + std::to_string(kMaxJsonDepth) + " levels of nesting";

struct BoundedJson {
  nlohmann::json document;  // discarded when the text was refused or is not JSON
  std::string tooDeepAt;    // the field where nesting went past the bound, empty when it did not
  bool ok() const { return !document.is_discarded(); }
  bool tooDeep() const { return !tooDeepAt.empty(); }
};

namespace detail {

struct JsonLevel {
  bool object = false;
  std::string key;        // the member being read, in an object
  std::size_t index = 0;  // the entry being read, in an array
};

inline std::string JsonPath(const std::vector<JsonLevel>& levels) {
  std::string path;
  for (const JsonLevel& level : levels) {
    if (!level.object) {
      path.append("[").append(std::to_string(level.index)).append("]");
    } else {
      if (!path.empty()) path += ".";
      path += level.key;
    }
  }
  return path.empty() ? std::string("top level") : path;
}

// The path of the first value nested deeper than `maxDepth`, or empty. A linear scan that only
// tracks brackets, strings and member names; malformed text is left to the parser.
inline std::string TooDeepPath(std::string_view text, int maxDepth) {
  std::vector<JsonLevel> levels;
  bool expectKey = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      const std::size_t start = ++i;
      while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
      if (expectKey && !levels.empty() && levels.back().object) {
        levels.back().key = std::string(text.substr(start, std::min(i, text.size()) - start));
        expectKey = false;
      }
    } else if (c == '{' || c == '[') {
      if (static_cast<int>(levels.size()) >= maxDepth) return JsonPath(levels);
      levels.push_back({.object = c == '{', .key = {}, .index = 0});
      expectKey = c == '{';
    } else if ((c == '}' || c == ']') && !levels.empty()) {
      levels.pop_back();
    } else if (c == ',' && !levels.empty()) {
      if (levels.back().object) {
        expectKey = true;
      } else {
        ++levels.back().index;
      }
    }
  }
  return {};
}

}  // namespace detail

inline BoundedJson ParseBoundedJson(std::string_view text) {
  BoundedJson result;
  result.tooDeepAt = detail::TooDeepPath(text, kMaxJsonDepth);
  result.document = result.tooDeep() ? nlohmann::json(nlohmann::json::value_t::discarded)
                                     : nlohmann::json::parse(text, nullptr, false);
  return result;
}

}  // namespace platform
