// Building, solving and generating puzzles.
#include "opponent/puzzles.h"

#include <algorithm>

#include "opponent/ai.h"
#include "platform/record.h"
#include "rules/moves.h"

namespace vorlanes {

// Entries are picked uniformly by index, so adding, removing or reordering one changes the puzzle
// a given seed yields; the same holds for the two lists below.
const std::array<RoomKind, 10> Puzzles::GEN_MINE = {
    RoomKind::caserne, RoomKind::archers, RoomKind::catapulte, RoomKind::mage,
    RoomKind::ecurie,  RoomKind::forge,   RoomKind::chapelle,  RoomKind::grenier,
    RoomKind::baliste, RoomKind::bombarde};
// Used for foe columns 0, 2 and 3 only; a room over the foe throne comes from ABOVE in
// _random_spec.
const std::array<RoomKind, 9> Puzzles::GEN_FOE = {
    RoomKind::grenier, RoomKind::comptoir, RoomKind::chapelle, RoomKind::garde, RoomKind::mage,
    RoomKind::archers, RoomKind::caserne,  RoomKind::rempart,  RoomKind::donjon};
// Must hold at least five distinct cards, or the hand loop in _random_spec would not end.
const std::array<CardId, 24> Puzzles::GEN_HAND = {
    CardId::boule_feu,    CardId::sape,      CardId::pluie,        CardId::belier,
    CardId::seisme,       CardId::p_gueux,   CardId::p_bourgeois,  CardId::p_noble,
    CardId::trahison,     CardId::peste,     CardId::macons,       CardId::fortif,
    CardId::jacquerie,    CardId::dragon,    CardId::assaut,       CardId::incendie,
    CardId::trebuchet,    CardId::desertion, CardId::conscription, CardId::assassin,
    CardId::feu_gregeois, CardId::cri,       CardId::ordre,        CardId::revanche};

namespace {

// Cards and rooms are written by their text keys, and each room becomes a [key, hp, people]
// triple, bottom room first.
Record side_record(const PuzzleSide& s, bool with_hand) {
  Record r = Record::object();
  r["gold"] = s.gold;
  if (with_hand) {
    Record hand = Record::array();
    for (CardId id : s.hand) hand.push_back(std::string(CardDB::card_key(id)));
    r["hand"] = hand;
  }
  Record cols = Record::array();
  for (const auto& col : s.cols) {
    Record c = Record::array();
    for (const PuzzleRoom& room : col)
      c.push_back(Record::array({std::string(CardDB::room_key(room.kind)), room.hp, room.people}));
    cols.push_back(c);
  }
  r["cols"] = cols;
  return r;
}

// Replaces whatever setup() gave this castle. Deck and discard end up empty, so the written hand
// is all the side holds.
void build_side(GameState& g, int side, const PuzzleSide& s) {
  Castle& c = g.castles[side];
  for (int col = 0; col < COLS; ++col) {
    c.cols[col].clear();
    for (const PuzzleRoom& e : s.cols[col]) {
      Room r = g.make_room(e.kind);
      r.hp = e.hp;
      // A damaged room keeps its definition's maximum, while a room written above that maximum
      // raises it to its own hp.
      r.max = std::max(CardDB::room_def(e.kind).hp, e.hp);
      // A throne gets one occupant whatever the position says; other rooms are held between 0 and
      // their capacity.
      r.people = static_cast<int8_t>(
          e.kind == RoomKind::trone ? 1 : std::clamp(e.people, 0, static_cast<int>(r.cap)));
      c.cols[col].push_back(r);
    }
  }
  c.hand.clear();
  for (CardId id : s.hand) c.hand.push_back(id);
  c.deck.clear();
  c.discard.clear();
  c.gold = s.gold;
  c.power = LordPower{};
  c.power_left = 0;
}

}  // namespace

Record PuzzleSpec::to_record() const {
  Record r = Record::object();
  r["id"] = id;
  r["name"] = name;
  r["turns"] = turns;
  r["text"] = text;
  r["me"] = side_record(me, true);
  r["foe"] = side_record(foe, false);
  // The key is left out for fixed puzzles, which carry no solution.
  if (solution) r["solution"] = std::string(CardDB::card_key(*solution));
  return r;
}

const PuzzleSpec* Puzzles::find(std::string_view id) {
  for (const PuzzleSpec& p : LIST())
    if (p.id == id) return &p;
  return nullptr;
}

// setup() must run first because build_side overwrites its castles. Drawing and escalation are
// switched off, so the position evolves only from what is written in it.
GameState Puzzles::build_spec(const PuzzleSpec& p, int64_t seed) {
  GameState g;
  g.setup(seed);
  g.no_draw = true;
  g.no_escalation = true;
  build_side(g, 0, p.me);
  build_side(g, 1, p.foe);
  return g;
}

// Lists one move per playable hand slot and target. The pass appears only when nothing can be
// played, so the result is not empty and the solver does not try passing while a card is
// available.
std::vector<Move> Puzzles::moves(const GameState& g) {
  std::vector<Move> out;
  const CardList& hand = g.castles[0].hand;
  for (size_t i = 0; i < hand.size(); ++i) {
    if (!g.can_play(0, static_cast<int>(i))) continue;
    for (const Target& t : g.targets_for(0, hand[i]))
      out.push_back(Move::play(static_cast<int>(i), t));
  }
  if (out.empty()) out.push_back(Move::pass());
  return out;
}

// Depth-first search on a clone, leaving g0 untouched. Side 0 wins if some continuation wins; the
// foe plays no cards and only starts its turn and activates its rooms. `turns` includes the
// current one.
bool Puzzles::wins_with(const GameState& g0, const Move& m, int turns, long* nodes) {
  if (nodes) ++*nodes;
  GameState g = g0.clone();
  g.record_events = false;
  if (m.kind == Move::Kind::play)
    g.play_trusted(0, m.idx, m.target);
  else
    g.pass_turn(0);
  auto any_wins = [&](int t) {
    for (const Move& next : moves(g))
      if (wins_with(g, next, t, nodes)) return true;
    return false;
  };
  // An extra play belongs to the same turn, so the search goes on with `turns` unchanged and
  // before the rooms activate.
  if (g.winner < 0 && g.take_again(0)) return any_wins(turns);
  if (g.winner < 0) activate(g, 0);
  if (g.winner >= 0) return g.winner == 0;
  // The last turn ends after the player's own activation. With turns = 2, the first pass continues
  // through the foe's turn, then recurses with 1 and stops here.
  if (turns <= 1) return false;
  g.start_turn(1);
  if (g.winner < 0) activate(g, 1);
  if (g.winner >= 0) return g.winner == 0;
  g.start_turn(0);
  if (g.winner >= 0) return g.winner == 0;
  return any_wins(turns - 1);
}

std::vector<std::string> Puzzles::winning_cards(const PuzzleSpec& p, int64_t seed,
                                                size_t stop_after, long* nodes) {
  GameState g = build_spec(p, seed);
  g.record_events = false;
  g.start_turn(0);
  std::vector<std::string> out;
  for (const Move& m : moves(g)) {
    std::string key =
        m.kind == Move::Kind::pass
            ? "passe"
            : std::string(CardDB::card_key(g.castles[0].hand[static_cast<size_t>(m.idx)]));
    // `out` holds only winners, so a card that failed on one target is still tried on its others,
    // while a card already proven is skipped.
    if (std::find(out.begin(), out.end(), key) != out.end()) continue;
    if (wins_with(g, m, p.turns, nodes)) {
      out.push_back(key);
      if (stop_after && out.size() >= stop_after) break;
    }
  }
  return out;
}

// The order of the random draws is part of the result: an added or moved draw changes every later
// value from the same seed.
PuzzleSpec Puzzles::_random_spec(Rng& rng) {
  PuzzleSpec p;
  p.turns = 1;
  p.me.cols[1].push_back({RoomKind::trone, 30, 1});
  int rooms = static_cast<int>(rng.randi_range(2, 3));
  static constexpr int MINE_COLS[] = {0, 2, 3};
  for (int i = 0; i < rooms; ++i) {
    RoomKind kind = GEN_MINE[rng.next_u32() % GEN_MINE.size()];
    int col = MINE_COLS[rng.next_u32() % 3];
    // A pick for a column that already holds two rooms is dropped, so three picks landing in one
    // column leave two rooms.
    if (p.me.cols[col].size() < 2) {
      int people = static_cast<int>(rng.randi_range(1, CardDB::room_def(kind).cap));
      p.me.cols[col].push_back({kind, CardDB::room_def(kind).hp, people});
    }
  }
  p.foe.cols[1].push_back({RoomKind::trone, static_cast<int>(rng.randi_range(4, 16)), 1});
  if (rng.randf() < 0.5) {
    static constexpr RoomKind ABOVE[] = {RoomKind::chapelle, RoomKind::garde, RoomKind::mage,
                                         RoomKind::rempart};
    RoomKind kind = ABOVE[rng.next_u32() % 4];
    int hp = static_cast<int>(rng.randi_range(5, 14));
    int people = static_cast<int>(rng.randi_range(1, 3));
    p.foe.cols[1].push_back({kind, hp, people});
  }
  for (int col : {0, 2, 3}) {
    if (rng.randf() < 0.6) {
      RoomKind kind = GEN_FOE[rng.next_u32() % GEN_FOE.size()];
      int hp = static_cast<int>(rng.randi_range(6, 20));
      int people = static_cast<int>(rng.randi_range(0, 3));
      p.foe.cols[col].push_back({kind, hp, people});
    }
  }
  // Duplicates are redrawn until the hand has five different cards.
  while (p.me.hand.size() < 5) {
    CardId id = GEN_HAND[rng.next_u32() % GEN_HAND.size()];
    if (std::find(p.me.hand.begin(), p.me.hand.end(), id) == p.me.hand.end())
      p.me.hand.push_back(id);
  }
  p.me.gold = static_cast<int>(rng.randi_range(8, 30));
  p.foe.gold = static_cast<int>(rng.randi_range(0, 18));
  return p;
}

namespace {
// At least three cards playable at the start: the cheapest test, run first.
bool enough_playable(const GameState& start) {
  int playable = 0;
  for (size_t i = 0; i < start.castles[0].hand.size(); ++i)
    playable += start.can_play(0, static_cast<int>(i)) ? 1 : 0;
  return playable >= 3;
}
}  // namespace

// True when no target of the card wins at the moment it is played, before any room activates. The
// win found by winning_cards then depends on what follows the play.
bool Puzzles::_needs_rooms(const PuzzleSpec& p, int64_t seed, CardId card) {
  GameState g = build_spec(p, seed);
  g.record_events = false;
  g.start_turn(0);
  if (!enough_playable(g)) return false;
  const CardList& hand = g.castles[0].hand;
  auto it = std::find(hand.begin(), hand.end(), card);
  if (it == hand.end()) return false;
  int idx = static_cast<int>(it - hand.begin());
  for (const Target& t : g.targets_for(0, card)) {
    GameState sim = g.clone();
    sim.play_trusted(0, idx, t);
    if (sim.winner == 0) return false;
  }
  return true;
}

PuzzleSpec Puzzles::generate(int64_t seed, bool* fell_back) {
  // One generator serves all attempts, so a rejected candidate advances it and the same seed
  // repeats the same sequence of candidates.
  Rng rng(static_cast<uint64_t>(seed));
  for (int attempt = 0; attempt < 400; ++attempt) {
    PuzzleSpec p = _random_spec(rng);
    GameState start = build_spec(p, seed);
    start.start_turn(0);
    if (!enough_playable(start)) continue;
    // A second winning card already rejects the candidate.
    std::vector<std::string> wins = winning_cards(p, seed, 2);
    // No winner, two winners or a winning pass all reject the candidate.
    if (wins.size() != 1 || wins[0] == "passe") continue;
    // The pass is excluded above, so this key came from card_key and can be looked up again.
    CardId card = *CardDB::find_card(wins[0]);
    if (!_needs_rooms(p, seed, card)) continue;
    p.id = "hasard_" + std::to_string(seed);
    // The name shows only the last five digits, without padding: seed 1234567 gives 34567, while
    // the id keeps the whole seed.
    p.name = "Énigme n° " + std::to_string(seed % 100000);
    p.text = "Une position tirée au hasard : une seule carte abat le trône ennemi ce tour-ci.";
    p.solution = card;
    if (fell_back) *fell_back = false;
    return p;
  }
  // After 400 rejected candidates the caller gets the first fixed puzzle, with its own id and no
  // solution; `fell_back` tells the two cases apart.
  if (fell_back) *fell_back = true;
  return LIST()[0];
}

}  // namespace vorlanes
