#include "engine/render/gl/GlUiPass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/gl/GlShaderSources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

UiFill FillOf(const platform::Image& image) {
  if (image.type != platform::Image::Type::Filled) return {};
  UiFill fill;
  switch (image.fillMethod) {
    case platform::Image::FillMethod::Horizontal: fill.method = UiFillMethod::Horizontal; break;
    case platform::Image::FillMethod::Vertical: fill.method = UiFillMethod::Vertical; break;
    case platform::Image::FillMethod::Radial360: fill.method = UiFillMethod::Radial360; break;
  }
  fill.amount = image.fillAmount();
  fill.origin = image.fillOrigin;
  fill.clockwise = image.fillClockwise;
  return fill;
}

}  // namespace

GlUiPass::GlUiPass()
    : program_({shaders::kUiVertex}, {shaders::kUiFragment}),
      screenSizeLocation_(program_.Uniform("uScreenSize")),
      vertexArray_(GlVertexArray::Make()),
      vertices_(GlBuffer::Make()),
      indices_(GlBuffer::Make()) {
  program_.Use();
  program_.SetSampler("uTexture", 0);
  glBindVertexArray(vertexArray_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
  constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  const struct {
    GLint size;
    std::size_t offset;
  } attributes[] = {{2, offsetof(UiVertex, position)}, {2, offsetof(UiVertex, local)}, {2, offsetof(UiVertex, uv)},
                    {4, offsetof(UiVertex, color)},    {4, offsetof(UiVertex, shape)}, {4, offsetof(UiVertex, params)},
                    {4, offsetof(UiVertex, outline)}};
  for (GLuint i = 0; i < std::size(attributes); ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, stride, Offset(attributes[i].offset));
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
  glBindVertexArray(0);
  EnsureIndices(1024);
}

void GlUiPass::EnsureIndices(std::size_t quads) {
  if (quads <= indexQuads_) return;
  indexQuads_ = std::max(quads, indexQuads_ * 2);
  std::vector<std::uint32_t> indices;
  indices.reserve(indexQuads_ * 6);
  for (std::uint32_t q = 0; q < indexQuads_; ++q) {
    const std::uint32_t v = q * 4;
    indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
  }
  glBindVertexArray(vertexArray_.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
}

void GlUiPass::AddImage(const platform::UiDrawItem& item) {
  const platform::Image& image = *item.image;
  batcher_.AddRect(UiRectQuad{item.corners, item.color, image.cornerRadius * item.scale, FillOf(image)});
}

void GlUiPass::Build(const platform::UiDrawList& list) {
  batcher_.Clear();
  for (const platform::UiDrawItem& item : list) {
    batcher_.SetClip(item.clipped ? &item.clip : nullptr);
    if (item.image) AddImage(item);
  }
}

void GlUiPass::Upload() {
  const std::vector<UiVertex>& vertices = batcher_.vertices();
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
  vertexCapacity_ = std::max(vertexCapacity_, vertices.capacity());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_ * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data());
  EnsureIndices(batcher_.quadCount());
}

void GlUiPass::Draw(int screenWidth, int screenHeight, GlFrameStats& stats) {
  if (batcher_.quadCount() == 0) return;
  Upload();
  glViewport(0, 0, screenWidth, screenHeight);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniform2f(screenSizeLocation_, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
  glBindVertexArray(vertexArray_.get());
  glActiveTexture(GL_TEXTURE0);
  for (const UiBatch& batch : batcher_.batches()) {
    if (batch.clipped) {
      glEnable(GL_SCISSOR_TEST);
      const auto x0 = static_cast<GLint>(std::floor(batch.clip.xMin()));
      const auto y0 = static_cast<GLint>(std::floor(batch.clip.yMin()));
      const auto x1 = static_cast<GLint>(std::ceil(batch.clip.xMax()));
      const auto y1 = static_cast<GLint>(std::ceil(batch.clip.yMax()));
      glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                   Offset(static_cast<std::size_t>(batch.firstQuad) * 6 * sizeof(std::uint32_t)));
    ++stats.drawCalls;
  }
  stats.uiQuads += static_cast<int>(batcher_.quadCount());
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
