// The engine's debug log. Game code writes its lines exactly as it wants them read; the host
// decides where they go (standard error, a --log file, a test's capture).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  void Write(std::string_view line);
  void Warning(std::string_view line);
  void Error(std::string_view line);

  int AddSink(Sink sink);
  void RemoveSink(int id);

 private:
  struct Entry {
    int id;
    Sink sink;
  };
  std::vector<Entry> sinks_;
  int lastId_ = 0;
};

}  // namespace platform
