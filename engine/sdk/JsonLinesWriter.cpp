/*
 * Opens the file once, writes each finished line from the reused buffer and closes the file on
 * destruction. A null file_ marks a run whose lines are dropped; Append tests it before calling
 * WriteLine, which does not.
 */
#include "engine/sdk/JsonLinesWriter.h"

#include <cerrno>
#include <cstring>

#include "engine/store/PrefsDatabase.h"

namespace engine {

namespace {

constexpr std::size_t kLineCapacity = 512;  // longer than the lines of a run, so they never regrow

}  // namespace

JsonLinesWriter::JsonLinesWriter(const std::filesystem::path& path, const LogLine& log) : path_(path) {
  // A bare file name has an empty parent path, so the current folder is checked instead.
  if (SaveFolderProblem(path.parent_path().empty() ? "." : path.parent_path())) return;
  file_ = std::fopen(path.c_str(), "ab");
  if (!file_) {
    log("analytics file " + path.string() + " cannot be written (" + std::strerror(errno) +
        "): analytics of this run are dropped");
    return;
  }
  line_.reserve(kLineCapacity);
}

JsonLinesWriter::~JsonLinesWriter() {
  if (file_) std::fclose(file_);
}

void JsonLinesWriter::WriteLine() {
  std::fwrite(line_.data(), 1, line_.size(), file_);
  std::fflush(file_);
}

}  // namespace engine
