/*
 * Turns the argument list into Options or a one-line error, and writes the usage text.
 * ParseCommandLine walks the arguments once, checking each value as it meets it, and stops at the
 * first error. Rules between flags are checked after the loop, so they hold in whatever order the
 * flags are given. The save folder is settled last, from the flag or else the environment. The
 * NamedScenes table serves both the check of --scene and the help text.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "app/NamedScenes.h"

namespace app {
namespace {

// Succeeds only when the whole text is one number: from_chars stops at the x of "12x", so ptr
// falls short of end. By then out already holds 12, so callers must not use it after a false.
// Leading spaces, a plus sign and values too large for T are refused, but "inf" and "nan" do parse
// as floats.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Ranges of the numeric flags: a frame longer than a quarter second is no frame the game is tuned
// for (and sizes the audio mix buffer), one shorter than a millisecond would make a bounded run
// last practically for ever, and a run is bounded to a day of game time.
constexpr float kMinFixedDt = 0.001f;
constexpr float kMaxFixedDt = 0.25f;
constexpr float kMaxRunSeconds = 86400.0f;
constexpr long long kMaxFrames = 10'000'000;

// A variable that is set but empty counts as unset. The last resort is a relative path, so it lies
// in the working directory.
std::string DefaultSaveDir(const char* (*getenv)(const char*)) {
  if (const char* xdg = getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/archery";
  if (const char* home = getenv("HOME"); home && *home) return std::string(home) + "/.local/share/archery";
  return "archery-save";
}

// to_string writes six decimals, so 0.25 arrives as "0.250000" and leaves as "0.25". For 86400 the
// zeros are cut back to "86400."; the point shields the zeros of the whole part and is then
// dropped itself.
std::string FormatLimit(float limit) {
  std::string text = std::to_string(limit);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// std::getenv returns char*, so its address does not fit a const char* (*)(const char*) parameter;
// this wrapper has the matching type.
const char* SystemGetenv(const char* name) { return std::getenv(name); }

// One picture goes to a file, several into a folder; empty when the screenshot flags agree.
std::string ScreenshotConflict(const Options& o) {
  if (!o.screenshot.empty() && !o.screenshotDir.empty()) return "--screenshot and --screenshot-dir exclude each other";
  if (!o.screenshotDir.empty()) {
    if (o.screenshotAt.empty() && !o.screenshotEvery)
      return "--screenshot-dir needs --screenshot-at or --screenshot-every";
    return {};
  }
  if (o.screenshotEvery) return "--screenshot-every needs --screenshot-dir DIR";
  if (!o.screenshotAt.empty() && o.screenshot.empty())
    return "--screenshot-at needs --screenshot FILE or --screenshot-dir DIR";
  if (o.screenshotAt.size() > 1) return "several --screenshot-at need --screenshot-dir DIR";
  return {};
}

std::string SceneLines() {
  std::string lines;
  for (const NamedScene& scene : NamedScenes()) {
    std::string name(scene.name);
    // Summaries line up at 22 columns, and a long name still gets two spaces: 12 characters become
    // 22, 21 become 23.
    name.resize(std::max<std::size_t>(name.size() + 2, 22), ' ');
    lines += "                      " + name + std::string(scene.summary) + "\n";
  }
  return lines;
}

}  // namespace

// The limits are typed out here, while the errors for seconds and frames build theirs from the
// constants, so a changed constant needs a changed line in this text too.
std::string UsageText() {
  return "usage: archery [--headless] [--save-dir DIR] [--seed N] [--fixed-dt S] [--frames N | --seconds S]\n"
         "               [--autoplay] [--screenshot FILE [--screenshot-at S]]\n"
         "               [--screenshot-dir DIR (--screenshot-at S)... [--screenshot-every S]]\n"
         "               [--remote-config FILE] [--services FILE] [--log FILE] [--demo] [--duel-demo]\n"
         "               [--scene NAME] [--help]\n"
         "  --headless        run without a window or audio device\n"
         "  --save-dir DIR    where prefs.sqlite and analytics.jsonl live (default $XDG_DATA_HOME/archery,\n"
         "                    headless runs too: give a folder of their own to keep the player's save)\n"
         "  --seed N          seed of the game's random source, 0 to 18446744073709551615\n"
         "  --fixed-dt S      seconds of every frame, from 0.001 to 0.25\n"
         "                    (default: real time in a window, 1/60 headless)\n"
         "  --frames N        stop after N frames, 1 to 10000000\n"
         "  --seconds S       stop after S seconds of frames, more than 0 and at most 86400\n"
         "  --autoplay        let the bots play\n"
         "  --screenshot FILE write a PNG of the screen (at the end, or at --screenshot-at S seconds,\n"
         "                    more than 0 and at most 86400)\n"
         "  --screenshot-dir DIR  write a PNG into DIR at each --screenshot-at S (the flag repeats) and\n"
         "                    every --screenshot-every S seconds, named for the moment: shot-00012.50s.png\n"
         "                    (headless runs draw only the frames they picture)\n"
         "  --remote-config FILE  remote configuration to fetch (default remote-config.json in the save folder)\n"
         "  --services FILE   services settings (ad units, keys, stand-in behaviour)\n"
         "  --log FILE        also write the engine log to FILE\n"
         "  --demo            open the engine demo scene instead of the game\n"
         "  --duel-demo       open the clash duel demo instead of the game\n"
         "  --scene NAME      open a stand-alone scene instead of the game:\n" +
         SceneLines();
}

// args must not hold the program's name, which would be taken for an option. On an error the
// options are only partly filled and saveDir is still empty, so test ok() first. A repeated flag
// overwrites its earlier value, except --screenshot-at, which collects. --help does not end the
// parse, so a bad flag beside it still gives an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args, const char* (*getenv)(const char*)) {
  if (!getenv) getenv = SystemGetenv;
  ParseResult result;
  Options& o = result.options;
  std::string saveDir;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Takes the next argument and moves i onto it, so that the loop's own step lands on the
    // following flag. Text starting with -- is refused: in --log --demo the file name is missing,
    // not "--demo". A single dash passes, so -5 reaches the number check.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
        result.error = flag + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    // A minimum of 0 means any positive number.
    auto secondsIn = [&](float minimum, float maximum, auto& out) {
      std::string text;
      if (!value(text)) return false;
      float seconds = 0;
      // A nan would slip through the comparisons, which all come out false for it, so isfinite has
      // to catch it. The test against 0 keeps 0 itself out when the minimum is 0.
      if (!ParseNumber(text, seconds) || !std::isfinite(seconds) || seconds <= 0 || seconds < minimum ||
          seconds > maximum) {
        const std::string range = minimum > 0 ? "from " + FormatLimit(minimum) + " to " + FormatLimit(maximum)
                                              : "more than 0 and at most " + FormatLimit(maximum);
        result.error = flag + " needs a number of seconds " + range + ", got '" + text + "'";
        return false;
      }
      out = seconds;
      return true;
    };

    if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--autoplay") {
      o.autoplay = true;
    } else if (flag == "--demo") {
      o.demo = true;
    } else if (flag == "--duel-demo") {
      o.duelDemo = true;
    } else if (flag == "--help" || flag == "-h") {
      o.help = true;
    } else if (flag == "--save-dir") {
      if (!value(saveDir)) return result;
      // An empty value would look like a missing flag at the end and silently bring in the default
      // folder.
      if (saveDir.empty()) {
        result.error = "--save-dir needs a folder";
        return result;
      }
    } else if (flag == "--seed") {
      std::string text;
      if (!value(text)) return result;
      if (!ParseNumber(text, o.seed)) {
        result.error = "--seed needs an integer from 0 to 18446744073709551615, got '" + text + "'";
        return result;
      }
    } else if (flag == "--fixed-dt") {
      if (!secondsIn(kMinFixedDt, kMaxFixedDt, o.fixedDt)) return result;
    } else if (flag == "--seconds") {
      if (!secondsIn(0, kMaxRunSeconds, o.seconds)) return result;
    } else if (flag == "--screenshot-at") {
      // Each use appends a zero for secondsIn to overwrite; if that fails, the zero stays behind
      // in a result that carries an error.
      if (!secondsIn(0, kMaxRunSeconds, o.screenshotAt.emplace_back())) return result;
    } else if (flag == "--screenshot-every") {
      if (!secondsIn(0, kMaxRunSeconds, o.screenshotEvery)) return result;
    } else if (flag == "--frames") {
      std::string text;
      long long frames = 0;
      if (!value(text)) return result;
      if (!ParseNumber(text, frames) || frames <= 0 || frames > kMaxFrames) {
        result.error = "--frames needs an integer from 1 to " + std::to_string(kMaxFrames) + ", got '" + text + "'";
        return result;
      }
      o.frames = frames;
    } else if (flag == "--screenshot") {
      if (!value(o.screenshot)) return result;
    } else if (flag == "--screenshot-dir") {
      if (!value(o.screenshotDir)) return result;
    } else if (flag == "--remote-config") {
      if (!value(o.remoteConfig)) return result;
    } else if (flag == "--services") {
      if (!value(o.services)) return result;
    } else if (flag == "--log") {
      if (!value(o.logFile)) return result;
    } else if (flag == "--scene") {
      if (!value(o.scene)) return result;
      // An empty name is refused too, since no row has one; after the loop an empty o.scene
      // therefore means that the flag was not given.
      if (!FindNamedScene(o.scene)) {
        result.error = "unknown scene '" + o.scene + "' (one of " + NamedSceneList() + ")";
        return result;
      }
    } else {
      result.error = "unknown option '" + flag + "' (see --help)";
      return result;
    }
  }

  if (static_cast<int>(o.demo) + static_cast<int>(o.duelDemo) + static_cast<int>(!o.scene.empty()) > 1) {
    result.error = "--demo, --duel-demo and --scene exclude each other";
    return result;
  }
  if (o.frames && o.seconds) {
    result.error = "--frames and --seconds exclude each other";
    return result;
  }
  if (const std::string why = ScreenshotConflict(o); !why.empty()) {
    result.error = why;
    return result;
  }
  o.saveDir = saveDir.empty() ? DefaultSaveDir(getenv) : saveDir;
  return result;
}

}  // namespace app
