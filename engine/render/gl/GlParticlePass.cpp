/*
 * Draws the particles a camera sees by packing them into one instance array and issuing one
 * instanced strip per run of equal textures. Draw first has Collect pick and sort the systems,
 * then Append writes their particles one system after another while batches note each run's slice.
 * The array is uploaded once, before the draws that read it. The vectors are members so that their
 * capacity carries over between calls.
 */
#include "engine/render/gl/GlParticlePass.h"

#include <algorithm>

#include "engine/render/gl/GlBlendState.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine {
namespace {

using platform::Vec3;
using platform::Vec4;

// Particles fade out over this last fraction of their lifetime rather than vanish.
constexpr float kFadeOut = 0.3f;

}  // namespace

GlParticlePass::GlParticlePass(GlTextureCache& textures)
    : textures_(textures),
      program_({shaders::kPrelude, shaders::kParticleVertex}, {shaders::kPrelude, shaders::kParticleFragment}),
      texturedLocation_(program_.Uniform("uTextured")),
      vertexArray_(GlVertexArray::Make()) {
  program_.BindBlock("Frame", 0);
  program_.Use();
  program_.SetSampler("uMainTex", 0);
  glBindVertexArray(vertexArray_.get());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
  // Both attributes advance once per instance and none per vertex, so only gl_VertexID tells a
  // strip's four corners apart.
  for (GLuint a = 0; a < 2; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  visible_.reserve(64);
  instances_.reserve(4096);
  batches_.reserve(64);
}

void GlParticlePass::Collect(const platform::Camera& camera, const RenderRegistry& registry) {
  visible_.clear();
  const Vec3 eye = camera.transform().position();
  for (const platform::ParticleSystem* system : registry.particles.members()) {
    if (system->particleCount() == 0 || !camera.DrawsLayer(system->gameObject().layer())) continue;
    visible_.push_back(Visible{system, glm::distance2(eye, system->transform().position())});
  }
  // Squared distances sort like true ones, without the roots. Only systems are sorted; particles
  // inside one keep their own order.
  std::sort(visible_.begin(), visible_.end(), [](const Visible& a, const Visible& b) { return a.depth > b.depth; });
}

void GlParticlePass::Append(const platform::ParticleSystem& system) {
  const platform::Material* material = system.material.get();
  const platform::Color tint = material ? material->color() : platform::Color::White();
  const bool local = system.simulationSpace == platform::ParticleSimulationSpace::Local;
  const platform::Mat4 model = system.transform().localToWorldMatrix();
  for (const platform::Particle& p : system.particles()) {
    const Vec3 world = local ? Vec3(model * Vec4(p.position, 1)) : p.position;
    // Stays 1 up to age 0.7, is 0.5 at 0.85 and reaches 0 at age 1.
    const float fade = std::clamp((1.0f - p.normalizedAge()) / kFadeOut, 0.0f, 1.0f);
    // Runs linearly from the full size at age 0 to size times endSizeScale at age 1.
    const float size = p.size * (1.0f + (system.endSizeScale - 1.0f) * p.normalizedAge());
    instances_.push_back(Instance{Vec4(world, size), Vec4(p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b,
                                                          p.color.a * tint.a * fade)});
  }
}

void GlParticlePass::Draw(const platform::Camera& camera, const RenderRegistry& registry, GlFrameStats& stats) {
  Collect(camera, registry);
  if (visible_.empty()) return;
  instances_.clear();
  batches_.clear();
  for (const Visible& v : visible_) {
    std::shared_ptr<const platform::Texture> texture = v.system->material ? v.system->material->mainTexture() : nullptr;
    const std::size_t first = instances_.size();
    Append(*v.system);
    const auto count = static_cast<GLsizei>(instances_.size() - first);
    // Only the last batch may grow, as joining an earlier one would break the far-to-near order:
    // textures A, A, B, A make three batches. Null textures compare equal, so untextured
    // neighbours merge too.
    if (!batches_.empty() && batches_.back().texture == texture) {
      batches_.back().count += count;
    } else {
      batches_.push_back(Batch{std::move(texture), first, count});
    }
  }
  stats.particles += static_cast<int>(instances_.size());

  buffer_.Fill(instances_);

  const ScopedEffectState effectState;
  program_.Use();
  glBindVertexArray(vertexArray_.get());
  glActiveTexture(GL_TEXTURE0);
  for (const Batch& batch : batches_) {
    // The draw call takes no first instance, so each batch aims both attributes at its own bytes:
    // with 32-byte instances, first 100 puts centres at 3200 and colours at 3216.
    const std::size_t base = batch.first * sizeof(Instance);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<const void*>(base));
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + sizeof(Vec4)));
    glUniform1i(texturedLocation_, batch.texture ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(batch.texture));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, batch.count);
    ++stats.drawCalls;
  }
  glBindVertexArray(0);
}

}  // namespace engine
