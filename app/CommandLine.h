// The command line of the archery executable, the contract that tools and tests rely on:
//   archery [--headless] [--save-dir DIR] [--seed N] [--fixed-dt S] [--frames N | --seconds S]
//           [--autoplay] [--screenshot FILE [--screenshot-at S]]
//           [--screenshot-dir DIR (--screenshot-at S)... [--screenshot-every S]]
//           [--remote-config FILE] [--services FILE] [--log FILE] [--demo] [--duel-demo]
//           [--scene NAME] [--help]
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::string saveDir;  // resolved: --save-dir, else $XDG_DATA_HOME/archery, else ~/.local/share/archery
  std::uint64_t seed = 1;
  std::optional<float> fixedDt;  // seconds per frame; headless runs default to 1/60
  std::optional<long long> frames;
  std::optional<float> seconds;
  bool autoplay = false;
  std::string screenshot;           // one picture: at the end, or at the one moment of screenshotAt
  std::string screenshotDir;        // a picture at every moment of screenshotAt and screenshotEvery
  std::vector<float> screenshotAt;  // moments in seconds of the run
  std::optional<float> screenshotEvery;
  std::string remoteConfig;
  std::string services;
  std::string logFile;
  bool demo = false;
  bool duelDemo = false;
  std::string scene;  // a name of app/NamedScenes.h, opened instead of the splash
  bool help = false;

  bool screenshots() const { return !screenshot.empty() || !screenshotDir.empty(); }
};

struct ParseResult {
  Options options;
  std::string error;  // one line; empty on success
  bool ok() const { return error.empty(); }
};

// `environment` lookups go through `getenv` so tests can supply their own.
ParseResult ParseCommandLine(const std::vector<std::string>& args, const char* (*getenv)(const char*) = nullptr);

std::string UsageText();

}  // namespace app
