// The directional light's shadow map: a depth texture rendered from the light, with an
// orthographic box fitted round the part of a camera's view nearer than `distance`. The box
// keeps its size while the camera's lens does and moves in whole texels, so shadow edges do not
// crawl as the camera moves.
#pragma once

#include "engine/render/gl/GlHandle.h"
#include "platform/math/Math.h"

namespace platform {
class Camera;
}

namespace engine {

class GlShadowMap {
 public:
  explicit GlShadowMap(int size = 2048);

  // Fits the light's box to the camera (lightDirection: where the light shines to).
  void Fit(const platform::Camera& camera, const platform::Vec3& lightDirection, float distance);
  // Whether a sphere can throw a shadow into the box.
  bool Covers(const platform::Vec3& center, float radius) const;

  // Binds the map as the target, with the depth bias and clamping shadow casters need.
  void BeginCasters() const;
  void EndCasters() const;

  GLuint texture() const { return depth_.get(); }
  const platform::Mat4& lightViewProjection() const { return lightViewProjection_; }
  // World to map coordinates (0..1) and depth.
  platform::Mat4 textureMatrix() const;
  float texelWorldSize() const { return 2 * radius_ / static_cast<float>(size_); }
  float texelUv() const { return 1.0f / static_cast<float>(size_); }

 private:
  int size_;
  GlTexture depth_;
  GlFramebuffer framebuffer_;
  platform::Mat4 lightView_{1};
  platform::Mat4 lightViewProjection_{1};
  float radius_ = 1;
};

}  // namespace engine
