// The GPU copy of a font atlas: a single-channel texture kept in step with the atlas, reallocated
// when the atlas grows and patched where new glyphs were baked (FontAtlas.h's upload contract).
#pragma once

#include <cstdint>

#include "engine/render/gl/GlHandle.h"
#include "engine/render/text/FontAtlas.h"

namespace engine {

class GlFontTexture {
 public:
  GlFontTexture();

  // Brings the texture up to date with the atlas.
  void Sync(FontAtlas& atlas);
  GLuint name() const { return texture_.get(); }

 private:
  GlTexture texture_;
  std::uint32_t generation_ = 0;  // the atlas generation uploaded (0: none yet)
};

}  // namespace engine
