// Which frames of a run are pictured and where each picture goes: one file at the end of the run
// or at one moment (--screenshot), or a folder with a picture at each listed moment and every so
// many seconds (--screenshot-dir). The run asks before each frame whether it will be pictured, so
// a headless host draws only those frames; the simulation does not depend on drawing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace app {

class ScreenshotPlan {
 public:
  explicit ScreenshotPlan(const Options& options);

  // Whether the frame that will end at `elapsed` seconds of the run is pictured; `lastFrame`
  // when the run stops after it.
  bool Wants(double elapsed, bool lastFrame) const;
  // The files for the frame that ended at `elapsed` (every moment it reached), and moves past them.
  std::vector<std::string> Take(double elapsed, bool lastFrame);
  // A single picture the run ended before reaching: the host draws one more frame for it.
  bool owesFinalPicture() const { return !single_.empty() && !singleTaken_; }
  std::string TakeFinalPicture();
  // Listed moments of a folder that the run ended before.
  int missedMoments() const;

  // The file of the picture at `moment` in a folder: shot-00012.50s.png.
  static std::string FileName(double moment);

 private:
  std::optional<double> NextMoment() const;
  void PassMoment();

  std::string single_;  // --screenshot FILE
  bool singleTaken_ = false;
  std::string folder_;
  std::vector<double> moments_;  // listed moments, sorted
  std::size_t nextListed_ = 0;
  std::optional<double> every_;
  double nextEvery_ = 0;
};

}  // namespace app
