#pragma once
// The campaign's constant tables, each in its written order (iterating one follows
// that order, and the next main quest, the map's drawing order and every seeded draw
// depend on it). Tables keyed by id are ordered records: id → entry.
#include <array>
#include <string_view>
#include <utility>

#include "platform/record_fwd.h"

namespace vorlanes {

struct MapSize {
  int w, h;
};

struct CampaignData {
  // The campaign map widget and its ground image, in logical pixels.
  static constexpr MapSize MAP_SIZE{512, 184};

  // place id → {name, kind, pos: [x, y], quest (absent for the hub and the market), text}.
  static const Record LOCATIONS;
  // Pairs of place ids drawn as paths; they carry no rule.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> ROADS = {{
      {"vorlane", "combes"},
      {"combes", "col"},
      {"combes", "tour"},
      {"col", "marche"},
      {"col", "pont"},
      {"pont", "abbaye"},
      {"pont", "marais"},
      {"pont", "fortin"},
      {"marais", "serres"},
      {"fortin", "serres"},
      {"serres", "nid"},
      {"abbaye", "tour"},
  }};

  // quest id → {title, kind, loc, needs, text, battle?, reward, done_text, choices?, by_flag?}.
  static const Record QUESTS;
  // encounter id → {foe: lord index, overrides…} or a whole Foe record.
  static const Record ENCOUNTERS;

  // The experience at which levels 1 to 6 begin.
  static constexpr std::array<int, 6> LEVEL_XP = {0, 40, 100, 180, 280, 400};

  // talent id → {branch, name, needs, text, short?, and one effect key: duel (a record
  // added to the player's duel options), rare_pick, extra_pick or extra_slot}.
  static const Record TALENTS;
  static constexpr std::array<std::string_view, 6> TALENT_ORDER = {"g1", "g2", "s1",
                                                                   "s2", "c1", "c2"};

  // building id → {name, room, col, cost: [gold L1, gold L2], essence: [L1, L2], text}.
  static const Record BUILDINGS;
  static constexpr std::array<std::string_view, 3> BUILDING_ORDER = {"forge_dom", "garde_dom",
                                                                     "comptoir_dom"};
  static constexpr int SLOTS = 2;

  static constexpr int MARKET_BASE = 10;
  static constexpr int MARKET_PER_COST = 1;
  static constexpr int FORT_DISCOUNT = 10;
  static constexpr int BAN_PRICE = 15;

  // The cards that rewards and the market draw from.
  static constexpr std::array<std::string_view, 61> REWARD_POOL = {
      "dragon",    "seisme",      "belier",        "pluie",       "boule_feu",    "sape",
      "pillards",  "macons",      "catapulte",     "mage",        "forge",        "alchimie",
      "taverne",   "mine",        "fetes",         "assaut",      "incendie",     "trebuchet",
      "assassin",  "sommation",   "coalition",     "benediction", "conscription", "desertion",
      "chapelle",  "archers",     "caserne",       "comptoir",    "ecurie",       "chancellerie",
      "jacquerie", "adoubement",  "anoblissement", "recrues",     "levee",        "soubassement",
      "ordre",     "cri",         "hourds",        "banque",      "armee",        "boucliers",
      "sabotage",  "priere",      "feu_gregeois",  "espion",      "revanche",     "baliste",
      "bombarde",  "fauconnerie", "prison",        "donjon",      "bibliotheque", "atelier",
      "arene",     "cathedrale",  "pontlevis",     "architecte",  "tocsin",       "huile",
      "sortie",
  };
  // The rare attack cards of the talent "Premier sang".
  static constexpr std::array<std::string_view, 6> RARE_ATTACK = {
      "dragon", "trebuchet", "assassin", "bombarde", "seisme", "incendie"};

  // story flag → closing text of the act; the empty key, last, is the default.
  static const Record EPILOGUES;
};

}  // namespace vorlanes
