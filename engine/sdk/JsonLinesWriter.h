// One shared append-only file of JSON lines (the stand-in analytics clients' analytics.jsonl).
// Append is callable from any thread: one mutex orders the lines, and every line is flushed to
// the operating system before Append returns, so killing the process loses nothing reported.
// A save folder that cannot be written is run through in memory, as the store does: the lines
// are dropped and the store's one line about the folder stands for both.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonLinesWriter {
 public:
  using LogLine = std::function<void(std::string_view line)>;

  // Creates the folder if needed. When the file itself cannot be opened in a writable folder,
  // one line goes to `log` and the lines of this run are dropped; never throws.
  JsonLinesWriter(const std::filesystem::path& path, const LogLine& log);
  ~JsonLinesWriter();
  JsonLinesWriter(const JsonLinesWriter&) = delete;
  JsonLinesWriter& operator=(const JsonLinesWriter&) = delete;

  void Append(const nlohmann::json& line);
  const std::filesystem::path& path() const { return path_; }
  bool writing() const { return file_ != nullptr; }

 private:
  std::filesystem::path path_;
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
};

}  // namespace engine
