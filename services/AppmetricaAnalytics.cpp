#include "services/AppmetricaAnalytics.h"

#include <nlohmann/json.hpp>

namespace KestrowMediation {

std::string AppmetricaAnalytics::NestedJson(std::span<const std::string> data) {
  nlohmann::json value = data.back();
  for (auto key = data.rbegin() + 1; key != data.rend(); ++key) value = nlohmann::json{{*key, std::move(value)}};
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppmetricaAnalytics::ReportCustomEvent(AnalyticsType type, std::span<const std::string> data) const {
  if (data.empty()) return;
  const std::string json = NestedJson(data);
  kit_.ReportEvent(NameOf(type), json);
  print_.Message(Print::Tag::AnalyticsCall, "AppMetrica Call", json);
}

}  // namespace KestrowMediation
