// The UI's two faces, regular and bold, each with its own atlas; TextStyle::font picks one.
#pragma once

#include <filesystem>

#include "engine/cache/BlobCache.h"
#include "engine/render/text/FontAtlas.h"
#include "engine/render/text/TextStyle.h"

namespace engine {

// Installed by Debian's fonts-dejavu-core.
inline constexpr const char* kDejaVuSansPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDejaVuSansBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class FontSet {
 public:
  // Throws FontError when either font cannot be loaded. With a cache, the starting atlases are
  // read from it when they are there and still match the fonts, and stored there otherwise.
  FontSet(const std::filesystem::path& regular, const std::filesystem::path& bold, const SdfSettings& sdf = {},
          const BlobCache* cache = nullptr);
  static FontSet LoadDejaVuSans(const SdfSettings& sdf = {}, const BlobCache* cache = nullptr);

  FontAtlas& atlas(FontWeight weight) { return weight == FontWeight::Bold ? bold_ : regular_; }
  const FontAtlas& atlas(FontWeight weight) const { return weight == FontWeight::Bold ? bold_ : regular_; }

 private:
  FontAtlas regular_;
  FontAtlas bold_;
};

}  // namespace engine
