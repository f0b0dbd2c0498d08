#pragma once
// The network peer: one host and one client over ENet, exchanging records as
// reliable, ordered messages on one channel. Nothing runs behind the game's back:
// the owner calls poll() once a frame and every callback runs inside it, on the
// owner's thread, between two frames.
//
// Wire form: one reliable packet on channel 0 per message, holding the record as
// compact JSON text in UTF-8. Whatever arrives is size-capped and parsed by the
// bounded record parser; anything that is not an object is dropped and counted.
//
// Each poll serves the transport to the end of what has come in (acknowledgements, pings,
// timeouts and a departure are never held up behind messages), then hands the owner a few
// messages; the others wait for the next polls, up to a bound past which a flood is dropped,
// the messages the owner calls expendable first.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/record_fwd.h"

namespace vorlanes {

// Far above any message of the game (a move is under 200 bytes).
inline constexpr size_t NET_MAX_PACKET = 16 * 1024;
// Messages handed to the game in one poll; more wait for the next frames.
inline constexpr int NET_MAX_PER_POLL = 32;
// Messages that may wait for the game; what a flood brings beyond is dropped.
inline constexpr int NET_MAX_WAITING = 256;
// Transport events served in one poll at most, against a peer that never stops sending.
inline constexpr int NET_MAX_SERVICE = 16384;

struct NetOptions {
  uint32_t timeout_ms =
      5000;  // a silent peer is lost after this long; also the connection attempt's limit
  size_t max_packet = NET_MAX_PACKET;
};

// One received packet as the peer reads it: the record of a packet of at most `max_packet`
// bytes that parses through the bounded record reader into an object; nothing otherwise.
std::optional<Record> read_net_message(std::string_view bytes, size_t max_packet = NET_MAX_PACKET);

// "a.b.c.d" with four decimal parts of 0 to 255, nothing else (no names: nothing
// is ever resolved). The address in host byte order.
std::optional<uint32_t> parse_ipv4(std::string_view text);

class NetPeer {
 public:
  struct Callbacks {
    std::function<void(int)> connected;  // a client joined the host, or the client reached the host
    std::function<void()> lost;          // the other side left, or stopped answering
    std::function<void()> failed;        // the client's connection attempt failed
    std::function<void(const Record&)> message;  // a well-formed message (always an object)
    // A message the owner can lose first when too many wait (none is, without it).
    std::function<bool(const Record&)> expendable;
  };

  virtual ~NetPeer() = default;
  NetPeer() = default;
  NetPeer(const NetPeer&) = delete;
  NetPeer& operator=(const NetPeer&) = delete;

  // False for the offline peer and once closed.
  virtual bool open() const = 0;
  // A connection with the other side is up.
  virtual bool connected() const = 0;
  virtual bool is_server() const = 0;
  // Queues m for the other side; false when there is nobody to send to or m is too big.
  virtual bool send(const Record& m) = 0;
  // Delivers what happened since the last call. A callback may close or even
  // destroy this peer: poll stops at once when it does.
  virtual void poll() = 0;
  // Leaves the other side (which sees it lost) and frees the port. No callback follows.
  virtual void close() = 0;

  // Packets dropped since opening: too big, unreadable, not an object, or from a stranger.
  int refused() const { return refused_; }
  // Well-formed messages dropped since opening because NET_MAX_WAITING were waiting.
  int dropped() const { return dropped_; }

  Callbacks on;

 protected:
  int refused_ = 0;
  int dropped_ = 0;
};

// The peer of a machine without network: never open, sends nothing, receives nothing.
std::unique_ptr<NetPeer> offline_peer();

struct NetOpened {
  std::unique_ptr<NetPeer> peer;  // null on failure
  std::string error;              // a short French text on failure
};

// Listens on UDP `port` of every interface for one client.
NetOpened net_host(uint16_t port, const NetOptions& opt = {});
// Connects to the host at `ipv4` (a literal, see parse_ipv4). Success here only
// means the attempt started: `connected` or `failed` tells how it ends.
NetOpened net_join(std::string_view ipv4, uint16_t port, const NetOptions& opt = {});

}  // namespace vorlanes
