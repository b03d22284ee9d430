/*
 * Feeds argument lists to the command line parser and checks the options or the error that comes
 * back. The tests go through one helper, which passes a made-up environment lookup along with the
 * arguments, so the default save folder does not depend on the machine running them. Accepted
 * input is checked field by field; refused input is checked for a one-line reason, and numeric
 * flags also for the range that reason names.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/CommandLine.h"

namespace {

// Answers null for other names, as getenv does for an unset variable. Both folders are set here,
// so a default save folder under /xdg shows that XDG_DATA_HOME wins over HOME.
const char* FakeEnv(const char* name) {
  if (std::strcmp(name, "XDG_DATA_HOME") == 0) return "/xdg";
  if (std::strcmp(name, "HOME") == 0) return "/home/p";
  return nullptr;
}

const char* HomeOnlyEnv(const char* name) { return std::strcmp(name, "HOME") == 0 ? "/home/p" : nullptr; }

// The arguments exclude the program's name: an empty list stands for a launch without flags.
app::ParseResult Parse(std::vector<std::string> args, const char* (*env)(const char*) = FakeEnv) {
  return app::ParseCommandLine(args, env);
}

TEST(CommandLine, ReadsEveryOption) {
  const auto r =
      Parse({"--headless",      "--save-dir", "/tmp/s",     "--seed",       "42",      "--fixed-dt",      "0.02",
             "--seconds",       "12.5",       "--autoplay", "--screenshot", "out.png", "--screenshot-at", "3",
             "--remote-config", "rc.json",    "--services", "svc.json",     "--log",   "run.log"});
  ASSERT_TRUE(r.ok()) << r.error;
  const app::Options& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.saveDir, "/tmp/s");
  EXPECT_EQ(o.seed, 42u);
  // Numeric options are optionals, so reading one that was not set would be undefined; the ASSERT
  // above ends the test first if parsing failed.
  EXPECT_FLOAT_EQ(*o.fixedDt, 0.02f);
  EXPECT_FLOAT_EQ(*o.seconds, 12.5f);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.screenshotAt, std::vector<float>{3.0f});
  EXPECT_EQ(o.remoteConfig, "rc.json");
  EXPECT_EQ(o.services, "svc.json");
  EXPECT_EQ(o.logFile, "run.log");
  // --frames is left out of the list above because it is refused together with --seconds.
  EXPECT_FALSE(o.frames.has_value());
}

TEST(CommandLine, SeveralMomentsGoIntoAFolder) {
  const auto r =
      Parse({"--screenshot-dir", "shots", "--screenshot-at", "30", "--screenshot-at", "5", "--screenshot-every", "60"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.options.screenshotDir, "shots");
  // Moments stay in the order given, 30 before 5; they are not sorted.
  EXPECT_EQ(r.options.screenshotAt, (std::vector<float>{30.0f, 5.0f}));
  EXPECT_FLOAT_EQ(*r.options.screenshotEvery, 60.0f);
  EXPECT_TRUE(r.options.screenshots());
  EXPECT_FALSE(Parse({}).options.screenshots());
}

TEST(CommandLine, OpensEveryNamedSceneAndListsThemInTheHelp) {
  for (const char* name : {"field-shooter", "field-shooter-steps", "ragdoll-demo"}) {
    const auto r = Parse({"--scene", name, "--autoplay"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.scene, name);
    // The spaces on both sides make this match a whole name: without them "field-shooter" would
    // also be found inside "field-shooter-steps".
    EXPECT_NE(app::UsageText().find(std::string(" ") + name + " "), std::string::npos) << name;
  }
  // The whole message is compared, so adding, renaming or reordering a scene means changing this
  // text too.
  EXPECT_EQ(Parse({"--scene", "arena"}).error,
            "unknown scene 'arena' (one of field-shooter, field-shooter-steps, ragdoll-demo)");
}

TEST(CommandLine, SaveDirFollowsXdgThenHome) {
  EXPECT_EQ(Parse({}).options.saveDir, "/xdg/archery");
  EXPECT_EQ(Parse({}, HomeOnlyEnv).options.saveDir, "/home/p/.local/share/archery");
}

TEST(CommandLine, RejectsBadInputWithOneLineReason) {
  // Covers unknown flags, missing values, malformed or out-of-range numbers, and flags that
  // conflict or need a partner. In the --log case the next flag must not be swallowed as the file
  // name.
  const std::vector<std::vector<std::string>> bad = {
      {"--fly"},
      {"--seed"},
      {"--seed", "-3"},
      {"--frames", "0"},
      {"--frames", "x"},
      {"--fixed-dt", "0"},
      {"--seconds", "nan"},
      {"--frames", "5", "--seconds", "1"},
      {"--screenshot-at", "2"},
      {"--log", "--headless"},
      {"--screenshot-every", "2"},
      {"--screenshot-dir", "shots"},
      {"--screenshot-dir", "shots", "--screenshot", "a.png", "--screenshot-at", "1"},
      {"--screenshot", "a.png", "--screenshot-at", "1", "--screenshot-at", "2"},
      {"--screenshot", "a.png", "--screenshot-every", "1"},
      {"--scene"},
      {"--scene", "field"},
      {"--scene", "ragdoll-demo", "--duel-demo"},
  };
  for (const auto& args : bad) {
    const auto r = Parse(args);
    EXPECT_FALSE(r.ok()) << args[0];
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

}  // namespace

namespace {

struct OutOfRange {
  std::vector<std::string> args;
  std::string message;  // the flag's range, as the error states it
};

TEST(CommandLine, NamesTheRangeOfEachNumericFlag) {
  // Some values overflow the type itself: 1e39 is beyond a float while 1e38 still fits, and
  // 18446744073709551616 is 2^64, one more than a 64-bit seed holds. They must get the same range
  // message as ordinary misses, and a seed of -1 must not wrap round to the largest value.
  const std::vector<OutOfRange> cases = {
      {{"--fixed-dt", "1e5"}, "from 0.001 to 0.25"},
      {{"--fixed-dt", "1e4"}, "from 0.001 to 0.25"},
      {{"--fixed-dt", "0.26"}, "from 0.001 to 0.25"},
      {{"--fixed-dt", "-0.01"}, "from 0.001 to 0.25"},
      {{"--fixed-dt", "1e-30"}, "from 0.001 to 0.25"},
      {{"--seconds", "1e38"}, "more than 0 and at most 86400"},
      {{"--seconds", "1e39"}, "more than 0 and at most 86400"},
      {{"--seconds", "-5"}, "more than 0 and at most 86400"},
      {{"--screenshot", "a.png", "--screenshot-at", "1e30"}, "more than 0 and at most 86400"},
      {{"--screenshot-dir", "d", "--screenshot-every", "0"}, "more than 0 and at most 86400"},
      {{"--frames", "10000001"}, "from 1 to 10000000"},
      {{"--frames", "99999999999999999999"}, "from 1 to 10000000"},
      {{"--frames", "-1"}, "from 1 to 10000000"},
      {{"--seed", "18446744073709551616"}, "from 0 to 18446744073709551615"},
      {{"--seed", "-1"}, "from 0 to 18446744073709551615"},
      {{"--save-dir", ""}, "--save-dir needs a folder"},
  };
  for (const auto& c : cases) {
    const auto r = Parse(c.args);
    EXPECT_FALSE(r.ok()) << c.args.back();
    EXPECT_NE(r.error.find(c.message), std::string::npos) << c.args.back() << ": " << r.error;
  }
}

TEST(CommandLine, AcceptsTheEndsOfEachRange) {
  EXPECT_FLOAT_EQ(*Parse({"--fixed-dt", "0.001"}).options.fixedDt, 0.001f);
  const auto r = Parse({"--fixed-dt", "0.25", "--seconds", "86400", "--seed", "18446744073709551615"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_FLOAT_EQ(*r.options.fixedDt, 0.25f);
  EXPECT_FLOAT_EQ(*r.options.seconds, 86400.0f);
  EXPECT_EQ(r.options.seed, 18446744073709551615u);
  // Parsed on its own, since --frames cannot join the --seconds above.
  EXPECT_EQ(*Parse({"--frames", "10000000"}).options.frames, 10'000'000);
}

}  // namespace
