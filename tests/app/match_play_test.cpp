// The match's presentation and the local player's turn on the headless host: what each kind
// of event shows, plays and lasts, refusals, plays with one or several targets, the dealing of
// the hand, the saved match and the castles left in line with the rules.
#include <algorithm>
#include <filesystem>

#include "game.h"
#include "platform/files.h"
#include "platform/kv_file.h"
#include "platform/scene_tree.h"
#include "platform/ui/containers.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "rules/moves.h"
#include "temp_home.h"
#include "views/card_view.h"
#include "views/castle_view.h"
#include "views/fx.h"
#include "views/hud_line.h"
#include "views/layout.h"
#include "views/room_view.h"

namespace vorlanes {
namespace {

using test::Game;
using Sounds = std::vector<std::pair<std::string, double>>;

// Fixture with one real controller per test. A test edits `m->state` by hand, calls the controller
// directly or clicks through the host, then steps frames until a coroutine reports that it has
// ended. After a hand is edited, `_rebuild_hand()` has to run before its cards are looked up,
// since the views do not follow the state by themselves.
class MatchPlayTest : public test::TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    g = std::make_unique<Game>();
    m = g->main;
    // The controller records into the fixture's own vector, so a test can ask which sounds were
    // played and at what pitch.
    m->sound_trace = &sounds;
  }
  void TearDown() override {
    // This has to come before `g.reset()`: `m` points into the game and dangles once it is gone.
    m->sound_trace = nullptr;
    g.reset();
    TempHome::TearDown();
  }

  // A fresh match at the local player's first action, as the turn loop opens it.
  void start(int64_t seed = 7) {
    // The fields are set by hand instead of through `new_game()`, so no turn loop runs beside the
    // test and nothing but the test's own calls moves the match on.
    m->menu_root->visible = false;
    m->mode = Mode::Free;
    m->human = 0;
    m->game_id += 1;
    // A coroutine left from an earlier `start()` in the same test compares this serial and stops,
    // so it cannot act on the new state.
    m->state_serial += 1;
    m->state = GameState();
    m->state.setup(seed);
    // The events of this turn start are dropped without being shown. A test that goes on from here
    // must not open side 0's first turn again.
    m->state.start_turn(0);
    m->_set_battle_hud(true);
    m->fx->clear();
    for (int s = 0; s < 2; ++s) {
      m->castle_views[s]->clear();
      m->castle_views[s]->sync(m->state.castles[s], false);
    }
    m->selected = -1;
    m->targets.clear();
    m->_rebuild_hand();
    m->_refresh_hud();
    m->player_turn = true;
    m->busy = false;
    // Two frames let the views settle. The sounds are cleared only afterwards, so a test hears
    // nothing but what it causes itself.
    g->host.step(2);
    sounds.clear();
  }

  // Runs the animation of `evs` to its end; the game time it took.
  double animate(Events evs, int max_frames = 2000) {
    // `run()` sets this through its pointer when `_animate` returns, which is how the loop below
    // knows the end from a mere pause.
    bool done = false;
    m->spawn(run(m, std::move(evs), &done));
    int frames = 0;
    while (!done && frames < max_frames) g->host.step(), ++frames;
    EXPECT_TRUE(done);
    // Frames are turned into game time, so the result does not hang on the frame length: 8 frames
    // of 1/20 s and 24 of 1/60 s both give 0.4 s.
    return frames * g->host.dt();
  }
  // A static function with its arguments by value, because a coroutine keeps copies of its
  // parameters in its frame. The captures of a temporary lambda would be gone by the first resume.
  static Task<void> run(Main* main, Events evs, bool* done) {
    co_await main->_animate(std::move(evs));
    *done = true;
  }

  // The pitch must match as well as the name. With the default, a sound played at 1.26 does not
  // count as played; the tolerance only absorbs rounding.
  bool played(const std::string& name, double pitch = 1.0) const {
    return std::any_of(sounds.begin(), sounds.end(), [&](const auto& s) {
      return s.first == name && std::abs(s.second - pitch) < 1e-9;
    });
  }
  // Looks only at the texts the effects layer holds at the moment of the call, and compares the
  // whole string.
  bool shown_text(const std::string& t) const {
    return std::any_of(m->fx->texts.begin(), m->fx->texts.end(),
                       [&](const Fx::Text& x) { return x.text == t; });
  }
  int shots() const { return static_cast<int>(m->fx->shots.size()); }
  // Searches by the card's index in the hand, not by its place in the list of views. Null when no
  // view carries that index.
  CardView* card_at(int idx) const {
    for (CardView* cv : m->card_views)
      if (cv->index == idx) return cv;
    return nullptr;
  }
  int enemy_room() const { return m->state.castles[1].cols[3][0].id; }

  // Owns the game; `m` is only borrowed from it and is valid between `SetUp` and `TearDown`.
  std::unique_ptr<Game> g;
  Main* m = nullptr;
  Sounds sounds;
};

// Fills in the kind and the side only. Every other field keeps its default, so each row below sets
// just what its event needs.
GameEvent event(EventKind t, int side = 0) {
  GameEvent e;
  e.t = t;
  e.side = static_cast<int8_t>(side);
  return e;
}

// Each row gets a fresh match and a single event, shown without being applied to the state. Its
// flight, length, sounds, message and floating text are then compared with the row.
TEST_F(MatchPlayTest, EachEventKindShowsPlaysAndLastsAsItShould) {
  struct Row {
    const char* name;
    // A function and not a ready event, because room ids are known only once `start()` has set up
    // the match.
    std::function<GameEvent(const GameState&)> make;
    Sounds sounds;        // each must have played
    std::string message;  // the message line afterwards ("" : unchanged)
    std::string text;     // a floating text shown ("" : none looked for)
    int shots;            // projectiles in flight right after
    double seconds;       // game time taken
  };
  const std::vector<Row> rows = {
      {"pass",
       [](const GameState&) { return event(EventKind::pass); },
       {{"tick", 0.6}},
       "",
       "Tour passé",
       0,
       0.4},
      {"gold",
       [](const GameState&) {
         GameEvent e = event(EventKind::gold);
         e.src = -1, e.amount = 25;
         return e;
       },
       {{"coin", 1.0}},
       "",
       "+25 or",
       4,
       0.3},
      {"wall",
       [](const GameState&) {
         GameEvent e = event(EventKind::wall);
         e.amount = 2, e.turns = 3;
         return e;
       },
       {{"heal", 0.8}},
       "Boucliers levés : chaque coup fait 2 de moins pendant 3 tours ennemis.",
       "",
       0,
       0.3},
      {"riposte",
       [](const GameState&) {
         // The event carries no amount, yet the message ends in +2: that figure does not come from
         // a field set here.
         GameEvent e = event(EventKind::riposte);
         e.type = Kind::protect, e.against = Kind::attack;
         return e;
       },
       {{"coin", 1.3}},
       "Riposte ! Protection bat attaque : +2.",
       "",
       0,
       0.3},
      {"cry",
       [](const GameState&) {
         GameEvent e = event(EventKind::cry);
         e.amount = 2;
         return e;
       },
       {{"march", 1.3}},
       "Cri de guerre : +2 dégâts à tes attaques, à la fin de ce tour !",
       "",
       0,
       0.3},
      {"stun",
       [](const GameState& s) {
         GameEvent e = event(EventKind::stun);
         e.tside = 1, e.room = s.castles[1].cols[3][0].id;
         return e;
       },
       {{"hit", 1.4}},
       "",
       "sabotée !",
       1,
       0.3},
      {"spy",
       [](const GameState&) {
         // An ordinary draw event becomes the spy's theft through `from`, which names the side
         // that loses the card.
         GameEvent e = event(EventKind::draw);
         e.from = 1;
         return e;
       },
       {{"card", 1.0}},
       "L'espion vole une carte !",
       "",
       1,
       0.2},
      {"theft by the player",
       [](const GameState&) {
         // The two theft rows share sounds and length but look for different texts: this one for
         // the loss, "-7 or", the enemy's for the gain, "+2 or".
         GameEvent e = event(EventKind::steal, 0);
         e.src = -1, e.amount = 7, e.got = 7;
         return e;
       },
       {{"steal", 1.0}, {"coin", 1.0}},
       "Tu voles 7 or !",
       "-7 or",
       5,
       1.05},
      {"theft by the enemy",
       [](const GameState&) {
         GameEvent e = event(EventKind::steal, 1);
         e.src = -1, e.amount = 2, e.got = 2;
         return e;
       },
       {{"steal", 1.0}, {"coin", 1.0}},
       "L'ennemi vole 2 or !",
       "+2 or",
       2,
       1.05},
      {"order on a room gone",
       [](const GameState&) {
         // No room has the id 999. An order whose room has disappeared must be passed over at
         // once, with no sound, message or wait.
         GameEvent e = event(EventKind::order);
         e.room = 999;
         return e;
       },
       {},
       "",
       "",
       0,
       0.0},
      {"hit of 1",
       [](const GameState& s) {
         // The rules have not dealt this blow, so `hp_after` is worked out here from the room's
         // present hp, as the rules would report it.
         GameEvent e = event(EventKind::hit);
         const Room& r = s.castles[1].cols[3][1];
         e.fx = HitFx::bolt, e.src = -1, e.tside = 1, e.target = r.id, e.col = 3, e.row = 1;
         e.dmg = 1, e.hp_after = r.hp - 1, e.kind = r.kind;
         return e;
       },
       {{"bolt", 1.0}, {"hit", 1.26}},
       "",
       "-1",
       0,
       0.4},
      {"power",
       [](const GameState&) {
         GameEvent e = event(EventKind::power);
         e.name = "Dîme";
         return e;
       },
       {{"turn", 1.0}},
       "Ton pouvoir : Dîme !",
       "",
       0,
       0.45},
      {"none", [](const GameState&) { return event(EventKind::none); }, {}, "", "", 0, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start();
    // A marker text: if it is still there afterwards, the event left the message line alone, which
    // an empty `message` in the row asks for.
    m->msg_label->text = "avant";
    GameEvent e = row.make(m->state);
    // The shots are counted as the event's flight leaves them, before they land.
    bool done = false;
    m->spawn(run(m, {e}, &done));
    // Exactly one frame, since the projectiles are counted in flight. The count below starts at 1
    // to include it in the time taken.
    g->host.step();
    EXPECT_EQ(shots(), row.shots);
    int frames = 1;
    while (!done && frames < 600) g->host.step(), ++frames;
    ASSERT_TRUE(done);
    // Waits end on whole frames, hence a margin of two and a half. For a row of 0.0 s this means
    // that the event must be over within two frames.
    EXPECT_NEAR(frames * g->host.dt(), row.seconds, 2.5 * g->host.dt());
    for (const auto& [name, pitch] : row.sounds)
      EXPECT_TRUE(played(name, pitch)) << name << " " << pitch;
    // A row without sounds demands silence. A row with sounds only demands that those are among
    // the ones heard.
    if (row.sounds.empty()) {
      EXPECT_TRUE(sounds.empty());
    }
    EXPECT_EQ(m->msg_label->text, row.message.empty() ? "avant" : row.message);
    if (!row.text.empty()) {
      EXPECT_TRUE(shown_text(row.text)) << row.text;
    }
  }
}

// The rules take the chased king's throne away with the card; the view still shows the room,
// and the king who runs off is no longer drawn on his seat.
TEST_F(MatchPlayTest, TheCharivariTakesTheKingOffHisSeatAsHeRunsOff) {
  start();
  // The id is kept because the play removes the throne from the state. Afterwards `throne(1)` is
  // null and only the view can still be found by this id.
  const int throne = m->state.throne(1)->id;
  m->state.room(1, throne)->hp = 10;  // a third of its hp or less: the king is frightened
  Castle& me = m->state.castles[0];
  me.gold = 60;
  me.hand[0] = CardId::sommation;
  // Changes the state at once and returns the events that tell of it. The views lag behind until
  // those events are animated, and the checks below look at this gap.
  MoveResult r = play_move(m->state, 0, Move::play(0, Target::none()));
  ASSERT_TRUE(r.played());
  ASSERT_EQ(m->state.throne(1), nullptr);
  RoomView* seat = m->castle_views[1]->view_of(throne);
  ASSERT_NE(seat, nullptr);
  ASSERT_GT(seat->people, 0);
  bool done = false;
  // The events are moved out of `r`, so everything needed from the result is checked before this
  // line.
  m->spawn(run(m, std::move(r.events), &done));
  int frames = 0;
  while (m->msg_label->text.rfind("Charivari !", 0) != 0 && frames < 600) g->host.step(), ++frames;
  ASSERT_EQ(m->msg_label->text, "Charivari ! Le roi ennemi, poule mouillée, détale !");
  // Looked up again instead of reusing the earlier pointer, because frames have run since.
  seat = m->castle_views[1]->view_of(throne);
  ASSERT_NE(seat, nullptr);
  EXPECT_EQ(seat->people, 0);
  // One king runs off, the one that left the seat.
  EXPECT_EQ(std::count_if(m->fx->arrivals.begin(), m->fx->arrivals.end(),
                          [](const Fx::Arrival& a) { return a.leave && a.side == 1 && a.n == 1; }),
            1);
  while (!done && frames < 2000) g->host.step(), ++frames;
  EXPECT_TRUE(done);
}

TEST_F(MatchPlayTest, AReplacedStateStopsTheEventsWithoutResyncing) {
  start();
  bool done = false;
  // With frames of 1/60 s, a pass of 0.4 s takes 24, so the serial changes during the first event.
  // The 60 frames that follow would be enough for the second one too, so a single tick shows that
  // it was dropped.
  m->spawn(run(m, {event(EventKind::pass), event(EventKind::pass)}, &done));
  g->host.step(6);
  m->state_serial += 1;  // a new match replaced the state
  g->host.step(60);
  // The coroutine has to return when its match is gone, not stay suspended.
  EXPECT_TRUE(done);
  EXPECT_EQ(
      std::count_if(sounds.begin(), sounds.end(), [](const auto& s) { return s.first == "tick"; }),
      1);
}

TEST_F(MatchPlayTest, AnimatedTurnsLeaveEveryRoomViewInItsCell) {
  start(11);
  // Longer frames keep the number of steps down over eight animated half-turns.
  g->host.set_dt(1.0 / 20);
  // A generator of its own with a fixed seed: the moves are the same on each run and choosing them
  // draws nothing from the match's own generator.
  Rng chooser(5);
  std::vector<Move> moves;
  for (int half = 0; half < 8 && m->state.winner < 0; ++half) {
    const int side = half % 2;
    // `start()` has already opened side 0's first turn, so the first half-turn adds no opening
    // events. Opening it again would apply the start of the turn twice.
    Events evs = half == 0 ? Events{} : m->state.start_turn(side);
    legal_moves(m->state, side, moves);
    Move mv = moves.empty() ? Move::pass()
                            : moves[chooser.randi_range(0, static_cast<int64_t>(moves.size()) - 1)];
    MoveResult r = play_move(m->state, side, mv);
    ASSERT_TRUE(r.played());
    // The order matters: opening of the turn, then the move, then the rooms' actions. They are
    // animated as one run while the state already stands at its end, so the views have to arrive
    // there from the events.
    evs.insert(evs.end(), r.events.begin(), r.events.end());
    // Once the move has decided the match, the rooms no longer act.
    if (m->state.winner < 0) {
      Events a = activate(m->state, side);
      evs.insert(evs.end(), a.begin(), a.end());
    }
    animate(evs, 20000);
    g->host.step(20);  // the last falls and slides settle
    // Checked both ways: every room of the state has a view in its own cell with the right hp, and
    // every view belongs to a room, except those already queued for deletion.
    for (int s = 0; s < 2; ++s) {
      std::vector<int> ids;
      for (const Room* r : m->state.all_rooms(s)) {
        RoomView* v = m->castle_views[s]->view_of(r->id);
        ASSERT_NE(v, nullptr) << "side " << s << " room " << r->id;
        Pos p = m->state.locate(s, r->id);
        EXPECT_EQ(v->position, m->castle_views[s]->room_pos(p.col, p.row))
            << "side " << s << " room " << r->id;
        EXPECT_EQ(v->hp, r->hp);
        ids.push_back(r->id);
      }
      for (RoomView* v : m->castle_views[s]->views)
        if (!v->queued_for_free()) {
          EXPECT_NE(std::find(ids.begin(), ids.end(), v->room_id), ids.end());
        }
    }
  }
}

TEST_F(MatchPlayTest, ARefusedCardSaysWhyWithTheErrorSoundAndChangesNothing) {
  start();
  Castle& me = m->state.castles[0];
  me.hand[1] = CardId::coalition;
  me.hand[2] = CardId::grenier;
  // The purse holds exactly the price of this card, so it can be selected while the dearest card
  // of the catalogue, found below, cannot be paid for.
  const int gold = m->state.cost_of(0, CardId::grenier);
  me.gold = gold;
  CardId dear = CardId::grenier;
  for (const CardDef& c : CardDB::CARDS)
    if (m->state.cost_of(0, c.id) > m->state.cost_of(0, dear)) dear = c.id;
  me.hand[0] = dear;
  const int dear_cost = m->state.cost_of(0, dear);
  ASSERT_GT(dear_cost, gold);
  m->_rebuild_hand();
  // A card with several targets is selected first: a refusal leaves it selected.
  m->_select_card(2);
  ASSERT_EQ(m->selected, 2);
  // Taken while the purse holds `gold`. The purse is raised to 60 further down for the coalition
  // and put back before the final comparison, which would fail otherwise.
  const Record before = m->state.to_dict();
  sounds.clear();
  m->_on_card_clicked(card_at(0), MouseButton::Left);
  EXPECT_TRUE(played("error"));
  EXPECT_EQ(m->msg_label->text, "« " + std::string(CardDB::card(dear).name) + " » coûte " +
                                    std::to_string(dear_cost) + " or : il t'en manque " +
                                    std::to_string(dear_cost - gold) + ".");
  EXPECT_EQ(m->selected, 2);
  // Without a target: the coalition wants an enemy bigger than the player.
  me.gold = 60;
  sounds.clear();
  m->_on_card_clicked(card_at(1), MouseButton::Left);
  EXPECT_TRUE(played("error"));
  int cells = m->state.cells(0);
  EXPECT_EQ(m->msg_label->text, "« " + std::string(CardDB::card(CardId::coalition).name) +
                                    " » : l'ennemi doit avoir plus de cases que toi (" +
                                    std::to_string(m->state.cells(1)) + " contre " +
                                    std::to_string(cells) + ").");
  EXPECT_EQ(m->selected, 2);
  me.gold = gold;
  // A play the rules refuse (a target that is not offered) changes nothing either.
  sounds.clear();
  // Calls the play directly, past the click's own checks, so the refusal comes from the rules.
  // Unlike a refused click, it drops the selection.
  m->spawn(m->_play(2, Target::room(999)));
  g->host.step(30);
  EXPECT_TRUE(played("error"));
  EXPECT_EQ(m->selected, -1);
  EXPECT_EQ(m->state.to_dict(), before);
  // After a refusal the turn must still be the player's, with no play under way; otherwise the
  // match would hang.
  EXPECT_TRUE(m->player_turn);
  EXPECT_FALSE(m->busy);
}

TEST_F(MatchPlayTest, ACardWithOneTargetPlaysAtOnceAndOneWithSeveralAsks) {
  start();
  Castle& me = m->state.castles[0];
  me.gold = 60;
  // The first card of the catalogue that the rules offer exactly one target.
  std::optional<CardId> single;
  for (const CardDef& c : CardDB::CARDS) {
    // Each candidate is written into slot 0 to ask the rules about it. The loop stops at the first
    // that fits, so that card is still in the slot when the hand is rebuilt.
    me.hand[0] = c.id;
    if (m->state.can_play(0, 0) && m->state.targets_for(0, c.id).size() == 1) {
      single = c.id;
      break;
    }
  }
  ASSERT_TRUE(single.has_value());
  me.hand[1] = CardId::caserne;
  m->_rebuild_hand();
  int done = 0;
  m->player_done.connect([&] { ++done; });
  // Read before the play, because `me` refers to the live state and its hand shrinks by the played
  // card.
  const size_t hand_before = me.hand.size();

  m->_on_card_clicked(card_at(1), MouseButton::Left);
  EXPECT_EQ(m->selected, 1);
  EXPECT_GE(m->targets.size(), 2u);
  EXPECT_EQ(m->msg_label->text.rfind(
                "Choisis une colonne de ton château : la salle se pose au sommet.", 0),
            0u);
  // The right button gives up the choice of a target and brings the general hint back to the
  // message line.
  m->_on_card_clicked(card_at(1), MouseButton::Right);
  EXPECT_EQ(m->selected, -1);
  EXPECT_EQ(m->msg_label->text, std::string(Main::HINT));

  m->_on_card_clicked(card_at(0), MouseButton::Left);
  // No selection step in between: the click itself has started the play, and `busy` is set before
  // any frame runs.
  EXPECT_TRUE(m->busy);
  EXPECT_EQ(m->msg_label->text, "Tu joues « " + std::string(CardDB::card(*single).name) + " ».");
  for (int i = 0; i < 1200 && done == 0; ++i) g->host.step();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(m->player_turn);
  EXPECT_EQ(m->state.castles[0].hand.size(), hand_before - 1);
  EXPECT_EQ(m->state.castles[0].played_turn, m->state.turn_count);
  EXPECT_TRUE(m->_stopped(0));
  // The wording depends on whether the side has already played this turn. Side 0 has, so it has no
  // card left; side 1 has not, so it never had one.
  EXPECT_EQ(m->_pass_line(0), "Plus de carte jouable : fin du tour");
  EXPECT_EQ(m->_pass_line(1), "Aucune carte jouable : tour passé");
}

TEST_F(MatchPlayTest, LeavingDuringTheFlightTouchesNothingAndSignalsNothing) {
  start();
  m->state.castles[0].gold = 60;
  m->state.castles[0].hand[0] = CardId::caserne;
  m->_rebuild_hand();
  int done = 0;
  m->player_done.connect([&] { ++done; });
  m->spawn(m->_play(0, Target::col(0)));
  g->host.step(5);
  // Taken while the card is in flight, whatever the play has changed so far. Only changes made
  // after the match is left would show in the comparison.
  const Record mid = m->state.to_dict();
  m->state_serial += 1;
  g->host.step(120);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(m->state.to_dict(), mid);
}

TEST_F(MatchPlayTest, TheHandDealsOnlyTheCardsBeyondTheKeptOnes) {
  start();
  Castle& me = m->state.castles[0];
  while (me.hand.size() > 5) me.hand.pop_back();
  m->_rebuild_hand();
  EXPECT_EQ(m->hand_kept[0], 5);
  me.hand.push_back(CardId::grenier);
  me.hand.push_back(CardId::chapelle);
  // The argument is the number of leading cards that stay as they are. With 5 kept out of 7, cards
  // 5 and 6 are dealt face down and cannot be used until they have turned over.
  m->_rebuild_hand(m->hand_kept[0]);
  ASSERT_EQ(m->card_views.size(), 7u);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(card_at(i)->face_down) << i;
  for (int i = 5; i < 7; ++i) {
    EXPECT_TRUE(card_at(i)->face_down) << i;
    EXPECT_FALSE(card_at(i)->interactive) << i;
  }
  g->host.step(60);
  for (int i = 0; i < 7; ++i) {
    EXPECT_FALSE(card_at(i)->face_down) << i;
    EXPECT_EQ(card_at(i)->position, (Vec2{56.0f + 76 * i, 262})) << i;  // 7 cards from x 56
  }
  EXPECT_EQ(m->hand_kept[0], 7);
  // The other player of a shared screen keeps their own count.
  EXPECT_EQ(m->hand_kept[1], 0);

  // Expected layout of a hand of `n` cards: x of the first one and the distance to the next. Ten
  // cards start at 5 and step by 62, so the last stands at 5 + 9 * 62 = 563.
  struct Lay {
    int n, x0, step;
  };
  for (Lay l : {Lay{10, 5, 62}, Lay{9, 4, 70}, Lay{8, 18, 76}, Lay{1, 284, 76}}) {
    while (static_cast<int>(me.hand.size()) > l.n) me.hand.pop_back();
    while (static_cast<int>(me.hand.size()) < l.n) me.hand.push_back(CardId::grenier);
    m->_rebuild_hand();
    for (int i = 0; i < l.n; ++i) {
      EXPECT_EQ(card_at(i)->position.x, l.x0 + i * l.step) << l.n << " cards, card " << i;
      // Under a step of 72 the cards are drawn compact, except the last, which has none after it.
      // So hands of 10 and 9 have compact cards, hands of 8 and 1 have none.
      EXPECT_EQ(card_at(i)->compact, l.step < 72 && i != l.n - 1);
    }
  }
}

TEST_F(MatchPlayTest, TheHudShowsBothSidesFromTheState) {
  start();
  Castle& me = m->state.castles[0];
  me.gold = 17;
  me.cry = 3;
  Room* th = m->state.throne(0);
  th->max = 30;
  // 9 of 30 is under a third and takes the warning colour. The later check at 10 of 30 expects the
  // normal one, so exactly a third does not warn yet.
  th->hp = 9;
  m->_refresh_hud();
  const auto& items = m->side_info[0]->items();
  // Searches anew at each call, so no pointer to an item is kept across `_refresh_hud()`.
  auto item = [&](const std::string& key) -> const HudItem* {
    for (const HudItem& i : items)
      if (i.icon == key) return &i;
    return nullptr;
  };
  ASSERT_TRUE(item("or"));
  EXPECT_EQ(item("or")->text, "17 (+" + std::to_string(m->state.income_preview(0)) + ")");
  EXPECT_EQ(item("trone")->text, "9/30");
  EXPECT_EQ(item("trone")->color, rgb(0xff8a7a));
  EXPECT_EQ(item("fureur")->text, "+3");
  th->hp = 10;
  m->_refresh_hud();
  EXPECT_EQ(item("trone")->color, rgb(0xf2f0e6));
  EXPECT_EQ(m->side_info[1]->items()[0].text, "Normal");
  EXPECT_EQ(m->side_title[0]->position, (Vec2{2, 2}));
  // The right-hand plate is checked by its right edge, as its left one moves with its width.
  EXPECT_FLOAT_EQ(m->side_title[1]->position.x + m->side_title[1]->size().x, 638);
  EXPECT_EQ(m->deck_label->items()[0].text, std::to_string(me.deck.size()));
  // The coins of a gold event land under the gold icon of the plate.
  Vec2 k = m->_gold_counter_pos(0);
  EXPECT_NE(k, Vec2{});
  EXPECT_FLOAT_EQ(k.y, m->side_title[0]->position.y + m->side_title[0]->size().y - 3);
}

TEST_F(MatchPlayTest, TheSabotagePromptSaysHowLongTheRulesStopTheRoom) {
  GameState s;
  s.setup(3);
  EXPECT_EQ(
      Main::_target_prompt(s, 0, CardDB::card(CardId::sabotage)),
      "Choisis une salle ennemie à saboter : elle n'agira pas pendant ses trois prochains tours.");
  // The number is spelled out as a word in the prompt. Changing the constant alone therefore stops
  // the build until the sentence is changed too.
  static_assert(GameState::SABOTAGE_TURNS == 3, "the prompt names three turns");
}

TEST_F(MatchPlayTest, TheBeatenCastleFallsAndOnlyTheLeftOneGetsFireworks) {
  struct Case {
    Mode mode;
    int net_side, side;
    std::string message;
    int fireworks;
  };
  // The fireworks depend on which side falls, not on who is watching. In the network case the
  // player's own castle, side 1, falls, and the seven fireworks still go off for side 0.
  for (const Case& c : {Case{Mode::Free, 0, 1, "Le trône ennemi s'effondre !", 7},
                        Case{Mode::Free, 0, 0, "Le trône de ton royaume s'effondre !", 0},
                        Case{Mode::Lan, 1, 1, "Le trône de ton royaume s'effondre !", 7},
                        Case{Mode::Duo, 0, 0, "Le trône de Bleu s'effondre !", 0},
                        Case{Mode::Duo, 0, 1, "Le trône de Rouge s'effondre !", 7}}) {
    SCOPED_TRACE(std::string(mode_key(c.mode)) + " side " + std::to_string(c.side));
    start();
    m->mode = c.mode;
    m->net_side = c.net_side;
    m->human = c.mode == Mode::Lan ? c.net_side : 0;
    bool done = false;
    // The lambda captures nothing and gets all it needs as arguments, which live in the
    // coroutine's frame after the lambda itself is gone.
    m->spawn([](Main* main, int side, bool* d) -> Task<void> {
      co_await main->_castle_falls(side);
      *d = true;
    }(m, c.side, &done));
    // Read before any step: `spawn` runs the coroutine up to its first wait, and the message must
    // be set by then.
    EXPECT_EQ(m->msg_label->text, c.message);
    for (int i = 0; i < 600 && !done; ++i) g->host.step();
    ASSERT_TRUE(done);
    g->host.step(180);  // the fireworks outlive the collapse
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                            [](const auto& s) { return s.first == "firework"; }),
              c.fireworks);
    for (RoomView* v : m->castle_views[c.side]->views) EXPECT_FLOAT_EQ(v->modulate.a, 0.0f);
    for (RoomView* v : m->castle_views[1 - c.side]->views) EXPECT_TRUE(v->cheer);
    EXPECT_EQ(m->fx->flags.size(), 1u);
  }
}

TEST_F(MatchPlayTest, TheOtherSidesCardIsNamedAlsoForTheNetworkClient) {
  struct Case {
    Mode mode;
    int net_side;  // this machine's side, in a network game
    int played_by;
  };
  // The last case is the client's view: it sits on side 1, so the enemy's card is played by side
  // 0. Naming the enemy by a fixed side would fail here.
  for (const Case& c : {Case{Mode::Free, 0, 1}, Case{Mode::Lan, 0, 1}, Case{Mode::Lan, 1, 0}}) {
    SCOPED_TRACE(std::string(mode_key(c.mode)) + " on side " + std::to_string(c.net_side));
    start();
    m->mode = c.mode;
    m->net_side = c.net_side;
    m->human = c.net_side;
    m->spawn(m->_show_played(CardId::caserne, c.played_by));
    EXPECT_EQ(m->msg_label->text,
              "L'ennemi joue « " + std::string(CardDB::card(CardId::caserne).name) + " ».");
    EXPECT_TRUE(played("card"));
    // Lets the display of the card run out before the next case starts its match.
    g->host.step(120);
  }
}

// A room's tooltip names its side only for the other side's rooms: "ennemi", or on a shared
// screen the side whose hand is hidden.
TEST_F(MatchPlayTest, ARoomsTooltipNamesOnlyTheOtherSidesRooms) {
  struct Case {
    Mode mode;
    int human, room_side;
    const char* suffix;
  };
  const Case cases[] = {
      {Mode::Free, 0, 0, ""},         {Mode::Free, 0, 1, " (ennemi)"}, {Mode::Duo, 0, 0, ""},
      {Mode::Duo, 0, 1, " (Rouge)"},  {Mode::Duo, 1, 0, " (Bleu)"},    {Mode::Duo, 1, 1, ""},
      {Mode::Lan, 1, 0, " (ennemi)"}, {Mode::Lan, 1, 1, ""},
  };
  // Nothing is played here, so one match serves all the cases; only the mode and the side at the
  // screen change.
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(mode_key(c.mode)) + ", player " + std::to_string(c.human) +
                 ", room of side " + std::to_string(c.room_side));
    m->mode = c.mode;
    m->human = c.human;
    m->net_side = c.human;
    RoomView* v = m->castle_views[c.room_side]->view_of(m->state.throne(c.room_side)->id);
    ASSERT_NE(v, nullptr);
    const std::string tip = m->_room_tooltip(*v, c.room_side);
    // Only the first line of the tooltip carries the name and the suffix, so the rest is cut off
    // before comparing.
    EXPECT_EQ(tip.substr(0, tip.find('\n')),
              std::string(CardDB::room_def(RoomKind::trone).name) + c.suffix);
  }
}

TEST_F(MatchPlayTest, ThePointerPicksACardThenAColumnOfTheCastle) {
  start();
  Castle& me = m->state.castles[0];
  me.gold = 60;
  me.hand[0] = CardId::caserne;
  m->_rebuild_hand();
  int done = 0;
  m->player_done.connect([&] { ++done; });
  CardView* cv = card_at(0);
  g->host.click(cv->position + Vec2{36, 60});
  // The click takes effect while a frame is processed, hence one step before the selection is
  // read.
  g->host.step();
  ASSERT_EQ(m->selected, 0);
  // A click beside every target cancels; one on a column's cells plays there.
  g->host.click({320, 120});
  g->host.step();
  EXPECT_EQ(m->selected, -1);
  g->host.click(card_at(0)->position + Vec2{36, 60});
  g->host.step();
  ASSERT_EQ(m->selected, 0);
  const int col = m->targets[0].value;
  // Only the middle of the column is taken from this cell; the height of the click is a fixed 150.
  Rect2 cell = Layout::cell_rect(0, col, 0);
  const size_t before = me.cols[col].size();
  g->host.click({cell.x + cell.w / 2, 150});
  for (int i = 0; i < 1200 && done == 0; ++i) g->host.step();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(m->state.castles[0].cols[col].size(), before + 1);
}

// The real turn loop: the saved match is rewritten before each local action, from the state the
// action starts from, and is gone once the match has ended.
TEST_F(MatchPlayTest, TheSaveIsWrittenBeforeEachLocalActionAndDeletedAtTheEnd) {
  const std::string path = files::data_path("partie.cfg");
  m->mode = Mode::Free;
  m->forced_seed = 21;
  // Unlike `start()`, this runs the real turn loop, which is what writes the save.
  m->new_game();
  auto wait_turn = [&] {
    for (int i = 0; i < 20000 && !(m->player_turn && !m->busy); ++i) g->host.step();
    ASSERT_TRUE(m->player_turn && !m->busy);
  };
  wait_turn();
  ASSERT_TRUE(files::exists(path));
  Record first = parse_kv(TempHome::slurp(path)).sections["partie"];
  // The match is waiting for the player and nothing has changed since the save, so the file must
  // hold the present state exactly.
  EXPECT_EQ(first["etat"], m->state.to_dict());
  EXPECT_EQ(first["camp"], 0);
  // Play a card (or pass when none is playable) and wait for the next local action.
  const int turn = m->state.turn_count;
  bool acted = false;
  for (int i = 0; i < static_cast<int>(m->state.castles[0].hand.size()) && !acted; ++i) {
    if (!m->state.can_play(0, i)) continue;
    Targets ts = m->state.targets_for(0, m->state.castles[0].hand[i]);
    m->spawn(m->_play(i, ts[0]));
    acted = true;
  }
  // An action is needed either way, or the loop would wait for the player for good and no second
  // save would be written.
  if (!acted) m->spawn(m->_human_pass());
  g->host.step();
  // The turn count has to move on as well. Waiting for the player's turn alone could end at once,
  // on the very turn just played.
  for (int i = 0; i < 40000 && (m->state.turn_count == turn || !(m->player_turn && !m->busy)); ++i)
    g->host.step();
  ASSERT_TRUE(m->player_turn && !m->busy);
  Record next = parse_kv(TempHome::slurp(path)).sections["partie"];
  EXPECT_NE(next["etat"], first["etat"]);
  EXPECT_EQ(next["etat"], m->state.to_dict());
  // The end of the match deletes it.
  m->state.winner = 1;
  // The end is brought about by hand, with a winner set and the panel opened directly, so the
  // match need not be played out to see the save deleted.
  m->_end_panel();
  EXPECT_FALSE(files::exists(path));
}

}  // namespace
}  // namespace vorlanes
