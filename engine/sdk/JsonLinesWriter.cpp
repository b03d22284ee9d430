#include "engine/sdk/JsonLinesWriter.h"

#include <stdexcept>
#include <string>

namespace engine {

JsonLinesWriter::JsonLinesWriter(const std::filesystem::path& path) : path_(path) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  file_ = std::fopen(path.c_str(), "ab");
  if (!file_) throw std::runtime_error("cannot open " + path.string() + " for appending");
}

JsonLinesWriter::~JsonLinesWriter() {
  if (file_) std::fclose(file_);
}

void JsonLinesWriter::Append(const nlohmann::json& line) {
  // Invalid UTF-8 in a caller's text is replaced rather than thrown: a report must not fail.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  text.push_back('\n');
  const std::lock_guard lock(mutex_);
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fflush(file_);
}

}  // namespace engine
