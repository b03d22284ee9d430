#include "engine/render/gl/GlShadowMap.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

using platform::Mat4;
using platform::Vec2;
using platform::Vec3;

constexpr float kDepthMargin = 0.01f;  // of the box's depth

}  // namespace

GlShadowMap::GlShadowMap(int size) : size_(size) {
  // 16 bits split the fitted depth finely enough and halve what each look-up reads.
  depth_ = GlTexture::Make();
  glBindTexture(GL_TEXTURE_2D, depth_.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  framebuffer_ = GlFramebuffer::Make();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.get(), 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlShadowMap::Fit(const ShadowFit& fit) {
  const Vec3 low = fit.low();
  const Vec3 high = fit.high();
  const float cells = static_cast<float>(size_);
  Vec2 origin;
  Vec2 span;
  for (int axis = 0; axis < 2; ++axis) {
    // Room for the snap below: the span must cover the extent from a corner up to a texel lower.
    const float needed = (high[axis] - low[axis]) * cells / (cells - 1);
    span[axis] = std::max(kExtentStep, std::ceil(needed / kExtentStep) * kExtentStep);
    const float texel = span[axis] / cells;
    origin[axis] = std::floor(low[axis] / texel) * texel;
  }
  texelWorldSize_ = std::max(span.x, span.y) / cells;
  // Depth covers the receivers, with a margin for the slope bias; nearer casters are clamped.
  const float margin = kDepthMargin * (1 + high.z - low.z);
  const Mat4 projection =
      glm::ortho(origin.x, origin.x + span.x, origin.y, origin.y + span.y, -high.z - margin, -low.z + margin);
  lightViewProjection_ = projection * fit.lightRotation();
}

void GlShadowMap::BeginCasters() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
  glViewport(0, 0, size_, size_);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_DEPTH_CLAMP);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  glDisable(GL_CULL_FACE);  // thin and open shapes cast from both sides
}

void GlShadowMap::EndCasters() const {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_DEPTH_CLAMP);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Mat4 GlShadowMap::textureMatrix() const {
  const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
  return bias * lightViewProjection_;
}

}  // namespace engine
