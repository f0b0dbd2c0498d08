#pragma once
// What each mode's own code does at each moment of its matches, reached through its traits
// (`ModeTraits::entry`): its opponent, its set-up, its first log line, its HUD name, its prompt
// and its countdown, its end panel with the records it writes, and its start in the lab. Each
// mode's entry is in its own file of this folder; the controller's match code asks the entry
// and never the mode's name.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/record.h"

namespace vorlanes {

class Main;
class GameState;
struct Lord;
struct AutoplayOptions;
using Action = std::function<void()>;

// How a match ended, as every end panel reads it.
struct MatchEnd {
  bool won = false;    // side 0 won
  int turn = 1;        // the turn shown to the players
  std::string stats;   // the statistics' text
  std::string reason;  // the rules' end reason
};

// The end of a match whose result is recorded (the medals, the counts of wins and losses), as
// the mode's records and its panel read it.
struct RecordedEnd : MatchEnd {
  Lord const* foe = nullptr;   // the opponent, read before the records move the mode on
  std::string fname;           // the opponent's name, "L'ennemi" for none
  Action menu;                 // back to the title
  bool campaign_duel = false;  // a duel of the campaign's pending quest (set by its records)
  bool campaign_map = false;   // a finished campaign's map replaces the chart (set by its records)
};

// A mode's entry names only what the mode has; what it leaves out stays null (or empty).
struct ModeEntry {
  // The lord side 1 plays as; the empty lord when there is none.
  const Lord& (*foe)(Main& m) = nullptr;
  // Side 0's options of a new match, before the power is added.
  Record (*my_options)(Main& m) = nullptr;
  // The first state of a new match (not a resumed one) from side 0's options and the lord.
  GameState (*first_state)(Main& m, const Record& mine, const Lord& foe) = nullptr;
  // What the mode notes once its new match is set up; null for nothing.
  void (*begun)(Main& m, bool resuming) = nullptr;
  // The log's first line.
  std::string (*first_log)(Main& m, const Lord& foe) = nullptr;
  // Side 1's name on its HUD plate.
  std::string (*hud_name)(Main& m, const Lord& foe) = nullptr;
  // The mode's own prompt of side 0's action; null for the tips and the plain hint.
  std::string (*prompt)(Main& m) = nullptr;
  // After a side's rooms: whether the mode's own countdown ends the match; null for none.
  bool (*out_of_turns)(Main& m, int side) = nullptr;
  // The end panel, with the records the mode writes.
  void (*end_panel)(Main& m, const MatchEnd& end) = nullptr;
  // Sets the mode's context as its menu would and starts its match (the lab, the tests);
  // false with the reason when it cannot be started there.
  bool (*lab_start)(Main& m, const AutoplayOptions& o, std::string* error) = nullptr;
  // Whether a resumed match can go on now; when not, the mode has opened its own screen.
  // Null: always.
  bool (*resumes)(Main& m) = nullptr;
  std::string_view no_hint = {};  // the refusal of a hint; empty when hints are given
  bool camp = false;              // the battlefield shows the besiegers' camp
  bool conquest = false;          // its wins count as the campaign's for the medals
};

namespace modes {

extern const ModeEntry FREE, CAMPAIGN, DAILY, SIEGE, PUZZLE, DUO, LAN;

// The shared parts of the entries.
// Side 0 without options of its own.
Record no_options(Main& m);
// Both sides set up from the seed, the lord's options on side 1, and the computer's hand bonus.
GameState duel_state(Main& m, int64_t seed, const Record& mine, const Lord& foe);
// "Contre <lord>." or "Nouvelle partie.".
std::string opening_line(Main& m, const Lord& foe);
// The lord's short name, or the computer's level.
std::string foe_or_level(Main& m, const Lord& foe);
// A refusal of the lab's start.
bool refuse(std::string* error, const std::string& why);

}  // namespace modes

}  // namespace vorlanes
