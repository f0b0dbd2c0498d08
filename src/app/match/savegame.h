#pragma once
// The saved game "partie.cfg": one section "partie" of fifteen keys that keeps a running match
// of the quick duel, the campaign, the daily challenge, the siege or the two-player game, so
// that it can be resumed from the home menu after the program was closed.
//
// Reading checks every field: a file that cannot be read, or whose state record is missing,
// damaged or no state that play leaves between two actions, or that names a mode never saved
// (a puzzle, a network game), counts as no save; a mode this version does not know is
// refused; out-of-range numbers are brought back into range.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/modes/mode.h"
#include "platform/record.h"
#include "rules/game_state.h"

namespace vorlanes {

// The match context that the file keeps beside the state.
struct SaveContext {
  int side = 0;                           // the side whose action comes next
  std::optional<Mode> mode = Mode::Free;  // none: a mode text that names no mode
  int level = 1;
  int lord = -1;  // quick duel's lord, an index of the campaign's lords, -1 for none
  int64_t wave = 0;
  Record siege_foe = Record::object();
  int64_t siege_seed = 0;
  Record daily = Record::object();
  std::string doctrine;
  std::string sky = "jour";
  std::vector<std::vector<int>> hp;
  Record peak = Record::object();
  std::vector<std::string> log;
  std::vector<std::string> history;
};

// What reading the file gives.
struct SavedGame {
  enum class Action { None, Resume, Delete };
  bool exists = false;           // a file is there
  bool damaged = false;          // unreadable, its state record missing or no game to go on with,
                                 // or a mode that is never saved
  bool resumable = false;        // a match that "Continuer" resumes
  Action action = Action::None;  // what "Continuer" does with it
  std::string summary;           // the home menu's line; empty for no save
  std::string mode_text;         // the file's "mode" as it reads ("" when it is no text)
  GameState state;               // the checked state ("etat")
  bool hand_bonus = false;       // its record keeps side 1's hand bonus (older saves do not)
  int turn = 1;                  // the shown turn of the summary
  SaveContext ctx;
};

// A saved match as the new game takes it back, every value already checked.
struct ResumeData {
  GameState state;
  bool hand_bonus = false;  // the state's own hand bonus of side 1 stands
  int side = 0;             // the side whose action comes next; its turn start is not run again
  std::string doctrine;     // the class the computer favours
  std::string mood = "jour";
  std::vector<std::vector<int>> hp;  // the chart's rows
  Record peak = Record::object();
  std::vector<std::string> log, history;
};

namespace savegame {

constexpr std::string_view SECTION = "partie";
constexpr size_t MAX_BYTES = 4u << 20;  // far above a real save (a state and 90 log lines)

// The saved game's text: section "partie" with its fifteen keys in their order.
std::string dump(const Record& state, const SaveContext& ctx);
// Reads the text as the home menu and the resume do. `current_level` and `current_siege_seed`
// stand in for the keys "niveau" and "siege_graine" when absent.
SavedGame parse(std::string_view text, int current_level = 1, int64_t current_siege_seed = 0);
// The file at `path`; never changes it.
SavedGame read(const std::string& path, int current_level = 1, int64_t current_siege_seed = 0);
// Writes the file whole through a temporary file; false when it was not written.
bool write(const std::string& path, const Record& state, const SaveContext& ctx);

// "Partie rapide" for the quick duel … "partie" for a mode never saved, or none.
std::string mode_name(std::optional<Mode> mode);
// "Reprendre : %s, tour %d."
std::string summary(std::optional<Mode> mode, int turn);
// What the new game takes back of a resumable save.
ResumeData resume_data(SavedGame&& g);
// The refusal shown when "Continuer" finds a save that cannot be resumed.
constexpr std::string_view REFUSED =
    "Cette partie sauvegardée ne peut pas être reprise : elle a été effacée.";

// One JSON line for the lab: resumable, summary, the checked fields and the action.
Record lab_line(const SavedGame& g);

}  // namespace savegame

}  // namespace vorlanes
