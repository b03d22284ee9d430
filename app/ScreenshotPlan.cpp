/*
 * Tracks which pictures are still due and hands out their file names as the run's time passes
 * them. A single file is taken once; a folder merges the listed moments with the repeating ones
 * through NextMoment and PassMoment. Wants changes nothing and is asked before a frame; Take
 * follows with the same arguments and moves on.
 */
#include "app/ScreenshotPlan.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace app {
namespace {

// A frame reaches a moment when the run's time is within rounding of it, as the run's own
// --seconds limit is judged.
constexpr double kReached = 1e-6;

}  // namespace

ScreenshotPlan::ScreenshotPlan(const Options& options)
    : single_(options.screenshot), folder_(options.screenshotDir), every_(options.screenshotEvery) {
  moments_.assign(options.screenshotAt.begin(), options.screenshotAt.end());
  std::sort(moments_.begin(), moments_.end());
  if (every_) nextEvery_ = *every_;
}

std::string ScreenshotPlan::FileName(double moment) {
  char name[40];
  std::snprintf(name, sizeof name, "shot-%08.2fs.png", moment);
  return name;
}

std::optional<double> ScreenshotPlan::NextMoment() const {
  std::optional<double> next;
  if (nextListed_ < moments_.size()) next = moments_[nextListed_];
  if (every_ && (!next || nextEvery_ < *next)) next = nextEvery_;
  return next;
}

// Needs a moment still to come. It passes everything due at that moment: with 2 listed twice and
// every 2, one call skips both entries and moves nextEvery_ to 4, so one picture is named.
void ScreenshotPlan::PassMoment() {
  const double moment = *NextMoment();
  while (nextListed_ < moments_.size() && moments_[nextListed_] <= moment) ++nextListed_;
  if (every_ && nextEvery_ <= moment) nextEvery_ += *every_;
}

bool ScreenshotPlan::Wants(double elapsed, bool lastFrame) const {
  if (!single_.empty()) {
    if (singleTaken_) return false;
    return moments_.empty() ? lastFrame : elapsed >= moments_.front() - kReached;
  }
  const std::optional<double> next = NextMoment();
  return next && elapsed >= *next - kReached;
}

std::vector<std::string> ScreenshotPlan::Take(double elapsed, bool lastFrame) {
  std::vector<std::string> files;
  if (!Wants(elapsed, lastFrame)) return files;
  if (!single_.empty()) {
    singleTaken_ = true;
    files.push_back(single_);
    return files;
  }
  // A long frame can reach several moments: ending at 0.25 with every 0.1, it yields files for
  // 0.10 and 0.20.
  for (std::optional<double> next = NextMoment(); next && elapsed >= *next - kReached; next = NextMoment()) {
    files.push_back((std::filesystem::path(folder_) / FileName(*next)).string());
    PassMoment();
  }
  return files;
}

std::string ScreenshotPlan::TakeFinalPicture() {
  singleTaken_ = true;
  return single_;
}

int ScreenshotPlan::missedMoments() const {
  return folder_.empty() ? 0 : static_cast<int>(moments_.size() - nextListed_);
}

}  // namespace app
