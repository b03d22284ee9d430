#include "engine/render/text/FontSet.h"

namespace engine {

FontSet::FontSet(const std::filesystem::path& regular, const std::filesystem::path& bold, const SdfSettings& sdf)
    : regular_(FontFile::Load(regular), sdf), bold_(FontFile::Load(bold), sdf) {}

FontSet FontSet::LoadDejaVuSans(const SdfSettings& sdf) { return FontSet(kDejaVuSansPath, kDejaVuSansBoldPath, sdf); }

}  // namespace engine
