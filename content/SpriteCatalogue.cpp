/*
 * Loads the sprite table into a map keyed by id, then answers lookups from it. Lookups by data
 * field go through the plain search and turn a miss into a field failure.
 */
#include "content/SpriteCatalogue.h"

namespace content {

SpriteCatalogue SpriteCatalogue::Load(const std::filesystem::path& file) {
  SpriteCatalogue catalogue;
  for (const JsonField& entry : JsonField::Load(file).Field("sprites").Array(1)) {
    const std::string id = entry.Field("id").String();
    if (id.empty()) entry.Field("id").Fail("a non-empty sprite id");
    // Checked here because emplace would silently keep the first entry and drop the duplicate.
    if (catalogue.sprites_.contains(id)) entry.Field("id").Fail("an id not used before");
    SpriteArt art{
        {id, entry.Field("size").Vec2(), {0, 0, 0, 0}}, entry.Field("color").Color(), entry.Field("icon").String()};
    catalogue.sprites_.emplace(id, std::move(art));
  }
  return catalogue;
}

const SpriteArt* SpriteCatalogue::Find(std::string_view id) const {
  const auto found = sprites_.find(id);
  // Points into the map, so it is valid only while this catalogue lives.
  return found == sprites_.end() ? nullptr : &found->second;
}

platform::Sprite SpriteCatalogue::SpriteOf(const JsonField& field) const {
  const SpriteArt* art = Find(field.String());
  if (!art) field.Fail("a sprite id of sprites.json");
  return art->sprite;
}

}  // namespace content
