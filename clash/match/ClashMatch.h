// What the fighters call on the match they fight in: handing the turn to the other archer and
// ending the match. The mode's match manager implements it and installs itself on its world for
// as long as it lives; fighters outside a match (no match installed) hand nothing on.
#pragma once

namespace platform {
class World;
}  // namespace platform

class ClashMatch {
 public:
  virtual ~ClashMatch() = default;

  // The archer whose turn it was is done: the other one takes the next turn.
  virtual void SwitchArchersTurn() = 0;
  // An archer died; winStatus tells whether the player won.
  virtual void GameOver(bool winStatus) = 0;

  // The match installed on `world`, null when there is none.
  static ClashMatch* Of(platform::World& world);
  // Installs `match` (null removes it). The match must uninstall itself before it goes.
  static void Install(platform::World& world, ClashMatch* match);
};
