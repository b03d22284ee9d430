/*
 * Builds the two round portraits of an archer and gathers the profile data they show. Both
 * portraits start from the same ringed disc; the profile picture then gets an initial over it and
 * the avatar badge an icon. Callers get the face image back, not the ring, and can set its sprite
 * later. The colour and profile lookups work on the game data alone and fall back to a default
 * when an entry is absent.
 */
#include "content/clash/controller/ArcherPortrait.h"

#include "content/GameData.h"
#include "content/UiKit.h"
#include "content/icons/IconNames.h"
#include "core/StringsScript.h"
#include "platform/store/KeyValueStore.h"

namespace content::clash {

namespace {

constexpr float kInitialOutline = 4;

// The ring is a larger disc behind the face, not an outline: a face of 128 with a ring width of 8
// sits on a disc of 144. It has to be created first to lie underneath. Neither disc takes touches,
// so they pass to whatever lies below.
platform::Image& Ringed(platform::World& world, const std::string& name, platform::RectTransform& parent,
                        platform::Vec2 anchor, platform::Vec2 at, const RingedDisc& look) {
  ui::Disc(world, name + "Ring", parent, anchor, at, look.size + 2 * look.ringWidth, look.ring).SetRaycastTarget(false);
  platform::Image& picture = ui::Disc(world, name, parent, anchor, at, look.size, look.face);
  picture.SetRaycastTarget(false);
  picture.preserveAspect = true;
  return picture;
}

}  // namespace

platform::Color CatalogueColour(const GameData& data, const platform::Sprite& sprite, platform::Color fallback) {
  const SpriteArt* art = data.sprites.Find(sprite.name);
  return art ? art->color : fallback;
}

ShuffleData PlayerLook(platform::World& world, GameData& data, CharacterType character) {
  PlayerDataScriptable& players = data.playerDataScriptable;
  const ShuffleData* own = players.GetPlayerAvatar(character);
  // A copy, so that the name and picture set below don't alter the pool entry. A character without
  // an entry gets a default profile.
  ShuffleData look = own ? *own : ShuffleData{};
  look.playerName = players.GetPlayerName();
  const int profileIndex = world.Get<platform::KeyValueStore>().GetInt(StringsScript::PlayerProfileIndex, 0);
  look.playerProfileImage = players.GetProfileIcon(profileIndex);
  return look;
}

std::string Initial(const std::string& name) { return name.empty() ? std::string("?") : name.substr(0, 1); }

platform::Image& ProfilePicture(platform::World& world, const std::string& name, platform::RectTransform& parent,
                                platform::Vec2 anchor, platform::Vec2 at, const RingedDisc& look,
                                const std::string& initial, int initialFont) {
  // The initial is a child of the picture and fills it, so it follows the disc when that is moved,
  // scaled or hidden.
  platform::Image& picture = Ringed(world, name, parent, anchor, at, look);
  ui::Label(ui::Fill(world, name + "Initial", *picture.gameObject().GetComponent<platform::RectTransform>()), initial,
            initialFont, platform::Color::White(), kInitialOutline);
  return picture;
}

platform::Image& AvatarBadge(platform::World& world, const std::string& name, platform::RectTransform& parent,
                             platform::Vec2 anchor, platform::Vec2 at, const RingedDisc& look, float markSize) {
  platform::Image& picture = Ringed(world, name, parent, anchor, at, look);
  ui::Icon(world, name + "Mark", *picture.gameObject().GetComponent<platform::RectTransform>(), ui::kCentre, {0, 0},
           markSize, icons::kArrows);
  return picture;
}

}  // namespace content::clash
