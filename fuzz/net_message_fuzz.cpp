// Arbitrary bytes as one packet from the other machine of a network match. The bytes are read
// as the peer layer reads a packet; what it lets through is handed, as the peer hands it, to
// the real controller of a client whose match the host has begun and whose turn loop waits for
// the host's first move; then the match runs on for a while. Nothing may crash, and whatever
// the controller sends back reads as a message on the other machine.
//
// A message that the controller ignores leaves that client as it was, and the next input
// finds it so; any other gets a new client afterwards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/main.h"
#include "fuzz_game.h"
#include "platform/net_peer.h"
#include "platform/ui/label.h"

using namespace vorlanes;
using fuzz::must;

namespace {

constexpr int64_t SEED = 4242;  // the host's seed: the seed corpus's moves carry its checksums
constexpr int FRAMES = 240;
constexpr const char* WAITING = "Bleu réfléchit…";  // the client's line while the host plays

// What the client sent to the host.
struct Wire {
  bool open = true;
  std::vector<Record> sent;
};

// The client's side of the connection, with the host behind it.
class HostLink : public NetPeer {
 public:
  explicit HostLink(std::shared_ptr<Wire> wire) : wire_(std::move(wire)) {}
  bool open() const override { return wire_->open; }
  bool connected() const override { return wire_->open; }
  bool is_server() const override { return false; }
  bool send(const Record& m) override {
    if (!wire_->open) return false;
    wire_->sent.push_back(m);
    return true;
  }
  void poll() override {}
  void close() override { wire_->open = false; }

 private:
  std::shared_ptr<Wire> wire_;
};

struct Client {
  HeadlessGame game;
  std::shared_ptr<Wire> wire = std::make_shared<Wire>();
  HostLink* link = nullptr;  // while the controller holds it
};

// A client whose match the host has begun: its turn loop waits for the host's first move.
std::unique_ptr<Client> begin_match() {
  fuzz::fresh_data_dir();
  auto c = std::make_unique<Client>();
  Main& m = *c->game.main;
  fuzz::quick_game(c->game);
  auto link = std::make_unique<HostLink>(c->wire);
  c->link = link.get();
  m.net.install(std::move(link));
  m.net_side = 1;
  c->link->on.message(Record{{"t", "start"}, {"seed", SEED}, {"mood", "jour"}});
  for (int f = 0; f < 60 * 60 && m.msg_label->text != WAITING; ++f) fuzz::step(c->game);
  must(m.msg_label->text == WAITING, "the client's match did not begin");
  must(m.net.net_ignored == 0 && c->wire->sent.empty(),
       "the client's match began unlike every other");
  return c;
}

std::unique_ptr<Client> client;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<Record> message =
      read_net_message(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!message) return 0;  // dropped by the peer layer: the controller never sees it

  if (!client) client = begin_match();
  Main& m = *client->game.main;
  {
    // The controller may drop the peer while it handles the message: it lives until then.
    std::shared_ptr<NetPeer> keep = m.net.net_peer;
    client->link->on.message(*message);
  }
  const bool ignored = m.net.net_ignored == 1 && m.net.net_queue.empty() && !m.panel_shown() &&
                       client->wire->open && client->wire->sent.empty() &&
                       m.msg_label->text == WAITING;
  if (ignored) {
    m.net.net_ignored = 0;
    return 0;
  }
  for (int f = 0; f < FRAMES; ++f) fuzz::step(client->game);
  for (const Record& sent : client->wire->sent)
    must(read_net_message(sent.dump()).has_value(), "the client sent what no peer reads");
  client.reset();
  return 0;
}
