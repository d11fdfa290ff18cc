/*
 * Decides whether requests are worth trying, from the server's address and the state of the
 * machine's interfaces. The forced switch is asked first, then whether the server's host is
 * loopback, and the interfaces are scanned last. Nothing is sent over the network.
 */
#include "platform/device/network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/device/settings.h"

namespace zub {

std::string url_host(std::string_view url) {
  if (auto scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  url = url.substr(0, url.find_first_of("/?#"));
  if (auto user = url.rfind('@'); user != std::string_view::npos) url.remove_prefix(user + 1);
  // A bracketed IPv6 host has colons of its own, so it is taken up to the bracket and not to the
  // first colon.
  if (url.starts_with('[')) return std::string(url.substr(1, url.find(']') - 1));
  return std::string(url.substr(0, url.find(':')));
}

bool is_loopback_host(std::string_view host) {
  if (host == "localhost" || host.ends_with(".localhost")) return true;
  in_addr v4{};
  if (inet_pton(AF_INET, std::string(host).c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  return inet_pton(AF_INET6, std::string(host).c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

bool interface_up() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool up = false;
  for (ifaddrs* at = interfaces; at && !up; at = at->ifa_next) {
    // getifaddrs may list an interface with a null address, so the pointer is tested before the
    // family.
    bool has_address =
        at->ifa_addr && (at->ifa_addr->sa_family == AF_INET || at->ifa_addr->sa_family == AF_INET6);
    up = has_address && (at->ifa_flags & IFF_UP) && (at->ifa_flags & IFF_RUNNING) &&
         !(at->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return up;
}

namespace {
bool forced_unreachable = false;
}  // namespace

void set_network_unreachable(bool unreachable) { forced_unreachable = unreachable; }

bool network_reachable(std::string_view server) {
  if (forced_unreachable) return false;
  // A loopback server needs no other interface, so it counts as reachable with the cable out; an
  // empty address depends on the interfaces alone.
  return (!server.empty() && is_loopback_host(url_host(server))) || interface_up();
}

bool network_reachable() { return network_reachable(settings().server); }

}  // namespace zub
