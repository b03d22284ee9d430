#include "engine/render/gl/PortraitLookKey.h"

#include <cmath>
#include <span>

#include "engine/cache/ContentHash.h"
#include "engine/render/gl/GlShaderSources.h"
#include "platform/render/Material.h"

namespace engine {
namespace {

// Bump when the studio draws its pictures differently in a way the shader sources do not show.
constexpr std::uint32_t kPortraitRecipe = 1;

// Placements and directions are rounded first: a turntable that eases back to rest lands on the
// same look up to float noise, and should find its picture.
constexpr float kPlacementStep = 1e-4f;

template <typename T>
std::span<const std::uint8_t> BytesOf(const std::vector<T>& values) {
  return {reinterpret_cast<const std::uint8_t*>(values.data()), values.size() * sizeof(T)};
}

void AddRounded(ContentHash& key, float value) {
  key.Add(static_cast<std::int64_t>(std::lround(value / kPlacementStep)));
}
void AddRounded(ContentHash& key, const platform::Vec3& v) {
  for (int i = 0; i < 3; ++i) AddRounded(key, v[i]);
}
void AddColour(ContentHash& key, const platform::Color& c) { key.Add(c.r).Add(c.g).Add(c.b).Add(c.a); }

void AddTexture(ContentHash& key, const platform::Texture* texture) {
  if (!texture) {
    key.Add(0);
    return;
  }
  key.Add(texture->name).Add(texture->width).Add(texture->height).Add(static_cast<int>(texture->wrapMode));
  key.Add(texture->linearFiltering).Add(BytesOf(texture->pixels));
}

// What the mesh pass reads from a material.
void AddMaterial(ContentHash& key, const platform::Material* material) {
  if (!material) {
    key.Add(0);
    return;
  }
  key.Add(static_cast<int>(material->shading())).Add(material->isTransparent());
  AddColour(key, material->color());
  key.Add(material->emits());
  if (material->emits()) AddColour(key, material->emissionColor());
  const platform::Vec2 scale = material->mainTextureScale();
  const platform::Vec2 offset = material->mainTextureOffset();
  key.Add(scale.x).Add(scale.y).Add(offset.x).Add(offset.y);
  AddTexture(key, material->mainTexture().get());
}

}  // namespace

std::uint64_t PortraitLookKey(const platform::GameObject& subject, const std::vector<platform::MeshRenderer*>& meshes,
                              const platform::PortraitPose& pose) {
  ContentHash key;
  key.Add(kPortraitRecipe).Add(shaders::kPrelude).Add(shaders::kMeshVertex).Add(shaders::kMeshFragment);

  AddRounded(key, subject.transform().rotation() * pose.viewDirection);
  key.Add(pose.fieldOfView).Add(pose.fill).Add(pose.roll).Add(pose.size).Add(pose.lightIntensity);
  key.Add(pose.lightFromView.x).Add(pose.lightFromView.y).Add(pose.lightFromView.z);
  AddColour(key, pose.lightColor);
  AddColour(key, pose.ambient);

  // The camera frames the meshes from their world boxes: their turn and scale count, and their
  // place relative to the subject's.
  const platform::Vec3 origin = subject.transform().position();
  key.Add(meshes.size());
  for (const platform::MeshRenderer* renderer : meshes) {
    platform::Mat4 model = renderer->transform().localToWorldMatrix();
    model[3] -= platform::Vec4(origin, 0);
    for (int column = 0; column < 4; ++column) AddRounded(key, platform::Vec3(model[column]));
    const platform::Mesh& mesh = *renderer->mesh();
    key.Add(BytesOf(mesh.positions)).Add(BytesOf(mesh.normals)).Add(BytesOf(mesh.uvs)).Add(BytesOf(mesh.indices));
    const auto& slots = renderer->sharedMaterials();
    key.Add(slots.size());
    for (const auto& material : slots) AddMaterial(key, material.get());
  }
  return key.value();
}

}  // namespace engine
