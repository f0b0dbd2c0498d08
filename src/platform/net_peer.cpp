#include "platform/net_peer.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <mutex>

#include "platform/record.h"

namespace vorlanes {

std::optional<Record> read_net_message(std::string_view bytes, size_t max_packet) {
  if (bytes.size() > max_packet) return std::nullopt;
  Record r = parse_record(bytes);
  if (!r.is_object()) return std::nullopt;
  return r;
}

std::optional<uint32_t> parse_ipv4(std::string_view text) {
  uint32_t addr = 0;
  int parts = 0;
  size_t i = 0;
  while (parts < 4) {
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
    uint32_t v = 0;
    size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      if (++digits > 3) return std::nullopt;
      v = v * 10 + uint32_t(text[i] - '0');
      ++i;
    }
    if (v > 255) return std::nullopt;
    addr = (addr << 8) | v;
    ++parts;
    if (parts < 4) {
      if (i >= text.size() || text[i] != '.') return std::nullopt;
      ++i;
    }
  }
  if (i != text.size()) return std::nullopt;
  return addr;
}

namespace {

bool enet_ready() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    ok = enet_initialize() == 0;
    if (ok) std::atexit(enet_deinitialize);
  });
  return ok;
}

class OfflinePeer final : public NetPeer {
 public:
  bool open() const override { return false; }
  bool connected() const override { return false; }
  bool is_server() const override { return false; }
  bool send(const Record&) override { return false; }
  void poll() override {}
  void close() override {}
};

class EnetPeer final : public NetPeer {
 public:
  EnetPeer(ENetHost* host, bool server, const NetOptions& opt)
      : host_(host), server_(server), opt_(opt) {}
  ~EnetPeer() override {
    *alive_ = false;
    close();
  }

  void set_remote(ENetPeer* p) { remote_ = p; }

  bool open() const override { return host_ != nullptr; }
  bool connected() const override { return host_ && remote_ && up_; }
  bool is_server() const override { return server_; }

  bool send(const Record& m) override {
    if (!connected()) return false;
    const std::string text = m.dump();
    if (text.size() > opt_.max_packet) return false;
    ENetPacket* packet = enet_packet_create(text.data(), text.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet) return false;
    if (enet_peer_send(remote_, 0, packet) != 0) {
      enet_packet_destroy(packet);
      return false;
    }
    enet_host_flush(host_);
    return true;
  }

  void poll() override {
    if (!host_) return;
    serve();
    hand_over();
  }

  void close() override {
    if (!host_) return;
    if (remote_) {
      enet_peer_disconnect_now(remote_, 0);
      remote_ = nullptr;
    }
    enet_host_flush(host_);
    enet_host_destroy(host_);
    host_ = nullptr;
    up_ = false;
    waiting_.clear();
    waiting_messages_ = waiting_spare_ = 0;
  }

 private:
  struct Happened {
    enum Kind { Connect, Lost, Failed, Message } kind;
    Record msg;
    bool spare = false;  // a message the owner can lose first
  };

  // Everything ENet has, to the end: it reads and answers the socket only once its own queue
  // is empty, so a poll that stopped early would leave acknowledgements, pings, timeouts and a
  // departure waiting behind a flood.
  void serve() {
    ENetEvent ev;
    for (int n = 0; n < NET_MAX_SERVICE && enet_host_service(host_, &ev, 0) > 0; ++n) {
      switch (ev.type) {
        case ENET_EVENT_TYPE_CONNECT:
          if (server_ && remote_ && remote_ != ev.peer) {
            // Only one client: a second one is turned away.
            enet_peer_disconnect_now(ev.peer, 0);
            ++refused_;
            break;
          }
          remote_ = ev.peer;
          up_ = true;
          enet_peer_timeout(remote_, 0, opt_.timeout_ms / 2, opt_.timeout_ms);
          waiting_.push_back({Happened::Connect, {}});
          break;
        case ENET_EVENT_TYPE_DISCONNECT:
          if (ev.peer != remote_) break;
          waiting_.push_back({up_ ? Happened::Lost : Happened::Failed, {}});
          up_ = false;
          remote_ = nullptr;
          break;
        case ENET_EVENT_TYPE_RECEIVE: {
          std::optional<Record> r;
          const bool mine = ev.peer == remote_ && up_ && ev.channelID == 0;
          if (mine)
            r = read_net_message(std::string_view(reinterpret_cast<const char*>(ev.packet->data),
                                                  ev.packet->dataLength),
                                 opt_.max_packet);
          enet_packet_destroy(ev.packet);
          if (!r) {
            ++refused_;
            break;
          }
          keep(std::move(*r));
          break;
        }
        case ENET_EVENT_TYPE_NONE:
          break;
      }
    }
  }

  // A message waits for the owner unless NET_MAX_WAITING already do: then an expendable one
  // is dropped (the newest), or this one when none of them is.
  void keep(Record m) {
    const bool spare = on.expendable && on.expendable(m);
    if (waiting_messages_ >= NET_MAX_WAITING) {
      ++dropped_;
      if (spare || waiting_spare_ == 0) return;
      auto it = std::find_if(waiting_.rbegin(), waiting_.rend(), [](const Happened& h) {
        return h.kind == Happened::Message && h.spare;
      });
      waiting_.erase(std::next(it).base());
      --waiting_messages_;
      --waiting_spare_;
    }
    waiting_.push_back({Happened::Message, std::move(m), spare});
    ++waiting_messages_;
    if (spare) ++waiting_spare_;
  }

  // What happened, in arrival order, with at most NET_MAX_PER_POLL messages. A callback may
  // close or destroy this peer: nothing of it is touched after that.
  void hand_over() {
    auto alive = alive_;
    int handed = 0;
    while (!waiting_.empty()) {
      if (waiting_.front().kind == Happened::Message && handed == NET_MAX_PER_POLL) return;
      Happened h = std::move(waiting_.front());
      waiting_.pop_front();
      switch (h.kind) {
        case Happened::Connect:
          if (on.connected) on.connected(0);
          break;
        case Happened::Lost:
          if (on.lost) on.lost();
          break;
        case Happened::Failed:
          if (on.failed) on.failed();
          break;
        case Happened::Message:
          --waiting_messages_;
          if (h.spare) --waiting_spare_;
          ++handed;
          if (on.message) on.message(h.msg);
          break;
      }
      if (!*alive || !host_) return;
    }
  }

  ENetHost* host_;
  ENetPeer* remote_ = nullptr;
  bool server_;
  bool up_ = false;
  NetOptions opt_;
  std::deque<Happened> waiting_;  // what the owner was not told yet, oldest first
  int waiting_messages_ = 0, waiting_spare_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

void cap_host(ENetHost* h, const NetOptions& opt) {
  // ENet refuses to reassemble anything bigger, so a hostile peer cannot make it
  // allocate more. Beyond this ENet stalls the channel instead of dropping the
  // packet, so it is kept well above our own cap, under which the packet is
  // reassembled, dropped and counted.
  h->maximumPacketSize = std::max<size_t>(opt.max_packet * 16, 256 * 1024);
  h->duplicatePeers = 1;
}

}  // namespace

std::unique_ptr<NetPeer> offline_peer() { return std::make_unique<OfflinePeer>(); }

NetOpened net_host(uint16_t port, const NetOptions& opt) {
  if (!enet_ready()) return {nullptr, "réseau indisponible"};
  ENetAddress addr{};
  addr.host = ENET_HOST_ANY;
  addr.port = port;
  ENetHost* h = enet_host_create(&addr, 1, 1, 0, 0);
  if (!h) return {nullptr, "port déjà utilisé ou indisponible"};
  cap_host(h, opt);
  return {std::make_unique<EnetPeer>(h, true, opt), {}};
}

NetOpened net_join(std::string_view ipv4, uint16_t port, const NetOptions& opt) {
  const auto ip = parse_ipv4(ipv4);
  if (!ip) return {nullptr, "adresse IPv4 invalide"};
  if (!enet_ready()) return {nullptr, "réseau indisponible"};
  ENetHost* h = enet_host_create(nullptr, 1, 1, 0, 0);
  if (!h) return {nullptr, "réseau indisponible"};
  cap_host(h, opt);
  ENetAddress addr{};
  addr.host = ENET_HOST_TO_NET_32(*ip);
  addr.port = port;
  ENetPeer* p = enet_host_connect(h, &addr, 1, 0);
  if (!p) {
    enet_host_destroy(h);
    return {nullptr, "connexion impossible"};
  }
  enet_peer_timeout(p, 0, opt.timeout_ms / 2, opt.timeout_ms);
  auto peer = std::make_unique<EnetPeer>(h, false, opt);
  peer->set_remote(p);
  enet_host_flush(h);
  return {std::move(peer), {}};
}

}  // namespace vorlanes
