/*
 * Keeps a material's values and textures in two lists of named slots, and its keywords in a third
 * list. Getters add nothing and return a default for an unknown name, while setters create the
 * slot they need. Floats, colours and vectors share one Vec4 per name, so writing a name as one
 * type replaces what was stored as another.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace platform {
namespace {

// The slot of that name in a list of named slots, or null.
template <typename Slots>
auto FindNamed(Slots& slots, std::string_view name) -> decltype(&slots.front()) {
  // A linear search; names stay unique because slots are added only after this search has failed.
  for (auto& slot : slots) {
    if (slot.name == name) return &slot;
  }
  return nullptr;
}

}  // namespace

Material::Material(std::string name, MaterialShading shading) : name_(std::move(name)), shading_(shading) {
  // Both colours exist from the start, so reading them before they are set gives white and black,
  // not the clear colour of a missing name.
  SetColor(kColor, Color::White());
  SetColor(kEmissionColor, Color::Black());
}

const Material::Property* Material::Find(std::string_view name) const { return FindNamed(properties_, name); }

Material::Property& Material::FindOrAdd(std::string_view name) {
  // Use the returned reference at once, as the setters do: adding another property may move the
  // slots.
  if (Property* found = FindNamed(properties_, name)) return *found;
  return properties_.emplace_back(Property{std::string(name), Vec4(0)});
}

float Material::GetFloat(std::string_view name) const {
  const Property* p = Find(name);
  return p ? p->value.x : 0.0f;
}

Color Material::GetColor(std::string_view name) const {
  const Property* p = Find(name);
  // A caller cannot tell a missing colour from one set to clear.
  if (!p) return Color::Clear();
  return {p->value.x, p->value.y, p->value.z, p->value.w};
}

Vec4 Material::GetVector(std::string_view name) const {
  const Property* p = Find(name);
  return p ? p->value : Vec4(0);
}

// The other components are zeroed, so a colour stored under this name is lost: SetFloat of 2 reads
// back as the vector (2, 0, 0, 0).
void Material::SetFloat(std::string_view name, float value) { FindOrAdd(name).value = Vec4(value, 0, 0, 0); }

void Material::SetColor(std::string_view name, const Color& color) {
  FindOrAdd(name).value = Vec4(color.r, color.g, color.b, color.a);
}

void Material::SetVector(std::string_view name, const Vec4& value) { FindOrAdd(name).value = value; }

const Material::TextureSlot* Material::FindTexture(std::string_view name) const { return FindNamed(textures_, name); }

Material::TextureSlot& Material::FindOrAddTexture(std::string_view name) {
  if (TextureSlot* found = FindNamed(textures_, name)) return *found;
  // The texture may still be null: an offset or scale can be set first, and a later SetTexture
  // finds the same slot and leaves them alone.
  return textures_.emplace_back(TextureSlot{std::string(name), nullptr});
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view name) const {
  const TextureSlot* slot = FindTexture(name);
  return slot ? slot->texture : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
  FindOrAddTexture(name).texture = std::move(texture);
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
  const TextureSlot* slot = FindTexture(name);
  return slot ? slot->offset : Vec2(0, 0);
}

Vec2 Material::GetTextureScale(std::string_view name) const {
  const TextureSlot* slot = FindTexture(name);
  // Scale 1, with the offset of 0 above, leaves texture coordinates unchanged when the name has no
  // slot.
  return slot ? slot->scale : Vec2(1, 1);
}

void Material::SetTextureOffset(std::string_view name, const Vec2& offset) { FindOrAddTexture(name).offset = offset; }

void Material::SetTextureScale(std::string_view name, const Vec2& scale) { FindOrAddTexture(name).scale = scale; }

void Material::EnableKeyword(std::string_view keyword) {
  // The check keeps each keyword in the list once, however often it is enabled.
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

}  // namespace platform
