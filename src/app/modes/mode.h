#pragma once
// The game's modes and what sets each one apart: whether its match is saved, whether side 1 is
// the computer, whether the player takes a power, who plays on this device, where the
// computer's level, the sky and the trophies come from, and the mode's own code (its entry,
// mode_entry.h: one file of this folder per mode). The controller asks these traits, not the
// mode's name; a mode is named only where a file, a peer, a menu or the lab picks one (the
// saved game's "mode", the network start, the mode's own starters, the lab's --mode).
//
// A new mode is one entry file here and one row of the table in mode.cpp.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vorlanes {

enum class Mode : uint8_t { Free, Campaign, Daily, Siege, Puzzle, Duo, Lan };

// Where side 1's computer level comes from: the level chosen in the menus, "Normal" whatever
// was chosen, or the lord's own level.
enum class AiLevelFrom : uint8_t { Chosen, Normal, Lord };
// Where a new match's sky comes from: the lord's (a random one without a lord), the quick
// duel's chosen sky before the lord's, or the host's draw of a network match.
enum class SkyFrom : uint8_t { Lord, Chosen, Net };
// Which lords' banners hang as trophies: none, those the campaign has beaten, every lord.
enum class Trophies : uint8_t { None, Beaten, All };

struct ModeEntry;

struct ModeTraits {
  Mode mode;
  std::string_view key;        // its text in the saved game and for the lab
  std::string_view save_name;  // its name in the saved game's summary; empty when never saved
  bool saved;                  // a running match is kept in the saved game and can be resumed
  bool computer;               // side 1 is the computer's, with its hand bonus and favoured class
  bool my_power;               // the player's own power is given
  bool shared_screen;          // both sides play on this device, handed over at each turn
  bool networked;              // the other side plays on the other machine
  AiLevelFrom ai_level;
  bool lord_hand;  // the lord's own hand size replaces the level's bonus
  SkyFrom sky;
  Trophies trophies;
  const ModeEntry* entry;  // the mode's own code

  // Two people play: the sides are named by their colours, not "toi" and "l'ennemi".
  constexpr bool two_players() const { return shared_screen || networked; }
};

inline constexpr std::array<Mode, 7> MODES = {
    Mode::Free, Mode::Campaign, Mode::Daily, Mode::Siege, Mode::Puzzle, Mode::Duo, Mode::Lan};

const ModeTraits& traits_of(Mode mode);
inline std::string_view mode_key(Mode mode) { return traits_of(mode).key; }
// The mode of a key text; none for a text that names no mode.
std::optional<Mode> mode_from_key(std::string_view key);

}  // namespace vorlanes
