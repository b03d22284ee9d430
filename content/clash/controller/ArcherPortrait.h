// How the duel pictures an archer wherever it shows one (the head-up display, the result cards):
// the profile picture as a round disc in a ring with the name's initial over it, and the
// character's avatar as a smaller ringed badge marked with the bow. The discs take the colour of
// their sprite's catalogue entry; the sprites themselves are the caller's to set.
#pragma once

#include <string>

#include "core/CharacterType.h"
#include "core/ShuffleData.h"
#include "platform/math/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace platform {
class World;
}  // namespace platform

namespace content {

class GameData;

namespace clash {

struct RingedDisc {
  float size = 0;
  float ringWidth = 0;
  platform::Color ring;
  platform::Color face;
};

// The colour of the sprite's catalogue entry, or `fallback` when the catalogue has none.
platform::Color CatalogueColour(const GameData& data, const platform::Sprite& sprite, platform::Color fallback);
// The player as an opponent profile: the pool entry of the character it plays (its avatar), with
// the player's name and chosen profile picture.
ShuffleData PlayerLook(platform::World& world, GameData& data, CharacterType character);
// The name's first letter, "?" for no name.
std::string Initial(const std::string& name);

platform::Image& ProfilePicture(platform::World& world, const std::string& name, platform::RectTransform& parent,
                                platform::Vec2 anchor, platform::Vec2 at, const RingedDisc& look,
                                const std::string& initial, int initialFont);
platform::Image& AvatarBadge(platform::World& world, const std::string& name, platform::RectTransform& parent,
                             platform::Vec2 anchor, platform::Vec2 at, const RingedDisc& look, float markSize);

}  // namespace clash
}  // namespace content
