// The archery executable: reads the command line and hands over to the host.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "archery: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  return app::Run(parsed.options);
}
