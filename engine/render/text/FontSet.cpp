/*
 * Loads the two faces of a FontSet one after the other, each from its file into its own atlas,
 * with or without a cache.
 */
#include "engine/render/text/FontSet.h"

namespace engine {
namespace {

FontAtlas LoadAtlas(const std::filesystem::path& path, const SdfSettings& sdf, const BlobCache* cache) {
  FontFile font = FontFile::Load(path);
  if (!cache) return FontAtlas(std::move(font), sdf);
  // DejaVuSans-Bold.ttf becomes "atlas-DejaVuSans-Bold", which keeps its cache entry apart from
  // the regular face's.
  return FontAtlas::LoadOrBake(std::move(font), *cache, "atlas-" + path.stem().string(), sdf);
}

}  // namespace

FontSet::FontSet(const std::filesystem::path& regular, const std::filesystem::path& bold, const SdfSettings& sdf,
                 const BlobCache* cache)
    : regular_(LoadAtlas(regular, sdf, cache)), bold_(LoadAtlas(bold, sdf, cache)) {}

FontSet FontSet::LoadDejaVuSans(const SdfSettings& sdf, const BlobCache* cache) {
  return FontSet(kDejaVuSansPath, kDejaVuSansBoldPath, sdf, cache);
}

}  // namespace engine
