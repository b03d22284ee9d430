#include "engine/render/gl/GlShadowMap.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Camera.h"

namespace engine {
namespace {

using platform::Mat4;
using platform::Vec3;
using platform::Vec4;

constexpr float kRadiusStep = 0.5f;

Vec3 LightUp(const Vec3& direction) { return std::abs(direction.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0); }

}  // namespace

GlShadowMap::GlShadowMap(int size) : size_(size) {
  depth_ = GlTexture::Make();
  glBindTexture(GL_TEXTURE_2D, depth_.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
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

void GlShadowMap::Fit(const platform::Camera& camera, const Vec3& lightDirection, float distance) {
  const float nearest = camera.nearClipPlane;
  const float farthest = std::max(nearest + 0.01f, std::min(camera.farClipPlane, distance));
  // The bounding sphere of the view's slice: its size depends on the lens only.
  Vec3 corners[8];
  Vec3 center(0);
  for (int i = 0; i < 8; ++i) {
    const Vec3 viewport(static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1), (i & 4) ? farthest : nearest);
    corners[i] = camera.ViewportToWorldPoint(viewport);
    center += corners[i] / 8.0f;
  }
  float radius = 0;
  for (const Vec3& corner : corners) radius = std::max(radius, glm::distance(corner, center));
  radius_ = std::ceil(radius / kRadiusStep) * kRadiusStep;

  const Vec3 direction = glm::normalize(lightDirection);
  const Mat4 rotation = glm::lookAt(Vec3(0), direction, LightUp(direction));
  Vec4 local = rotation * Vec4(center, 1);
  const float texel = texelWorldSize();
  local.x = std::floor(local.x / texel) * texel;
  local.y = std::floor(local.y / texel) * texel;
  center = Vec3(glm::inverse(rotation) * local);

  lightView_ = glm::lookAt(center - direction * radius_, center, LightUp(direction));
  lightViewProjection_ = glm::ortho(-radius_, radius_, -radius_, radius_, 0.0f, 2 * radius_) * lightView_;
}

bool GlShadowMap::Covers(const Vec3& center, float radius) const {
  const Vec4 p = lightView_ * Vec4(center, 1);
  // Casters nearer the light than the box still throw shadows into it (depth is clamped).
  return std::abs(p.x) <= radius_ + radius && std::abs(p.y) <= radius_ + radius && -p.z <= 2 * radius_ + radius;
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
