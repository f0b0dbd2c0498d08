// The puzzles: a set position and a hand, no draw, a count of turns to win in, and no hints;
// one of the list (the solved ones are kept, the last one gives a medal) or one drawn at random.
#include <algorithm>
#include <string>

#include "app/main.h"
#include "app/match/autoplay.h"
#include "app/modes/mode_entry.h"
#include "audio/music.h"
#include "opponent/puzzles.h"
#include "platform/format.h"
#include "rules/cards.h"

namespace vorlanes {

void Main::_start_puzzle() {
  // _fade_to ignores its action while a fade is running, so without this return the mode would
  // change and no new match would follow.
  if (fading) return;
  mode = Mode::Puzzle;
  _fade_to([this] { new_game(); });
}

namespace {

std::string S(int64_t n) { return std::to_string(n); }

const Lord& foe(Main&) {
  // The result is a reference, so the empty lord must outlive the call.
  static const Lord none;
  return none;
}

// The options and the lord are ignored: the position comes from the puzzle's spec and seed alone.
GameState first_state(Main& m, const Record&, const Lord&) {
  const PuzzleSpec p = m.puzzle_spec;
  GameState next = Puzzles::build_spec(p, m.puzzle_seed);
  // Set again for each new match, so a retry gets the full count. out_of_turns takes one off after
  // side 0's rooms: from 2 it goes to 1 and play goes on, then to 0 and the countdown ends the
  // match.
  m.puzzle_turns_left = p.turns;
  return next;
}

std::string first_log(Main& m, const Lord&) { return "Énigme : " + m.puzzle_spec.name + "."; }

std::string hud_name(Main&, const Lord&) { return "Énigme"; }

std::string prompt(Main& m) { return Main::puzzle_prompt(m.puzzle_spec.text, m.puzzle_turns_left); }

// The turns are counted after side 0's rooms.
bool out_of_turns(Main& m, int side) { return side == 0 && --m.puzzle_turns_left <= 0; }

// A random puzzle: solved, counted and saved; or missed, with its solution.
void random_end_panel(Main& m, bool won, const std::string& name) {
  if (won) {
    // Counted before the save and before the text is built, so both include this win.
    ++m.random_solved;
    m._save_settings();
    m._play("win");
    m._show_panel(
        PanelKind::PuzzleSolved, "ÉNIGME RÉSOLUE !",
        "« " + name + " » : résolue.\n" + S(m.random_solved) + " énigme" +
            plural_s(m.random_solved) + " au hasard résolue" + plural_s(m.random_solved) + ".",
        "Une autre", [&m] { m._random_puzzle_panel(); }, false, "Menu", [&m] { m._title_panel(); });
    m._panel_back({m.panel_button2});
  } else {
    m._play("lose");
    // The solution is optional and its index is checked against the card table before the lookup;
    // with none, or one out of range, the panel shows "?".
    std::string sol = m.puzzle_spec.solution &&
                              static_cast<size_t>(*m.puzzle_spec.solution) < CardDB::CARDS.size()
                          ? std::string(CardDB::card(*m.puzzle_spec.solution).name)
                          : "?";
    m._show_panel(
        PanelKind::PuzzleMissed, "ÉNIGME MANQUÉE",
        "« " + name + " »\nLa solution : « " + sol + " », puis tes salles finissent le travail.",
        "Réessayer", [&m] { m._start_puzzle(); }, false, "Une autre",
        [&m] { m._random_puzzle_panel(); });
  }
}

// A puzzle of the list: solved and saved, with the medal of the last one; or missed, its
// solution kept secret.
void listed_end_panel(Main& m, bool won, const std::string& name) {
  if (won) {
    // An id is kept once, so solving the same puzzle again does not raise the number shown.
    if (std::find(m.puzzles_solved.begin(), m.puzzles_solved.end(), m.puzzle_spec.id) ==
        m.puzzles_solved.end())
      m.puzzles_solved.push_back(m.puzzle_spec.id);
    bool medal = false;
    // Tested after the id is added, so the win that completes the list can give the medal. The
    // feat's presence in the list stops it from being given twice.
    if (m._solved_count() == Puzzles::count() &&
        std::find(m.feats.begin(), m.feats.end(), "enigmes") == m.feats.end()) {
      m.feats.push_back("enigmes");
      medal = true;
    }
    // One save after both lists are updated covers the solved id and the medal.
    m._save_settings();
    m._play("win");
    // The index starts at 0: in a list of 10, index 8 offers the puzzle at 9, while index 9 has no
    // next one and its button reopens the panel on 9.
    const bool next = m.puzzle_i + 1 < Puzzles::count();
    const int64_t n = static_cast<int64_t>(m.puzzles_solved.size());
    m._show_panel(
        PanelKind::PuzzleSolved, "ÉNIGME RÉSOLUE !",
        "« " + name + " » : résolue.\n" + S(n) + " énigme" + plural_s(n) + " sur " +
            S(Puzzles::count()) + ".",
        next ? "Suivante" : "Énigmes",
        [&m, next] { m._puzzle_panel(next ? m.puzzle_i + 1 : m.puzzle_i); }, false, "Menu",
        [&m] { m._title_panel(); });
    m._panel_back({m.panel_button2});
    if (medal) {
      // The medal display is queued for the frame's end, after the result panel has been put up.
      m._at_frame_end([&m] { m._show_medals({"Fin stratège"}); });
      m._play("coin");
    }
  } else {
    m._play("lose");
    m._show_panel(
        PanelKind::PuzzleMissed, "ÉNIGME MANQUÉE",
        "« " + name + " »\n" + m.puzzle_spec.text + "\n\nIl y a une solution : cherche encore.",
        "Réessayer", [&m] { m._start_puzzle(); }, false, "Énigmes",
        [&m] { m._puzzle_panel(m.puzzle_i); });
  }
}

void end_panel(Main& m, const MatchEnd& e) {
  m.svc.music.play("title");
  const std::string name = m.puzzle_spec.name;
  // A negative index marks a puzzle drawn at random, which has no place in the list.
  if (m.puzzle_i < 0)
    random_end_panel(m, e.won, name);
  else
    listed_end_panel(m, e.won, name);
}

// The seed's puzzle of the list.
bool lab_start(Main& m, const AutoplayOptions& o, std::string*) {
  const uint64_t seed = static_cast<uint64_t>(o.seed);
  const int n = Puzzles::count();
  // The remainder is taken on unsigned values, so a negative seed still gives an index from 0 to n
  // - 1. With n = 10, seed 23 gives 3.
  m.puzzle_i = static_cast<int>(seed % static_cast<uint64_t>(n));
  m.puzzle_spec = Puzzles::LIST()[static_cast<size_t>(m.puzzle_i)];
  m.mode = Mode::Puzzle;
  // The spec and the mode are set before the fade because new_game runs later, from the fade's
  // callback.
  m._fade_to([&m] { m.new_game(); });
  return true;
}

}  // namespace

// The functions above are local to this file and are reached through these pointers. The members
// left out keep their defaults, so begun and resumes stay null, and a resumed match would need no
// condition.
const ModeEntry modes::PUZZLE = {
    .foe = foe,
    .my_options = modes::no_options,
    .first_state = first_state,
    .first_log = first_log,
    .hud_name = hud_name,
    .prompt = prompt,
    .out_of_turns = out_of_turns,
    .end_panel = end_panel,
    .lab_start = lab_start,
    .no_hint = "Pas de conseil pour une énigme : la solution, c'est à toi de la trouver !",
};

}  // namespace vorlanes
