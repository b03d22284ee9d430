// One value of a content file, with the file's name and the value's path ("stageData[2].scene")
// for the messages of ContentError. Every accessor checks the kind it reads.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "core/EnumNames.h"
#include "platform/math/Math.h"

namespace content {

class JsonField {
 public:
  // The root of a file; a missing or malformed file throws ContentError.
  static JsonField Load(const std::filesystem::path& file);

  JsonField Field(std::string_view name) const;
  bool Has(std::string_view name) const;
  std::vector<JsonField> Array() const;
  // An array of at least `minimum` entries.
  std::vector<JsonField> Array(std::size_t minimum) const;

  int Int() const;
  float Float() const;  // finite
  // Sizes, periods, speeds and prices: values below these bounds make no sense in any file.
  int NonNegativeInt() const;
  float NonNegativeFloat() const;
  float PositiveFloat() const;
  bool Bool() const;
  std::string String() const;
  platform::Vec2 Vec2() const;
  platform::Color Color() const;  // "#RRGGBB" or "#RRGGBBAA"

  template <typename E>
  E Enum(std::string_view enumeration) const {
    const std::string name = String();
    if (auto parsed = TryParseEnum<E>(name)) return *parsed;
    Fail("a " + std::string(enumeration) + " name");
  }

  [[noreturn]] void Fail(const std::string& expected) const;
  const std::string& path() const { return path_; }

 private:
  JsonField(std::shared_ptr<const nlohmann::json> document, const nlohmann::json& value, std::string file,
            std::string path);

  std::shared_ptr<const nlohmann::json> document_;  // keeps `value_` alive
  const nlohmann::json* value_;
  std::string file_;
  std::string path_;  // empty at the root
};

}  // namespace content
