// The package's tagged debug logger. A line is its parts joined with " : ", the first part a tag
// ("SDK Initialization", "Ads Call", ...). It writes nothing, and formats nothing, unless testing
// mode (stored "InTestingMode") or the remote "ShowVerbose" is on. Callable from any thread: a
// line written off the main thread reaches the engine log through the main-thread queue.
#pragma once

#include <charconv>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "services/MainThreadQueue.h"
#include "services/SDKFlags.h"

namespace KestrowMediation {

class Print {
 public:
  struct Tag {
    static constexpr std::string_view SDKInitialization = "SDK Initialization";
    static constexpr std::string_view AdsStatus = "Ads Status";
    static constexpr std::string_view AdsCall = "Ads Call";
    static constexpr std::string_view AdsServerCallBack = "Ads Server CallBack";
    static constexpr std::string_view FirebaseTag = "FirebaseTag";
    static constexpr std::string_view ErrorIn = "Error In";
    static constexpr std::string_view AnalyticsCall = "Analytics Call";
    static constexpr std::string_view GDPRTAG = "GDPRTAG";
    static constexpr std::string_view MemoryTAG = "MemoryTAG";
    static constexpr std::string_view OnPaidCallbacks = "OnPaidCallbacks";
  };

  Print(platform::Log& log, const platform::KeyValueStore& store, const SDKFlags& flags, MainThreadQueue& queue)
      : log_(log), store_(store), flags_(flags), queue_(queue), mainThread_(std::this_thread::get_id()) {}

  bool IsEnabled() const;

  // Joins and writes the parts when logging is on.
  void DisplayMessage(std::initializer_list<std::string_view> messages) const;

  // Formats its parts (text, bool as "True"/"False", numbers) only when logging is on.
  template <typename... Parts>
  void Message(const Parts&... parts) const {
    if (!IsEnabled()) return;
    const std::string texts[] = {Text(parts)...};
    std::string line;
    for (const std::string& text : texts) Append(line, text);
    Write(std::move(line));
  }

  static std::string Text(bool value) { return value ? "True" : "False"; }
  // The formatter (clang-format 14) cannot lay out a requires-clause.
  // clang-format off
  template <typename T>
    requires std::is_arithmetic_v<T> && (!std::same_as<T, bool>)
  static std::string Text(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  }
  // clang-format on
  static std::string Text(std::string_view value) { return std::string(value); }
  static std::string Text(const char* value) { return value; }
  static std::string Text(const std::string& value) { return value; }

 private:
  static void Append(std::string& line, std::string_view part);
  void Write(std::string line) const;

  platform::Log& log_;
  const platform::KeyValueStore& store_;
  const SDKFlags& flags_;
  MainThreadQueue& queue_;
  const std::thread::id mainThread_;
};

}  // namespace KestrowMediation
