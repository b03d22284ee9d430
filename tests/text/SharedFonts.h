// The DejaVu Sans regular and bold atlases, baked once for a whole test program: baking both
// takes a noticeable moment and the tests here only read them or bake glyphs they do not check.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/text/FontSet.h"

namespace texttest {

class SharedFonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!fonts_) fonts_ = std::make_unique<engine::FontSet>(engine::FontSet::LoadDejaVuSans());
  }
  static engine::FontSet& fonts() { return *fonts_; }
  static engine::FontAtlas& regular() { return fonts_->atlas(engine::FontWeight::Regular); }
  static engine::FontAtlas& bold() { return fonts_->atlas(engine::FontWeight::Bold); }

 private:
  static inline std::unique_ptr<engine::FontSet> fonts_;
};

}  // namespace texttest
