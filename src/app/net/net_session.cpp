#include "app/net/net_session.h"

#include <limits>

#include "platform/node.h"
#include "platform/scene_tree.h"
#include "rules/target.h"
#include "views/world_view.h"

namespace vorlanes {

namespace {

constexpr int64_t SEED_MAX = (int64_t{1} << 31) - 1;

// The value of an optional key: absent gives `def`; present, it must be an integer.
bool int_field(const Record& m, std::string_view key, int64_t def, int64_t& out) {
  const Record* v = rec_find(m, key);
  if (!v) {
    out = def;
    return true;
  }
  return as_int(*v, out);
}

bool str_field(const Record& m, std::string_view key, std::string_view def, std::string& out) {
  const Record* v = rec_find(m, key);
  if (!v) {
    out = std::string(def);
    return true;
  }
  return as_str(*v, out);
}

// What a flood may cost first: an emote, or a message that would be ignored anyway.
bool expendable(const Record& m) {
  std::string t;
  return !str_field(m, "t", "", t) || (t != "start" && t != "act" && t != "rematch");
}

// A paused game still answers its peer, which would otherwise take it for gone.
class NetPump : public Node {
 public:
  explicit NetPump(NetSession& session) : session_(session) { pause_mode = PauseMode::Always; }
  void process(double) override {
    if (tree()->paused()) session_.poll();
  }

 private:
  NetSession& session_;
};

}  // namespace

NetSession::NetSession(Owner& owner, Node& pump_home) : owner_(owner), pump_home_(pump_home) {}

// ---- the connection ----

bool NetSession::open() const { return net_peer && net_peer->open(); }

bool NetSession::is_server() const { return open() && net_peer->is_server(); }

void NetSession::forget_match() {
  net_match = false;
  net_begin_gid = -1;
  net_held.reset();
  net_live_gid = -1;
  emotes_in.clear();
}

void NetSession::close() {
  if (open()) net_peer->close();
  net_peer = offline_peer();
  forget_match();
}

void NetSession::install(std::unique_ptr<NetPeer> peer) {
  NetPeer* raw = peer.get();
  // A callback of a peer that is no longer the machine's one does nothing.
  peer->on.connected = [this, raw](int id) {
    if (net_peer.get() == raw) on_connected(id);
  };
  peer->on.lost = [this, raw] {
    if (net_peer.get() == raw) on_lost();
  };
  peer->on.failed = [this, raw] {
    if (net_peer.get() == raw) on_failed();
  };
  peer->on.message = [this, raw](const Record& m) {
    if (net_peer.get() == raw) receive(m);
  };
  peer->on.expendable = expendable;
  net_peer = std::move(peer);
  if (!net_pump) net_pump = pump_home_.add<NetPump>(*this);
  forget_match();
  net_ignored = 0;
  emote_in_next = 0;
}

std::optional<std::string> NetSession::host() {
  close();
  NetOpened opened = net_host(net_port, net_options);
  if (!opened.peer) return opened.error;
  install(std::move(opened.peer));
  return std::nullopt;
}

std::optional<std::string> NetSession::join(const std::string& ip) {
  close();
  NetOpened opened = net_join(ip, net_port, net_options);
  if (!opened.peer) return opened.error;
  install(std::move(opened.peer));
  return std::nullopt;
}

void NetSession::poll() {
  // The peer may be closed and replaced by one of its callbacks: it lives until poll returns.
  std::shared_ptr<NetPeer> peer = net_peer;
  if (peer) peer->poll();
  show_emote();
}

void NetSession::show_emote() {
  if (emotes_in.empty()) return;
  const Owner::Match now = owner_.net_now();
  if (!now.lan || !net_match) {
    emotes_in.clear();
    return;
  }
  const double time = owner_.net_time();
  if (time < emote_in_next) return;
  const int i = emotes_in.front();
  emotes_in.pop_front();
  emote_in_next = time + EMOTE_EVERY;
  owner_.net_emote(i);
}

// ---- the peer's callbacks ----

void NetSession::on_connected(int) {
  if (is_server()) start();
}

void NetSession::on_failed() {
  close();
  owner_.net_event(NetEvent::failed);
}

void NetSession::on_lost() {
  if (!open()) return;
  const bool started = net_match;
  const Owner::Match now = owner_.net_now();
  // Whether this machine's match has begun (past its portcullis), read before closing resets it.
  const bool begun = started && now.game_id != net_begin_gid;
  close();
  if (!started) {
    // Lost before the first "start": the client's waiting screen would wait for ever.
    owner_.net_event(NetEvent::lost_waiting);
    return;
  }
  if (now.lan && now.decided && begun) {
    owner_.net_event(NetEvent::left_after_end);
    return;
  }
  // Moves that came while the portcullis was still down are never played: the match they
  // belong to does not begin without its peer.
  if (now.lan && !net_queue.empty() && begun) {
    net_gone = true;
    return;
  }
  owner_.net_event(NetEvent::lost);
}

// ---- the match ----

void NetSession::start() {
  const int64_t seed = static_cast<int64_t>(net_rng.next_u32() & static_cast<uint32_t>(SEED_MAX));
  const auto& moods = WorldView::MOODS;
  const std::string mood(
      moods[static_cast<size_t>(net_rng.randi_range(0, int64_t(moods.size()) - 1))].id);
  Record m = Record::object();
  m["t"] = "start";
  m["seed"] = seed;
  m["mood"] = mood;
  net_peer->send(m);
  owner_.net_begin(seed, mood);
}

void NetSession::begin(int64_t seed, std::string mood, int game_id) {
  rematch_asked = false;
  net_seed = seed;
  net_mood = std::move(mood);
  net_queue.clear();
  net_match = true;
  net_begin_gid = game_id;
}

void NetSession::match_over(int game_id) {
  if (net_live_gid == game_id) net_live_gid = -1;
  if (!net_held || !open() || net_peer->is_server()) return;
  HeldStart held = std::move(*net_held);
  net_held.reset();
  owner_.net_begin(held.seed, held.mood);
  net_queue = std::move(held.acts);  // the other machine's first moves of the new match
}

void NetSession::receive(const Record& m) {
  if (!m.is_object()) {
    ++net_ignored;
    return;
  }
  std::string t;
  if (!str_field(m, "t", "", t)) t.clear();
  const bool server = is_server();
  const Owner::Match now = owner_.net_now();

  if (t == "start") {
    int64_t seed = 0;
    std::string mood;
    // Only the host starts.
    if (server || !int_field(m, "seed", 0, seed) || seed < 0 || seed > SEED_MAX ||
        !str_field(m, "mood", "jour", mood) || !WorldView::find_mood(mood)) {
      ++net_ignored;
      return;
    }
    // A start in the middle of a match (or of its start, or before its end panel) is refused
    // there and then, but not lost: the other machine may simply be ahead of this one.
    const bool running = net_match && (now.game_id == net_begin_gid || now.fading || !now.decided ||
                                       net_live_gid == now.game_id);
    if (running) {
      ++net_ignored;
      net_held = HeldStart{seed, std::move(mood), {}};
      return;
    }
    owner_.net_begin(seed, mood);
    return;
  }

  if (t == "act") {
    // Also while this machine's start of the match is still under way: the other one may
    // already have begun. After a held start, the moves belong to the match it begins.
    const bool held = net_held.has_value();
    const bool playing =
        held || (now.lan && net_match && (!now.decided || now.game_id == net_begin_gid));
    if (!playing) {
      ++net_ignored;
      return;
    }
    // A move that arrives malformed cannot be played here, while the sender has played it:
    // the two games differ from now on, and the match stops at once.
    std::string kind;
    int64_t idx = -1, sum = 0;
    const Record* target = rec_find(m, "target");
    std::optional<Target> tg =
        target ? Target::from_record(*target) : std::optional<Target>(Target::none());
    const bool ok = str_field(m, "kind", "", kind) && (kind == "play" || kind == "pass") &&
                    int_field(m, "idx", -1, idx) && idx >= -1 &&
                    idx <= std::numeric_limits<int32_t>::max() && int_field(m, "sum", 0, sum) &&
                    tg.has_value();
    std::vector<NetMove>& queue = held ? net_held->acts : net_queue;
    if (!ok || queue.size() >= NET_QUEUE_MAX) {
      out_of_step();
      return;
    }
    // The queue keeps the checked move, never the received text's structure.
    queue.push_back({kind == "pass" ? Move::pass() : Move::play(static_cast<int>(idx), *tg), sum});
    return;
  }

  if (t == "rematch") {
    if (!server || !now.lan || !net_match || !now.decided || now.game_id == net_begin_gid ||
        rematch_asked) {
      ++net_ignored;
      return;
    }
    rematch_asked = true;
    owner_.net_event(NetEvent::rematch_asked);
    return;
  }

  if (t == "emote") {
    int64_t i = -1;
    // Received emotes are shown in turn, one every EMOTE_EVERY of this machine's game time,
    // whatever the pace of the other machine's clock; a few wait, a flood is dropped.
    if (!now.lan || !net_match || !int_field(m, "i", -1, i) || i < 0 ||
        i >= int64_t(EMOTES.size()) || emotes_in.size() >= EMOTES_WAITING_MAX) {
      ++net_ignored;
      return;
    }
    emotes_in.push_back(static_cast<int>(i));
    show_emote();
    return;
  }

  ++net_ignored;
}

void NetSession::send_move(const Record& move) {
  if (!owner_.net_now().lan || !open()) return;
  Record m = move;
  m["t"] = "act";
  m["sum"] = owner_.net_state_sum();
  net_peer->send(m);
}

std::optional<NetMove> NetSession::take_move() {
  if (net_queue.empty()) return std::nullopt;
  NetMove m = net_queue.front();
  net_queue.erase(net_queue.begin());
  return m;
}

void NetSession::out_of_step() {
  net_queue.clear();
  net_gone = false;
  close();
  owner_.net_event(NetEvent::out_of_step);
}

void NetSession::ask_rematch() {
  Record m = Record::object();
  m["t"] = "rematch";
  net_peer->send(m);
}

bool NetSession::send_emote(int index) {
  const double time = owner_.net_time();
  if (!owner_.net_now().lan || !open() || time < emote_next || index < 0 ||
      index >= int(EMOTES.size()))
    return false;
  emote_next = time + EMOTE_EVERY;
  Record m = Record::object();
  m["t"] = "emote";
  m["i"] = index;
  net_peer->send(m);
  return true;
}

}  // namespace vorlanes
