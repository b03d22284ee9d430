/*
 * Turns the two sections of a services document into settings, stopping at the first bad field
 * with an exception. Section checks that its object exists, then checks each value's kind before
 * converting it; the Read functions add the range and wording rules. Every field is required, so
 * the defaults in the structs never stand in for a missing one.
 */
#include "services/ConsentSettings.h"

#include <algorithm>
#include <stdexcept>

namespace KestrowMediation {

namespace {

constexpr std::size_t kPurposeCount = 11;

// One section of the document, read field by field with the file's error format.
class Section {
 public:
  Section(const nlohmann::json& document, std::string_view source, std::string name)
      : source_(source), name_(std::move(name)) {
    if (!document.is_object() || !document.contains(name_) || !document.at(name_).is_object()) {
      Fail("", "an object");
    }
    // Points into the caller's document, which must outlive this Section.
    object_ = &document.at(name_);
  }

  // isKind is the json member test for the wanted type; it runs before get, so a wrong kind is
  // reported through Fail with the field's name.
  template <typename T>
  T Read(const std::string& key, bool (nlohmann::json::*isKind)() const noexcept, const char* expected) const {
    if (!object_->contains(key) || !(object_->at(key).*isKind)()) Fail(key, expected);
    return object_->at(key).get<T>();
  }
  std::string String(const std::string& key) const {
    return Read<std::string>(key, &nlohmann::json::is_string, "a string");
  }
  bool Bool(const std::string& key) const { return Read<bool>(key, &nlohmann::json::is_boolean, "true or false"); }
  double Number(const std::string& key) const { return Read<double>(key, &nlohmann::json::is_number, "a number"); }

  [[noreturn]] void Fail(const std::string& key, std::string_view expected) const {
    // An empty key names the section itself: "connectivity" for a missing section,
    // "connectivity.pingPort" for a bad port.
    const std::string field = key.empty() ? name_ : name_ + "." + key;
    throw std::runtime_error(source_ + ": field \"" + field + "\": expected " + std::string(expected));
  }

 private:
  std::string source_;
  std::string name_;
  const nlohmann::json* object_ = nullptr;
};

ConsentStandInSettings ReadStandIn(const Section& consent) {
  ConsentStandInSettings settings;
  const std::string region = consent.String("region");
  if (region != "EEA" && region != "Other") consent.Fail("region", "\"EEA\" or \"Other\"");
  settings.inEEA = region == "EEA";
  settings.formAvailable = consent.Bool("formAvailable");
  settings.formRequired = consent.Bool("formRequired");
  settings.headlessPurposes = PurposesOfAnswer(consent.String("headlessAnswer"));
  // PurposesOfAnswer signals an unusable answer with an empty string, which is turned into an
  // error here.
  if (settings.headlessPurposes.empty()) {
    consent.Fail("headlessAnswer", "\"acceptAll\", \"rejectAll\" or 1 to 11 characters of 0 and 1");
  }
  return settings;
}

ConnectivitySettings ReadConnectivity(const Section& connectivity) {
  ConnectivitySettings settings;
  settings.pingAddress = connectivity.String("pingAddress");
  const double port = connectivity.Number("pingPort");
  // The range tests come first so that the cast to int cannot overflow; the last test rejects
  // fractions, as 53.5 becomes 53 and no longer matches.
  if (port < 1 || port > 65535 || port != static_cast<int>(port)) connectivity.Fail("pingPort", "a port 1 to 65535");
  settings.pingPort = static_cast<int>(port);
  const double interval = connectivity.Number("alertIntervalSeconds");
  if (!(interval > 0)) connectivity.Fail("alertIntervalSeconds", "a positive number of seconds");
  settings.alertIntervalSeconds = static_cast<float>(interval);
  return settings;
}

}  // namespace

std::string PurposesOfAnswer(std::string_view answer) {
  if (answer == "acceptAll") return std::string(kPurposeCount, '1');
  if (answer == "rejectAll") return std::string(kPurposeCount, '0');
  const bool binary = std::all_of(answer.begin(), answer.end(), [](char c) { return c == '0' || c == '1'; });
  // The empty test is needed because all_of is true for an empty range. Shorter answers are kept
  // at their own length, not padded to 11.
  if (answer.empty() || answer.size() > kPurposeCount || !binary) return {};
  return std::string(answer);
}

ConsentSettings ParseConsentSettings(const nlohmann::json& document, std::string_view source) {
  // Braced initialisers run left to right, so a fault in "consent" is reported before one in
  // "connectivity".
  return {ReadStandIn(Section(document, source, "consent")),
          ReadConnectivity(Section(document, source, "connectivity"))};
}

}  // namespace KestrowMediation
