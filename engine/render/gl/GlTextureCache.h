// The GPU copies of textures, uploaded on first use (with mipmaps when filtered) and kept while
// the texture lives, plus a 1 x 1 white texture for materials without one.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/gl/GlHandle.h"
#include "platform/render/Texture.h"

namespace engine {

class GlTextureCache {
 public:
  GlTextureCache();

  // The texture's GL name, or the white texture's for null or empty textures.
  GLuint Get(const std::shared_ptr<const platform::Texture>& texture);
  GLuint white() const { return white_.get(); }

 private:
  struct Entry {
    const platform::Texture* key;
    std::weak_ptr<const platform::Texture> owner;
    GlTexture texture;
  };

  static GlTexture Upload(const platform::Texture& texture);

  GlTexture white_;
  std::vector<Entry> entries_;
};

}  // namespace engine
