// The network game: hosting and joining, the connection's callbacks, the one message between
// the two machines and its checks, the remote player's driver, the checksum, the rematch, the
// emotes and the lost peer.
//
// Both machines run the whole rules engine from one seed; only the players' actions travel,
// each with the checksum of the sender's state before it. Whatever the other machine sends is
// checked field by field before it is used: a message of an unknown kind or of the wrong shape
// is ignored, and a move that cannot be played here stops the match as out of step, since the
// sender has already applied it on its side.
#include <cstdio>
#include <limits>

#include "app/main.h"
#include "audio/sfx.h"
#include "platform/hash.h"
#include "rules/moves.h"
#include "views/world_view.h"

namespace vorlanes {

namespace {

constexpr int64_t SEED_MAX = (int64_t{1} << 31) - 1;

std::string format(const char* pattern, const std::string& a) {
  std::string out;
  const std::string_view p(pattern);
  const size_t at = p.find("%s");
  out.append(p.substr(0, at));
  if (at != std::string_view::npos) out.append(a).append(p.substr(at + 2));
  return out;
}

std::string with_port(std::string text, int port) {
  const size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(port));
  return text;
}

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

// The generator of the host's seeds and skies: never the rules' one.
Rng& net_rng() {
  static Rng rng;
  return rng;
}

// A paused game still answers its peer, which would otherwise take it for gone.
class NetPump : public Node {
 public:
  Main* main = nullptr;
  NetPump() { pause_mode = PauseMode::Always; }
  void process(double) override {
    if (tree()->paused()) main->_net_poll();
  }
};

}  // namespace

// ---- the peer ----

bool Main::_net_open() const { return net_peer && net_peer->open(); }

void Main::_net_close() {
  if (_net_open()) net_peer->close();
  net_peer = offline_peer();
  net_match = false;
  net_begin_gid = -1;
  net_held.reset();
  net_live_gid = -1;
}

void Main::_net_install(std::unique_ptr<NetPeer> peer) {
  NetPeer* raw = peer.get();
  // A callback of a peer that is no longer the machine's one does nothing.
  peer->on.connected = [this, raw](int id) {
    if (net_peer.get() == raw) _on_net_peer(id);
  };
  peer->on.lost = [this, raw] {
    if (net_peer.get() == raw) _on_net_lost();
  };
  peer->on.failed = [this, raw] {
    if (net_peer.get() == raw) _on_net_failed();
  };
  peer->on.message = [this, raw](const Record& m) {
    if (net_peer.get() == raw) _net_msg(m);
  };
  net_peer = std::move(peer);
  if (!net_pump) {
    auto* pump = add<NetPump>();
    pump->main = this;
    net_pump = pump;
  }
  net_match = false;
  net_begin_gid = -1;
  net_held.reset();
  net_live_gid = -1;
  net_ignored = 0;
  emote_in_next = 0;
}

void Main::_net_poll() {
  // The peer may be closed and replaced by one of its callbacks: it lives until poll returns.
  std::shared_ptr<NetPeer> peer = net_peer;
  if (peer) peer->poll();
}

void Main::_lan_host() {
  _net_close();
  NetOpened opened = net_host(net_port, net_options);
  if (!opened.peer) {
    _show_panel(PanelKind::NetError, "EN RÉSEAU",
                format(with_port("Impossible d'ouvrir le port %d : %s.", net_port).c_str(), opened.error), "Retour",
                [this] { _lan_panel(); });
    _panel_back({panel_button});
    return;
  }
  _net_install(std::move(opened.peer));
  net_side = 0;
  std::string ips;
  for (const std::string& ip : _local_ips()) ips += (ips.empty() ? "" : ", ") + ip;
  if (ips.empty()) ips = "inconnue";
  _show_panel(PanelKind::NetWaiting, "EN ATTENTE",
              with_port(format("Donne ton adresse à l'autre joueur : %s (port %d).\nEn attente d'un adversaire…", ips),
                        net_port),
              "Annuler", [this] { _lan_panel(); });
  _panel_back({panel_button});
}

void Main::_lan_join(const std::string& ip) {
  if (ip.empty()) {
    _play("error");
    return;
  }
  _net_close();
  // Only a literal IPv4 address is joined: no name is ever looked up.
  NetOpened opened = net_join(ip, net_port, net_options);
  if (!opened.peer) {
    std::string text = "Impossible de joindre " + ip + " : " + opened.error + ".";
    _show_panel(PanelKind::NetError, "EN RÉSEAU", text, "Retour", [this] { _lan_panel(); });
    _panel_back({panel_button});
    return;
  }
  _net_install(std::move(opened.peer));
  net_side = 1;
  _show_panel(PanelKind::NetJoining, "CONNEXION", with_port(format("Connexion à %s (port %d)…", ip), net_port),
              "Annuler", [this] { _lan_panel(); });
  _panel_back({panel_button});
}

// ---- the connection's callbacks ----

void Main::_on_net_peer(int) {
  if (_net_open() && net_peer->is_server()) _lan_start();
}

void Main::_on_net_failed() {
  _net_close();
  _show_panel(PanelKind::NetError, "EN RÉSEAU",
              "La connexion a échoué : vérifie l'adresse, et que l'hôte attend bien un adversaire.", "Retour",
              [this] { _lan_panel(); });
  _panel_back({panel_button});
}

void Main::_on_net_lost() {
  if (!_net_open()) return;
  const bool started = net_match;
  // Whether this machine's match has begun (past its portcullis), read before closing resets it.
  const bool begun = started && game_id != net_begin_gid;
  _net_close();
  if (!started) {
    // Lost before the first "start": the client's waiting screen would wait for ever.
    _show_panel(PanelKind::NetLost, "CONNEXION PERDUE", "L'autre joueur s'est déconnecté.", "Retour",
                [this] { _lan_panel(); });
    _panel_back({panel_button});
    return;
  }
  if (mode == Mode::Lan && state.winner >= 0 && begun) {
    _log("L'autre joueur a quitté la partie.");
    return;
  }
  // Moves that came while the portcullis was still down are never played: the match they
  // belong to does not begin without its peer.
  if (mode == Mode::Lan && !net_queue.empty() && begun) {
    net_gone = true;
    return;
  }
  _net_lost_panel();
}

void Main::_net_lost_panel() {
  if (mode != Mode::Lan) return;
  ++game_id;
  player_turn = false;
  busy = false;
  _show_panel(PanelKind::NetLost, "CONNEXION PERDUE", "L'autre joueur s'est déconnecté.", "Menu",
              [this] { _title_panel(); });
  _panel_back({panel_button});
}

void Main::_net_desync() {
  ++game_id;
  player_turn = false;
  busy = false;
  net_queue.clear();
  net_gone = false;
  _net_close();
  _show_panel(PanelKind::NetDesync, "DÉSYNCHRONISATION", "Les deux parties ne sont plus identiques : elle s'arrête là.",
              "Menu", [this] { _title_panel(); });
  _panel_back({panel_button});
}

// ---- the start of a network match ----

void Main::_lan_start() {
  const int64_t seed = static_cast<int64_t>(net_rng().next_u32() & static_cast<uint32_t>(SEED_MAX));
  const auto& moods = WorldView::MOODS;
  const std::string mood(moods[static_cast<size_t>(net_rng().randi_range(0, int64_t(moods.size()) - 1))].id);
  Record m = Record::object();
  m["t"] = "start";
  m["seed"] = seed;
  m["mood"] = mood;
  net_peer->send(m);
  _lan_begin(seed, mood);
}

void Main::_lan_begin(int64_t seed, std::string mood) {
  mode = Mode::Lan;
  rematch_asked = false;
  net_seed = seed;
  net_mood = std::move(mood);
  net_queue.clear();
  net_match = true;
  net_begin_gid = game_id;
  auto begin = [this] {
    // The peer may have left while the portcullis came down: its screen is up then, and no
    // match starts that would wait for ever for the other side.
    if (!net_match || !_net_open()) return;
    new_game();
    net_live_gid = game_id;
  };
  if (!fading) {
    _fade_to(begin);
    return;
  }
  spawn([](Main* self, std::function<void()> then) -> Task<void> {
    co_await wait_seconds(0.5);
    while (self->fading) co_await next_frame();
    if (self->net_match && self->_net_open()) self->_fade_to(std::move(then));
  }(this, begin));
}

void Main::_net_match_over() {
  if (net_live_gid == game_id) net_live_gid = -1;
  if (!net_held || !_net_open() || net_peer->is_server()) return;
  HeldStart held = std::move(*net_held);
  net_held.reset();
  _lan_begin(held.seed, std::move(held.mood));
  net_queue = std::move(held.acts);  // the other machine's first moves of the new match
}

// ---- the one message ----

void Main::_net_msg(const Record& m) {
  if (!m.is_object()) {
    ++net_ignored;
    return;
  }
  std::string t;
  if (!str_field(m, "t", "", t)) t.clear();
  const bool server = _net_open() && net_peer->is_server();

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
    const bool running =
        net_match && (game_id == net_begin_gid || fading || state.winner < 0 || net_live_gid == game_id);
    if (running) {
      ++net_ignored;
      net_held = HeldStart{seed, std::move(mood), {}};
      return;
    }
    _lan_begin(seed, mood);
    return;
  }

  if (t == "act") {
    // Also while this machine's start of the match is still under way: the other one may
    // already have begun. After a held start, the moves belong to the match it begins.
    const bool held = net_held.has_value();
    const bool playing = held || (mode == Mode::Lan && net_match && (state.winner < 0 || game_id == net_begin_gid));
    if (!playing) {
      ++net_ignored;
      return;
    }
    // A move that arrives malformed cannot be played here, while the sender has played it:
    // the two games differ from now on, and the match stops at once.
    std::string kind;
    int64_t idx = -1, sum = 0;
    const Record* target = rec_find(m, "target");
    std::optional<Target> tg = target ? Target::from_record(*target) : std::optional<Target>(Target::none());
    const bool ok = str_field(m, "kind", "", kind) && (kind == "play" || kind == "pass") &&
                    int_field(m, "idx", -1, idx) && idx >= -1 && idx <= std::numeric_limits<int32_t>::max() &&
                    int_field(m, "sum", 0, sum) && tg.has_value();
    std::vector<Record>& queue = held ? net_held->acts : net_queue;
    if (!ok || queue.size() >= NET_QUEUE_MAX) {
      _net_desync();
      return;
    }
    // The queue keeps a clean copy, never the received text's structure.
    Record a = Record::object();
    a["kind"] = kind;
    a["idx"] = idx;
    a["target"] = tg->to_record();
    a["sum"] = sum;
    queue.push_back(std::move(a));
    return;
  }

  if (t == "rematch") {
    if (!server || mode != Mode::Lan || !net_match || state.winner < 0 || game_id == net_begin_gid || rematch_asked) {
      ++net_ignored;
      return;
    }
    rematch_asked = true;
    _play("tick");
    if (panel_is(PanelKind::Won) || panel_is(PanelKind::Lost)) {
      panel_body->text = panel_body->text + _rematch_line();
      _place_panel();
      _settle_panel();
    }
    return;
  }

  if (t == "emote") {
    int64_t i = -1;
    // Received emotes are held to the pace of sent ones, so a flood shows one bubble.
    if (mode != Mode::Lan || !net_match || !int_field(m, "i", -1, i) || i < 0 || i >= int64_t(EMOTES.size()) ||
        time < emote_in_next) {
      ++net_ignored;
      return;
    }
    emote_in_next = time + EMOTE_EVERY;
    _say(std::string(EMOTES[static_cast<size_t>(i)]), 1 - net_side);
    _play("tick");
    return;
  }

  ++net_ignored;
}

int64_t Main::_state_sum() const { return hash_abs(hash32(state.to_dict())); }

void Main::_net_send(const Record& move) {
  if (mode != Mode::Lan || !_net_open()) return;
  Record m = move;
  m["t"] = "act";
  m["sum"] = _state_sum();
  net_peer->send(m);
}

// ---- the remote player's driver ----

Task<void> Main::_remote_turn(int side) {
  const MatchToken token = _token();
  _msg(_side_name(side) + " réfléchit…");
  while (net_queue.empty()) {
    // The peer gone and nothing left to play: waiting would last for ever.
    if (net_gone || !_net_open()) {
      net_gone = false;
      _net_lost_panel();
      co_return;
    }
    co_await next_frame();
    if (!_live(token) || mode != Mode::Lan) co_return;
  }
  const Record m = std::move(net_queue.front());
  net_queue.erase(net_queue.begin());

  if (rec_int(m, "sum", 0) != _state_sum()) {
    _net_desync();
    co_return;
  }
  const std::string kind = rec_str(m, "kind");
  const int idx = static_cast<int>(rec_int(m, "idx", -1));
  const Target target = Target::from_record(rec_obj(m, "target")).value_or(Target::none());
  const Move move = kind == "pass" ? Move::pass() : Move::play(idx, target);
  // A move this machine cannot play (a card outside the hand, too dear, an illegal target, a
  // pass while a card is playable) was played on the other one: the games now differ.
  if (check_move(state, side, move) != Refusal::none) {
    _net_desync();
    co_return;
  }
  if (move.kind == Move::Kind::pass) {
    _msg(_side_name(side) + " n'a " + (_stopped(side) ? "plus de" : "aucune") + " carte jouable : le tour passe.");
    _log(_pass_line(side), side);
    Events ev = play_move(state, side, move).events;
    co_await _animate(std::move(ev));
    co_return;
  }
  const CardId cid = state.castles[side].hand[idx];
  co_await _show_played(cid, side);
  if (!_live(token)) co_return;
  MoveResult r = play_move(state, side, move);
  if (!r.played()) {  // the state cannot have moved meanwhile, but a refused move is never skipped silently
    _net_desync();
    co_return;
  }
  _log_card(cid, r.events, side);
  _refresh_hud();
  co_await _animate(std::move(r.events));
}

// ---- rematch, emotes, quitting ----

std::string Main::_rematch_line() const {
  return "\n\n" + _side_name(1 - net_side) + " demande une revanche : touche Revanche pour la lancer.";
}

void Main::_lan_rematch() {
  if (!_net_open()) {
    _title_panel();
    return;
  }
  if (net_peer->is_server()) {
    _lan_start();
    return;
  }
  Record m = Record::object();
  m["t"] = "rematch";
  net_peer->send(m);
  _show_panel(PanelKind::NetRematch, "REVANCHE", "Demande envoyée : la partie reprend dès que l'hôte l'accepte.",
              "Menu", [this] { _lan_quit(); });
  _panel_back({panel_button});
}

void Main::_emote(int i) {
  if (mode != Mode::Lan || !_net_open() || time < emote_next || i < 0 || i >= int(EMOTES.size())) return;
  emote_next = time + EMOTE_EVERY;
  _say(std::string(EMOTES[static_cast<size_t>(i)]), net_side);
  Record m = Record::object();
  m["t"] = "emote";
  m["i"] = i;
  net_peer->send(m);
}

void Main::_lan_quit() {
  _net_close();
  _title_panel();
}

}  // namespace vorlanes
