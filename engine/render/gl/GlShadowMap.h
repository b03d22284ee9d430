// The directional light's shadow map: a depth texture rendered from the light, with an
// orthographic box fitted round what a view's shadow receivers show (ShadowFit). The box grows
// and shrinks in whole steps and moves in whole texels, so shadow edges do not crawl or shimmer
// while the camera moves.
#pragma once

#include "engine/render/ShadowFit.h"
#include "engine/render/gl/GlHandle.h"
#include "platform/math/Math.h"

namespace engine {

class GlShadowMap {
 public:
  explicit GlShadowMap(int size = kDefaultSize);

  static constexpr int kDefaultSize = 1024;
  static constexpr float kExtentStep = 1.0f;  // world units the box's width and height grow by

  // Fits the light's box round the fit's receivers (which must not be empty).
  void Fit(const ShadowFit& fit);

  // Binds the map as the target, with the depth bias and clamping shadow casters need.
  void BeginCasters() const;
  void EndCasters() const;

  GLuint texture() const { return depth_.get(); }
  const platform::Mat4& lightViewProjection() const { return lightViewProjection_; }
  // World to map coordinates (0..1) and depth.
  platform::Mat4 textureMatrix() const;
  // The larger side of a texel, in world units.
  float texelWorldSize() const { return texelWorldSize_; }
  float texelUv() const { return 1.0f / static_cast<float>(size_); }
  int size() const { return size_; }

 private:
  int size_;
  GlTexture depth_;
  GlFramebuffer framebuffer_;
  platform::Mat4 lightViewProjection_{1};
  float texelWorldSize_ = 1;
};

}  // namespace engine
