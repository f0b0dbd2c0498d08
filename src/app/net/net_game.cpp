// The network game on the controller's side: the LAN screens that open and lose the
// connection, the start of a network match behind the portcullis, the remote player's driver,
// the checksum, the rematch and the emotes. The connection itself, the messages and their
// checks are the session's (net_session.h), which tells the controller through NetLink.
#include <optional>
#include <string>

#include "app/main.h"
#include "platform/format.h"
#include "platform/hash.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "rules/moves.h"

namespace vorlanes {

namespace {

// What the session asks of the controller, and the screens, lines and bubbles it leads to.
class NetLink final : public NetSession::Owner {
 public:
  explicit NetLink(Main& main) : m_(main) {}

  Match net_now() const override {
    return {m_._traits().networked, m_.game_id, m_.fading, m_.state.winner >= 0};
  }
  double net_time() const override { return m_.time; }
  int64_t net_state_sum() const override { return m_._state_sum(); }
  void net_begin(int64_t seed, const std::string& mood) override { m_._lan_begin(seed, mood); }
  void net_emote(int index) override {
    m_._say(std::string(EMOTES[static_cast<size_t>(index)]), 1 - m_.net_side);
    m_._play("tick");
  }

  void net_event(NetEvent e) override {
    switch (e) {
      case NetEvent::failed:
        m_._show_panel(
            PanelKind::NetError, "EN RÉSEAU",
            "La connexion a échoué : vérifie l'adresse, et que l'hôte attend bien un adversaire.",
            "Retour", [this] { m_._lan_panel(); });
        m_._panel_back({m_.panel_button});
        break;
      case NetEvent::lost_waiting:
        m_._show_panel(PanelKind::NetLost, "CONNEXION PERDUE", "L'autre joueur s'est déconnecté.",
                       "Retour", [this] { m_._lan_panel(); });
        m_._panel_back({m_.panel_button});
        break;
      case NetEvent::lost:
        m_._net_lost_panel();
        break;
      case NetEvent::left_after_end:
        m_._log("L'autre joueur a quitté la partie.");
        break;
      case NetEvent::out_of_step:
        ++m_.game_id;
        m_.player_turn = false;
        m_.busy = false;
        m_._show_panel(PanelKind::NetDesync, "DÉSYNCHRONISATION",
                       "Les deux parties ne sont plus identiques : elle s'arrête là.", "Menu",
                       [this] { m_._title_panel(); });
        m_._panel_back({m_.panel_button});
        break;
      case NetEvent::rematch_asked:
        m_._play("tick");
        // The end panel, once open, shows the request; one that opens later adds it itself.
        if (m_.panel_is(PanelKind::Won) || m_.panel_is(PanelKind::Lost)) {
          m_.panel_body->text = m_.panel_body->text + m_._rematch_line();
          m_._place_panel();
          m_._settle_panel();
        }
        break;
    }
  }

 private:
  Main& m_;
};

}  // namespace

std::unique_ptr<NetSession::Owner> Main::make_net_link(Main& main) {
  return std::make_unique<NetLink>(main);
}

// ---- opening and losing the connection ----

bool Main::_net_open() const { return net.open(); }

void Main::_net_close() { net.close(); }

void Main::_lan_host() {
  if (std::optional<std::string> error = net.host()) {
    _show_panel(PanelKind::NetError, "EN RÉSEAU",
                fmt("Impossible d'ouvrir le port %d : %s.", net.net_port, error->c_str()), "Retour",
                [this] { _lan_panel(); });
    _panel_back({panel_button});
    return;
  }
  net_side = 0;
  std::string ips;
  for (const std::string& ip : _local_ips()) ips += (ips.empty() ? "" : ", ") + ip;
  if (ips.empty()) ips = "inconnue";
  _show_panel(PanelKind::NetWaiting, "EN ATTENTE",
              fmt("Donne ton adresse à l'autre joueur : %s (port %d).\nEn attente d'un adversaire…",
                  ips.c_str(), net.net_port),
              "Annuler", [this] { _lan_panel(); });
  _panel_back({panel_button});
}

void Main::_lan_join(const std::string& ip) {
  if (ip.empty()) {
    _play("error");
    return;
  }
  // Only a literal IPv4 address is joined: no name is ever looked up.
  if (std::optional<std::string> error = net.join(ip)) {
    std::string text = "Impossible de joindre " + ip + " : " + *error + ".";
    _show_panel(PanelKind::NetError, "EN RÉSEAU", text, "Retour", [this] { _lan_panel(); });
    _panel_back({panel_button});
    return;
  }
  net_side = 1;
  _show_panel(PanelKind::NetJoining, "CONNEXION",
              fmt("Connexion à %s (port %d)…", ip.c_str(), net.net_port), "Annuler",
              [this] { _lan_panel(); });
  _panel_back({panel_button});
}

void Main::_net_lost_panel() {
  if (!_traits().networked) return;
  ++game_id;
  player_turn = false;
  busy = false;
  _show_panel(PanelKind::NetLost, "CONNEXION PERDUE", "L'autre joueur s'est déconnecté.", "Menu",
              [this] { _title_panel(); });
  _panel_back({panel_button});
}

// ---- the start of a network match ----

void Main::_lan_start() { net.start(); }

void Main::_lan_begin(int64_t seed, std::string mood) {
  mode = Mode::Lan;
  net.begin(seed, std::move(mood), game_id);
  auto begin = [this] {
    // The peer may have left while the portcullis came down: its screen is up then, and no
    // match starts that would wait for ever for the other side.
    if (!net.net_match || !net.open()) return;
    new_game();
    net.net_live_gid = game_id;
  };
  if (!fading) {
    _fade_to(begin);
    return;
  }
  spawn([](Main* self, std::function<void()> then) -> Task<void> {
    co_await wait_seconds(0.5);
    while (self->fading) co_await next_frame();
    if (self->net.net_match && self->net.open()) self->_fade_to(std::move(then));
  }(this, begin));
}

// ---- the one message and the moves ----

void Main::_net_msg(const Record& m) { net.receive(m); }

int64_t Main::_state_sum() const { return hash_abs(hash32(state.to_dict())); }

void Main::_net_send(const Record& move) { net.send_move(move); }

// ---- the remote player's driver ----

Task<void> Main::_remote_turn(int side) {
  const MatchToken token = _token();
  _msg(_side_name(side) + " réfléchit…");
  std::optional<NetMove> next;
  while (!(next = net.take_move())) {
    // The peer gone and nothing left to play: waiting would last for ever.
    if (net.net_gone || !net.open()) {
      net.net_gone = false;
      _net_lost_panel();
      co_return;
    }
    co_await next_frame();
    if (!_live(token) || !_traits().networked) co_return;
  }
  const NetMove m = *next;
  if (m.sum != _state_sum()) {
    net.out_of_step();
    co_return;
  }
  // A move this machine cannot play (a card outside the hand, too dear, an illegal target, a
  // pass while a card is playable) was played on the other one: the games now differ.
  const Applied applied = co_await _apply_move(side, m.move, Driver::remote);
  if (applied == Applied::refused) net.out_of_step();
}

// ---- rematch, emotes, quitting ----

std::string Main::_rematch_line() const {
  return "\n\n" + _side_name(1 - net_side) +
         " demande une revanche : touche Revanche pour la lancer.";
}

void Main::_lan_rematch() {
  if (!net.open()) {
    _title_panel();
    return;
  }
  if (net.is_server()) {
    net.start();
    return;
  }
  net.ask_rematch();
  _show_panel(PanelKind::NetRematch, "REVANCHE",
              "Demande envoyée : la partie reprend dès que l'hôte l'accepte.", "Menu",
              [this] { _lan_quit(); });
  _panel_back({panel_button});
}

void Main::_emote(int i) {
  if (net.send_emote(i)) _say(std::string(EMOTES[static_cast<size_t>(i)]), net_side);
}

void Main::_lan_quit() {
  _net_close();
  _title_panel();
}

}  // namespace vorlanes
