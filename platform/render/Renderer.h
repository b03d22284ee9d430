// The base of every component that draws with materials (meshes, lines, trails). It holds one
// material per slot. A slot normally points at a shared material; material() gives this
// renderer its own copy of slot 0 on first use (materials() does so for every slot), so a
// change to it shows on this renderer only. Assigning a shared material ends the copy.
#pragma once

#include <memory>
#include <vector>

#include "platform/object/Component.h"
#include "platform/render/Material.h"

namespace platform {

class Renderer : public Component {
 public:
  using MaterialList = std::vector<std::shared_ptr<Material>>;

  int materialCount() const { return static_cast<int>(slots_.size()); }
  // Slot 0, or null when the renderer has no material.
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const MaterialList& sharedMaterials() const { return slots_; }
  void SetSharedMaterials(MaterialList materials);
  // This renderer's own instance of slot 0 (created from the shared one, or a default material
  // for an empty slot).
  std::shared_ptr<Material> material();
  // Own instances for every slot.
  const MaterialList& materials();
  bool HasInstance(int slot) const { return slot >= 0 && slot < materialCount() && owned_[slot]; }

  bool castShadows = true;

 private:
  void MakeInstance(std::size_t slot);

  MaterialList slots_;
  std::vector<bool> owned_;
};

}  // namespace platform
