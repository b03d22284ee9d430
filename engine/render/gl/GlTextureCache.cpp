/*
 * Turns shared textures into GL names. A look-up answers with the white texture for what cannot be
 * uploaded, then searches the entries in order, and on a miss drops the expired ones and uploads.
 * A miss also leaves the new texture bound on the active unit.
 */
#include "engine/render/gl/GlTextureCache.h"

namespace engine {
namespace {

// The upload reads four bytes for each pixel, so a 2 x 3 texture needs at least 24. The cast makes
// the product a size_t, which int could overflow.
bool Drawable(const platform::Texture& texture) {
  return texture.width > 0 && texture.height > 0 &&
         texture.pixels.size() >= static_cast<std::size_t>(texture.width) * texture.height * 4;
}

}  // namespace

GlTextureCache::GlTextureCache() {
  entries_.reserve(16);
  white_ = Upload(platform::Texture::SolidColor(platform::Color::White(), "White"));
}

GlTexture GlTextureCache::Upload(const platform::Texture& texture) {
  GlTexture uploaded = GlTexture::Make();
  glBindTexture(GL_TEXTURE_2D, uploaded.get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Texture rows run bottom to top, as OpenGL expects them.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.pixels.data());
  const GLint wrap = texture.wrapMode == platform::TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (texture.linearFiltering) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return uploaded;
}

GLuint GlTextureCache::Get(const std::shared_ptr<const platform::Texture>& texture) {
  if (!texture || !Drawable(*texture)) return white_.get();
  for (const Entry& e : entries_) {
    // A new texture can reuse a dead one's address, so the owners must match too. The weak
    // reference still tells them apart after it has expired.
    if (e.key == texture.get() && !e.owner.owner_before(texture) && !texture.owner_before(e.owner))
      return e.texture.get();
  }
  std::erase_if(entries_, [](const Entry& e) { return e.owner.expired(); });
  entries_.push_back(Entry{texture.get(), texture, Upload(*texture)});
  return entries_.back().texture.get();
}

}  // namespace engine
