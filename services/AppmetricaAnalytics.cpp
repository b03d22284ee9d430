/*
 * Builds each event's nested JSON in one shared buffer, then hands it to the kit and the log.
 */
#include "services/AppmetricaAnalytics.h"

#include "platform/json/JsonWriter.h"

namespace KestrowMediation {

namespace {

// Needs at least one item, as the last is written unconditionally; a single item gives a bare JSON
// string.
void AppendNestedJson(std::string& out, std::span<const std::string> data) {
  platform::JsonWriter json(out);
  for (std::size_t i = 0; i + 1 < data.size(); ++i) json.BeginObject().Key(data[i]);
  json.String(data.back());
  for (std::size_t i = 0; i + 1 < data.size(); ++i) json.EndObject();
}

}  // namespace

std::string AppmetricaAnalytics::NestedJson(std::span<const std::string> data) {
  std::string json;
  AppendNestedJson(json, data);
  return json;
}

void AppmetricaAnalytics::ReportCustomEvent(AnalyticsType type, std::span<const std::string> data) const {
  if (data.empty()) return;
  // Held through both calls below, because they read json_, which another thread's event would
  // overwrite.
  const std::lock_guard lock(jsonMutex_);
  json_.clear();
  AppendNestedJson(json_, data);
  kit_.ReportEvent(NameOf(type), json_);
  print_.Message(Print::Tag::AnalyticsCall, "AppMetrica Call", json_);
}

}  // namespace KestrowMediation
