/*
 * Subscribes a non-blocking netlink socket to link, IPv4 and IPv6 address changes, which Arrived
 * then empties. The content of a message is not looked at, since its arrival is the whole answer.
 * If the socket cannot be opened or bound, socket_ stays -1 and Arrived answers true, so callers
 * read the state anew.
 */
#include "engine/device/AddressChanges.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

AddressChanges::AddressChanges() {
  socket_ = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
  if (socket_ < 0) return;
  sockaddr_nl address{};
  address.nl_family = AF_NETLINK;
  address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
  if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(socket_);
    socket_ = -1;
  }
}

AddressChanges::~AddressChanges() {
  if (socket_ >= 0) ::close(socket_);
}

bool AddressChanges::Arrived() {
  if (socket_ < 0) return true;
  bool arrived = false;
  char message[4096];
  for (;;) {
    // A message longer than the buffer is cut short, which does no harm as only its arrival
    // counts.
    const ssize_t size = ::recv(socket_, message, sizeof message, 0);
    if (size > 0) {
      arrived = true;
    } else if (size == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
      return arrived;
    } else if (errno != EINTR) {
      return true;  // ENOBUFS (changes were dropped) or a broken socket: read again to be sure
    }
  }
}

}  // namespace engine
