/*
 * Draws a camera's meshes as instanced batches. Gather culls the registered renderers into opaque
 * and transparent draws and shadow candidates, Prepare sorts and batches them and uploads the
 * instances into one buffer, and the Draw methods replay the batches. They must run in that order,
 * because batches hold offsets into what Prepare uploaded, and draws point at mesh pointers owned
 * by the renderers or the library, which must stay put until Prepare is done. Opaque meshes go
 * through twice, depth and then shading; transparent ones are blended from back to front.
 */
#include "engine/render/gl/GlMeshPass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Frustum.h"
#include "engine/render/gl/GlBlendState.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/render/gl/GlShadowMap.h"

namespace engine {
namespace {

using platform::Mat4;
using platform::Vec3;
using platform::Vec4;

constexpr GLuint kFrameBinding = 0;
constexpr int kMainTextureUnit = 0;
constexpr int kShadowUnit = 1;

// Below this radius on screen the coarse twins' facets (half the segments) stray less than half
// a pixel from the round outline: r * (1 - cos(pi / 12)) < 0.5.
constexpr float kCoarseBelowPixels = 14;

Vec4 ToVec4(const platform::Color& c) { return {c.r, c.g, c.b, c.a}; }

// Screen pixels per world unit at unit distance (perspective) or anywhere (orthographic).
float PixelsPerUnit(const platform::Camera& camera) {
  // Twice the orthographic size spans the screen's height: 960 pixels and size 5 give 96 pixels
  // per unit. In perspective, 960 pixels and a 60 degree field of view give about 831 at distance
  // 1.
  if (camera.orthographic) return camera.pixelHeight() / (2 * camera.orthographicSize);
  return camera.pixelHeight() / (2 * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
}

MeshInstance InstanceOf(const platform::Material& material, const Mat4& model) {
  MeshInstance instance;
  instance.model = model;
  instance.color = ToVec4(material.color());
  // A material that doesn't emit keeps the default zero emission, whatever its emission colour
  // says.
  if (material.emits()) instance.emission = ToVec4(material.emissionColor());
  const platform::Vec2 scale = material.mainTextureScale();
  const platform::Vec2 offset = material.mainTextureOffset();
  instance.uvTransform = {scale.x, scale.y, offset.x, offset.y};
  return instance;
}

}  // namespace

// meshes_ keeps the name of instanceBuffer_, and the two locations are looked up in finished
// programs, so the class has to declare the buffer and the programs before the members that use
// them.
GlMeshPass::GlMeshPass(GlTextureCache& textures, MeshLibrary* library)
    : textures_(textures),
      library_(library),
      instanceBuffer_(GlBuffer::Make()),
      meshes_(instanceBuffer_.get()),
      program_({shaders::kPrelude, shaders::kMeshVertex}, {shaders::kPrelude, shaders::kMeshFragment}),
      shadowProgram_({shaders::kPrelude, shaders::kShadowVertex}, {shaders::kPrelude, shaders::kDepthOnlyFragment}),
      depthProgram_({shaders::kPrelude, shaders::kMeshVertex}, {shaders::kPrelude, shaders::kDepthOnlyFragment}),
      litLocation_(program_.Uniform("uLit")),
      lightViewProjectionLocation_(shadowProgram_.Uniform("uLightViewProjection")),
      defaultMaterial_("Default") {
  program_.BindBlock("Frame", kFrameBinding);
  shadowProgram_.BindBlock("Frame", kFrameBinding);
  depthProgram_.BindBlock("Frame", kFrameBinding);
  // Sampler uniforms belong to the program in use, and they keep their values, so setting them
  // once here is enough.
  program_.Use();
  program_.SetSampler("uMainTex", kMainTextureUnit);
  program_.SetSampler("uShadowMap", kShadowUnit);
  for (auto* list : {&opaque_, &transparent_, &casters_}) list->reserve(512);
  candidates_.reserve(512);
  order_.reserve(512);
  upload_.reserve(1024);
}

// Picks the full mesh or the library's coarse twin by the size of the bounding sphere on screen. A
// radius of 0.1 whose near side is 10 units away, at 831 pixels per unit, covers 8.3 pixels, below
// 14, so the twin is used. Without a library the full mesh is always drawn.
const std::shared_ptr<const platform::Mesh>& GlMeshPass::DetailFor(const platform::MeshRenderer& renderer,
                                                                   const Bounds& bounds, const platform::Camera& camera,
                                                                   float pixelsPerUnit) const {
  if (!library_) return renderer.mesh();
  const float radius = glm::length(bounds.extents);
  const float distance = glm::distance(camera.transform().position(), bounds.center) - radius;
  // With the eye inside the sphere the mesh may fill the screen, and the division below would get
  // zero or a negative distance.
  if (distance <= 0) return renderer.mesh();
  const float onScreen = radius * pixelsPerUnit / (camera.orthographic ? 1 : distance);
  return onScreen < kCoarseBelowPixels ? library_->ShadowCaster(renderer.mesh()) : renderer.mesh();
}

void GlMeshPass::AddSlots(const platform::MeshRenderer& renderer, const std::shared_ptr<const platform::Mesh>& mesh,
                          const Mat4& model, float depth) {
  const auto& slots = renderer.sharedMaterials();
  // A renderer without materials still draws once, with the default material; an empty slot falls
  // back to it too. Each slot draws the whole mesh.
  const std::size_t count = std::max<std::size_t>(1, slots.size());
  for (std::size_t i = 0; i < count; ++i) {
    const platform::Material& material = i < slots.size() && slots[i] ? *slots[i] : defaultMaterial_;
    // Stores the address of the shared pointer, not a copy, so the reference passed in must
    // outlive the draw list's use in Prepare.
    Draw draw{&mesh, material.mainTexture(), InstanceOf(material, model), depth,
              material.shading() == platform::MaterialShading::Lit};
    (material.isTransparent() ? transparent_ : opaque_).push_back(std::move(draw));
  }
}

// One lit material is enough. Empty slots count as the default material, matching what AddSlots
// draws.
bool GlMeshPass::ReceivesShadows(const platform::MeshRenderer& renderer) const {
  const auto& slots = renderer.sharedMaterials();
  if (slots.empty()) return defaultMaterial_.shading() == platform::MaterialShading::Lit;
  return std::any_of(slots.begin(), slots.end(), [&](const std::shared_ptr<platform::Material>& material) {
    return (material ? *material : defaultMaterial_).shading() == platform::MaterialShading::Lit;
  });
}

bool GlMeshPass::CastsShadows(const platform::MeshRenderer& renderer) const {
  // A mesh throws one shadow, however many opaque materials it draws with; a see-through one none.
  if (!renderer.castShadows) return false;
  const auto& slots = renderer.sharedMaterials();
  if (slots.empty()) return !defaultMaterial_.isTransparent();
  return std::any_of(slots.begin(), slots.end(), [&](const std::shared_ptr<platform::Material>& material) {
    return !(material ? *material : defaultMaterial_).isTransparent();
  });
}

// Passing null for `shadows` skips all shadow work. Otherwise this both grows the fit by the
// visible receivers and collects possible casters.
void GlMeshPass::Gather(const platform::Camera& camera, const RenderRegistry& registry, ShadowFit* shadows) {
  opaque_.clear();
  transparent_.clear();
  candidates_.clear();
  const Frustum view = Frustum::OfCamera(camera, camera.nearClipPlane, camera.farClipPlane);
  const Vec3 eye = camera.transform().position();
  const float pixelsPerUnit = PixelsPerUnit(camera);
  for (const platform::MeshRenderer* renderer : registry.meshes.members()) {
    const auto& mesh = renderer->mesh();
    if (!mesh || mesh->indices.empty()) continue;
    const Mat4 model = renderer->transform().localToWorldMatrix();
    const Bounds bounds = Bounds::Of(*mesh, model);
    // Being out of view or on an undrawn layer rules out drawing but not casting: an object off
    // screen can still throw its shadow into the picture.
    const bool visible = camera.DrawsLayer(renderer->gameObject().layer()) && view.Touches(bounds);
    if (visible) {
      // The squared distance orders draws just as the distance would and saves a square root.
      AddSlots(*renderer, DetailFor(*renderer, bounds, camera, pixelsPerUnit), model,
               glm::distance2(eye, bounds.center));
      if (shadows && ReceivesShadows(*renderer)) shadows->AddReceiver(bounds);
    }
    if (shadows && CastsShadows(*renderer)) {
      const auto* caster = library_ ? &library_->ShadowCaster(renderer->mesh()) : &renderer->mesh();
      // Casters can't be filtered yet, as the fit is complete only after the last receiver has
      // been added; the bounds are kept for Prepare to test.
      candidates_.push_back(Caster{caster, model, bounds});
    }
  }
}

// Sorts indices instead of moving the draws themselves. BuildBatches joins neighbours only, so
// equal shading, texture and mesh must end up side by side; comparing addresses serves just to
// group them.
void GlMeshPass::SortOpaque(const std::vector<Draw>& draws, std::vector<std::uint32_t>& order) {
  order.resize(draws.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  // Shading, texture and mesh keep a batch together; inside it, near instances go first.
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    const Draw& x = draws[a];
    const Draw& y = draws[b];
    if (x.lit != y.lit) return x.lit;
    if (x.texture != y.texture) return x.texture.get() < y.texture.get();
    if (x.mesh->get() != y.mesh->get()) return x.mesh->get() < y.mesh->get();
    if (x.depth != y.depth) return x.depth < y.depth;
    // The index settles ties, which gives the same order for the same draws every time.
    return a < b;
  });
}

// Moving whole batches is harmless to the uploaded data, since each carries its own starting
// offset. `nearest` is the depth of a batch's first instance, the smallest one after SortOpaque.
void GlMeshPass::SortBatchesFrontToBack(std::vector<Batch>& batches) {
  // Whatever is drawn first hides what lies behind it from the costly shading.
  std::stable_sort(batches.begin(), batches.end(),
                   [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; });
}

// Blending needs whatever lies behind to be drawn already, so depth alone decides and draws are
// not grouped by mesh or texture.
void GlMeshPass::SortBackToFront(const std::vector<Draw>& draws, std::vector<std::uint32_t>& order) {
  order.resize(draws.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    if (draws[a].depth != draws[b].depth) return draws[a].depth > draws[b].depth;
    return a < b;
  });
}

// Walks the draws in order and extends the last batch while shading, texture and mesh stay the
// same. Starting with an empty upload_, meshes A A B A give three batches: first 0 count 2, first
// 2 count 1, first 3 count 1.
void GlMeshPass::BuildBatches(const std::vector<Draw>& draws, const std::vector<std::uint32_t>& order,
                              std::vector<Batch>& out) {
  out.clear();
  const Draw* previous = nullptr;
  for (std::uint32_t index : order) {
    const Draw& draw = draws[index];
    const bool joins = previous && previous->lit == draw.lit && previous->texture == draw.texture &&
                       previous->mesh->get() == draw.mesh->get();
    if (joins) {
      ++out.back().count;
    } else {
      // The upload size is read before this instance is appended, so it is the instance's own
      // index. Looking up the mesh may upload it at this point.
      out.push_back(
          Batch{&meshes_.Get(*draw.mesh), textures_.Get(draw.texture), draw.lit, upload_.size(), 1, draw.depth});
    }
    // Appending in sorted order keeps a batch's instances contiguous, which an instanced draw
    // relies on.
    upload_.push_back(draw.instance);
    previous = &draw;
  }
}

// Expects Gather to have run for the same camera. The three kinds of draw share upload_, so
// offsets carry on from list to list: after 5 casters the first opaque batch starts at 5. order_
// is shared too, so each sort must be followed by its own BuildBatches.
void GlMeshPass::Prepare(const ShadowFit* shadows) {
  casters_.clear();
  if (shadows) {
    for (const Caster& caster : candidates_) {
      // Casters carry no texture, so they batch by mesh alone.
      if (shadows->Reaches(caster.bounds)) casters_.push_back(Draw{caster.mesh, nullptr, MeshInstance{caster.model}});
    }
  }
  upload_.clear();
  SortOpaque(casters_, order_);
  BuildBatches(casters_, order_, casterBatches_);
  SortOpaque(opaque_, order_);
  BuildBatches(opaque_, order_, opaqueBatches_);
  // This has to follow BuildBatches, which needs the grouped order; here only the finished batches
  // move.
  SortBatchesFrontToBack(opaqueBatches_);
  SortBackToFront(transparent_, order_);
  BuildBatches(transparent_, order_, transparentBatches_);

  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
  // Capacity at least doubles when it grows: from 1000, a need for 1200 gives 2000 and a need for
  // 5000 gives 5000.
  if (upload_.size() > uploadCapacity_) uploadCapacity_ = std::max<std::size_t>(upload_.size(), uploadCapacity_ * 2);
  // Fresh storage each time, so the upload does not wait for draws still reading the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uploadCapacity_ * sizeof(MeshInstance)), nullptr,
               GL_STREAM_DRAW);
  const auto bytes = static_cast<GLsizeiptr>(upload_.size() * sizeof(MeshInstance));
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, upload_.data());
}

// Draws the caster batches with the light's matrix. It sets neither framebuffer nor viewport, so
// the caller's target receives the depths.
void GlMeshPass::DrawCasters(const GlShadowMap& shadows, GlFrameStats& stats) {
  shadowProgram_.Use();
  glUniformMatrix4fv(lightViewProjectionLocation_, 1, GL_FALSE, &shadows.lightViewProjection()[0][0]);
  for (const Batch& batch : casterBatches_) {
    meshes_.BindInstances(*batch.mesh, batch.first);
    // The null pointer means the start of the index buffer held by the bound vertex array.
    glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
    ++stats.drawCalls;
    stats.shadowCasters += batch.count;
  }
  glBindVertexArray(0);
}

// Draws batches with shading, changing the lit flag and the main texture only when they differ
// from the batch before. Blending and depth state are left to the two callers.
void GlMeshPass::DrawBatches(const std::vector<Batch>& batches, GLuint shadowTexture, GlFrameStats& stats) {
  program_.Use();
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowTexture);
  // The main texture unit is left active, because the loop binds its textures without choosing a
  // unit.
  glActiveTexture(GL_TEXTURE0 + kMainTextureUnit);
  // -1 equals neither flag value, so the first batch always sets the uniform.
  int lit = -1;
  GLuint texture = 0;
  for (const Batch& batch : batches) {
    if (static_cast<int>(batch.lit) != lit) {
      lit = batch.lit ? 1 : 0;
      glUniform1i(litLocation_, lit);
    }
    if (batch.texture != texture) {
      texture = batch.texture;
      glBindTexture(GL_TEXTURE_2D, texture);
    }
    meshes_.BindInstances(*batch.mesh, batch.first);
    glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
    ++stats.drawCalls;
    stats.meshInstances += batch.count;
    // Widened before multiplying so that large batches don't overflow: 36 indices and 100
    // instances add 12 * 100 = 1200 triangles.
    stats.triangles += static_cast<std::int64_t>(batch.mesh->indexCount / 3) * batch.count;
  }
  glBindVertexArray(0);
}

// Uses the same vertex shader source as the shaded pass, so both work out positions alike. It
// counts draw calls only; instances and triangles are added when the batches are shaded.
void GlMeshPass::DrawDepth(const std::vector<Batch>& batches, GlFrameStats& stats) {
  depthProgram_.Use();
  for (const Batch& batch : batches) {
    meshes_.BindInstances(*batch.mesh, batch.first);
    glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
    ++stats.drawCalls;
  }
  glBindVertexArray(0);
}

// The depth test must accept equal depths: under GL_LESS the second pass would reject the very
// surfaces the first one laid down.
void GlMeshPass::DrawOpaque(GLuint shadowTexture, GlFrameStats& stats) {
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // Colour writes are off, so the first pass fills nothing but the depth buffer.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  DrawDepth(opaqueBatches_, stats);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // The shaded pass meets the depths it laid down: only the nearest surface passes.
  glDepthMask(GL_FALSE);
  DrawBatches(opaqueBatches_, shadowTexture, stats);
  // Depth writes go back on for later passes; clearing the depth buffer obeys this mask as well.
  glDepthMask(GL_TRUE);
}

// Belongs after DrawOpaque, so that blending finds the opaque colours in place. Depth writes are
// off so that one see-through surface doesn't block another, and the state is put back for the
// opaque passes.
void GlMeshPass::DrawTransparent(GLuint shadowTexture, GlFrameStats& stats) {
  EnableAlphaBlending();
  glDepthMask(GL_FALSE);
  DrawBatches(transparentBatches_, shadowTexture, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine
