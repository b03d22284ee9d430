#include "engine/sdk/JsonLinesWriter.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/store/PrefsDatabase.h"

namespace engine {

JsonLinesWriter::JsonLinesWriter(const std::filesystem::path& path, const LogLine& log) : path_(path) {
  if (SaveFolderProblem(path.parent_path().empty() ? "." : path.parent_path())) return;
  file_ = std::fopen(path.c_str(), "ab");
  if (!file_) {
    log("analytics file " + path.string() + " cannot be written (" + std::strerror(errno) +
        "): analytics of this run are dropped");
  }
}

JsonLinesWriter::~JsonLinesWriter() {
  if (file_) std::fclose(file_);
}

void JsonLinesWriter::Append(const nlohmann::json& line) {
  if (!file_) return;
  // Invalid UTF-8 in a caller's text is replaced rather than thrown: a report must not fail.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  text.push_back('\n');
  const std::lock_guard lock(mutex_);
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fflush(file_);
}

}  // namespace engine
