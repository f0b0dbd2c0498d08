#include "platform/net_peer.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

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
    // Gather first, then hand over: a callback may close or destroy this peer.
    struct Happened {
      enum Kind { Connect, Lost, Failed, Message } kind;
      Record msg;
    };
    std::vector<Happened> list;
    int messages = 0;
    ENetEvent ev;
    while (messages < NET_MAX_PER_POLL && enet_host_service(host_, &ev, 0) > 0) {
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
          list.push_back({Happened::Connect, {}});
          break;
        case ENET_EVENT_TYPE_DISCONNECT:
          if (ev.peer != remote_) break;
          list.push_back({up_ ? Happened::Lost : Happened::Failed, {}});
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
          ++messages;
          list.push_back({Happened::Message, std::move(*r)});
          break;
        }
        case ENET_EVENT_TYPE_NONE:
          break;
      }
    }
    auto alive = alive_;
    for (auto& h : list) {
      if (!*alive || !host_) return;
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
          if (on.message) on.message(h.msg);
          break;
      }
    }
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
  }

 private:
  ENetHost* host_;
  ENetPeer* remote_ = nullptr;
  bool server_;
  bool up_ = false;
  NetOptions opt_;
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
