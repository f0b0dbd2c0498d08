/*
 * Keeps one row of traits per mode in a compile-time table and answers two lookups from it. One
 * goes straight from a mode to its row by position, the other searches the rows for a key text.
 * The direct lookup rests on the rows standing in the enumeration's order, which the build checks.
 */
#include "app/modes/mode.h"

#include "app/modes/mode_entry.h"

namespace vorlanes {

namespace {

using L = AiLevelFrom;
using Sky = SkyFrom;
using T = Trophies;

// In the enumeration's order.
constexpr std::array<ModeTraits, MODES.size()> TABLE = {{
    // mode          key         save name         saved  comp.  power  shared net
    //               level      hand   sky          trophies  entry
    {Mode::Free, "libre", "Partie rapide", true, true, true, false, false, L::Chosen, false,
     Sky::Chosen, T::None, &modes::FREE},
    {Mode::Campaign, "conquete", "Campagne", true, true, true, false, false, L::Lord, true,
     Sky::Lord, T::Beaten, &modes::CAMPAIGN},
    {Mode::Daily, "defi", "Défi du jour", true, true, false, false, false, L::Normal, false,
     Sky::Lord, T::None, &modes::DAILY},
    {Mode::Siege, "siege", "Siège sans fin", true, true, true, false, false, L::Lord, false,
     Sky::Lord, T::All, &modes::SIEGE},
    {Mode::Puzzle, "enigme", "", false, false, false, false, false, L::Chosen, false, Sky::Lord,
     T::None, &modes::PUZZLE},
    {Mode::Duo, "duo", "Deux joueurs", true, false, false, true, false, L::Chosen, false, Sky::Lord,
     T::None, &modes::DUO},
    {Mode::Lan, "lan", "", false, false, false, false, true, L::Chosen, false, Sky::Net, T::None,
     &modes::LAN},
}};

// A row left out at the end would be value-initialized to mode 0, Free, so it fails this check
// too. MODES is held to the same order: Siege has the value 3 and must be at index 3 in both
// arrays.
constexpr bool in_order() {
  for (size_t i = 0; i < TABLE.size(); ++i)
    if (TABLE[i].mode != MODES[i] || static_cast<size_t>(MODES[i]) != i) return false;
  return true;
}
static_assert(in_order(), "the table follows the enumeration");

}  // namespace

const ModeTraits& traits_of(Mode mode) { return TABLE[static_cast<size_t>(mode)]; }

// Keys are compared exactly, case included; an empty text matches no row, so it gives none.
std::optional<Mode> mode_from_key(std::string_view key) {
  for (const ModeTraits& t : TABLE)
    if (t.key == key) return t.mode;
  return std::nullopt;
}

}  // namespace vorlanes
