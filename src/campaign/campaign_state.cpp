// Progress: levels, talents, quests and places, duels and their opponents.
#include "campaign/campaign_state.h"

#include <algorithm>

#include "campaign/campaign_data.h"
#include "platform/hash.h"
#include "platform/record.h"
#include "rules/cards.h"

namespace vorlanes {

// ---- IdSet, IdCounts and the small records ----

bool IdSet::has(std::string_view id) const {
  // A linear search over a plain list, which keeps the ids in the order they were added.
  return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}
// An id already present keeps its first position.
void IdSet::add(std::string_view id) {
  if (!has(id)) ids_.emplace_back(id);
}
void IdSet::erase(std::string_view id) {
  ids_.erase(std::remove(ids_.begin(), ids_.end(), id), ids_.end());
}
// The ids become keys with the value true. Reading back looks at the keys alone, not at the
// values.
Record IdSet::to_record() const {
  Record r = Record::object();
  for (const std::string& id : ids_) r[id] = true;
  return r;
}

// An absent id counts as 0, so callers need no test for a building not yet built or a card without
// extra copies.
int64_t IdCounts::get(std::string_view id) const {
  for (const Entry& e : entries_)
    if (e.id == id) return e.n;
  return 0;
}
// Tells whether an entry exists, not whether its count is above zero: an id set to 0 is still
// present.
bool IdCounts::has(std::string_view id) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
}
// A known id keeps its place in the order; a new one goes to the end.
void IdCounts::set(std::string_view id, int64_t n) {
  for (Entry& e : entries_)
    if (e.id == id) {
      e.n = n;
      return;
    }
  entries_.push_back({std::string(id), n});
}
// Works for an absent id too, which starts from 0: the first add of 1 to a building makes it level
// 1.
void IdCounts::add(std::string_view id, int64_t n) { set(id, get(id) + n); }
void IdCounts::erase(std::string_view id) {
  entries_.erase(
      std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; }),
      entries_.end());
}
Record IdCounts::to_record() const {
  Record r = Record::object();
  for (const Entry& e : entries_) r[e.id] = e.n;
  return r;
}

// No duel is stored as an empty record, which read_pending turns back into no duel.
Record PendingBattle::to_record() const {
  if (empty()) return Record::object();
  return Record{{"quest", quest}, {"choice", choice}, {"battle", battle}};
}

// to_dict does not store the last result, so it does not survive a save and a reload.
Record QuestResult::to_record() const {
  if (empty()) return Record::object();
  return Record{{"quest", quest},     {"gold", gold},     {"xp", xp},
                {"essence", essence}, {"levels", levels}, {"text", text}};
}

Record RewardOffer::to_record() const {
  Record r = Record::object();
  r["kind"] = kind;
  r["id"] = id;
  // A card offer has no amount; read_pick gives it 0 when it is read back.
  if (kind != "card") r["amount"] = amount;
  return r;
}

// ---- Helpers ----

namespace {

bool contains(const std::vector<std::string>& v, std::string_view id) {
  return std::find(v.begin(), v.end(), id) != v.end();
}

// "à" before a place name, contracted with its article: "au Pont", "aux Marais".
std::string at_place(const std::string& name) {
  // rfind from position 0 is a test of the prefix alone. The space in "Le " keeps a name that
  // begins with "Les " from matching here.
  if (name.rfind("Le ", 0) == 0) return "au " + name.substr(3);
  if (name.rfind("Les ", 0) == 0) return "aux " + name.substr(4);
  if (name.rfind("La ", 0) == 0) return "à la " + name.substr(3);
  return "à " + name;
}

// A counter after a gain or a payment, inside its bound.
int64_t bounded(int64_t v) { return std::clamp<int64_t>(v, 0, CampaignState::COUNTER_MAX); }

// Gathers the flags that choices can set, each once, in the order they are met. It walks the whole
// tree, so choices inside a by_flag override would be found as well.
void collect_flags(const Record& r, std::vector<std::string>& out) {
  if (r.is_object()) {
    for (auto it = r.begin(); it != r.end(); ++it) {
      // Only the "flag" of an entry in a "choices" list counts; the keys of by_flag are not
      // gathered. The quest table gives pont_abbaye, pont_mercenaires and pont_neutre.
      if (it.key() == "choices" && it.value().is_array())
        for (const Record& choice : it.value()) {
          std::string f = rec_str(choice, "flag");
          if (!f.empty() && !contains(out, f)) out.push_back(f);
        }
      collect_flags(it.value(), out);
    }
  } else if (r.is_array()) {
    for (const Record& v : r) collect_flags(v, out);
  }
}

std::string title_of(std::string_view quest) {
  return rec_str(rec_obj(CampaignData::QUESTS, quest), "title");
}

}  // namespace

void CampaignState::write(std::string line) {
  journal.push_back(std::move(line));
  // Past the bound the oldest lines go first, so the journal holds the latest JOURNAL_MAX lines.
  if (journal.size() > JOURNAL_MAX)
    journal.erase(journal.begin(), journal.end() - static_cast<ptrdiff_t>(JOURNAL_MAX));
}

bool CampaignState::is_story_flag(std::string_view flag) {
  // Built once, on the first call. Since QUESTS is defined in another source file, filling this
  // list at start-up instead would depend on the order in which the two are initialised.
  static const std::vector<std::string> flags = [] {
    std::vector<std::string> out;
    collect_flags(CampaignData::QUESTS, out);
    return out;
  }();
  return contains(flags, flag);
}

bool CampaignState::is_place(std::string_view loc) {
  return rec_find(CampaignData::LOCATIONS, loc) != nullptr;
}

CampaignState CampaignState::create(int64_t seed_value) {
  CampaignState c;
  // The seed must be set before refresh_market, which hashes it to draw the first stock.
  c.seed = seed_value;
  c.write("Le Roi-Dragon a rompu la trêve des cimes. Tout commence aux Combes, chez Sire Gaspard.");
  c.refresh_market();
  return c;
}

// ---- Levels and talents ----

int CampaignState::level() const {
  // The last threshold reached gives the level, which relies on LEVEL_XP rising: 99 xp is level 2,
  // 100 is level 3, and anything from 400 up is level 6.
  int lv = 1;
  for (size_t i = 0; i < CampaignData::LEVEL_XP.size(); ++i)
    if (xp >= CampaignData::LEVEL_XP[i]) lv = static_cast<int>(i) + 1;
  return lv;
}

int CampaignState::next_level_xp() const {
  int lv = level();
  // At the last level there is no next threshold, and -1 says so. Below it, the level itself is
  // the index of the next one: level 2 reads entry 2, which is 100.
  if (lv >= static_cast<int>(CampaignData::LEVEL_XP.size())) return -1;
  return CampaignData::LEVEL_XP[static_cast<size_t>(lv)];
}

// One point for each level above the first, less one for each talent learned: level 3 with one
// talent leaves 1. A stored campaign may hold more talents than its level allows; the result is
// then negative, and can_learn refuses.
int CampaignState::talent_points() const { return level() - 1 - static_cast<int>(talents.size()); }

// One learned talent with the flag is enough; holding several does not add up.
bool CampaignState::has_talent_flag(std::string_view flag) const {
  for (const std::string& t : talents)
    if (rec_bool(rec_obj(CampaignData::TALENTS, t), flag)) return true;
  return false;
}

bool CampaignState::can_learn(std::string_view talent) const {
  const Record* def = rec_find(CampaignData::TALENTS, talent);
  if (!def || contains(talents, talent) || talent_points() <= 0) return false;
  std::string needs = rec_str(*def, "needs");
  // A talent with no "needs" can be learned first; any other waits for the one it names.
  return needs.empty() || contains(talents, needs);
}

bool CampaignState::learn(std::string_view talent) {
  if (!can_learn(talent)) return false;
  talents.emplace_back(talent);
  write("Talent appris : " + rec_str(rec_obj(CampaignData::TALENTS, talent), "name") + ".");
  return true;
}

// ---- Quests and places ----

std::string CampaignState::quest_state(std::string_view quest) const {
  // An unknown quest counts as locked, so start refuses it.
  const Record* def = rec_find(CampaignData::QUESTS, quest);
  if (!def) return "locked";
  // Tested before the needs, so a quest done stays done even if a stored campaign lacks one of its
  // prerequisites.
  if (done.has(quest)) return "done";
  // Every prerequisite must be done: q_serres stays locked until both q_brumes and q_fortin are.
  for (const Record& need : rec_list(*def, "needs")) {
    std::string id;
    if (as_str(need, id) && !done.has(id)) return "locked";
  }
  return "available";
}

// Names only the prerequisites still missing. With q_brumes done and q_fortin not, q_serres gives
// "Termine d'abord : Le fortin de Brisefer.". The text is empty when nothing is missing.
std::string CampaignState::lock_reason(std::string_view quest) const {
  std::string missing;
  for (const Record& need : rec_list(rec_obj(CampaignData::QUESTS, quest), "needs")) {
    std::string id;
    if (!as_str(need, id) || done.has(id)) continue;
    if (!missing.empty()) missing += ", ";
    missing += title_of(id);
  }
  return missing.empty() ? std::string() : "Termine d'abord : " + missing + ".";
}

std::string CampaignState::location_state(std::string_view loc) const {
  const Record* place = rec_find(CampaignData::LOCATIONS, loc);
  if (!place) return "locked";
  // The hub and the market have no quest and must be settled here: further down, an empty quest id
  // would make them "locked" for good.
  if (loc == "vorlane") return "available";
  if (loc == "marche") return done.has("q_col") ? "available" : "locked";
  std::string quest = rec_str(*place, "quest");
  std::string state = quest_state(quest);
  // Control only refines "done"; it does not open a place whose quest is still to do.
  if (state == "done" && controlled.has(loc)) return "controlled";
  return state;
}

std::string CampaignState::location_lock_reason(std::string_view loc) const {
  if (loc == "marche")
    return done.has("q_col") ? std::string() : "Termine d'abord : " + title_of("q_col") + ".";
  std::string quest = rec_str(rec_obj(CampaignData::LOCATIONS, loc), "quest");
  return quest.empty() ? std::string() : lock_reason(quest);
}

Record CampaignState::quest_view(std::string_view quest) const {
  const Record* def = rec_find(CampaignData::QUESTS, quest);
  if (!def) return Record::object();
  // A copy, so the overrides below do not touch the constant table.
  Record view = *def;
  const Record& overrides = rec_obj(*def, "by_flag");
  // The first entry of by_flag whose flag is held applies, in the table's order, and the others
  // are ignored.
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    if (!flags.has(it.key())) continue;
    // Fields are replaced whole, not merged. With pont_abbaye the reward of q_fortin becomes 35
    // gold and 80 xp instead of 25 and 70, and that override must repeat "essence", "pick" and
    // "control" or they would be lost. Fields it does not name, such as "title" and "loc", stay.
    for (auto kv = it.value().begin(); kv != it.value().end(); ++kv) view[kv.key()] = kv.value();
    break;
  }
  view.erase("by_flag");
  return view;
}

// The first available quest in table order, choices and the boss included. After q_pont both
// q_brumes and q_fortin are open, and q_brumes is returned because it is written first. Empty when
// no such quest is available.
std::string CampaignState::next_main() const {
  for (auto it = CampaignData::QUESTS.begin(); it != CampaignData::QUESTS.end(); ++it) {
    std::string kind = rec_str(it.value(), "kind");
    if (kind == "secondaire" || kind == "defi") continue;
    if (quest_state(it.key()) == "available") return it.key();
  }
  return {};
}

// The final quest alone decides; q_tour and q_abbaye may be left undone.
bool CampaignState::finished() const { return done.has("q_dragon"); }

std::string CampaignState::epilogue() const {
  // If several flags are held, the order of the table decides, not the order in which they were
  // set.
  for (auto it = CampaignData::EPILOGUES.begin(); it != CampaignData::EPILOGUES.end(); ++it)
    if (!it.key().empty() && flags.has(it.key())) return it.value().get<std::string>();
  return rec_str(CampaignData::EPILOGUES, "");
}

// ---- Duels ----

Foe CampaignState::encounter_foe(std::string_view encounter) {
  // An encounter is either a lord's index with overrides or a whole record of its own. An unknown
  // id gives an empty record.
  const Record* enc = rec_find(CampaignData::ENCOUNTERS, encounter);
  if (!enc) return Record::object();
  Foe foe = Record::object();
  const Record* index = rec_find(*enc, "foe");
  int64_t i;
  // Without a valid index the foe starts empty and is made of the encounter's own fields alone.
  if (index && as_int(*index, i) && i >= 0 && i < Campaign::count())
    foe = Campaign::FOES[static_cast<size_t>(i)];
  // The encounter's fields replace the lord's: anselme_furieux is lord 1 with level 1 and gold 6.
  // The index itself is not part of the foe.
  for (auto it = enc->begin(); it != enc->end(); ++it)
    if (it.key() != "foe") foe[it.key()] = it.value();
  const Record* power = rec_find(foe, "power");
  // An empty "power" in an encounter means that the lord fights without his. That is how
  // brisefer_honneur removes it, since an override can replace a field but not delete it.
  if (power && power->is_object() && power->empty()) foe.erase("power");
  return foe;
}

// Builds the player's side of a duel from the buildings in service, the deck changes, the throne
// and the talents. It changes nothing in the campaign.
Record CampaignState::player_opts() const {
  Record rooms = Record::array();
  for (const std::string& b : in_service) {
    int64_t lv = buildings.get(b);
    const Record* def = rec_find(CampaignData::BUILDINGS, b);
    if (!def || lv < 1) continue;
    std::string room = rec_str(*def, "room");
    Record entry = Record::array({room, rec_int(*def, "col")});
    // At level 2 the entry gets a third element, one more than the room's usual start value; at
    // level 1 it has only the room and the column.
    if (lv >= 2) {
      auto kind = CardDB::find_room(room);
      if (kind) entry.push_back(CardDB::room_def(*kind).start + 1);
    }
    rooms.push_back(entry);
  }
  Record opts = Record::object();
  opts["rooms"] = rooms;
  opts["ban"] = ban;
  opts["throne"] = throne;
  opts["gold"] = 0;
  opts["hand_bonus"] = 0;
  opts["deck"] = deck_add.to_record();
  // Talents add to the values set above rather than replace them, so those must be in place first,
  // and the effects of several talents add up.
  for (const std::string& t : talents) {
    const Record& duel = rec_obj(rec_obj(CampaignData::TALENTS, t), "duel");
    for (auto it = duel.begin(); it != duel.end(); ++it) {
      // "deck" is a record of counts and is added card by card: 2 extra copies and a talent's 1
      // make 3. Any other field of "duel" must be a number.
      if (it.key() == "deck") {
        Record& deck = opts["deck"];
        for (auto c = it.value().begin(); c != it.value().end(); ++c)
          deck[c.key()] = rec_int(deck, c.key()) + c.value().get<int64_t>();
      } else {
        opts[it.key()] = rec_int(opts, it.key()) + it.value().get<int64_t>();
      }
    }
  }
  return opts;
}

// Returns the encounter to fight. An empty text means either that the start was refused, with
// nothing changed, or that the quest was completed on the spot without a duel.
std::string CampaignState::start(std::string_view quest, std::string_view choice) {
  // Only one duel can be pending; it must be won or lost before another quest starts.
  if (quest_state(quest) != "available" || !pending.empty()) return {};
  Record view = quest_view(quest);
  std::string battle = rec_str(view, "battle");
  std::string q(quest);
  if (rec_find(view, "choices")) {
    const Record* picked = nullptr;
    for (const Record& c : rec_list(view, "choices"))
      if (rec_str(c, "id") == choice) picked = &c;
    // A quest with choices cannot start without a valid one.
    if (!picked) return {};
    int64_t cost = rec_int(*picked, "cost");
    // Refused before anything is paid: "negocier" needs 20 gold in hand.
    if (cost > gold) return {};
    battle = rec_str(*picked, "battle");
    if (battle.empty()) {
      int64_t gain = rec_int(*picked, "gold");
      gold = bounded(gold - cost + gain);
      // The flag is set before complete, which builds the quest's view again from the flags held.
      flags.add(rec_str(*picked, "flag"));
      write(rec_str(view, "title") + " : " + rec_str(*picked, "label") + ".");
      complete(q);
      // complete resets last_result, so the choice's own gold is added after it. At q_pont, whose
      // reward is 10, "peage" shows 10 + 20 = 30 and "negocier" 10 - 20 = -10.
      last_result.gold += gain - cost;
      return {};
    }
  }
  // Reached when the quest has no duel, as q_abbaye with pont_abbaye, where the override empties
  // "battle".
  if (battle.empty()) {
    complete(q);
    return {};
  }
  // A quest without choices keeps the empty choice, whatever was given.
  pending = {q, rec_find(view, "choices") ? std::string(choice) : std::string(), battle};
  return battle;
}

QuestResult CampaignState::win() {
  if (pending.empty()) return {};
  Record view = quest_view(pending.quest);
  // The flag of a choice that leads to a duel is set only on victory. After a defeat nothing has
  // been decided, and the player may choose otherwise.
  for (const Record& c : rec_list(view, "choices")) {
    if (rec_str(c, "id") != pending.choice) continue;
    flags.add(rec_str(c, "flag"));
    write(rec_str(view, "title") + " : " + rec_str(c, "label") + ".");
    break;
  }
  // Copied because complete takes a reference, and the next line clears the string it would refer
  // to.
  std::string q = pending.quest;
  pending = {};
  wins = bounded(wins + 1);
  complete(q);
  return last_result;
}

// A defeat costs nothing but a journal line and the counter. The quest is not marked done, so it
// stays available.
void CampaignState::lose() {
  if (pending.empty()) return;
  // The place is looked up before pending is cleared, as it comes from the pending quest.
  std::string loc = rec_str(quest_view(pending.quest), "loc");
  write("Repoussé " + at_place(rec_str(rec_obj(CampaignData::LOCATIONS, loc), "name")) +
        ". Le vorlane panse ses plaies ; on peut y retourner.");
  pending = {};
  losses = bounded(losses + 1);
}

// A quest is completed at most once; its reward is given only the first time.
void CampaignState::complete(const std::string& quest) {
  Record view = quest_view(quest);
  done.add(quest);
  // Starts with zero gains, so a quest already claimed still shows its closing text but reports no
  // reward.
  last_result = {quest, 0, 0, 0, 0, rec_str(view, "done_text")};
  // `claimed` is kept apart from `done`: a stored campaign may hold a quest as claimed but not
  // done, and completing it again then gives nothing.
  if (claimed.has(quest)) return;
  claimed.add(quest);
  // Taken before the xp is added, to count the levels gained: the 40 xp of q_greniers lead from
  // level 1 to level 2, so `levels` is 1.
  int before = level();
  const Record& reward = rec_obj(view, "reward");
  int64_t g = rec_int(reward, "gold"), x = rec_int(reward, "xp"), e = rec_int(reward, "essence");
  gold = bounded(gold + g);
  xp = bounded(xp + x);
  essence = bounded(essence + e);
  // The place of the quest comes under control. Only q_fortin has this, and it brings the market's
  // discount.
  if (rec_bool(reward, "control")) controlled.add(rec_str(view, "loc"));
  last_result.gold = g;
  last_result.xp = x;
  last_result.essence = e;
  last_result.levels = level() - before;
  std::string text = rec_str(view, "done_text");
  write(text.empty() ? rec_str(view, "title") : text);
  // New offers replace any still waiting. Their seed comes from the campaign's seed and the quest
  // id, so no generator state has to be saved.
  if (rec_bool(reward, "pick"))
    pick = reward_options(hash_abs(hash32(Record::array({seed, quest}))));
  // Must come after done.add, since the stock is drawn from the number of quests done. A quest
  // already claimed returns earlier and leaves the stock as it is.
  refresh_market();
}

}  // namespace vorlanes
