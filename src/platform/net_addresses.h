#pragma once
// The machine's own addresses, for a player to tell the other one which to join.
#include <string>
#include <vector>

namespace vorlanes {

// The IPv4 addresses of the network interfaces that are up, in dotted form ("192.168.1.20"),
// each once, in the system's order; the loopback range (127.x.x.x) is left out. Empty when
// there are none or the system will not tell.
std::vector<std::string> local_ipv4_addresses();

}  // namespace vorlanes
