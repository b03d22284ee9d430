/*
 * Wraps a parsed JSON value together with its file name and path, so that each failed check can
 * say where it happened. Load parses the file and returns the root; Field and Array step down to
 * children, extending the path as they go; the typed getters check a value before converting it.
 * All failures end in Fail, which throws, so the code after a check can rely on it.
 */
#include "content/JsonField.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/json/BoundedJson.h"

namespace content {

// The value is a plain pointer into the document; the shared pointer beside it keeps that document
// alive after the root JsonField is gone.
JsonField::JsonField(std::shared_ptr<const nlohmann::json> document, const nlohmann::json& value, std::string file,
                     std::string path)
    : document_(std::move(document)), value_(&value), file_(std::move(file)), path_(std::move(path)) {}

JsonField JsonField::Load(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  std::ifstream in(file);
  if (!in) throw ContentError(name + ": cannot be read (" + file.string() + ")");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  platform::BoundedJson parsed = platform::ParseBoundedJson(text);
  // Excess depth is tested before the general parse result so that its message can name the place.
  if (parsed.tooDeep())
    throw ContentError(name + ": " + parsed.tooDeepAt + ": expected " + platform::kJsonDepthExpectation);
  if (!parsed.ok()) throw ContentError(name + ": expected a JSON document");
  auto document = std::make_shared<nlohmann::json>(std::move(parsed.document));
  // The reference is taken before the shared pointer is moved away; the document itself stays put
  // on the heap, so the reference remains valid.
  const nlohmann::json& root = *document;
  return JsonField(std::move(document), root, name, {});
}

void JsonField::Fail(const std::string& expected) const {
  throw ContentError(file_ + ": " + (path_.empty() ? std::string("top level") : path_) + ": expected " + expected);
}

JsonField JsonField::Field(std::string_view name) const {
  const std::string path = path_.empty() ? std::string(name) : path_ + "." + std::string(name);
  if (!value_->is_object()) Fail("an object");
  const auto found = value_->find(name);
  // A temporary field with the child's path does the failing, so the message names the missing
  // entry, not its parent: "classic.json: shot.drawSeconds: expected a value".
  if (found == value_->end()) JsonField(document_, *value_, file_, path).Fail("a value");
  return JsonField(document_, *found, file_, path);
}

// A key whose value is null still counts as present, and a value that is not an object gives false
// instead of failing.
bool JsonField::Has(std::string_view name) const { return value_->is_object() && value_->contains(name); }

std::vector<JsonField> JsonField::Array() const { return Array(0); }

std::vector<JsonField> JsonField::Array(std::size_t minimum) const {
  if (!value_->is_array()) Fail("an array");
  if (value_->size() < minimum) Fail("an array of at least " + std::to_string(minimum) + " entries");
  std::vector<JsonField> entries;
  for (std::size_t i = 0; i < value_->size(); ++i) {
    entries.push_back(JsonField(document_, (*value_)[i], file_, path_ + "[" + std::to_string(i) + "]"));
  }
  return entries;
}

int JsonField::Int() const {
  if (!value_->is_number_integer()) Fail("an integer");
  const auto value = value_->get<long long>();
  // The value is read wider than int first, so 3000000000 is refused instead of being narrowed to
  // another number.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) Fail("a 32-bit integer");
  return static_cast<int>(value);
}

float JsonField::Float() const {
  // Finiteness is tested after conversion to float, so 1e40, which fits a double, is refused.
  if (!value_->is_number() || !std::isfinite(value_->get<float>())) Fail("a number");
  return value_->get<float>();
}

int JsonField::NonNegativeInt() const {
  const int value = Int();
  if (value < 0) Fail("an integer of 0 or more");
  return value;
}

float JsonField::NonNegativeFloat() const {
  const float value = Float();
  if (value < 0) Fail("a number of 0 or more");
  return value;
}

float JsonField::PositiveFloat() const {
  const float value = Float();
  if (value <= 0) Fail("a positive number");
  return value;
}

bool JsonField::Bool() const {
  if (!value_->is_boolean()) Fail("true or false");
  return value_->get<bool>();
}

std::string JsonField::String() const {
  if (!value_->is_string()) Fail("a string");
  return value_->get<std::string>();
}

platform::Vec2 JsonField::Vec2() const {
  if (!value_->is_array() || value_->size() != 2 || !(*value_)[0].is_number() || !(*value_)[1].is_number()) {
    Fail("an array of two numbers");
  }
  return {(*value_)[0].get<float>(), (*value_)[1].get<float>()};
}

// A non-string becomes empty text, which fails both length tests. The length picks the form, and
// alpha stays 255 in the short one: "#FF8000" gives red 1, green 128/255 (about 0.5), blue 0 and
// alpha 1.
platform::Color JsonField::Color() const {
  const std::string text = value_->is_string() ? value_->get<std::string>() : std::string();
  unsigned r = 0, g = 0, b = 0, a = 255;
  const bool rgb = text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3;
  const bool rgba = text.size() == 9 && std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4;
  if (!rgb && !rgba) Fail("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  return platform::Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace content
