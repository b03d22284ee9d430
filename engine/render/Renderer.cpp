/*
 * Keeps a renderer's material slots, shared until the renderer asks for its own. slots_ and owned_
 * must stay equal in length: setters mark slots as shared, and material() and materials() copy
 * them through MakeInstance, once per assignment.
 */
#include "platform/render/Renderer.h"

namespace platform {

std::shared_ptr<Material> Renderer::sharedMaterial() const { return slots_.empty() ? nullptr : slots_.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (slots_.empty()) {
    slots_.push_back(std::move(material));
    owned_.push_back(false);
    return;
  }
  slots_.front() = std::move(material);
  owned_.front() = false;
}

void Renderer::SetSharedMaterials(MaterialList materials) {
  slots_ = std::move(materials);
  owned_.assign(slots_.size(), false);
}

void Renderer::MakeInstance(std::size_t slot) {
  if (owned_[slot]) return;
  const std::shared_ptr<Material>& shared = slots_[slot];
  // `shared` refers to the slot itself, so the copy is made before the slot is overwritten. A null
  // slot gets a default material.
  slots_[slot] = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
  slots_[slot]->SetName(slots_[slot]->name() + " (Instance)");
  owned_[slot] = true;
}

std::shared_ptr<Material> Renderer::material() {
  // Ensures slot 0 exists before it is instanced.
  if (slots_.empty()) SetSharedMaterial(nullptr);
  MakeInstance(0);
  return slots_.front();
}

const Renderer::MaterialList& Renderer::materials() {
  for (std::size_t i = 0; i < slots_.size(); ++i) MakeInstance(i);
  return slots_;
}

}  // namespace platform
