/*
 * Walks the interface list the system allocates and turns its IPv4 entries into text; where
 * neither platform macro is defined, the result is empty.
 */
#include "platform/net_addresses.h"

#include <algorithm>

#if defined(__unix__) || defined(__APPLE__)
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#endif

namespace vorlanes {

std::vector<std::string> local_ipv4_addresses() {
  std::vector<std::string> out;
#if defined(__unix__) || defined(__APPLE__)
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    // An interface without an address has a null ifa_addr, so that test comes before its family is
    // read.
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || !(a->ifa_flags & IFF_UP)) continue;
    const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
    const uint32_t host_order = ntohl(in->sin_addr.s_addr);
    if ((host_order >> 24) == 127) continue;
    char text[INET_ADDRSTRLEN] = {};
    if (!inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) continue;
    if (std::find(out.begin(), out.end(), text) == out.end()) out.emplace_back(text);
  }
  freeifaddrs(list);
#endif
  return out;
}

}  // namespace vorlanes
