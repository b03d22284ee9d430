// --screenshot writes the frame on screen at the moment --screenshot-at names: two runs of the
// first launch, pictured one and three seconds in, both show the splash (its sky over the top
// corners, its ground under the bottom ones, its title above), the same but for the progress bar
// below. A folder run pictures several moments at once.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "app/ScreenshotPlan.h"

namespace {

namespace fs = std::filesystem;

using Rgb = std::array<int, 3>;

// A PNG as written: rows from the top down.
class Png {
 public:
  explicit Png(const fs::path& path)
      : pixels_(stbi_load(path.c_str(), &width_, &height_, nullptr, 3), stbi_image_free) {}

  bool loaded() const { return pixels_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  Rgb At(int x, int y) const {
    const unsigned char* p = pixels_.get() + (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {p[0], p[1], p[2]};
  }
  // How many pixels of the rows [top, bottom) are not `colour`.
  int CountUnlike(const Rgb& colour, int top, int bottom) const {
    int unlike = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < width_; ++x) unlike += Differs(At(x, y), colour);
    }
    return unlike;
  }
  // How many pixels of the rows [top, bottom) differ from the same pixels of `other`.
  int CountChanged(const Png& other, int top, int bottom) const {
    int changed = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < width_; ++x) changed += Differs(At(x, y), other.At(x, y));
    }
    return changed;
  }
  static bool Differs(const Rgb& a, const Rgb& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 12;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels_;
};

// The first launch, run headless for four seconds and pictured `at` seconds in.
fs::path PictureAt(float at) {
  const fs::path folder = fs::path(::testing::TempDir()) / ("archery-screenshot-" + std::to_string(at));
  fs::remove_all(folder);
  fs::create_directories(folder);
  app::Options options;
  options.headless = true;
  options.saveDir = (folder / "save").string();
  options.seconds = 4;
  options.screenshot = (folder / "shot.png").string();
  options.screenshotAt = {at};
  EXPECT_EQ(app::Run(options), 0);
  return options.screenshot;
}

TEST(ScreenshotOption, PicturesTheSplashAtTheAskedMoment) {
  const Png early(PictureAt(1));
  const Png later(PictureAt(3));
  if (!early.loaded() || !later.loaded()) GTEST_SKIP() << "no picture: no OpenGL context for screenshots";
  ASSERT_EQ(early.width(), later.width());
  ASSERT_EQ(early.height(), later.height());
  ASSERT_GT(early.height(), early.width()) << "portrait";

  const int w = early.width();
  const int h = early.height();
  for (const Png* png : {&early, &later}) {
    const Rgb sky = png->At(0, 0);
    const Rgb ground = png->At(0, h - 1);
    EXPECT_FALSE(Png::Differs(png->At(w - 1, 0), sky));
    EXPECT_FALSE(Png::Differs(png->At(w - 1, h - 1), ground));
    EXPECT_TRUE(Png::Differs(sky, ground)) << "the key art's sky over its ground";
    EXPECT_GT(png->CountUnlike(sky, 0, h / 2), w * h / 200) << "the title";
  }
  // Two moments of one screen: the title stands still while the progress bar below moves on.
  EXPECT_EQ(later.CountChanged(early, 0, h / 2), 0);
  EXPECT_GT(later.CountChanged(early, h * 3 / 4, h), w / 10);
}

// One run pictures several moments into a folder, each the frame a run of its own pictures.
TEST(ScreenshotOption, AFolderRunPicturesEachMomentAsASingleRunDoes) {
  const fs::path folder = fs::path(::testing::TempDir()) / "archery-screenshot-folder";
  fs::remove_all(folder);
  app::Options options;
  options.headless = true;
  options.saveDir = (folder / "save").string();
  options.seconds = 4;
  options.screenshotDir = (folder / "shots").string();
  options.screenshotAt = {3, 1};
  ASSERT_EQ(app::Run(options), 0);
  const Png single(PictureAt(1));
  if (!single.loaded()) GTEST_SKIP() << "no picture: no OpenGL context for screenshots";
  const Png first(folder / "shots" / app::ScreenshotPlan::FileName(1));
  const Png second(folder / "shots" / app::ScreenshotPlan::FileName(3));
  ASSERT_TRUE(first.loaded());
  ASSERT_TRUE(second.loaded());
  EXPECT_EQ(first.CountChanged(single, 0, single.height()), 0);
  EXPECT_GT(second.CountChanged(first, 0, first.height()), 0) << "a later moment";
}

}  // namespace
