// The network match: this machine plays its own side against the other machine's player, from
// the host's seed and sky; its start, its rematch and its connection are in src/app/net.
#include <string>

#include "app/main.h"
#include "app/match/autoplay.h"
#include "app/modes/mode_entry.h"
#include "audio/music.h"

namespace vorlanes {

namespace {

std::string S(int64_t n) { return std::to_string(n); }

const Lord& foe(Main&) {
  static const Lord none;
  return none;
}

GameState first_state(Main& m, const Record& mine, const Lord& foe) {
  return modes::duel_state(m, m.net.net_seed, mine, foe);
}

std::string first_log(Main& m, const Lord&) {
  return "En réseau : tu joues " + Main::_side_name(m.net_side) + ".";
}

std::string hud_name(Main&, const Lord&) { return "Rouge"; }

// From this machine's side, with the peer's rematch when it asked first.
void end_panel(Main& m, const MatchEnd& e) {
  const bool won = m.state.winner == m.net_side;
  const CastleStats& me = m.state.castles[m.net_side].stats;
  const CastleStats& op = m.state.castles[1 - m.net_side].stats;
  m.svc.music.play("title");
  m._play(won ? "win" : "lose");
  m._at_frame_end([&m] { m._show_chart(); });
  std::string body = m._end_sentence(e.turn) + "Dégâts infligés : " + S(me.dmg) +
                     " (adversaire : " + S(op.dmg) + ")\nSalles bâties : " + S(me.built) +
                     " (adversaire : " + S(op.built) + ")\nSalles abattues : " + S(me.destroyed) +
                     " (adversaire : " + S(op.destroyed) + ")";
  std::string w = Main::_best_weapon(me);
  if (!w.empty()) body += "\nTa meilleure arme : " + w;
  if (m.net.rematch_asked) body += m._rematch_line();
  m._show_panel(
      won ? PanelKind::Won : PanelKind::Lost, won ? "VICTOIRE !" : "DÉFAITE", body, "Revanche",
      [&m] { m._lan_rematch(); }, false, "Menu", [&m] { m._lan_quit(); });
  m._panel_back({m.panel_button2});
}

// The network game's start goes here once it exists (two hosts on the loopback).
bool lab_start(Main&, const AutoplayOptions&, std::string* error) {
  return modes::refuse(error, "lan: the network game is not built yet");
}

}  // namespace

const ModeEntry modes::LAN = {
    .foe = foe,
    .my_options = modes::no_options,
    .first_state = first_state,
    .first_log = first_log,
    .hud_name = hud_name,
    .end_panel = end_panel,
    .lab_start = lab_start,
};

}  // namespace vorlanes
