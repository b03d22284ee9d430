/*
 * Builds ribbon triangles in world space on the CPU and draws them in one call per camera. Draw
 * sets the eye position, then turns each visible line or trail into points_, which EmitStrip
 * widens towards the eye and appends to vertices_. points_ is scratch space reused by each ribbon,
 * while vertices_ grows over the whole camera and is uploaded once at the end.
 */
#include "engine/render/gl/GlRibbonPass.h"

#include <algorithm>

#include "engine/render/gl/GlBlendState.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine {
namespace {

using platform::Vec3;
using platform::Vec4;

// A renderer without a material is tinted white, which leaves the curve's colour unchanged.
Vec4 Tinted(const platform::Color& c, const platform::Renderer& renderer) {
  const auto material = renderer.sharedMaterial();
  const platform::Color tint = material ? material->color() : platform::Color::White();
  return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

}  // namespace

GlRibbonPass::GlRibbonPass()
    : program_({shaders::kPrelude, shaders::kRibbonVertex}, {shaders::kPrelude, shaders::kRibbonFragment}),
      vertexArray_(GlVertexArray::Make()) {
  program_.BindBlock("Frame", 0);
  // The vertex array records the attribute pointers along with the buffer bound when they are set,
  // so Draw only has to bind the array.
  glBindVertexArray(vertexArray_.get());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
  points_.reserve(256);
  vertices_.reserve(4096);
}

void GlRibbonPass::AddLine(const platform::LineRenderer& line) {
  points_.clear();
  const int count = line.positionCount();
  // A loop repeats its first point to close the ring: 4 points give 5 entries, the last wrapping
  // to index 0, with t running 0, 0.25, 0.5, 0.75, 1.
  const int total = line.loop ? count + 1 : count;
  for (int i = 0; i < total; ++i) {
    const float t = total > 1 ? static_cast<float>(i) / static_cast<float>(total - 1) : 0.0f;
    points_.push_back(Point{line.WorldPosition(i % count), line.WidthAt(t), Tinted(line.ColorAt(t), line)});
  }
  EmitStrip();
}

void GlRibbonPass::AddTrail(const platform::TrailRenderer& trail) {
  points_.clear();
  // The floor keeps a trail time of zero from dividing by zero below; with a time of 2, a point
  // aged 0.5 sits at t = 0.25.
  const float life = std::max(trail.time, 1e-4f);
  for (int i = 0; i < trail.positionCount(); ++i) {
    const platform::TrailPoint& p = trail.GetPoint(i);
    const float t = std::clamp(p.age / life, 0.0f, 1.0f);
    points_.push_back(Point{p.position, trail.WidthAt(t), Tinted(trail.ColorAt(t), trail)});
  }
  // The ribbon reaches the object itself, not only the last point laid.
  const Vec3 head = trail.transform().position();
  // The limit is a squared distance, so a head within 0.0001 units of the last point adds no tiny
  // segment. back() needs at least one point, which Draw ensures by skipping empty trails.
  if (trail.emitting && glm::distance2(points_.back().position, head) > 1e-8f) {
    points_.push_back(Point{head, trail.WidthAt(0), Tinted(trail.ColorAt(0), trail)});
  }
  EmitStrip();
}

void GlRibbonPass::EmitStrip() {
  if (points_.size() < 2) return;
  Vec3 previousSide(0);
  Vec3 lastLeft(0), lastRight(0);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Point& p = points_[i];
    // The direction spans both neighbours, which smooths the corners; at the ends the index is
    // clamped and the point itself stands in for the missing one.
    const Vec3 tangent = points_[std::min(i + 1, points_.size() - 1)].position - points_[i > 0 ? i - 1 : 0].position;
    // Perpendicular to both the ribbon and the line of sight, so the width lies across the view.
    Vec3 side = glm::cross(tangent, eye_ - p.position);
    // A point seen end-on keeps the previous point's side, so the strip does not twist.
    side = glm::length2(side) > 1e-12f ? glm::normalize(side) : previousSide;
    previousSide = side;
    const Vec3 left = p.position - side * (p.width * 0.5f);
    const Vec3 right = p.position + side * (p.width * 0.5f);
    // Each point after the first adds two triangles joining it to the one before, so 4 points make
    // 18 vertices.
    if (i > 0) {
      const Vec4 before = points_[i - 1].color;
      vertices_.insert(vertices_.end(), {Vertex{lastLeft, before}, Vertex{lastRight, before}, Vertex{right, p.color},
                                         Vertex{lastLeft, before}, Vertex{right, p.color}, Vertex{left, p.color}});
    }
    lastLeft = left;
    lastRight = right;
  }
}

void GlRibbonPass::Draw(const platform::Camera& camera, const RenderRegistry& registry, GlFrameStats& stats) {
  vertices_.clear();
  // Must be set before any ribbon is added, because EmitStrip turns the strips towards it.
  eye_ = camera.transform().position();
  for (const platform::LineRenderer* line : registry.lines.members()) {
    if (line->positionCount() < 2 || !camera.DrawsLayer(line->gameObject().layer())) continue;
    AddLine(*line);
    ++stats.ribbons;
  }
  for (const platform::TrailRenderer* trail : registry.trails.members()) {
    if (trail->positionCount() < 1 || !camera.DrawsLayer(trail->gameObject().layer())) continue;
    AddTrail(*trail);
    ++stats.ribbons;
  }
  if (vertices_.empty()) return;

  buffer_.Fill(vertices_);

  // Held to the end of the function, so its scope covers the draw call.
  const ScopedEffectState effectState;
  program_.Use();
  glBindVertexArray(vertexArray_.get());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++stats.drawCalls;
  glBindVertexArray(0);
}

}  // namespace engine
