// Which frames a run pictures and the files they go to: the run draws only those frames, so a
// frame the plan misses is a picture lost and a frame it wants too often is time lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScreenshotPlan.h"

namespace {

// These tests drive the screenshot plan as a frame loop would, with no game and no files written.
// Each case steps through its frames, asks the plan before a frame whether it is wanted, then
// takes the file names due once the frame's time has passed. The two answers must agree on every
// frame, and the frames, names and missed moments must match the table. A separate test covers a
// single picture whose moment the run never reaches.
struct PlanCase {
  const char* what;
  app::Options options;
  double frame;                     // seconds per frame
  int frames;                       // the run's length; its last frame ends the run
  std::vector<int> picturedFrames;  // 1-based
  std::vector<std::string> files;   // in the order written
  int missed = 0;
};

app::Options Single(std::vector<float> at) {
  app::Options o;
  o.screenshot = "out.png";
  o.screenshotAt = std::move(at);
  return o;
}

app::Options Folder(std::vector<float> at, std::optional<float> every) {
  app::Options o;
  o.screenshotDir = "d";
  o.screenshotAt = std::move(at);
  o.screenshotEvery = every;
  return o;
}

TEST(ScreenshotPlan, PicturesOnlyTheFramesThatReachAMoment) {
  // A frame is pictured when its end reaches or passes a moment: at 0.25 s a frame, 0.3 falls in
  // frame 2, which ends at 0.5. A moment both listed and due by the interval gives one file, not
  // two.
  const std::vector<PlanCase> cases = {
      {"the end of the run", Single({}), 0.25, 8, {8}, {"out.png"}},
      {"one moment, on a frame's end", Single({1}), 0.25, 8, {4}, {"out.png"}},
      {"one moment inside a frame", Single({0.3f}), 0.25, 8, {2}, {"out.png"}},
      {"moments listed out of order",
       Folder({1.5f, 0.5f}, {}),
       0.25,
       8,
       {2, 6},
       {"d/shot-00000.50s.png", "d/shot-00001.50s.png"}},
      {"every second, one moment shared",
       Folder({1}, 1),
       0.25,
       10,
       {4, 8},
       {"d/shot-00001.00s.png", "d/shot-00002.00s.png"}},
      {"two moments in one long frame",
       Folder({0.1f, 0.2f}, {}),
       0.25,
       4,
       {1},
       {"d/shot-00000.10s.png", "d/shot-00000.20s.png"}},
      {"a moment after the end", Folder({0.5f, 9}, {}), 0.25, 4, {2}, {"d/shot-00000.50s.png"}, 1},
      {"sixtieths add up to the moment", Single({1}), 1.0 / 60, 120, {60}, {"out.png"}},
  };
  for (const PlanCase& c : cases) {
    app::ScreenshotPlan plan(c.options);
    std::vector<int> pictured;
    std::vector<std::string> files;
    double elapsed = 0;
    for (int frame = 1; frame <= c.frames; ++frame) {
      // Steps are floats added up in a double: 1/60 rounds slightly up, so sixty of them just pass
      // 1.
      const float seconds = static_cast<float>(c.frame);
      const bool last = frame == c.frames;
      // Wants and Take must get the same time, the frame's end, or they could disagree about a
      // moment on the boundary.
      const bool wanted = plan.Wants(elapsed + seconds, last);
      elapsed += seconds;
      const std::vector<std::string> taken = plan.Take(elapsed, last);
      EXPECT_EQ(wanted, !taken.empty()) << c.what << ", frame " << frame;
      if (!taken.empty()) pictured.push_back(frame);
      files.insert(files.end(), taken.begin(), taken.end());
    }
    EXPECT_EQ(pictured, c.picturedFrames) << c.what;
    EXPECT_EQ(files, c.files) << c.what;
    EXPECT_EQ(plan.missedMoments(), c.missed) << c.what;
    EXPECT_FALSE(plan.owesFinalPicture()) << c.what;
  }
}

TEST(ScreenshotPlan, OwesTheSinglePictureOfARunThatEndsEarly) {
  app::ScreenshotPlan plan(Single({5}));
  // Even the last frame is not wanted at 1 s for a moment at 5 s, so the picture stays owed until
  // TakeFinalPicture hands out its name.
  EXPECT_FALSE(plan.Wants(1, true));
  EXPECT_TRUE(plan.owesFinalPicture());
  EXPECT_EQ(plan.TakeFinalPicture(), "out.png");
  EXPECT_FALSE(plan.owesFinalPicture());
}

}  // namespace
