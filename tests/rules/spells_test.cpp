/*
 * Plays spell cards against small hand-built castles and checks the events they return and the
 * state they leave. A Cast holds one match; its play() puts a single card in side 0's hand, fills
 * the purse, sends an ordinary move and keeps the events of that play alone. The match itself
 * carries over, so a later check on the same Cast builds on what earlier spells changed. In the
 * castle() lists a room gives its column and, optionally, its number of people; rooms of one
 * column stack from row 0 upwards.
 */
#include <gtest/gtest.h>

#include "platform/record.h"
#include "rules/game_state.h"
#include "rules/moves.h"
#include "support/castles.h"

using namespace vorlanes;
using test::castle;
using test::id_of;

namespace {

struct Cast {
  GameState g = test::empty_state();
  Events events;
  Cast() { g.turn_count = 3; }
  // The hand is emptied first so that index 0 in the move is the given card. The returned
  // reference is the events member, which the next play overwrites.
  Events& play(CardId card, Target t = Target::none()) {
    g.castles[0].hand.clear();
    g.castles[0].hand.push_back(card);
    // 60 is the most a castle can hold. Each play starts from it, so gold set beforehand on side 0
    // is lost; the steal cases that need 59 or 10 call _spell instead.
    g.castles[0].gold = 60;
    g.castles[1].last = LastKind::absent;  // no riposte in these tests
    events = play_move(g, 0, Move::play(0, t)).events;
    return events;
  }
  std::vector<int> hit_targets() const {
    std::vector<int> out;
    for (const GameEvent& e : events)
      if (e.t == EventKind::hit) out.push_back(e.target);
    return out;
  }
  int col_id(int side, int col, int row) const { return g.castles[side].cols[col][row].id; }
};

}  // namespace

TEST(Spells, MultiHitOrderAndStop) {
  Cast c;
  castle(c.g, 1, {{"trone", 1}, {"rempart", 0}, {"grenier", 2}, {"caserne", 3}, {"rempart", 3}});
  c.play(CardId::seisme);
  // Column 3 holds caserne under a rempart, and the expected id is that of row 0: the quake hits
  // the foot of each column, going from column 3 back to 0.
  EXPECT_EQ(c.hit_targets(), (std::vector<int>{c.col_id(1, 3, 0), c.col_id(1, 2, 0),
                                               c.col_id(1, 1, 0), c.col_id(1, 0, 0)}))
      << "the quake strikes column 3 first";
  Cast d;
  castle(d.g, 1, {{"trone", 1}, {"rempart", 0}, {"grenier", 2}, {"caserne", 3}});
  d.play(CardId::dragon);
  EXPECT_EQ(d.hit_targets().front(), d.col_id(1, 3, 0));

  // Rain from column 0; the first destruction makes the king flee and stops it.
  Cast r;
  castle(r.g, 1, {{"grenier", 0}, {"trone", 1}, {"rempart", 2}, {"rempart", 3}});
  // With 2 hp the grenier falls to the first drop, so a single hit proves that the rain stopped
  // before columns 1 to 3.
  r.g.room(1, r.col_id(1, 0, 0))->hp = 2;
  r.play(CardId::pluie);
  EXPECT_EQ(r.hit_targets().size(), 1u);
  EXPECT_EQ(r.g.winner, 0);
  EXPECT_EQ(r.g.fled, 1);
}

TEST(Spells, BlazeAndTrebuchet) {
  Cast c;
  castle(c.g, 1,
         {{"trone", 1},
          {"rempart", 2},
          {"grenier", 2},
          {"rempart", 0},
          {"rempart", 3},
          {"rempart", 3}});
  c.g.room(1, c.col_id(1, 2, 1))->hp = 2;
  // Taken before the play because the blaze changes column 2, and col_id indexes the column with
  // no bounds check.
  int under = c.col_id(1, 2, 0);
  c.play(CardId::incendie, Target::col(2));
  EXPECT_EQ(c.hit_targets().size(), 2u);
  EXPECT_EQ(c.hit_targets()[1], under) << "the room that was under the fallen top";
  c.play(CardId::incendie, Target::col(0));
  EXPECT_EQ(c.hit_targets().size(), 1u) << "a one-room column";

  Cast t;
  castle(t.g, 1, {{"trone", 1}, {"chapelle", 1}, {"rempart", 3}, {"rempart", 3}, {"rempart", 3}});
  int chapel = id_of(t.g, 1, "chapelle");
  t.play(CardId::trebuchet);
  ASSERT_EQ(t.events.size(), 2u);
  EXPECT_EQ(t.events[0].target, chapel) << "the throne's column, not the tallest";
  EXPECT_EQ(t.events[1].fx, HitFx::splash);
  // A share of the splash may be held back, so the sum of dmg and blocked is tested rather than
  // dmg: it gives the full 3 either way.
  EXPECT_EQ(t.events[1].dmg + t.events[1].blocked, 3);
}

TEST(Spells, UltimatumCoalitionAssassinRevenge) {
  Cast c;
  castle(c.g, 1, {{"trone", 1}, {"donjon", 0, 3}, {"chapelle", 1}, {"rempart", 2}});
  c.g.castles[1].wall = 2;
  // On a throne of 50, 16 hp is low enough for the card, as 16 * 3 = 48. The keep's crew and the
  // wall of 2 show that neither saves the throne.
  c.g.throne(1)->hp = 16;
  c.play(CardId::sommation);
  EXPECT_EQ(c.g.winner, 0);
  EXPECT_TRUE(c.g.throne(1) == nullptr);
  EXPECT_EQ(c.g.end_reason(), "charivari");

  Cast a;
  castle(a.g, 1, {{"trone", 1}, {"donjon", 0, 2}, {"chapelle", 1}});
  a.g.castles[1].wall = 2;
  a.play(CardId::assassin);
  EXPECT_EQ(a.events[0].dmg, 4) << "only the keep holds back the dagger";

  Cast k;
  castle(k.g, 0, {{"trone", 1}});
  castle(k.g, 1, {{"trone", 1}, {"donjon", 0, 3}, {"rempart", 2}, {"rempart", 3}, {"grenier", 3}});
  k.g.room(1, id_of(k.g, 1, "donjon"))->hp = 200;
  k.g.room(1, id_of(k.g, 1, "donjon"))->max = 200;
  int granary = id_of(k.g, 1, "grenier");
  k.play(CardId::coalition);
  ASSERT_EQ(k.events.size(), 1u);
  EXPECT_EQ(k.events[0].target, granary) << "the highest row, nearer the front";
  EXPECT_TRUE(k.events[0].destroyed);
}

TEST(Spells, Steal) {
  Cast s;
  castle(s.g, 0, {{"trone", 1}});
  castle(s.g, 1, {{"trone", 1}});
  s.g.castles[1].gold = 30;
  s.play(CardId::pillards);  // 60 - 9 = 51, +2 = 53, +4 = 57
  ASSERT_EQ(s.events.size(), 2u);
  // amount is what leaves the victim, got what the thief can still hold, kept what a vault saved.
  EXPECT_EQ(s.events[1].to_record().dump(),
            R"({"t":"steal","side":0,"amount":4,"got":4,"kept":0})");
  EXPECT_EQ(s.g.castles[0].gold, 57);

  // At 59 gold: the bonus gives 1 and the stolen gold beyond 60 is lost.
  GameState g = test::empty_state();
  castle(g, 0, {{"trone", 1}});
  castle(g, 1, {{"trone", 1}});
  g.castles[0].gold = 59;
  g.castles[1].gold = 30;
  Events e;
  // _spell applies the effect without charging the price, so the gold is still 59 here: the bonus
  // of 2 is cut to 60 - 59 = 1, and all 4 stolen leave the victim, 30 - 4 = 26, though none fits.
  g._spell(0, CardDB::card(CardId::pillards), Target::none(), e);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].amount, 1);
  EXPECT_EQ(e[1].amount, 4);
  EXPECT_EQ(e[1].got, 0);
  EXPECT_EQ(g.castles[1].gold, 26);

  // A vault of 6 before 8 gold: 2 taken and 2 of the 4 wanted saved.
  castle(g, 1, {{"trone", 1}, {"banque", 0}, {"donjon", 0}});
  g.castles[0].gold = 10;
  g.castles[1].gold = 8;
  e.clear();
  g._spell(0, CardDB::card(CardId::pillards), Target::none(), e);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[1].amount, 2);
  EXPECT_EQ(e[1].kept, 2);
  // Behind the vault with nothing reachable: the steal reports only what was kept.
  e.clear();
  // The theft before this one left 8 - 2 = 6 gold, exactly what the vault covers.
  g._spell(0, CardDB::card(CardId::pillards), Target::none(), e);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[1].to_record().dump(), R"({"t":"steal","side":0,"amount":0,"got":0,"kept":4})");
}

TEST(Spells, PeopleSpells) {
  Cast b;
  castle(b.g, 0, {{"trone", 1}, {"caserne", 0, 1}, {"grenier", 2, 1}, {"mage", 3, 0}});
  castle(b.g, 1, {{"trone", 1}, {"caserne", 0, 5}, {"grenier", 2, 1}, {"mage", 3, 2}});
  b.play(CardId::trahison);
  ASSERT_EQ(b.events.size(), 2u);
  EXPECT_EQ(b.events[0].room, id_of(b.g, 1, "grenier")) << "a bourgeois before a gueux";
  EXPECT_EQ(b.events[1].to_record()["src_side"], 1);
  // Only side 0 is laid out again; side 1 stays as the first betrayal left it. The boost event
  // comes first this time and shifts the others by one.
  castle(b.g, 0,
         {{"trone", 1}, {"caserne", 0, 1}, {"grenier", 2, 1}, {"mage", 3, 0}, {"chancellerie", 1}});
  b.play(CardId::trahison);
  ASSERT_GE(b.events.size(), 3u);
  EXPECT_EQ(b.events[0].t, EventKind::boost);
  EXPECT_EQ(b.events[1].room, id_of(b.g, 1, "mage")) << "with a chancellery, a noble first";

  Cast p;
  castle(p.g, 1, {{"trone", 1}, {"caserne", 0, 5}, {"grenier", 2, 1}});
  // The plague takes 3 people but no more than live in the room: 3 of 5 here, then 1 of 1 in
  // grenier.
  p.play(CardId::peste, Target::room(id_of(p.g, 1, "caserne")));
  EXPECT_EQ(p.events[0].delta, -3);
  p.play(CardId::peste, Target::room(id_of(p.g, 1, "grenier")));
  EXPECT_EQ(p.events[0].delta, -1);

  // Promotion without space: the source still loses one, then the overflow.
  Cast a;
  castle(a.g, 0, {{"trone", 1}, {"caserne", 0, 3}, {"chapelle", 2, 3}});
  castle(a.g, 1, {{"trone", 1}});
  a.play(CardId::adoubement, Target::none());
  ASSERT_EQ(a.events.size(), 2u);
  EXPECT_EQ(a.events[0].delta, -1);
  EXPECT_EQ(a.events[1].t, EventKind::heal);
  EXPECT_EQ(a.g.throne(0)->max, 52);

  Cast j;
  castle(j.g, 0, {{"caserne", 0, 5}});
  castle(j.g, 1, {{"caserne", 0, 3}, {"archers", 1, 1}, {"grenier", 2, 2}});
  j.play(CardId::jacquerie);
  ASSERT_EQ(j.events.size(), 3u) << "boost, then one event per gueux room";
  EXPECT_EQ(j.events[1].delta, -3);
  EXPECT_EQ(j.events[2].delta, -1);

  Cast dz;
  castle(dz.g, 1, {{"trone", 1}, {"grenier", 0, 1}, {"caserne", 2, 4}});
  dz.g.room(1, id_of(dz.g, 1, "grenier"))->hp = 6;
  dz.g.room(1, id_of(dz.g, 1, "caserne"))->hp = 6;
  dz.play(CardId::desertion);
  EXPECT_EQ(dz.events[0].room, id_of(dz.g, 1, "caserne"));
  EXPECT_EQ(dz.events[0].delta, -4);
}

TEST(Spells, BuildingAndMarks) {
  Cast m;
  castle(m.g, 0, {{"caserne", 0}, {"trone", 1}});
  // Equal to the turn count of 3 that Cast sets, which is what makes the room fresh.
  m.g.castles[0].cols[0][0].built = 3;
  m.play(CardId::charpentiers, Target::col(0));
  ASSERT_EQ(m.events.size(), 1u);
  EXPECT_EQ(m.events[0].to_record().dump(), R"({"t":"build","side":0,"room":)" +
                                                std::to_string(id_of(m.g, 0, "caserne")) +
                                                R"(,"col":1,"row":1,"moved":true})");
  EXPECT_TRUE(m.g.is_fresh(m.g.castles[0].cols[1][1])) << "it keeps its building mark";

  Cast u;
  // Five rooms leave one place in a column of at most 6. The new rempart goes in at row 0 and
  // pushes the others up; with built ABSENT and stats.built unchanged it does not pass for a room
  // the player built.
  castle(u.g, 0, {{"grenier", 2}, {"grenier", 2}, {"grenier", 2}, {"grenier", 2}, {"grenier", 2}});
  int cells = u.g.cells(0);
  u.play(CardId::soubassement, Target::col(2));
  EXPECT_EQ(u.g.castles[0].cols[2].size(), 6u);
  EXPECT_EQ(u.g.castles[0].cols[2][0].kind, RoomKind::rempart);
  EXPECT_EQ(u.g.castles[0].cols[2][0].built, ABSENT);
  EXPECT_EQ(u.g.cells(0), cells + 1);
  EXPECT_EQ(u.g.castles[0].stats.built, 0);

  Cast s;
  castle(s.g, 1, {{"caserne", 0, 2}});
  // stun stores a turn number, not a countdown: 10 + 5 = 15.
  s.g.turn_count = 10;
  s.play(CardId::sabotage, Target::room(id_of(s.g, 1, "caserne")));
  EXPECT_EQ(s.g.room(1, id_of(s.g, 1, "caserne"))->stun, 15);

  Cast w;
  w.play(CardId::boucliers);
  EXPECT_EQ(w.g.castles[0].wall, 2);
  EXPECT_EQ(w.g.castles[0].wall_left, 3);
  w.play(CardId::cri);
  EXPECT_EQ(w.g.castles[0].cry, 2);
  EXPECT_EQ(w.g.attack_bonus(0), 2);
}

TEST(Spells, RoomsThatActAtOnce) {
  // The traitor: a barracks charges its own front, loses one to its own oil, credits the caster.
  Cast t;
  castle(t.g, 0, {{"trone", 1}});
  castle(t.g, 1, {{"trone", 1}, {"caserne", 0, 3}, {"rempart", 3}, {"grenier", 3}, {"rempart", 2}});
  t.g.castles[1].cols[3][1].oil = true;
  t.play(CardId::felonie, Target::room(id_of(t.g, 1, "caserne")));
  ASSERT_EQ(t.events.size(), 3u);
  EXPECT_EQ(t.events[0].to_record().dump(), R"({"t":"turncoat","side":0,"tside":1,"room":)" +
                                                std::to_string(id_of(t.g, 1, "caserne")) + "}");
  // Attacker and victim are both side 1 in the event, yet the damage counts in side 0's stats.
  EXPECT_EQ(t.events[1].side, 1);
  EXPECT_EQ(t.events[1].tside, 1);
  EXPECT_EQ(t.events[1].target, t.col_id(1, 3, 0));
  EXPECT_EQ(t.events[2].to_record()["fx"], "oil");
  EXPECT_EQ(t.g.castles[0].stats.dmg, 3 + 2) << "3 gueux at the gate";

  // Order makes a room built this turn act; the volley never does.
  Cast o;
  castle(o.g, 0, {{"archers", 0, 2}, {"archers", 1, 2}});
  castle(o.g, 1, {{"rempart", 3}});
  o.g.castles[0].cols[0][0].built = o.g.turn_count;
  o.play(CardId::ordre, Target::room(o.col_id(0, 0, 0)));
  EXPECT_EQ(o.events.size(), 2u);
  o.play(CardId::assaut);
  ASSERT_EQ(o.events.size(), 1u);
  EXPECT_EQ(o.events[0].src, o.col_id(0, 1, 0));

  // The army: two passes.
  Cast a;
  castle(a.g, 0, {{"archers", 0, 2}, {"mage", 1, 1}});
  castle(a.g, 1, {{"rempart", 3}, {"rempart", 2}});
  a.play(CardId::armee);
  // Two rooms act in each of two passes: 2 * 2 = 4 hits.
  EXPECT_EQ(a.hit_targets().size(), 4u);
}

TEST(Spells, HealsAndFortifications) {
  Cast c;
  castle(c.g, 0, {{"trone", 1}, {"grenier", 1}, {"rempart", 3}});
  c.g.throne(0)->hp = 20;
  // priere must leave this room alone: benediction later finds it at 8 and heals 10 - 8 = 2, then
  // hourds lifts its maximum from 10 to 13.
  c.g.room(0, id_of(c.g, 0, "grenier"))->hp = 8;
  c.play(CardId::priere);
  ASSERT_EQ(c.events.size(), 2u);
  EXPECT_EQ(c.events[0].t, EventKind::boost);
  EXPECT_EQ(c.events[1].amount, 8);
  c.play(CardId::benediction);
  ASSERT_EQ(c.events.size(), 2u);
  EXPECT_EQ(c.events[1].amount, 2) << "the granary lacked 2";
  c.play(CardId::hourds);
  ASSERT_EQ(c.events.size(), 2u);
  EXPECT_EQ(c.events[0].target, id_of(c.g, 0, "grenier"));
  EXPECT_EQ(c.g.room(0, id_of(c.g, 0, "grenier"))->max, 13);
  c.play(CardId::fortif);
  EXPECT_EQ(c.events.size(), 2u);
  EXPECT_EQ(c.g.throne(0)->max, 54);
}
