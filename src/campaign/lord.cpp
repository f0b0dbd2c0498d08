/*
 * Reads a foe's record into a `Lord` field by field, and builds the shared list of lords from the
 * campaign's foes once, on the first call for it.
 */
#include "campaign/lord.h"

#include "platform/record.h"

namespace vorlanes {

namespace {

// The texts of a list; anything else in it is passed over.
std::vector<std::string> texts(const Record& list) {
  std::vector<std::string> out;
  for (const Record& v : list)
    if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

}  // namespace

Lord Lord::of(const Foe& foe) {
  Lord l;
  // Returning before `record` is set leaves it an empty object, so `empty()` answers true.
  if (!foe.is_object()) return l;
  l.record = foe;
  l.name = rec_str(foe, "name");
  l.level = static_cast<int>(rec_int_in(foe, "level", 1, 0, 2));
  l.doctrine = rec_str(foe, "doctrine");
  l.portrait = rec_str(foe, "portrait");
  l.mood = rec_str(foe, "mood");
  l.music = rec_str(foe, "music", "battle");
  l.banner = texts(rec_list(foe, "banner"));
  l.stone = texts(rec_list(foe, "stone"));
  l.gold = rec_int(foe, "gold", 0);
  // The key is looked up first so that a lord without a hand bonus keeps an empty optional,
  // distinct from a bonus of 0.
  if (rec_find(foe, "hand")) l.hand = static_cast<int>(rec_int_in(foe, "hand", 0, -6, 3));
  l.taunt = rec_str(foe, "taunt");
  l.says_lose = rec_str(foe, "says_lose");
  l.says_win = rec_str(foe, "says_win");
  l.says_hit = rec_str(foe, "says_hit");
  return l;
}

const std::vector<Lord>& Lord::table() {
  static const std::vector<Lord> lords = [] {
    std::vector<Lord> out;
    for (const Record& foe : Campaign::FOES) out.push_back(of(foe));
    return out;
  }();
  return lords;
}

}  // namespace vorlanes
