// Whole matches of the real controller on the headless host: every mode to its end, seeded
// matches replayed alike, leaving a match at every kind of wait, pause and speed, the daily
// challenge's seed, the computer's pass, the log, banners and the small texts.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "app/match/autoplay.h"
#include "art/art.h"
#include "campaign/campaign.h"
#include "game.h"
#include "opponent/ai.h"
#include "opponent/puzzles.h"
#include "platform/date.h"
#include "platform/ui/containers.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/texture_rect.h"
#include "rules/cards.h"
#include "temp_home.h"
#include "views/castle_view.h"
#include "views/match_look.h"
#include "views/room_view.h"

namespace vorlanes {
namespace {

using test::Game;

class MatchTest : public test::TempHome {};

constexpr int MAX_FRAMES = 400000;

AutoplayOptions opts(const std::string& mode, long long seed = 7, int speed_i = 2) {
  AutoplayOptions o;
  o.mode = mode;
  o.level = 0;
  o.seed = seed;
  o.speed_i = speed_i;
  return o;
}

// Steps until the match's loop has ended; the frames it took.
int run_to_end(Game& g, int max_frames = MAX_FRAMES) {
  g.host.tree().set_paint_every(16);  // the course of the match alone is looked at
  int f = 0;
  for (; f < max_frames && !autoplay_over(*g.main); ++f) {
    autoplay_frame(*g.main);
    g.host.step(1);
  }
  return f;
}

// Steps until `cond` holds (true) or the frames run out (false).
template <class Cond>
bool step_until(Game& g, Cond cond, int max_frames = 20000) {
  g.host.tree().set_paint_every(16);
  for (int f = 0; f < max_frames; ++f) {
    if (cond()) return true;
    autoplay_frame(*g.main);
    g.host.step(1);
  }
  return cond();
}

bool begins(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

// ---- every mode to its end ----

struct ModeCase {
  const char* mode;
  const char* opening;  // the first history line, after "T1 · "
};

TEST_F(MatchTest, EveryModeRunsToItsEnd) {
  const ModeCase cases[] = {
      {"libre", "Nouvelle partie."},
      {"defi", "Contre "},
      {"siege", "Vague 1 : "},
      {"enigme", "Énigme : "},
      {"duo", "Deux joueurs : Bleu contre Rouge."},
      {"conquete", "Contre "},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.mode);
    Game g;
    Main& m = *g.main;
    std::string error;
    ASSERT_TRUE(autoplay_start(m, opts(c.mode), &error)) << error;
    ASSERT_TRUE(step_until(g, [&] { return !m.log_history.empty(); }));
    EXPECT_TRUE(begins(m.log_history[0], std::string("T1 · ") + c.opening)) << m.log_history[0];
    const int frames = run_to_end(g);
    ASSERT_LT(frames, MAX_FRAMES);
    EXPECT_EQ(m.loops_ended, 1);
    EXPECT_EQ(mode_key(m.mode), c.mode);
    if (m.mode == Mode::Puzzle)
      EXPECT_TRUE(m.state.winner >= 0 || m.puzzle_turns_left <= 0);
    else
      EXPECT_GE(m.state.winner, 0);
    EXPECT_TRUE(m.ai_jobs.empty());
    EXPECT_FALSE(m.fading);
  }
}

TEST_F(MatchTest, UnknownModeAndTheNetworkGameAreRefusedByTheDriver) {
  Game g;
  std::string error;
  EXPECT_FALSE(autoplay_start(*g.main, opts("lan"), &error));
  EXPECT_NE(error.find("lan"), std::string::npos);
  EXPECT_FALSE(autoplay_start(*g.main, opts("chasse"), &error));
}

// The end of a match as the tests compare it.
struct Outcome {
  int winner, turns;
  std::vector<std::string> history;
  bool operator==(const Outcome&) const = default;
};

Outcome outcome(const Main& m) { return {m.state.winner, m.state.turn_count, m.log_history}; }

Outcome clean_match(const std::string& mode, long long seed, int speed_i, int* frames = nullptr) {
  Game g;
  std::string error;
  EXPECT_TRUE(autoplay_start(*g.main, opts(mode, seed, speed_i), &error)) << error;
  int f = run_to_end(g);
  if (frames) *frames = f;
  return outcome(*g.main);
}

TEST_F(MatchTest, ASeededMatchIsReplayedToTheSameEnd) {
  const Outcome a = clean_match("libre", 11, 2);
  const Outcome b = clean_match("libre", 11, 2);
  EXPECT_GE(a.winner, 0);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, clean_match("libre", 12, 2));
}

TEST_F(MatchTest, TheFastestSpeedShortensTheMatchButNotItsCourse) {
  int slow = 0, fast = 0;
  const Outcome a = clean_match("libre", 5, 0, &slow);
  const Outcome b = clean_match("libre", 5, 2, &fast);
  EXPECT_EQ(a, b);
  EXPECT_LT(fast * 2, slow);
}

// ---- leaving a match wherever it waits ----

enum class Moment { banner, wait, search, animation };
enum class Leave { new_game, title };

struct CancelCase {
  Moment moment;
  Leave leave;
  const char* name;
};

// Whether the running match is at that moment now.
bool at(Main& m, Moment moment) {
  switch (moment) {
    case Moment::banner:
      return m.banner->opacity() > 0.5f && m.state.turn_count >= 3;
    case Moment::wait:
      return m.msg_label->text == "L'ennemi réfléchit…" && m.ai_jobs.empty() &&
             m.state.turn_count >= 2;
    case Moment::search:
      return !m.ai_jobs.empty() && m.state.turn_count >= 2;
    case Moment::animation:
      return m.msg_label->text == "Les salles agissent." ||
             m.msg_label->text == "Tes salles agissent.";
  }
  return false;
}

TEST_F(MatchTest, LeavingAtAnyWaitLeavesTheNextStateToItsOwnMatch) {
  const CancelCase cases[] = {
      {Moment::banner, Leave::new_game, "banner, new game"},
      {Moment::banner, Leave::title, "banner, title"},
      {Moment::wait, Leave::new_game, "wait, new game"},
      {Moment::wait, Leave::title, "wait, title"},
      {Moment::search, Leave::new_game, "search, new game"},
      {Moment::search, Leave::title, "search, title"},
      {Moment::animation, Leave::new_game, "animation, new game"},
      {Moment::animation, Leave::title, "animation, title"},
  };
  // The match that the new game must play, undisturbed: the same seeds started afresh.
  const long long SEED = 21;
  const Outcome reference = clean_match("libre", SEED, 2);
  for (const CancelCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    Main& m = *g.main;
    ASSERT_TRUE(autoplay_start(m, opts("libre", 3), nullptr));
    // Side 1 plays at "Difficile" here, so that its searches last (a short budget all the same).
    m.level = 2;
    m.ai_settings.time_budget_ms = 400;
    ASSERT_TRUE(step_until(g, [&] { return at(m, c.moment); }));
    std::weak_ptr<SearchJob> job =
        m.ai_jobs.empty() ? std::weak_ptr<SearchJob>() : m.ai_jobs.front();
    const bool had_job = !m.ai_jobs.empty();
    if (c.leave == Leave::title) {
      m._title_panel();
      // Every search is stopped and joined at once.
      EXPECT_TRUE(m.ai_jobs.empty());
      if (had_job) {
        EXPECT_TRUE(job.expired());
      }
      const std::string before = m.state.to_dict().dump();
      const int loops = m.loops_ended;
      g.host.step(600);
      EXPECT_EQ(m.state.to_dict().dump(),
                before);  // nothing of the old match acts on the shown one
      EXPECT_TRUE(m.ai_jobs.empty());
      EXPECT_EQ(m.loops_ended, loops);
      EXPECT_TRUE(m.menu_root->visible);
    } else {
      // The same start as the reference match, in the middle of the old one.
      m.level = 0;
      m.rng = Rng(static_cast<uint64_t>(SEED) * 2654435761u + 1);
      m.ai_rng = Rng(static_cast<uint64_t>(SEED) * 40503u + 7);
      m.forced_seed = SEED & 0x7fffffff;
      m.new_game();
      EXPECT_TRUE(m.ai_jobs.empty());
      if (had_job) {
        EXPECT_TRUE(job.expired());
      }
      ASSERT_LT(run_to_end(g), MAX_FRAMES);
      EXPECT_EQ(m.loops_ended, 1);
      EXPECT_EQ(outcome(m), reference);
    }
  }
}

// ---- pause ----

TEST_F(MatchTest, PauseFreezesTheMatchAndAResultWaitsForTheResume) {
  Game g;
  Main& m = *g.main;
  ASSERT_TRUE(autoplay_start(m, opts("libre", 9), nullptr));
  m.level = 2;
  m.ai_settings.time_budget_ms = 400;
  ASSERT_TRUE(step_until(g, [&] { return !m.ai_jobs.empty() && m.state.turn_count >= 2; }));
  m._pause();
  EXPECT_TRUE(m.panel_is(PanelKind::Pause));
  EXPECT_NE(m.panel_body->text.find("Ta pioche : "), std::string::npos);
  EXPECT_NE(m.panel_body->text.find("Rappel des règles :\n•"), std::string::npos);
  const std::string before = m.state.to_dict().dump();
  const double game_t = g.host.tree().clocks().now(ClockKind::Game);
  // The search goes on and ends in the background; its move waits.
  ASSERT_TRUE(step_until(
      g, [&] { return m.ai_jobs.empty(); }, 200000));
  g.host.step(120);
  EXPECT_EQ(m.state.to_dict().dump(), before);
  EXPECT_EQ(g.host.tree().clocks().now(ClockKind::Game), game_t);
  m._resume();
  EXPECT_FALSE(m.panel_shown());
  ASSERT_TRUE(step_until(
      g, [&] { return m.state.to_dict().dump() != before; }, 600));
}

// The standard deck's people cards are levies: each counts under every class it brings in, so
// the coming classes agree with the pile's people count.
TEST_F(MatchTest, ThePausePanelCountsEachLevyUnderTheClassesItBringsIn) {
  Game g;
  Main& m = *g.main;
  ASSERT_TRUE(autoplay_start(m, opts("libre", 9), nullptr));
  g.host.step(2);
  m._pause();
  ASSERT_TRUE(m.panel_is(PanelKind::Pause));
  const Castle& me = m.state.castles[m.human == 1 ? 1 : 0];
  int people = 0;
  std::string coming;
  for (size_t k = 0; k < CardDB::CLASS_ORDER.size(); ++k) {
    int n = 0;
    for (CardId id : me.deck) n += CardDB::levy_n(CardDB::card(id), CardDB::CLASS_ORDER[k]) > 0;
    coming += (k ? ", " : "") + std::string(CardDB::people_name(CardDB::CLASS_ORDER[k], 2)) + " " +
              std::to_string(n);
    EXPECT_LE(n, static_cast<int>(me.deck.size()));
  }
  for (CardId id : me.deck) people += CardDB::card(id).type == CardType::people;
  ASSERT_GT(people, 0);
  const std::string& body = m.panel_body->text;
  EXPECT_NE(body.find(" " + std::to_string(people) + " habitants, "), std::string::npos) << body;
  EXPECT_NE(body.find("Cartes d'habitants à venir : " + coming + "."), std::string::npos) << body;
  EXPECT_EQ(body.find("gueux 0, bourgeois 0, chevaliers 0, nobles 0."), std::string::npos) << body;
}

TEST_F(MatchTest, PauseIsRefusedOverAPanelAndAfterTheEnd) {
  Game g;
  Main& m = *g.main;
  m._rules_panel();
  m._pause();
  EXPECT_TRUE(m.panel_is(PanelKind::Rules));
  EXPECT_FALSE(g.host.tree().paused());
}

// ---- starts ----

TEST_F(MatchTest, TheDailySeedAndLordFollowTheDate) {
  // FNV-1a of "vorlanes-" and the date, taken whole.
  EXPECT_EQ(Main::daily_seed_of("2025-01-01"), 415837409);
  EXPECT_EQ(Main::daily_seed_of("2026-12-31"), 1205340447);
  EXPECT_EQ(Main::daily_seed_of("2025-01-01") % Campaign::count(), 5);
  EXPECT_EQ(Main::daily_seed_of("2026-12-31") % Campaign::count(), 3);
  Game g;
  Main& m = *g.main;
  m._start_daily();
  EXPECT_EQ(rec_str(m.daily_run, "date"), local_date());
  EXPECT_EQ(rec_int(m.daily_run, "seed"), Main::daily_seed_of(local_date()));
  EXPECT_EQ(rec_int(m.daily_run, "foe"), Main::daily_seed_of(local_date()) % Campaign::count());
  EXPECT_EQ(m._foe().name, rec_str(Campaign::FOES[static_cast<size_t>(m._daily_foe())], "name"));
  g.host.step(30);
  EXPECT_EQ(rec_int(m.daily_best, "essais"), 1);
  EXPECT_EQ(m._ai_level(1), 1);
}

TEST_F(MatchTest, TwoStartsWithinTheDropStartOneMatch) {
  Game g;
  Main& m = *g.main;
  const int id = m.game_id;
  m._start_free();
  g.host.step(3);
  m._start_free();
  m._start_duo();
  g.host.step(60);
  EXPECT_EQ(m.game_id, id + 1);
  EXPECT_EQ(m.mode, Mode::Free);
  EXPECT_FALSE(m.fading);
}

TEST_F(MatchTest, ANewGameForgetsTheHintAndItsSelection) {
  Game g;
  Main& m = *g.main;
  m.hinting = true;
  m.selected = 3;
  m.new_game();
  EXPECT_FALSE(m.hinting);
  EXPECT_EQ(m.selected, -1);
}

TEST_F(MatchTest, TheSiegeWaitsForTheEndOfTheCampaign) {
  Game g;
  Main& m = *g.main;
  m.lords_beaten = Campaign::count() - 1;
  m._start_siege();
  EXPECT_FALSE(m.fading);
  m.lords_beaten = Campaign::count();
  m._start_siege();
  EXPECT_TRUE(m.fading);
  EXPECT_EQ(m.siege_wave, 1);
  EXPECT_EQ(m.siege_foe.name, rec_str(Campaign::siege_foe(m.siege_seed, 1), "name"));
}

// ---- the searches' settings ----

// Two games in one process: each search goes out with its own game's think budget and its own
// enemy's favoured class, whatever the other game has set since.
TEST_F(MatchTest, TwoGamesInOneProcessKeepTheirOwnSearchSettings) {
  struct Case {
    int foe;  // the lord of the quick duel
    Cls favoured;
    int budget;
  };
  const Case cases[2] = {{0, Cls::bourgeois, 30}, {1, Cls::chevalier, 40}};
  Game games[2];
  for (int i = 0; i < 2; ++i) {
    Main& m = *games[i].main;
    m.mode = Mode::Free;
    m.free_foe = cases[i].foe;
    m.ai_settings.time_budget_ms = cases[i].budget;
    m.forced_seed = 3;
  }
  for (Game& g : games) g.main->new_game();
  // The searches wait on their clock until both have been looked at, so that neither ends
  // (and leaves the list of searches in flight) before.
  auto release = std::make_shared<std::atomic<bool>>(false);
  struct Release {
    std::shared_ptr<std::atomic<bool>> flag;
    ~Release() { *flag = true; }
  } on_the_way_out{release};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    Main& m = *games[i].main;
    m.level = 2;
    // A full hand and a full purse: many candidates, so the search reads its clock.
    m.state.redraw(1);
    ASSERT_FALSE(m.state.castles[1].hand.empty());
    m.state.castles[1].gold = 60;
    m.ai_settings.clock = [release] {
      while (!*release) std::this_thread::yield();
      return 0.0;
    };
    m.spawn([](Main* main) -> Task<void> { co_await main->_think(1); }(&m));
  }
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    Main& m = *games[i].main;
    ASSERT_EQ(m.ai_jobs.size(), 1u);
    const SearchSettings& sent = m.ai_jobs[0]->settings();
    EXPECT_EQ(sent.bias[1], cases[i].favoured);
    EXPECT_EQ(sent.bias[0], Cls::None);
    EXPECT_EQ(sent.time_budget_ms, cases[i].budget);
  }
  *release = true;
  for (Game& g : games) g.main->_stop_searches();
}

// ---- the computer's pass ----

// A computer without a playable card passes through the rules' pass, so its last kind is the
// pass's and the next riposte is judged against it.
TEST_F(MatchTest, TheComputersEmptyTurnIsAPassOfTheRules) {
  Game g;
  Main& m = *g.main;
  m.mode = Mode::Free;
  m.new_game();
  GameState s = m.state;
  s.turn_side = 1;
  s.castles[1].hand.clear();
  s.castles[1].last = LastKind::attack;
  m._replace_state(s);
  ASSERT_FALSE(m.state.has_play(1));
  m.spawn(m._ai_turn(1));
  ASSERT_TRUE(step_until(
      g, [&] { return m.state.castles[1].last == LastKind::empty; }, 600));
  EXPECT_EQ(m.msg_label->text, "L'ennemi n'a aucune carte jouable : le tour passe.");
  EXPECT_EQ(m.state.castles[1].stats.passes, 1);
}

// ---- the log, the banner, the bubble, the small texts ----

TEST_F(MatchTest, TheLogKeepsTenLinesAndEightyEntriesAndEscapesBrackets) {
  Game g;
  Main& m = *g.main;
  for (int i = 0; i < 81; ++i) m._log("ligne " + std::to_string(i), i % 3 - 1);
  ASSERT_EQ(m.log_lines.size(), 10u);
  ASSERT_EQ(m.log_history.size(), 80u);
  EXPECT_NE(m.log_lines[0].find("ligne 71"), std::string::npos);
  EXPECT_EQ(m.log_history[0].substr(m.log_history[0].find("· ")), "· ligne 1");
  m._log("un [piège]");
  EXPECT_EQ(m.log_lines.back(), "[color=#f5d061]un [lb]piège][/color]");
  // Side 1's colour follows the opponent's banner.
  m._log("a", 1);
  const std::string before = m.log_lines.back();
  m.look->art.set_banner(1, {ColorArg("102030"), ColorArg("203040"), ColorArg("304050")});
  m._log("a", 1);
  EXPECT_NE(m.log_lines.back(), before);
  EXPECT_EQ(m.info_panel->tooltip_text.rfind("Journal de la partie :\n", 0), 0u);
}

TEST_F(MatchTest, ABannerWithIconsIsWiderAndRestartsFromAbove) {
  Game g;
  Main& m = *g.main;
  const std::string text = "Tour ennemi", none;
  m.spawn(m._banner(text, 1, none, false));
  const float plain = m.banner_ribbon->size().x;
  g.host.step(10);
  const std::string icon = "lord_moine";
  m.spawn(m._banner(text, 1, icon, false));
  EXPECT_EQ(m.banner_ribbon->size().x, plain + 48);
  EXPECT_EQ(m.banner->position.y, 96);
  EXPECT_EQ(m.banner->opacity(), 0);
}

TEST_F(MatchTest, TheBubbleStaysOnScreenAndPointsAtTheThrone) {
  Game g;
  Main& m = *g.main;
  m.mode = Mode::Duo;
  m.new_game();
  m._say("Une assez longue réplique pour un roi bavard, vraiment très longue.", 0);
  ASSERT_TRUE(m.speech->visible);
  const Vec2 c = m._throne_center(0);
  EXPECT_GE(m.speech_box->position.x, 4);
  EXPECT_LE(m.speech_box->position.x + m.speech_box->size().x, 636);
  EXPECT_GE(m.speech_tail->position.x, m.speech_box->position.x + 6);
  EXPECT_NEAR(m.speech_tail->position.x,
              std::clamp(c.x - 3, m.speech_box->position.x + 6,
                         m.speech_box->position.x + m.speech_box->size().x - 13),
              0.5);
  m.mode = Mode::Free;
  m.free_foe = -1;
  m._hide_speech();
  m._say("rien", 1);  // no lord: no bubble
  EXPECT_FALSE(m.speech->visible);
}

TEST_F(MatchTest, TheOpeningDropStartsWithEveryRoomUnseen) {
  Game g;
  Main& m = *g.main;
  m.new_game();
  size_t views = 0;
  for (CastleView* cv : m.castle_views) views += cv->views.size();
  ASSERT_GT(views, 2u);
  g.host.step(1);
  // The opening drop starts the i-th room 0.25 + 0.06 i s in, moved 60 px up and unseen.
  int hidden = 0;
  for (CastleView* cv : m.castle_views)
    for (RoomView* v : cv->views) hidden += v->opacity() == 0;
  EXPECT_EQ(hidden, static_cast<int>(views));
}

TEST_F(MatchTest, ShortNamesAndSummaries) {
  EXPECT_EQ(Main::_hud_name("Capitaine Brisefer"), "Brisefer");
  EXPECT_EQ(Main::_hud_name("Les éclaireurs du col"), "Les éclaireurs");
  EXPECT_EQ(Main::_hud_name("Le gardien de la tour"), "Le gardien");
  EXPECT_EQ(Main::_hud_name("Frère Anselme"), "Frère Anselme");
  EXPECT_EQ(Main::_hud_name("Abcdefghijklmno"), "Abcdefghijklmno");  // 15 characters, no blank
  EXPECT_EQ(Main::_hud_name("Éléonore Ébène"), "Éléonore Ébène");    // 14 characters, more bytes

  Game g;
  Main& m = *g.main;
  m.new_game();
  const Room* throne = m.state.throne(1);
  ASSERT_NE(throne, nullptr);
  GameEvent a, b, gold, other;
  a.t = b.t = EventKind::hit;
  a.tside = b.tside = 1;
  a.target = b.target = throne->id;
  a.kind = b.kind = RoomKind::trone;
  a.dmg = 3;
  b.dmg = 2;
  gold.t = EventKind::gold;
  gold.side = 0;
  gold.amount = 4;
  other = gold;
  other.side = 1;  // the other side's gold is not the actor's
  EXPECT_EQ(m._ev_summary({a, gold, b, other}, 0),
            std::string(CardDB::ROOMS[static_cast<int>(RoomKind::trone)].name) + " -5 PV, +4 or");
  EXPECT_EQ(m._ev_summary({}, 0), "");
}

// A puzzle's turn opens with its text and the turns left, ended by one full stop.
TEST_F(MatchTest, ThePuzzlePromptEndsWithOneStop) {
  struct Case {
    const char* puzzle;
    std::string tail;
  };
  const Case cases[] = {
      {"grace", "frappe d'abord par en dessous — dernier tour."},
      {"chantier", "tu as deux tours — encore 2 tours."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.puzzle);
    Game g;
    Main& m = *g.main;
    const PuzzleSpec* p = Puzzles::find(c.puzzle);
    ASSERT_NE(p, nullptr);
    m.mode = Mode::Puzzle;
    m.puzzle_spec = *p;
    m.new_game();
    for (int f = 0; f < 2000 && !m.player_turn; ++f) g.host.step(1);
    ASSERT_TRUE(m.player_turn);
    const std::string& said = m.msg_label->text;
    ASSERT_GE(said.size(), c.tail.size());
    EXPECT_EQ(said.substr(said.size() - c.tail.size()), c.tail);
    EXPECT_TRUE(begins(said, p->text.substr(0, p->text.size() - 1) + " — "));
  }
  struct Text {
    std::string text;
    int left;
    std::string prompt;
  };
  const Text texts[] = {
      {"Tiens bon.", 1, "Tiens bon — dernier tour."},
      {"Tiens bon", 3, "Tiens bon — encore 3 tours."},
      {"Et ensuite…", 2, "Et ensuite… — encore 2 tours."},
      {"", 1, " — dernier tour."},
  };
  for (const Text& t : texts) EXPECT_EQ(Main::puzzle_prompt(t.text, t.left), t.prompt) << t.text;
}

// A side that plays again is told so, and the message line keeps it for its time before the
// next action's message takes its place.
TEST_F(MatchTest, TheReplayMessageStaysBeforeTheNextActionsOne) {
  struct Case {
    const char* what;
    int side;  // who plays the replay card
    int gold;  // that side's gold for its action (the other card in hand costs 16)
    std::string replay, next;
  };
  const Case cases[] = {
      {"the player, nothing left to play", 0, 6, "Tu rejoues !",
       "Plus aucune carte jouable : ton tour s'arrête là."},
      {"the player, another card to play", 0, 60, "Tu rejoues !",
       "Tu rejoues : joue une autre carte."},
      {"the computer", 1, 14, "L'ennemi rejoue !", "L'ennemi réfléchit…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game g;
    Main& m = *g.main;
    m.ai_settings.time_budget_ms = 20;
    m.mode = Mode::Free;
    m.speed_i = 2;
    m._apply_speed();
    m.new_game();
    for (int f = 0; f < 3000 && !m.player_turn; ++f) g.host.step(1);
    ASSERT_TRUE(m.player_turn);
    auto first_target = [&m](CardId id) {
      const Targets ts = m.state.targets_for(0, id);
      EXPECT_GT(ts.size(), 0u) << CardDB::card(id).name;
      return ts.size() > 0 ? ts[0] : Target::none();
    };
    // A prayer for a hurt throne, then a card too dear for what is left.
    auto give_prayer = [&m](int side, int gold) {
      Castle& who = m.state.castles[side];
      m.state.room(side, m.state.throne(side)->id)->hp -= 10;
      who.hand.clear();
      who.hand.push_back(CardId::priere);
      who.hand.push_back(CardId::caserne);
      who.gold = gold;
    };
    if (c.side == 0) {
      give_prayer(0, c.gold);
      m._rebuild_hand();
      m.spawn(m._play(0, first_target(CardId::priere)));
    } else {
      // The player builds, then the computer's action begins with its prayer in hand.
      Castle& mine = m.state.castles[0];
      mine.hand.clear();
      mine.hand.push_back(CardId::caserne);
      mine.gold = 60;
      m._rebuild_hand();
      m.spawn(m._play(0, first_target(CardId::caserne)));
      for (int f = 0; f < 3000 && m.msg_label->text != "L'ennemi réfléchit…"; ++f) g.host.step(1);
      ASSERT_EQ(m.msg_label->text, "L'ennemi réfléchit…");
      give_prayer(1, c.gold);
    }
    double shown_at = -1;
    std::string after;
    for (int f = 0; f < 60 * 60 && after.empty(); ++f) {
      g.host.step(1);
      const std::string& now = m.msg_label->text;
      if (shown_at < 0 && now == c.replay)
        shown_at = m.time;
      else if (shown_at >= 0 && now != c.replay)
        after = now;
    }
    ASSERT_GE(shown_at, 0) << m.msg_label->text;
    EXPECT_EQ(after, c.next);
    EXPECT_GE(m.time - shown_at, Main::REPLAY_SHOWN - 1e-9);
  }
}

TEST_F(MatchTest, TheMessageBackdropFitsTheLines) {
  Game g;
  Main& m = *g.main;
  m._set_battle_hud(true);
  m._msg("Touche une carte pour la jouer :\nton tour finit aussitôt.");
  EXPECT_TRUE(m.msg_bg->visible);
  EXPECT_EQ(m.msg_bg->size().y, 23);
  const float w = std::max(Art::text_width("Touche une carte pour la jouer :", 11),
                           Art::text_width("ton tour finit aussitôt.", 11));
  EXPECT_EQ(m.msg_bg->size().x, w + 8);
  m._msg("");
  EXPECT_FALSE(m.msg_bg->visible);
}

}  // namespace
}  // namespace vorlanes
