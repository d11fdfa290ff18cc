#pragma once
// Whether the network is reachable: the server is on this machine, or an interface other than the
// loopback one is up. It promises no answer from anywhere; requests still fail on their own.
#include <string>
#include <string_view>

namespace zub {

// The host of an address ("http://user@host:port/path" gives "host"; "[::1]" gives "::1").
std::string url_host(std::string_view url);
// localhost, 127.0.0.0/8 or ::1.
bool is_loopback_host(std::string_view host);
// An interface other than loopback is up and running with an address.
bool interface_up();
// Reachable for a server at this address; the running game's setting when none is given.
bool network_reachable(std::string_view server);
// Makes the network count as unreachable whatever the machine has (an offline run, and its tests).
void set_network_unreachable(bool unreachable);
bool network_reachable();

}  // namespace zub
