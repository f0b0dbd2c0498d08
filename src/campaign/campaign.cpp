/*
 * Works on lord records: describe_foe turns one into French text, with doctrine_text supplying the
 * strategy line, and siege_foe draws one from FOES and adjusts it to the wave. Room and card keys
 * that CardDB doesn't know are skipped, and a list left empty that way loses its whole line.
 */
#include "campaign/campaign.h"

#include <algorithm>
#include <vector>

#include "opponent/ai.h"
#include "platform/record.h"
#include "platform/rng.h"
#include "rules/cards.h"

namespace vorlanes {

namespace {

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

}  // namespace

std::string Campaign::doctrine_text(std::string_view cls) {
  auto c = CardDB::find_class(cls);
  // An id that resolves to Cls::None gets the same text as an unknown one.
  if (!c || *c == Cls::None) return "aucune classe en particulier";
  const ClassDef& def = CardDB::class_def(*c);
  return "les " + std::string(CardDB::people_name(*c, 2)) + " (" + lower_text(def.role) + ")";
}

std::string Campaign::describe_foe(const Foe& foe) {
  std::vector<std::string> lines;
  lines.push_back(rec_str(foe, "name") + ", " + rec_str(foe, "title") + ".");
  lines.push_back(rec_str(foe, "text"));
  lines.push_back("« " + rec_str(foe, "taunt") + " »");
  lines.emplace_back();
  int64_t level = rec_int_in(foe, "level", 0, 0, 2);
  lines.push_back("Difficulté : " + std::string(AI::LEVEL_NAMES[static_cast<size_t>(level)]) + ".");

  std::vector<std::string> rooms;
  for (const Record& entry : rec_list(foe, "rooms")) {
    std::string key;
    // An entry is an array whose first element is the room key; its other elements are not read
    // here.
    if (!entry.is_array() || entry.empty() || !as_str(entry[0], key)) continue;
    if (auto kind = CardDB::find_room(key)) rooms.emplace_back(CardDB::room_def(*kind).name);
  }
  if (!rooms.empty()) lines.push_back("Son château a en plus : " + join(rooms, ", ") + ".");

  std::vector<std::string> cards;
  // Only the card ids are used; the values stored with them don't appear in the text.
  const Record& deck = rec_obj(foe, "deck");
  for (auto it = deck.begin(); it != deck.end(); ++it)
    if (auto id = CardDB::find_card(it.key())) cards.emplace_back(CardDB::card(*id).name);
  if (!cards.empty()) lines.push_back("Ses cartes favorites : " + join(cards, ", ") + ".");

  std::string doctrine = rec_str(foe, "doctrine");
  if (!doctrine.empty()) lines.push_back("Stratégie : " + doctrine_text(doctrine) + ".");

  const Record& power = rec_obj(foe, "power");
  if (!power.empty())
    lines.push_back("Pouvoir — " + rec_str(power, "name") + " : " + rec_str(power, "text") + ".");

  int64_t gold = rec_int(foe, "gold");
  // A siege foe's offset is negative up to wave 4, so this line first appears for wave 5, with 3.
  if (gold > 0) lines.push_back("Or de départ : " + std::to_string(gold) + " de plus.");
  return join(lines, "\n");
}

Foe Campaign::siege_foe(int64_t seed, int64_t wave) {
  // Unsigned arithmetic: any seed and wave give a defined, repeatable draw.
  uint64_t mixed = static_cast<uint64_t>(seed) +
                   static_cast<uint64_t>(wave) * static_cast<uint64_t>(SIEGE_WAVE_STRIDE);
  Rng rng(mixed);
  int64_t index = rng.randi_range(0, count() - 1);
  // A copy, so that level and gold can change without touching the shared list.
  Foe foe = FOES[static_cast<size_t>(index)];
  foe["level"] = wave <= 2 ? 0 : wave <= 5 ? 1 : 2;
  // The rules clamp a side's gold offset; the wave only needs to stay far from overflow.
  int64_t w = std::clamp<int64_t>(wave, -1000000, 1000000);
  // Wave 1 gets -21 and each further wave adds 6: wave 4 has -3, wave 5 has 3.
  foe["gold"] = -21 + 6 * (w - 1);
  return foe;
}

}  // namespace vorlanes
