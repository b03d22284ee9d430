// One shared append-only file of JSON lines (the stand-in analytics clients' analytics.jsonl).
// Append is callable from any thread: one mutex orders the lines, and every line is flushed to
// the operating system before Append returns, so killing the process loses nothing reported.
#pragma once

#include <cstdio>
#include <filesystem>
#include <mutex>

#include <nlohmann/json.hpp>

namespace engine {

class JsonLinesWriter {
 public:
  // Creates the folder if needed; throws std::runtime_error when the file cannot be opened.
  explicit JsonLinesWriter(const std::filesystem::path& path);
  ~JsonLinesWriter();
  JsonLinesWriter(const JsonLinesWriter&) = delete;
  JsonLinesWriter& operator=(const JsonLinesWriter&) = delete;

  void Append(const nlohmann::json& line);
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
};

}  // namespace engine
