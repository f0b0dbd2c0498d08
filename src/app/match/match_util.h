#pragma once
// Small helpers shared by the match's animation, HUD and hand files.
#include <string>
#include <string_view>
#include <vector>

#include "art/art.h"
#include "campaign/lord.h"
#include "platform/color.h"
#include "platform/format.h"
#include "platform/geometry.h"
#include "platform/record.h"
#include "platform/rng.h"
#include "rules/cards.h"
#include "rules/events.h"

namespace vorlanes::match {

inline std::string str(std::string_view s) { return std::string(s); }

// The colours of a lord's banner or stone.
inline std::vector<ColorArg> colours_of(const std::vector<std::string>& list) {
  std::vector<ColorArg> out;
  for (const std::string& c : list) out.emplace_back(std::string_view(c));
  return out;
}

// The right castle's banner and stone in a lord's colours, the enemy's own for a lord
// without them (or no lord).
inline void dress_foe_castle(Art& art, const Lord& foe) {
  std::vector<ColorArg> banner = colours_of(foe.banner);
  if (banner.size() == 3)
    art.set_banner(1, banner);
  else
    art.set_banner(1, {Art::ENEMY_BANNER[0], Art::ENEMY_BANNER[1], Art::ENEMY_BANNER[2]});
  std::vector<ColorArg> stone = colours_of(foe.stone);
  if (stone.size() == 4)
    art.set_stone(1, stone);
  else
    art.set_stone(
        1, {Art::ENEMY_STONE[0], Art::ENEMY_STONE[1], Art::ENEMY_STONE[2], Art::ENEMY_STONE[3]});
}

// The parts one after the other, `sep` between two.
inline std::string join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

inline Vec2 at(Vec2 p, float dx, float dy) { return {p.x + dx, p.y + dy}; }
inline Vec2 rect_center(const Rect2& r) { return r.pos() + r.size() / 2; }

// The unseeded generator of everything that is only shown: never the rules' one.
inline Rng& show_rng() {
  static Rng rng(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&rng)) ^ 0x5eedf00dULL);
  return rng;
}
inline float rnd(float a, float b) { return a + (b - a) * static_cast<float>(show_rng().randf()); }

inline bool has(int32_t v) { return v != NO_VALUE; }

inline std::string card_name(CardId id) { return str(CardDB::card(id).name); }
inline std::string room_name(RoomKind k) { return str(CardDB::room_def(k).name); }

// "%d %s" with the class's name in the number's form.
inline std::string people_text(Cls c, int n, bool plus = false) {
  return fmt(plus ? "+%d %s" : "%d %s", n, str(CardDB::people_name(c, n)).c_str());
}

}  // namespace vorlanes::match
