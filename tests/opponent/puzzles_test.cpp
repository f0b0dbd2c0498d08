/*
 * Checks a fixed list of puzzles, the builder that turns a PuzzleSpec into a GameState, the solver
 * that names the winning cards, and the seeded generator. Solver answers are compared with known
 * cards, or with the solution the generator stored in its spec. A generated puzzle is solved and
 * built with the seed that produced it, so that generator, solver and builder all speak of the
 * same game.
 */
#include "opponent/puzzles.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/record.h"

using namespace vorlanes;

TEST(Puzzles, TheFixedListAndItsSolutions) {
  ASSERT_EQ(Puzzles::count(), 23);
  // The order counts too: BuildSpec reaches grace by index 0 and forge by index 8.
  const std::vector<std::string> ids = {
      "grace",     "boulet",     "transfuge", "traitre",      "voisins", "patience",
      "breche",    "chantier",   "forge",     "hospitaliers", "garde",   "tunnel",
      "cavalerie", "pontlevis",  "revanche",  "charpentiers", "tocsin",  "poule",
      "quete",     "adoubement", "titre",     "conscrits",    "garnison"};
  for (int i = 0; i < 23; ++i) {
    const PuzzleSpec& p = Puzzles::LIST()[static_cast<size_t>(i)];
    EXPECT_EQ(p.id, ids[static_cast<size_t>(i)]);
    EXPECT_FALSE(p.text.empty());
    EXPECT_FALSE(Puzzles::winning_cards(p, Puzzles::DEFAULT_SEED + i).empty()) << p.id;
  }
  EXPECT_EQ(Puzzles::LIST()[0].name, "Le coup de grâce");
  EXPECT_EQ(Puzzles::winning_cards(Puzzles::LIST()[0], 4242), std::vector<std::string>{"sape"});
}

TEST(Puzzles, BuildSpec) {
  for (int i = 0; i < Puzzles::count(); ++i) {
    const PuzzleSpec& p = Puzzles::LIST()[static_cast<size_t>(i)];
    GameState g = Puzzles::build_spec(p, Puzzles::DEFAULT_SEED + i);
    EXPECT_TRUE(g.no_draw && g.no_escalation) << p.id;
    EXPECT_TRUE(g.castles[1].hand.empty());
    for (const Castle& c : g.castles) {
      EXPECT_TRUE(c.deck.empty() && c.discard.empty() && c.power.empty()) << p.id;
      for (const Column& col : c.cols)
        for (const Room& r : col) {
          if (r.kind == RoomKind::trone) {
            EXPECT_EQ(r.people, 1) << p.id;
          }
          EXPECT_LE(r.people, r.cap);
          EXPECT_GE(r.max, r.hp);
          EXPECT_EQ(r.built, ABSENT);
        }
    }
    EXPECT_EQ(static_cast<int>(g.castles[0].hand.size()), static_cast<int>(p.me.hand.size()));
    EXPECT_EQ(g.castles[0].gold, p.me.gold);
  }
  GameState grace = Puzzles::build_spec(Puzzles::LIST()[0]);
  // The hp given in a spec is the current hp; a throne entered at 8 still has its full maximum of
  // 50.
  EXPECT_EQ(grace.throne(1)->hp, 8);
  EXPECT_EQ(grace.throne(1)->max, 50);
  GameState forge = Puzzles::build_spec(Puzzles::LIST()[8]);
  EXPECT_EQ(forge.castles[1].cols[0][0].max, 20) << "a granary entered at 20 hp";

  PuzzleSpec odd = Puzzles::LIST()[0];
  // A room entry is kind, hp, people. People beyond what the room holds are cut on building: 99 in
  // the granary become 6, and 5 in the rampart become 0.
  odd.me.cols[0] = {{RoomKind::grenier, 10, 99}, {RoomKind::rempart, 20, 5}};
  GameState g = Puzzles::build_spec(odd);
  EXPECT_EQ(g.castles[0].cols[0][0].people, 6);
  EXPECT_EQ(g.castles[0].cols[0][1].people, 0);
}

TEST(Puzzles, TwoTurnsAndTheEnemyBetweenThem) {
  // Our throne falls to the enemy's mage between our turns: no win, whatever we do
  // except repairing it first.
  PuzzleSpec p;
  p.turns = 2;
  p.me.gold = 20;
  p.me.hand = {CardId::rempart, CardId::macons};
  p.me.cols[1] = {{RoomKind::trone, 2, 1}};
  p.me.cols[2] = {{RoomKind::archers, 10, 3}};
  p.foe.cols[0] = {{RoomKind::mage, 10, 1}};
  p.foe.cols[1] = {{RoomKind::trone, 4, 1}};
  EXPECT_EQ(Puzzles::winning_cards(p), std::vector<std::string>{"macons"});
  p.me.hand = {CardId::rempart};
  EXPECT_TRUE(Puzzles::winning_cards(p).empty()) << "a lost throne is no win";
  p.turns = 1;
  p.me.hand = {CardId::grenier};
  p.me.gold = 0;
  EXPECT_TRUE(Puzzles::winning_cards(p).empty());
  // With no gold the granary can't be played, so only passing is left. At 4 hp the enemy throne
  // outlasts that single turn and the list is empty; at 2 hp it falls, and the solver reports the
  // pass as "passe".
  p.foe.cols[1] = {{RoomKind::trone, 2, 1}};
  EXPECT_EQ(Puzzles::winning_cards(p), std::vector<std::string>{"passe"});
}

TEST(Puzzles, GeneratedPuzzlesHaveOneWinningCard) {
  int generated = 0;
  for (int64_t seed = 1; seed <= 60; ++seed) {
    bool fell = false;
    PuzzleSpec p = Puzzles::generate(seed, &fell);
    // When no puzzle comes out of a seed, generate falls back to the fixed grace puzzle and leaves
    // solution unset, so the checks below don't apply.
    if (fell) {
      EXPECT_EQ(p.id, "grace");
      EXPECT_FALSE(p.solution);
      continue;
    }
    ++generated;
    EXPECT_EQ(p.id, "hasard_" + std::to_string(seed));
    EXPECT_EQ(p.name, "Énigme n° " + std::to_string(seed));
    EXPECT_EQ(p.turns, 1);
    ASSERT_TRUE(p.solution);
    EXPECT_EQ(std::set<CardId>(p.me.hand.begin(), p.me.hand.end()).size(), 5u);
    // The plain solver, without its early stop, agrees.
    EXPECT_EQ(Puzzles::winning_cards(p, seed),
              std::vector<std::string>{std::string(CardDB::card_key(*p.solution))});
    GameState g = Puzzles::build_spec(p, seed);
    // Playability is counted after the turn start, in the state the player really chooses from.
    g.start_turn(0);
    int playable = 0;
    for (size_t i = 0; i < g.castles[0].hand.size(); ++i)
      playable += g.can_play(0, static_cast<int>(i));
    EXPECT_GE(playable, 3);
    EXPECT_TRUE(Puzzles::_needs_rooms(p, seed, *p.solution)) << "it never wins at once";
    EXPECT_EQ(Puzzles::generate(seed).to_record(), p.to_record()) << "same seed, same puzzle";
  }
  // Up to 9 of the 60 seeds may fall back; more would fail here.
  EXPECT_GT(generated, 50);
}
