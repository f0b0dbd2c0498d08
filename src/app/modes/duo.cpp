// Two players on one screen, Blue against Red, the screen handed over at each turn.
#include <string>

#include "app/main.h"
#include "app/match/autoplay.h"
#include "app/modes/mode_entry.h"
#include "audio/music.h"

namespace vorlanes {

// A second press during a fade does nothing. The mode is set at once, while the match itself is
// created only in the fade's callback.
void Main::_start_duo() {
  if (fading) return;
  mode = Mode::Duo;
  _fade_to([this] { new_game(); });
}

namespace {

std::string S(int64_t n) { return std::to_string(n); }

// Raises only ASCII letters, "Rouge" to "ROUGE"; the bytes of an accented UTF-8 letter pass
// unchanged.
std::string upper_side(const std::string& name) {
  std::string out;
  for (char c : name) out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return out;
}

// No lord is played here. The empty one is static because the caller receives a reference that
// must outlive this call.
const Lord& foe(Main&) {
  static const Lord none;
  return none;
}

GameState first_state(Main& m, const Record& mine, const Lord& foe) {
  return modes::duel_state(m, m.forced_seed, mine, foe);
}

std::string first_log(Main&, const Lord&) { return "Deux joueurs : Bleu contre Rouge."; }

std::string hud_name(Main&, const Lord&) { return "Rouge"; }

// The winner's colour and both sides' figures.
void end_panel(Main& m, const MatchEnd& e) {
  m.svc.music.play("title");
  m._play("win");
  // The chart waits for the end of the frame, by which time the panel below has been set up.
  m._at_frame_end([&m] { m._show_chart(); });
  const CastleStats& a = m.state.castles[0].stats;
  const CastleStats& b = m.state.castles[1].stats;
  // Side 1 is Red and side 0 Blue, the same order as the castles read above.
  const std::string winner = m.state.winner == 1 ? "Rouge" : "Bleu";
  std::string body = m._end_sentence(e.turn) + "Dégâts infligés : Bleu " + S(a.dmg) + ", Rouge " +
                     S(b.dmg) + "\nSalles bâties : Bleu " + S(a.built) + ", Rouge " + S(b.built) +
                     "\nSalles abattues : Bleu " + S(a.destroyed) + ", Rouge " + S(b.destroyed) +
                     m._weapon_line(a, b);
  m._show_panel(
      PanelKind::Decided, upper_side(winner) + " L'EMPORTE !", body, "Revanche",
      [&m] { m._start_duo(); }, false, "Menu", [&m] { m._title_panel(); });
  m._panel_back({m.panel_button2});
}

bool lab_start(Main& m, const AutoplayOptions&, std::string*) {
  m._start_duo();
  return true;
}

}  // namespace

// The hooks not named here, such as begun and resumes, keep the defaults of ModeEntry.
const ModeEntry modes::DUO = {
    .foe = foe,
    .my_options = modes::no_options,
    .first_state = first_state,
    .first_log = first_log,
    .hud_name = hud_name,
    .end_panel = end_panel,
    .lab_start = lab_start,
};

}  // namespace vorlanes
