/*
 * Turns the services JSON into a ServicesSettings in two stages: LoadServicesSettings reads the
 * file and rejects unreadable, too deep or malformed text, then ParseServicesSettings takes each
 * field through a Reader. The Reader checks presence and kind before converting, so the first bad
 * field ends the load with an exception and the caller never receives half-filled settings. The
 * consent and ads sections go to their own parsers, which get the same document and source name.
 */
#include "services/ServicesSettings.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/json/BoundedJson.h"

namespace KestrowMediation {

namespace {

// Typed access to required fields. The parent argument is the object searched; path only words the
// error message, so the two must be kept in step by the caller.
class Reader {
 public:
  explicit Reader(std::string_view source) : source_(source) {}

  // Returns a reference into parent, so the document must outlive the result. An empty path marks
  // a top-level field: "" with "links" is reported as "links", and "links" with "rateus" as
  // "links.rateus".
  const nlohmann::json& Field(const nlohmann::json& parent, std::string_view path, std::string_view key,
                              const char* expected, bool (nlohmann::json::*isKind)() const noexcept) const {
    const std::string name = path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
    if (!parent.is_object() || !parent.contains(key)) Fail(name, expected, "it is missing");
    const nlohmann::json& value = parent.at(std::string(key));
    if (!(value.*isKind)()) Fail(name, expected, "found " + std::string(value.type_name()));
    return value;
  }
  const nlohmann::json& Object(const nlohmann::json& parent, std::string_view path, std::string_view key) const {
    return Field(parent, path, key, "an object", &nlohmann::json::is_object);
  }
  std::string String(const nlohmann::json& parent, std::string_view path, std::string_view key) const {
    return Field(parent, path, key, "a string", &nlohmann::json::is_string).get<std::string>();
  }
  bool Bool(const nlohmann::json& parent, std::string_view path, std::string_view key) const {
    return Field(parent, path, key, "true or false", &nlohmann::json::is_boolean).get<bool>();
  }
  // Keeps the array's order and accepts an empty array; a single non-string item rejects the whole
  // list.
  std::vector<std::string> Strings(const nlohmann::json& parent, std::string_view path, std::string_view key) const {
    const nlohmann::json& list = Field(parent, path, key, "an array of strings", &nlohmann::json::is_array);
    std::vector<std::string> values;
    for (const auto& item : list) {
      if (!item.is_string())
        Fail(std::string(path) + "." + std::string(key), "an array of strings", "a non-string item");
      values.push_back(item.get<std::string>());
    }
    return values;
  }
  // Marked noreturn because callers carry on as if the check had passed. A missing switch reads:
  // field "inTestingMode": expected true or false, it is missing.
  [[noreturn]] void Fail(const std::string& field, std::string_view expected, const std::string& found) const {
    throw std::runtime_error(source_ + ": field \"" + field + "\": expected " + std::string(expected) + ", " + found);
  }

 private:
  std::string source_;
};

// An unknown status name is an error; it does not fall back to the struct's default of Available.
platform::FirebaseDependencyStatus DependencyStatus(const Reader& reader, const nlohmann::json& standIns) {
  const std::string name = reader.String(standIns, "standIns", "firebaseDependencies");
  platform::FirebaseDependencyStatus status{};
  if (!platform::ParseFirebaseDependencyStatus(name, status)) {
    reader.Fail("standIns.firebaseDependencies", "a dependency status such as \"Available\"", "found \"" + name + "\"");
  }
  return status;
}

}  // namespace

ServicesSettings ParseServicesSettings(const nlohmann::json& document, std::string_view source) {
  const Reader reader(source);
  // Tested first so that an array or bare value at the top is reported as a wrong document, not as
  // a missing inTestingMode.
  if (!document.is_object()) reader.Fail("(document)", "an object", "found " + std::string(document.type_name()));
  ServicesSettings settings;
  settings.inTestingMode = reader.Bool(document, "", "inTestingMode");
  settings.adjustAppToken = reader.String(reader.Object(document, "", "adjust"), "adjust", "appToken");

  const nlohmann::json& ga = reader.Object(document, "", "gameAnalytics");
  // The braces fill the struct in declaration order. All five members have the same type, so a
  // swapped pair would still compile; the same holds for the three links below.
  settings.gameAnalytics = {
      reader.Strings(ga, "gameAnalytics", "platforms"), reader.Strings(ga, "gameAnalytics", "organizations"),
      reader.Strings(ga, "gameAnalytics", "studios"), reader.Strings(ga, "gameAnalytics", "gameNames"),
      reader.Strings(ga, "gameAnalytics", "versions")};

  const nlohmann::json& links = reader.Object(document, "", "links");
  settings.links = {reader.String(links, "links", "rateus"), reader.String(links, "links", "moregames"),
                    reader.String(links, "links", "privacypolicy")};
  settings.consent = ParseConsentSettings(document, source);

  settings.standIns.firebaseDependencies = DependencyStatus(reader, reader.Object(document, "", "standIns"));
  settings.ads = ParseAdsSettings(document, source);
  return settings;
}

ServicesSettings LoadServicesSettings(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const platform::BoundedJson parsed = platform::ParseBoundedJson(text);
  // Asked before ok() so that excessive nesting gets its own message, with the place where it
  // occurred, instead of being called malformed.
  if (parsed.tooDeep()) {
    throw std::runtime_error(file.string() + ": field \"" + parsed.tooDeepAt + "\": expected " +
                             platform::kJsonDepthExpectation + ", found deeper");
  }
  if (!parsed.ok()) throw std::runtime_error(file.string() + ": expected a JSON document, found malformed JSON");
  return ParseServicesSettings(parsed.document, file.string());
}

}  // namespace KestrowMediation
