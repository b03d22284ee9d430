// The look of a surface: a shading model, named properties (floats, colours and vectors stored as
// four floats each), textures with offset and scale, shader keywords, and the render queue that
// orders opaque before transparent. Materials are values shared through std::shared_ptr: a
// renderer's material() copies its shared material into an instance of its own (Renderer.h).
// Properties that every shader reads: "_Color" (the base colour, white), "_EmissionColor"
// (added light, black, used while the "_EMISSION" keyword is on) and the "_MainTex" texture.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

namespace platform {

enum class MaterialShading { Lit, Unlit };

class Material {
 public:
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kAlphaTestQueue = 2450;
  static constexpr int kTransparentQueue = 3000;
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kEmissionColor = "_EmissionColor";
  static constexpr std::string_view kEmissionKeyword = "_EMISSION";
  static constexpr std::string_view kMainTexture = "_MainTex";

  explicit Material(std::string name = "Material", MaterialShading shading = MaterialShading::Lit);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  MaterialShading shading() const { return shading_; }
  void SetShading(MaterialShading shading) { shading_ = shading; }

  Color color() const { return GetColor(kColor); }
  void SetColor(const Color& color) { SetColor(kColor, color); }
  Color emissionColor() const { return GetColor(kEmissionColor); }
  // Emission counts only while its keyword is on, as the shaders compile it out otherwise.
  bool emits() const { return IsKeywordEnabled(kEmissionKeyword); }

  bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
  // A property never set reads as zero (a colour as transparent black).
  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, const Color& color);
  void SetVector(std::string_view name, const Vec4& value);

  std::shared_ptr<const Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
  Vec2 GetTextureOffset(std::string_view name) const;
  Vec2 GetTextureScale(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const Vec2& offset);
  void SetTextureScale(std::string_view name, const Vec2& scale);
  std::shared_ptr<const Texture> mainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(std::shared_ptr<const Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }
  Vec2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
  void SetMainTextureOffset(const Vec2& offset) { SetTextureOffset(kMainTexture, offset); }
  Vec2 mainTextureScale() const { return GetTextureScale(kMainTexture); }
  void SetMainTextureScale(const Vec2& scale) { SetTextureScale(kMainTexture, scale); }

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& keywords() const { return keywords_; }

  int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  // Transparent materials are blended and drawn after the opaque ones, back to front.
  bool isTransparent() const { return renderQueue_ >= kTransparentQueue; }
  void SetTransparent(bool transparent) { renderQueue_ = transparent ? kTransparentQueue : kGeometryQueue; }

 private:
  struct Property {
    std::string name;
    Vec4 value;
  };
  struct TextureSlot {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
  };

  const Property* Find(std::string_view name) const;
  Property& FindOrAdd(std::string_view name);
  const TextureSlot* FindTexture(std::string_view name) const;
  TextureSlot& FindOrAddTexture(std::string_view name);

  std::string name_;
  MaterialShading shading_;
  std::vector<Property> properties_;
  std::vector<TextureSlot> textures_;
  std::vector<std::string> keywords_;
  int renderQueue_ = kGeometryQueue;
};

}  // namespace platform
