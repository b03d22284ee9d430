// One shared append-only file of JSON lines (the stand-in analytics clients' analytics.jsonl).
// Append is callable from any thread: one mutex orders the lines, and every line is flushed to
// the operating system before Append returns, so killing the process loses nothing reported.
// Lines are written into one buffer kept between lines, under that mutex, so a line costs no
// allocation once the buffer has grown to the longest. A save folder that cannot be written is
// run through in memory, as the store does: the lines are dropped and the store's one line about
// the folder stands for both.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/json/JsonWriter.h"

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

  // One line holding one object: `members(writer)` writes its members, keys in byte order as a
  // document holds them. Not called when the lines are dropped.
  template <typename Members>
  void Append(const Members& members) {
    const std::lock_guard lock(mutex_);
    if (!file_) return;
    line_.clear();
    platform::JsonWriter writer(line_);
    writer.BeginObject();
    members(writer);
    writer.EndObject();
    line_ += '\n';
    WriteLine();
  }

  const std::filesystem::path& path() const { return path_; }
  bool writing() const { return file_ != nullptr; }

 private:
  void WriteLine();  // under mutex_

  std::filesystem::path path_;
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
  std::string line_;
};

}  // namespace engine
