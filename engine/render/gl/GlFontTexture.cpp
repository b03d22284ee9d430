/*
 * Copies a font atlas to a linearly filtered texture, sending all of it when the generation
 * differs, the dirty rectangle when only that changed, and nothing otherwise.
 */
#include "engine/render/gl/GlFontTexture.h"

namespace engine {

GlFontTexture::GlFontTexture() : texture_(GlTexture::Make()) {
  glBindTexture(GL_TEXTURE_2D, texture_.get());
  // Only level 0 is uploaded; the default minifying filter expects mipmaps and would leave the
  // texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlFontTexture::Sync(FontAtlas& atlas) {
  const bool resized = atlas.generation() != generation_;
  if (!resized && !atlas.dirty()) return;
  glBindTexture(GL_TEXTURE_2D, texture_.get());
  // Rows are packed bytes; the default alignment of 4 would skew widths not divisible by 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (resized) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.pixels().data());
    generation_ = atlas.generation();
  } else {
    const AtlasRect& r = atlas.dirtyRect();
    // Makes GL step a whole atlas row between patch rows. It is reset afterwards, since later
    // uploads would inherit it.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, atlas.width());
    const std::uint8_t* first = atlas.pixels().data() + static_cast<std::size_t>(r.y) * atlas.width() + r.x;
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RED, GL_UNSIGNED_BYTE, first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  atlas.MarkUploaded();
}

}  // namespace engine
