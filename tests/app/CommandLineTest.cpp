#include <gtest/gtest.h>

#include <cstring>

#include "app/CommandLine.h"

namespace {

const char* FakeEnv(const char* name) {
  if (std::strcmp(name, "XDG_DATA_HOME") == 0) return "/xdg";
  if (std::strcmp(name, "HOME") == 0) return "/home/p";
  return nullptr;
}

const char* HomeOnlyEnv(const char* name) { return std::strcmp(name, "HOME") == 0 ? "/home/p" : nullptr; }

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
  EXPECT_FLOAT_EQ(*o.fixedDt, 0.02f);
  EXPECT_FLOAT_EQ(*o.seconds, 12.5f);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_FLOAT_EQ(*o.screenshotAt, 3.0f);
  EXPECT_EQ(o.remoteConfig, "rc.json");
  EXPECT_EQ(o.services, "svc.json");
  EXPECT_EQ(o.logFile, "run.log");
  EXPECT_FALSE(o.frames.has_value());
}

TEST(CommandLine, SaveDirFollowsXdgThenHome) {
  EXPECT_EQ(Parse({}).options.saveDir, "/xdg/archery");
  EXPECT_EQ(Parse({}, HomeOnlyEnv).options.saveDir, "/home/p/.local/share/archery");
}

TEST(CommandLine, RejectsBadInputWithOneLineReason) {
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
  };
  for (const auto& args : bad) {
    const auto r = Parse(args);
    EXPECT_FALSE(r.ok()) << args[0];
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

}  // namespace
