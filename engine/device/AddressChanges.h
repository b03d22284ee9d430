// Hears of changes to the machine's network links and addresses on a route socket, so that
// reachability is read again only after one: listing the interfaces costs a netlink dump, too
// much to repeat at every poll of a run that plays hundreds of times faster than real time.
#pragma once

namespace engine {

class AddressChanges {
 public:
  AddressChanges();
  ~AddressChanges();
  AddressChanges(const AddressChanges&) = delete;
  AddressChanges& operator=(const AddressChanges&) = delete;

  // True when a link or an address changed since the last call, when changes were lost (the
  // socket overflowed), or always when the system cannot tell of changes. Never waits.
  bool Arrived();

 private:
  int socket_ = -1;
};

}  // namespace engine
