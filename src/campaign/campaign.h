#pragma once
// The six lords met in campaign order, the French texts made from a lord, and the
// opponents of the siege waves. A `Foe` is a plain record: the rules read its rooms,
// deck, gold and power; the art and the shell read its looks and speech lines.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/record_fwd.h"

namespace vorlanes {

// A computer opponent: {name, title, level, doctrine?, portrait, mood, music?, banner,
// stone, text, rooms, deck, gold, power?, hand?, taunt, says_lose, says_win, says_hit}.
// The empty record stands for no lord at all.
using Foe = Record;

struct Campaign {
  // The lords in campaign order (a list of Foe records); copy an entry before changing it.
  static const Record FOES;
  // A siege wave's lord is drawn from seed + wave × this.
  static constexpr int64_t SIEGE_WAVE_STRIDE = 7919;

  static int count();
  // "les chevaliers (défense)"; "aucune classe en particulier" for a text that is no class id.
  static std::string doctrine_text(std::string_view cls);
  // The description shown under a quest with a duel, lines joined by '\n'.
  static std::string describe_foe(const Foe& foe);
  // The opponent of siege wave `wave` (from 1) of the siege drawn with `seed`.
  static Foe siege_foe(int64_t seed, int64_t wave);
};

}  // namespace vorlanes
