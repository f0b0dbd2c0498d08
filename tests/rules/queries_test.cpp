/*
 * Sets up small castles by hand and checks the read-only questions that the rules ask of a state:
 * where a room is, what space, bonuses and income it gives, and which room or column an effect
 * would pick. castle() replaces a side's rooms but leaves gold and turn as they were, so tests
 * reuse one state and change a single value between two checks. Many cases put two candidates
 * level to pin down the tie-break, or remove them all to pin down the -1 answer. Ids are looked up
 * again after a castle is rebuilt.
 */
#include <gtest/gtest.h>

#include "rules/game_state.h"
#include "support/castles.h"

using namespace vorlanes;
using test::castle;
using test::id_of;

TEST(RoomQueries, PositionsAndCounts) {
  GameState g;
  g.setup(1);
  int throne = id_of(g, 0, "trone");
  EXPECT_EQ(g.locate(0, throne), (Pos{1, 0}));
  EXPECT_EQ(g.locate(1, throne), (Pos{-1, -1})) << "another castle's room";
  EXPECT_EQ(g.room(1, throne), nullptr);
  ASSERT_EQ(g.all_rooms(0).size(), 7u);
  EXPECT_EQ(g.all_rooms(0)[0]->kind, RoomKind::rempart);  // column 0 first
  // Seven rooms stand, and the throne is not counted among those left.
  EXPECT_EQ(g.rooms_left(0), 6);

  castle(g, 0, {{"caserne", 0, 5}, {"archers", 1, 5}, {"grenier", 2, 1}, {"comptoir", 2, 0}});
  // class_space adds up the free places of all rooms for a class, here 3 in the barracks and 3
  // with the archers; room_space gives the best single room, 3.
  EXPECT_EQ(g.class_space(0, Cls::gueux), 3 + 3);
  EXPECT_EQ(g.room_space(0, Cls::gueux), 3);
  EXPECT_EQ(g.class_count(0, Cls::gueux), 10);
  EXPECT_EQ(g.class_space(0, Cls::noble), 0);
  EXPECT_EQ(g.room_space(0, Cls::noble), 0);
  // The castle laid out just above has no throne, and the answer is a null pointer.
  EXPECT_EQ(g.throne(0), nullptr) << "a fallen throne";
  castle(g, 0, {{"mage", 0, 1}, {"mage", 1, 0}});
  // A mage room holds 2. One has a place left and the other two, so the best room offers 2 and the
  // class as a whole 3.
  EXPECT_EQ(g.room_space(0, Cls::noble), 2);
  EXPECT_EQ(g.class_space(0, Cls::noble), 3);
}

TEST(RoomQueries, Neighbours) {
  GameState g = test::empty_state();
  castle(g, 0,
         {{"rempart", 1},
          {"rempart", 1},
          {"rempart", 1},
          {"rempart", 1},
          {"rempart", 2},
          {"rempart", 2},
          {"rempart", 2}});
  EXPECT_EQ(g._neighbors(0, 1, 3).size(), 1u) << "row 3 of column 1: nothing in front";
  // Column 2 is only three rooms high, so row 3 has no neighbour in front and none above: just the
  // room below it.
  EXPECT_EQ(g._neighbors(0, 1, 2).size(), 3u);
  EXPECT_EQ(g._neighbors(0, 1, 2)[2]->id, g.castles[0].cols[2][2].id) << "below, above, then front";
}

TEST(RoomQueries, AlliancesAndPlacement) {
  GameState g = test::empty_state();
  castle(g, 0,
         {{"ecurie", 0},
          {"caserne", 1},
          {"ecurie", 2},
          {"alchimie", 3},
          {"mage", 3},
          {"bibliotheque", 3}});
  int barracks = id_of(g, 0, "caserne");
  // A stable stands on either side of the barracks, and the second adds nothing.
  EXPECT_EQ(g.alliance_bonus(0, barracks), 3) << "Cavalerie counts once";
  ASSERT_EQ(g.alliances_of(0, barracks).size(), 1u);
  int mage = id_of(g, 0, "mage");
  EXPECT_EQ(g.alliance_bonus(0, mage), 3) << "Arcanes and Grimoires";
  EXPECT_EQ(g.alliance_named(0, mage, "Grimoires"), 1);
  EXPECT_EQ(g.alliance_named(0, mage, "Cavalerie"), 0);
  EXPECT_EQ(g.alliance_bonus(0, 999), 0);

  EXPECT_EQ(g.place_bonus(0, barracks), 2) << "a barracks on the ground";
  // The answer is for the row a new room would take, which is the column's present height.
  EXPECT_EQ(g.place_bonus_at(0, RoomKind::archers, 3), 1) << "height 3 -> row 3";
  castle(g, 0, {{"rempart", 0}, {"rempart", 0}, {"rempart", 1}});
  // Two ramparts put the archers on row 2, which pays 1; the single rampart of column 1 puts them
  // on row 1, which pays nothing.
  EXPECT_EQ(g.place_bonus_at(0, RoomKind::archers, 0), 1);
  EXPECT_EQ(g.place_bonus_at(0, RoomKind::archers, 1), 0);
  EXPECT_EQ(g.place_bonus_at(0, RoomKind::grenier, 0), 1);
  EXPECT_EQ(g.place_bonus_at(0, RoomKind::grenier, 1), 0);

  castle(g, 0, {{"caserne", 1}});
  auto at = g.alliances_at(0, RoomKind::ecurie, 1);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_EQ(at[0]->name, "Cavalerie") << "the alliance the new room would give";
}

TEST(RoomQueries, VaultTheftAndRevenge) {
  GameState g = test::empty_state();
  castle(g, 0, {{"banque", 0}, {"donjon", 0}, {"banque", 1}});
  EXPECT_EQ(g.vault(0), 6) << "the largest bank's bonus, not the sum";
  g.castles[0].gold = 4;
  EXPECT_EQ(g.stealable(0), 0);
  g.castles[0].gold = 8;
  // Gold above the vault can be taken: 8 - 6 = 2. At 4 the vault covers it all.
  EXPECT_EQ(g.stealable(0), 2);
  g.castles[0].gold = 6;  // 2 taken from 8
  // 4 were wanted and 2 taken, leaving exactly the vault's 6, so the vault kept the other 2. Side
  // 1 has no bank, and the same shortfall counts as 0 below.
  EXPECT_EQ(g._kept(0, 4, 2), 2);
  castle(g, 1, {});
  EXPECT_EQ(g.vault(1), 0);
  EXPECT_EQ(g._kept(1, 4, 2), 0);

  const CardDef& rev = CardDB::card(CardId::revanche);
  castle(g, 0, {{"trone", 1}});
  struct Case {
    int enemy_rooms, want;
  };
  // 4 damage plus 2 for each enemy room, up to 12: 3 rooms give 10, and 9 rooms would give 22 but
  // stop at 12. Side 0 has nothing but its throne.
  for (Case c : std::vector<Case>{{0, 4}, {1, 6}, {3, 10}, {4, 12}, {9, 12}}) {
    for (Column& col : g.castles[1].cols) col.clear();
    for (int i = 0; i < c.enemy_rooms; ++i)
      g.castles[1].cols[i % 4].push_back(g.make_room(RoomKind::rempart));
    EXPECT_EQ(g.revenge_dmg(0, rev), c.want) << c.enemy_rooms;
  }
}

TEST(RoomQueries, IncomePreview) {
  GameState g = test::empty_state();
  castle(g, 0, {{"grenier", 0, 2}, {"comptoir", 1, 1}, {"banque", 2, 3}, {"chancellerie", 3, 1}});
  g.castles[0].gold = 12;
  g.castles[1].gold = 50;
  g.turn_count = 5;
  // 10 + (2 + 1 back) + 2 + min(3, 12 / 5) + tax 2
  EXPECT_EQ(g.income_preview(0), 10 + 3 + 2 + 2 + 2);
  // Income is cut to what fits under 60 gold: 5 from 55, and 0 from a full treasury.
  g.castles[0].gold = 55;
  EXPECT_EQ(g.income_preview(0), 5);
  g.castles[0].gold = 60;
  EXPECT_EQ(g.income_preview(0), 0);
  g.castles[0].gold = 12;
  // built equals the current turn, so the granary's whole 3 is missing from the sum. One turn
  // later it pays again.
  g.castles[0].cols[0][0].built = 5;  // a granary built this turn
  EXPECT_EQ(g.income_preview(0), 10 + 2 + 2 + 2);
  g.turn_count = 6;
  EXPECT_EQ(g.income_preview(0), 10 + 3 + 2 + 2 + 2);
  g.castles[1].gold = 1;
  EXPECT_EQ(g.income_preview(0), 10 + 3 + 2 + 2 + 1) << "tax is what the enemy can lose";
}

TEST(Pickers, ColumnsAndWeakest) {
  GameState g = test::empty_state();
  EXPECT_EQ(g.arrow_col(1), -1);
  EXPECT_EQ(g.front_ground(1), -1);
  EXPECT_EQ(g.bolt_target(1), -1);
  EXPECT_EQ(g.tallest_top(1), -1);
  EXPECT_TRUE(g.potion_targets(1).empty());
  castle(g, 1, {{"rempart", 0}, {"mage", 0}, {"trone", 1}, {"rempart", 2}, {"mage", 2}});
  EXPECT_EQ(g.arrow_col(1), 2) << "column 3 empty";
  EXPECT_EQ(g.boulder_col(1), 1);
  EXPECT_EQ(g.front_ground(1), g.castles[1].cols[2][0].id);
  EXPECT_EQ(g.bolt_target(1), g.castles[1].cols[0][1].id) << "equal hp: castle order";
  castle(g, 1, {{"rempart", 0}, {"mage", 2}});
  // While a throne stands its column is chosen; without one the boulder goes to the column nearest
  // the front.
  EXPECT_EQ(g.boulder_col(1), 2) << "no throne: the frontmost column";

  struct Heights {
    std::array<int, 4> h;
    int want;
  };
  // Height decides and the front wins ties: 3, 3, 1, 3 gives column 3, and 3, 4, 4, 0 gives column
  // 2.
  for (Heights t : std::vector<Heights>{{{3, 3, 1, 3}, 3}, {{3, 4, 4, 0}, 2}, {{1, 0, 0, 0}, 0}}) {
    for (int c = 0; c < 4; ++c) {
      g.castles[1].cols[c].clear();
      for (int i = 0; i < t.h[c]; ++i)
        g.castles[1].cols[c].push_back(g.make_room(RoomKind::rempart));
    }
    EXPECT_EQ(g.tallest_col(1), t.want);
  }
  auto p = g.potion_targets(1);
  ASSERT_EQ(p.size(), 1u);
  // Movement goes one column towards the back, except from column 0, which has nothing behind it
  // and sends to column 1.
  EXPECT_EQ(GameState::move_dest(0), 1);
  EXPECT_EQ(GameState::move_dest(1), 0);
  EXPECT_EQ(GameState::move_dest(3), 2);
  // Half the people, rounded up: 5 lose 3 and a lone one is lost, while an empty room loses
  // nobody.
  EXPECT_EQ(GameState::plague_loss(5), 3);
  EXPECT_EQ(GameState::plague_loss(1), 1);
  EXPECT_EQ(GameState::plague_loss(0), 0);
}

TEST(Pickers, PeopleChoices) {
  GameState g = test::empty_state();
  castle(g, 1, {{"caserne", 0, 5}, {"grenier", 1, 1}});
  castle(g, 0, {{"caserne", 0, 1}, {"grenier", 1, 1}});
  ClassSet plain = class_bit(Cls::gueux) | class_bit(Cls::bourgeois);
  // The class order outweighs numbers: the granary's one bourgeois is preferred to five in the
  // barracks, as long as the receiver has a place for him.
  EXPECT_EQ(g.betray_source(1, 0, plain), id_of(g, 1, "grenier")) << "the bourgeois first";
  g.castles[0].cols[1][0].people = 6;  // the receiver's granary is full
  EXPECT_EQ(g.betray_source(1, 0, plain), id_of(g, 1, "caserne"));
  castle(g, 1, {{"caserne", 0, 5}, {"mage", 1, 1}});
  castle(g, 0, {{"caserne", 0, 1}});
  // An empty class set does not mean nobody. It prefers the mage once the receiver has a noble
  // place, and falls back to the barracks until then.
  EXPECT_EQ(g.betray_source(1, 0, 0), id_of(g, 1, "caserne")) << "no noble room with space";
  castle(g, 0, {{"caserne", 0, 1}, {"mage", 1, 0}});
  EXPECT_EQ(g.betray_source(1, 0, 0), id_of(g, 1, "mage"));
  EXPECT_EQ(g.betray_source(1, 0, plain), id_of(g, 1, "caserne"));

  castle(g, 0, {{"caserne", 0, 3}, {"archers", 1, 3}, {"catapulte", 2, 0}});
  const CardDef& adoub = CardDB::card(CardId::adoubement);
  // Barracks and archers tie at 3 people, and the room in column 0 is named.
  EXPECT_EQ(g.promote_source(0, adoub), id_of(g, 0, "caserne"));
  castle(g, 0, {{"caserne", 0, 0}});
  EXPECT_EQ(g.promote_source(0, adoub), -1);

  castle(g, 1, {{"trone", 0}, {"caserne", 1, 2}, {"grenier", 2, 4}, {"mage", 3, 2}});
  EXPECT_EQ(g.jail_target(1), id_of(g, 1, "grenier"));
  castle(g, 1, {{"trone", 0}, {"mage", 3, 2}});
  // Two people in the mage room and the throne are there, but neither room can be jailed from.
  EXPECT_EQ(g.jail_target(1), -1);

  castle(g, 1, {{"grenier", 0, 1}, {"caserne", 1, 4}, {"trone", 2}});
  g.castles[1].cols[0][0].hp = 6;
  g.castles[1].cols[1][0].hp = 6;
  EXPECT_EQ(g.desert_target(1), id_of(g, 1, "caserne")) << "equal hp: more people";
  castle(g, 1, {{"trone", 2}, {"rempart", 0, 0}});
  // A throne and a rampart without people leave nobody to desert.
  EXPECT_EQ(g.desert_target(1), -1);

  castle(g, 1,
         {{"rempart", 0},
          {"grenier", 0},
          {"rempart", 2},
          {"grenier", 2},
          {"caserne", 3},
          {"archers", 3},
          {"mage", 3}});
  EXPECT_EQ(g.coalition_target(1), g.castles[1].cols[2][1].id) << "same row: nearer the front";
  castle(g, 1, {{"trone", 0}, {"caserne", 0}});
  EXPECT_EQ(g.coalition_target(1), -1);
}

TEST(RuleQueries, FreshStunnedCellsAndConditions) {
  GameState g;
  g.setup(1);
  Room r = g.make_room(RoomKind::grenier);
  g.turn_count = 7;
  EXPECT_FALSE(g.is_fresh(r)) << "a set-up room is never fresh";
  r.built = 7;
  EXPECT_TRUE(g.is_fresh(r));
  g.turn_count = 8;
  EXPECT_FALSE(g.is_fresh(r));
  r.stun = 15;
  // stun names the last turn of the effect: 15 is still stunned and 16 is free.
  for (int t : {10, 15}) {
    g.turn_count = t;
    EXPECT_TRUE(g.stunned(r)) << t;
  }
  g.turn_count = 16;
  EXPECT_FALSE(g.stunned(r));
  EXPECT_FALSE(g.stunned(g.make_room(RoomKind::grenier)));
  Room forge = g.make_room(RoomKind::forge);
  EXPECT_TRUE(GameState::is_attack_room(forge));
  EXPECT_FALSE(GameState::is_attack_room(g.make_room(RoomKind::trone)));
  EXPECT_EQ(g.cells(0), 6);
  // The window opens on turns 5 and 6, shuts at 7 and is open again at 11.
  EXPECT_FALSE(GameState::slow_ready(4));
  EXPECT_TRUE(GameState::slow_ready(5));
  EXPECT_TRUE(GameState::slow_ready(6));
  EXPECT_FALSE(GameState::slow_ready(7));
  EXPECT_TRUE(GameState::slow_ready(11));

  EXPECT_FALSE(g.cond_met(0, CardId::boule_feu));
  // Addresses are compared: with the condition unmet, the catalogue's own card comes back and not
  // a copy.
  EXPECT_EQ(&g.card_for(0, CardId::boule_feu), &CardDB::card(CardId::boule_feu));
  test::castle(g, 0, {{"trone", 1}, {"mage", 0}, {"caserne", 2, 6}});
  EXPECT_TRUE(g.cond_met(0, CardId::boule_feu));
  // The mage room meets the condition, and the damage rises from 8 to 11 on a card apart from the
  // catalogue's, which the rest of the rules share.
  EXPECT_EQ(g.card_for(0, CardId::boule_feu).dmg, 11);
  EXPECT_TRUE(g.card_for(0, CardId::boule_feu).boosted);
  EXPECT_EQ(CardDB::card(CardId::boule_feu).dmg, 8) << "the catalogue stays unchanged";
  EXPECT_TRUE(g.cond_met(0, CardId::pluie));
  EXPECT_TRUE(g.cond_met(0, CardId::jacquerie));
  g.castles[0].gold = 9;
  g.castles[1].gold = 10;
  EXPECT_TRUE(g.cond_met(0, CardId::pillards));
  // The raiders' condition needs strictly less gold than the enemy: 9 against 10 meets it, 9
  // against 9 does not.
  g.castles[1].gold = 9;
  EXPECT_FALSE(g.cond_met(0, CardId::pillards));
  EXPECT_FALSE(g.cond_met(0, CardId::priere));
  // Lowering the throne to 25 hp is the one change between the two prayer checks.
  g.throne(0)->hp = 25;
  EXPECT_TRUE(g.cond_met(0, CardId::priere));
  EXPECT_FALSE(g.cond_met(0, CardId::sape));
}
