// Draws the canvases over the 3D view: the canvas system's draw list (back to front, in canvas
// sort order) becomes rounded, filled rectangles for images (their sprite's region of the sprite
// library when it holds the sprite, tinted by the image's colour; the plain colour when not) and
// SDF glyphs (DejaVu Sans, with outlines) for texts, batched by UiBatcher and drawn with a
// scissor per clip rectangle.
#pragma once

#include <optional>

#include "engine/render/gl/GlFontTexture.h"
#include "engine/render/gl/GlFrameStats.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlStreamBuffer.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/UiBatcher.h"
#include "engine/render/text/FontSet.h"
#include "engine/render/text/TextLayout.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UiDrawList.h"

namespace engine {

class UiFontPreload;

class GlUiPass {
 public:
  // The fonts come from the run's preload when there is one, else they load with the first text.
  GlUiPass(GlTextureCache& textures, UiFontPreload* preload);

  // Fills the batcher from the draw list (public so that tests can read what a list becomes),
  // finding sprites in `sprites` (none: every image is its plain colour). The fonts load with the
  // first text, throwing FontError when DejaVu Sans is not installed.
  void Build(const platform::UiDrawList& list, const platform::SpriteLibrary* sprites);
  void Draw(int screenWidth, int screenHeight, GlFrameStats& stats);
  const UiBatcher& batcher() const { return batcher_; }

 private:
  void Walk(const platform::UiDrawList& list, const platform::SpriteLibrary* sprites);
  void AddImage(const platform::UiDrawItem& item, const platform::SpriteLibrary* sprites);
  void AddText(const platform::UiDrawItem& item);
  static TextStyle StyleOf(const platform::UiDrawItem& item);
  void Upload();
  void EnsureIndices(std::size_t quads);
  FontSet& fonts();

  GlTextureCache& textures_;
  UiFontPreload* preload_;
  std::optional<FontSet> fonts_;
  GlFontTexture fontTexture_;
  TextLayout layout_;
  GlProgram program_;
  GLint screenSizeLocation_;
  GlVertexArray vertexArray_;
  GlStreamBuffer vertices_;
  GlBuffer indices_;
  std::size_t indexQuads_ = 0;
  UiBatcher batcher_;
};

}  // namespace engine
