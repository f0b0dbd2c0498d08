// The network game inside one controller: what it does with each message of the other machine,
// over a scripted peer or a raw one on the loopback, the remote driver's checks, the lost peer,
// the emotes and the rematch.
#include <enet/enet.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "game.h"
#include "opponent/ai.h"
#include "platform/hash.h"
#include "platform/net_peer.h"
#include "platform/ui/containers.h"
#include "platform/ui/label.h"
#include "platform/ui/line_edit.h"
#include "rules/moves.h"
#include "scripted_peer.h"
#include "temp_home.h"
#include "views/world_view.h"

namespace vorlanes {
namespace {

using test::Game;
using test::ScriptedPeer;
using test::Wire;
using Clock = std::chrono::steady_clock;

constexpr int64_t SEED = 4242;

Record start_msg(int64_t seed = SEED, const char* mood = "jour") {
  return {{"t", "start"}, {"seed", seed}, {"mood", mood}};
}

// As deep as the record reader lets a message through.
Record deep() { return test::nested_arrays(int(RecordLimits::DEPTH) - 4); }

class NetGameTest : public test::TempHome {
 public:
  // This machine as the client of a match begun by the scripted host, its turn loop waiting
  // for the host's first move, and a replica of the host's state built from the same seed.
  void client(bool begin = true) {
    g = std::make_unique<Game>();
    Main& m = *g->main;
    install(false);
    m.net_side = 1;
    if (!begin) return;
    m._net_msg(start_msg());
    ASSERT_TRUE(step_until([&] { return m.msg_label->text == "Bleu réfléchit…"; }));
    ASSERT_EQ(m.mode, Mode::Lan);
    ASSERT_TRUE(m.net.net_match);
    twin = GameState();
    twin.setup(SEED, {Record::object(), Record::object()});
    twin.start_turn(0);  // side 0's turn began on both machines
    ASSERT_EQ(m._state_sum(), twin_sum());
  }
  Main& m() { return *g->main; }
  int64_t twin_sum() const { return hash_abs(hash32(twin.to_dict())); }
  // The host's move as it sends it: checksum of its state before the move, then applied there.
  Record act(const Move& mv, bool apply = true) {
    Record r = mv.to_record();
    r["t"] = "act";
    r["sum"] = twin_sum();
    if (apply) play_move(twin, 0, mv);
    return r;
  }
  Move legal_play() {
    std::vector<Move> moves;
    legal_moves(twin, 0, moves);
    for (const Move& mv : moves)
      if (mv.kind == Move::Kind::play) return mv;
    return Move::pass();
  }
  bool desynced() { return m().panel_is(PanelKind::NetDesync); }
  bool lost_screen() { return m().panel_is(PanelKind::NetLost); }
  // Frames (at most a minute of game time) until `done`.
  template <class F>
  bool step_until(F done, int frames = 60 * 60) {
    for (int i = 0; i < frames && !done(); ++i) g->host.step(1);
    return done();
  }

  void install(bool server) {
    wire = std::make_shared<Wire>();
    auto p = std::make_unique<ScriptedPeer>(server, wire);
    peer = p.get();
    m().net.install(std::move(p));
  }
  // The other machine leaves, as the peer tells it from inside its poll.
  void lose() {
    std::shared_ptr<NetPeer> keep = m().net.net_peer;
    peer->on.lost();
  }

  std::unique_ptr<Game> g;
  ScriptedPeer* peer = nullptr;  // while installed
  std::shared_ptr<Wire> wire;
  GameState twin;
};

// Blanks around an address, pasted or typed, never count against the field's cap of a dotted
// address: the whole address is held, and joined.
TEST_F(NetGameTest, AnAddressWithBlanksAroundItIsHeldAndJoinedWhole) {
  struct Case {
    const char* what;
    const char* before;  // the field's text, the caret at its end
    int caret;           // then moved there (-1: left at the end)
    const char* typed;   // one text event, as a paste or a key gives it
    const char* held;
  };
  const Case cases[] = {
      {"pasted with a blank before", "", -1, " 192.168.100.200", "192.168.100.200"},
      {"pasted with blanks on both sides", "", -1, "  192.168.100.200 \n", "192.168.100.200"},
      {"pasted with a tab before", "", -1, "\t10.0.0.7", "10.0.0.7"},
      {"a blank typed after it", "10.0.0.7", -1, " ", "10.0.0.7"},
      {"a blank typed before it", "10.0.0.7", 0, " ", "10.0.0.7"},
      {"a blank typed inside it", "10.0.0.7", 2, " ", "10 .0.0.7"},
      {"a paste longer than an address", "", -1, "192.168.100.200:24816", "192.168.100.200"},
  };
  g = std::make_unique<Game>();
  m()._lan_panel();
  g->host.step(1);
  ASSERT_TRUE(m().lan_row->visible);
  LineEdit& field = *m().lan_ip;
  field.grab_focus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    field.set_text(c.before);
    if (c.caret >= 0) field.set_caret(c.caret);
    g->host.type(c.typed);
    g->host.step(1);
    EXPECT_EQ(field.text(), c.held);
  }
  // Joined whole: a loopback address as long as the longest one.
  m().net.net_port = uint16_t(30000 + (getpid() * 11) % 25000);
  field.set_text("");
  g->host.type(" 127.000.000.001 ");
  g->host.key(key::Enter);
  g->host.step(1);
  ASSERT_TRUE(m().panel_is(PanelKind::NetJoining)) << m().panel_body->text;
  EXPECT_EQ(m().panel_body->text,
            "Connexion à 127.000.000.001 (port " + std::to_string(m().net.net_port) + ")…");
  m()._net_close();
}

TEST_F(NetGameTest, BadStartsAreRefusedAndBeginNoMatch) {
  client(false);
  const int gid = m().game_id;
  const std::vector<Record> bad = {
      {{"t", "start"}, {"seed", -1}, {"mood", "jour"}},
      {{"t", "start"}, {"seed", int64_t{1} << 31}, {"mood", "jour"}},
      {{"t", "start"}, {"seed", "12"}, {"mood", "jour"}},
      {{"t", "start"}, {"seed", 12.5}, {"mood", "jour"}},
      {{"t", "start"}, {"seed", 12}, {"mood", "lune"}},
      {{"t", "start"}, {"seed", 12}, {"mood", 3}},
      {{"t", "start"}, {"seed", 12}, {"mood", deep()}},
      {{"t", "début"}, {"seed", 12}},
      {{"t", 5}},
      {{"t", nullptr}},
      Record::object(),
      Record::array({1, 2}),
      deep(),
      {{"t", "act"}, {"kind", "pass"}, {"sum", 0}},  // no match yet
      {{"t", "emote"}, {"i", 1}},
      {{"t", "rematch"}},
  };
  for (const Record& r : bad) m()._net_msg(r);
  g->host.step(2);
  EXPECT_EQ(m().net.net_ignored, int(bad.size()));
  EXPECT_FALSE(m().net.net_match);
  EXPECT_NE(m().mode, Mode::Lan);
  EXPECT_EQ(m().game_id, gid);
  EXPECT_TRUE(wire->open);
  // The limits themselves are accepted.
  m()._net_msg(start_msg((int64_t{1} << 31) - 1, "orage"));
  g->host.step(1);
  EXPECT_EQ(m().net.net_seed, (int64_t{1} << 31) - 1);
  EXPECT_EQ(m().net.net_mood, "orage");
}

TEST_F(NetGameTest, MessagesInAMatchAreIgnoredOrStopItAsOutOfStep) {
  enum Outcome { Ignored, Stops };
  struct Case {
    const char* what;
    Record msg;
    Outcome outcome;
  };
  const std::vector<Case> cases = {
      {"start mid-match", start_msg(99, "nuit"), Ignored},
      {"start mid-match, same seed", start_msg(), Ignored},
      {"rematch to a client", {{"t", "rematch"}}, Ignored},
      {"emote index text", {{"t", "emote"}, {"i", "1"}}, Ignored},
      {"emote index 4", {{"t", "emote"}, {"i", 4}}, Ignored},
      {"emote index -1", {{"t", "emote"}, {"i", -1}}, Ignored},
      {"unknown kind of message", {{"t", "chat"}, {"text", "salut"}}, Ignored},
      {"act kind a number", {{"t", "act"}, {"kind", 3}, {"sum", 0}}, Stops},
      {"act kind unknown", {{"t", "act"}, {"kind", "jouer"}, {"sum", 0}}, Stops},
      {"act without kind", {{"t", "act"}, {"idx", 0}, {"sum", 0}}, Stops},
      {"act idx a text", {{"t", "act"}, {"kind", "play"}, {"idx", "0"}, {"sum", 0}}, Stops},
      {"act idx a real", {{"t", "act"}, {"kind", "play"}, {"idx", 0.5}, {"sum", 0}}, Stops},
      {"act idx huge",
       {{"t", "act"}, {"kind", "play"}, {"idx", int64_t{1} << 40}, {"sum", 0}},
       Stops},
      {"act target a text",
       {{"t", "act"}, {"kind", "play"}, {"idx", 0}, {"target", "col"}, {"sum", 0}},
       Stops},
      {"act target col a text",
       {{"t", "act"}, {"kind", "play"}, {"idx", 0}, {"target", {{"col", "x"}}}, {"sum", 0}},
       Stops},
      {"act target nested deep",
       {{"t", "act"}, {"kind", "play"}, {"idx", 0}, {"target", deep()}, {"sum", 0}},
       Stops},
      {"act sum a text", {{"t", "act"}, {"kind", "pass"}, {"sum", "abc"}}, Stops},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    client();
    const int gid = m().game_id;
    const int ignored = m().net.net_ignored;
    m()._net_msg(c.msg);
    g->host.step(2);
    if (c.outcome == Ignored) {
      EXPECT_EQ(m().net.net_ignored, ignored + 1);
      EXPECT_FALSE(m().panel_shown());
      EXPECT_EQ(m().game_id, gid);
      EXPECT_EQ(m().net.net_seed, SEED);
      EXPECT_TRUE(wire->open);
    } else {
      EXPECT_TRUE(desynced());
      EXPECT_GT(m().game_id, gid);
      EXPECT_FALSE(wire->open);
      EXPECT_FALSE(m()._net_open());
      EXPECT_TRUE(m().net.net_queue.empty());
    }
  }
}

TEST_F(NetGameTest, TheRemoteDriverPlaysALegalMoveAndStaysInStep) {
  client();
  const Move mv = legal_play();
  ASSERT_EQ(mv.kind, Move::Kind::play);
  m()._net_msg(act(mv));
  ASSERT_EQ(m().net.net_queue.size(), 1u);
  // The state passes through the host's one after the move, before the rooms act.
  EXPECT_TRUE(step_until([&] { return m()._state_sum() == twin_sum(); }));
  EXPECT_TRUE(m().net.net_queue.empty());
  EXPECT_FALSE(m().panel_shown());
  EXPECT_TRUE(wire->open);
}

// Moves that arrive well formed but cannot be played here were played on the other machine:
// the remote driver stops the match at once rather than wait for a next move.
TEST_F(NetGameTest, AMoveThisMachineMustDropStopsTheMatchAtOnce) {
  struct Case {
    const char* what;
    std::function<Record(NetGameTest&)> make;
  };
  const std::vector<Case> cases = {
      {"wrong checksum",
       [](NetGameTest& t) {
         Record r = t.act(t.legal_play());
         r["sum"] = r["sum"].get<int64_t>() ^ 1;
         return r;
       }},
      {"index outside the hand",
       [](NetGameTest& t) { return t.act(Move::play(99, Target::none()), false); }},
      {"negative index",
       [](NetGameTest& t) { return t.act(Move::play(-1, Target::none()), false); }},
      {"illegal target",
       [](NetGameTest& t) {
         Move mv = t.legal_play();
         mv.target = Target::room(987654);
         return t.act(mv, false);
       }},
      {"unplayable card",
       [](NetGameTest& t) {
         const CardList& hand = t.twin.castles[0].hand;
         for (int i = 0; i < int(hand.size()); ++i)
           if (!t.twin.can_play(0, i)) return t.act(Move::play(i, Target::none()), false);
         t.twin.castles[0].gold = 0;  // nothing is affordable now on the sender's side
         t.m().state.castles[0].gold = 0;
         for (int i = 0; i < int(hand.size()); ++i)
           if (!t.twin.can_play(0, i)) return t.act(Move::play(i, Target::none()), false);
         ADD_FAILURE() << "no unplayable card";
         return Record::object();
       }},
      {"pass while a card is playable", [](NetGameTest& t) { return t.act(Move::pass(), false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    client();
    ASSERT_TRUE(twin.has_play(0));
    const int gid = m().game_id;
    m()._net_msg(c.make(*this));
    ASSERT_EQ(m().net.net_queue.size(), 1u);
    EXPECT_TRUE(step_until([&] { return desynced(); }, 5));  // at once, not at a next move
    EXPECT_GT(m().game_id, gid);
    EXPECT_FALSE(wire->open);
  }
}

TEST_F(NetGameTest, AFloodOfMovesStopsAtTheQueueBound) {
  client();
  const Record r = act(Move::pass(), false);
  for (size_t i = 0; i < NetSession::NET_QUEUE_MAX; ++i) m()._net_msg(r);
  EXPECT_EQ(m().net.net_queue.size(), NetSession::NET_QUEUE_MAX);
  EXPECT_FALSE(m().panel_shown());
  m()._net_msg(r);
  EXPECT_TRUE(desynced());
  EXPECT_TRUE(m().net.net_queue.empty());
}

// The other player's emotes, over their throne, one after the other at this machine's pace:
// a second one sent soon after the first by a faster machine, and two sent while this one is
// paused, are all shown. This player's own go out at most once every two seconds.
TEST_F(NetGameTest, EveryEmoteOfTheOtherPlayerIsShownInTurn) {
  client();
  std::vector<std::string> said;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      g->host.step(1);
      const std::string& text = m().speech_label->text;
      if (m().speech->visible && (said.empty() || said.back() != text)) said.push_back(text);
    }
  };
  auto emote = [&](int i) { m()._net_msg({{"t", "emote"}, {"i", i}}); };
  emote(0);
  frames(40);  // 0.66 s here: 2.3 s of a machine at x3.5
  emote(1);
  frames(150);
  EXPECT_EQ(said, (std::vector<std::string>{"« Bien joué ! »", "« Aïe ! »"}));
  m()._pause();
  emote(2);
  emote(3);
  frames(600);
  EXPECT_EQ(said.size(), 2u) << "a paused game shows nothing new";
  m()._resume();
  frames(300);
  EXPECT_EQ(said, (std::vector<std::string>{"« Bien joué ! »", "« Aïe ! »", "« Ha ha ! »",
                                            "« Bonne partie ! »"}));
  EXPECT_EQ(m().net.net_ignored, 0);

  // A flood: a few wait their turn, the others are dropped.
  for (int i = 0; i < 50; ++i) emote(i % 4);
  EXPECT_EQ(m().net.net_ignored, 50 - 1 - int(NetSession::EMOTES_WAITING_MAX));

  const size_t sent = wire->sent.size();
  m()._emote(2);
  m()._emote(3);
  ASSERT_EQ(wire->sent.size(), sent + 1);
  EXPECT_EQ(wire->sent.back(), (Record{{"t", "emote"}, {"i", 2}}));
  g->host.step(int(2.1 * 60));
  m()._emote(3);
  EXPECT_EQ(wire->sent.size(), sent + 2);
}

// A peer that floods this host with emotes and then leaves, as a client on the loopback that
// ENet itself drives: the lost screen shows within seconds of game time at 60 frames a second,
// not once the whole flood has been handed over a few messages a frame.
TEST_F(NetGameTest, APeerThatLeavesAfterAFloodIsSeenGoneWithinSeconds) {
  g = std::make_unique<Game>();
  for (int k = 0; k < 40 && !m()._net_open(); ++k) {
    m().net.net_port = uint16_t(30000 + (getpid() * 13 + k * 733) % 25000);
    m()._lan_host();
  }
  ASSERT_TRUE(m()._net_open());
  ENetHost* raw = enet_host_create(nullptr, 1, 1, 0, 0);
  ASSERT_NE(raw, nullptr);
  ENetAddress at{};
  enet_address_set_host_ip(&at, "127.0.0.1");
  at.port = m().net.net_port;
  ENetPeer* to_host = enet_host_connect(raw, &at, 1, 0);
  ASSERT_NE(to_host, nullptr);
  auto frame = [&] {
    ENetEvent ev;
    while (enet_host_service(raw, &ev, 0) > 0)
      if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
    g->host.step(1);
  };
  // Connected: the host's match begins, and waits for its player's first move.
  for (int f = 0; f < 60 * 60 && !m().player_turn; ++f) frame();
  ASSERT_TRUE(m().player_turn);
  ASSERT_EQ(m().mode, Mode::Lan);

  for (int i = 0; i < 20000; ++i) {
    const std::string e = "{\"t\":\"emote\",\"i\":" + std::to_string(i % 4) + "}";
    enet_peer_send(to_host, 0, enet_packet_create(e.data(), e.size(), ENET_PACKET_FLAG_RELIABLE));
  }
  enet_peer_disconnect_later(to_host, 0);  // once the whole flood is through
  int frames = 0;
  for (; frames < 60 * 60 && !lost_screen(); ++frames) frame();
  EXPECT_TRUE(lost_screen());
  EXPECT_LE(frames, 3 * 60) << "frames at 60 a second before the departure showed";
  EXPECT_FALSE(m()._net_open());
  enet_host_destroy(raw);
}

TEST_F(NetGameTest, TheSentMoveCarriesTheChecksumOfTheStateBeforeIt) {
  client();
  const int64_t before = m()._state_sum();
  m()._net_send(Move::pass().to_record());
  ASSERT_EQ(wire->sent.size(), 1u);
  EXPECT_EQ(wire->sent[0], (Record{{"kind", "pass"}, {"t", "act"}, {"sum", before}}));
  // One value of the state changes the checksum.
  m().state.castles[1].gold += 1;
  EXPECT_NE(m()._state_sum(), before);
  m().state.castles[1].gold -= 1;
  EXPECT_EQ(m()._state_sum(), before);
}

// A paused game still answers its peer once a frame, or the other machine would take it for
// gone after the peer's timeout.
TEST_F(NetGameTest, ThePeerIsPolledOnceAFrameAlsoWhilePaused) {
  client();
  int before = wire->polls;
  g->host.step(10);
  EXPECT_EQ(wire->polls, before + 10);
  m()._pause();
  ASSERT_TRUE(g->host.tree().paused());
  before = wire->polls;
  g->host.step(10);
  EXPECT_EQ(wire->polls, before + 10);
}

TEST_F(NetGameTest, APeerLostBeforeTheStartEndsTheWaitingScreen) {
  client(false);
  m()._lan_join("127.0.0.1");  // the connecting screen, on a real peer
  ASSERT_TRUE(m().panel_is(PanelKind::NetJoining));
  install(false);  // connected, and no "start" came
  lose();
  EXPECT_TRUE(m().panel_is(PanelKind::NetLost));
  EXPECT_EQ(m().panel_title->text, "CONNEXION PERDUE");
  EXPECT_FALSE(m()._net_open());
}

TEST_F(NetGameTest, APeerLostDuringTheTransitionStartsNoMatch) {
  enum Case { First, FirstWithAMoveQueued, Rematch };
  for (const Case c : {First, FirstWithAMoveQueued, Rematch}) {
    SCOPED_TRACE(c == First     ? "first match"
                 : c == Rematch ? "rematch after a decided match"
                                : "a move queued");
    client(c == Rematch);
    if (c == Rematch) {  // the last match is over, its end panel is up
      ++m().game_id;
      m().state.winner = 1;
      m()._show_panel(PanelKind::Lost, "DÉFAITE", "Perdu.", "Revanche", [] {});
    }
    const uint64_t serial = m().state_serial;
    m()._net_msg(start_msg(c == Rematch ? 77 : SEED));
    g->host.step(3);
    ASSERT_TRUE(m().fading);  // the portcullis is coming down
    if (c == FirstWithAMoveQueued) {
      // The host has already begun and sent its first move before it left.
      twin = GameState();
      twin.setup(SEED, {Record::object(), Record::object()});
      twin.start_turn(0);
      m()._net_msg(act(legal_play()));
      ASSERT_EQ(m().net.net_queue.size(), 1u);
    }
    lose();
    g->host.step(120);
    EXPECT_FALSE(m().fading);
    EXPECT_TRUE(lost_screen());
    EXPECT_EQ(m().state_serial, serial);  // no match was set up behind the screen
    EXPECT_FALSE(m()._net_open());
  }
}

TEST_F(NetGameTest, APeerLostMidMatchPlaysTheQueuedMovesFirst) {
  client();
  const Move mv = legal_play();
  m()._net_msg(act(mv));
  lose();
  EXPECT_TRUE(m().net.net_gone);
  EXPECT_FALSE(m().panel_shown());
  EXPECT_TRUE(step_until([&] { return m()._state_sum() == twin_sum(); }));
  EXPECT_FALSE(m().panel_shown());
  // This machine's own turn is played by the computer here; then the wait for the other side
  // finds nobody.
  m().ai_settings.time_budget_ms = 20;
  m().autoplay = true;
  const int gid = m().game_id;
  EXPECT_TRUE(step_until([&] { return lost_screen() || m().state.winner >= 0; }));
  if (m().state.winner < 0) {
    EXPECT_GT(m().game_id, gid);
    EXPECT_FALSE(m().net.net_gone);
  }
}

TEST_F(NetGameTest, APeerLostWithNothingQueuedStopsTheMatch) {
  client();
  const int gid = m().game_id;
  lose();
  g->host.step(3);
  EXPECT_TRUE(lost_screen());
  EXPECT_GT(m().game_id, gid);
  EXPECT_FALSE(m().player_turn);
}

TEST_F(NetGameTest, APeerLostAfterTheEndLeavesALogLine) {
  client();
  ++m().game_id;  // the match's loop is over
  m().state.winner = 1;
  m()._show_panel(PanelKind::Won, "VICTOIRE !", "Bravo.", "Revanche", [] {});
  lose();
  g->host.step(3);
  EXPECT_TRUE(m().panel_is(PanelKind::Won));
  ASSERT_FALSE(m().log_lines.empty());
  EXPECT_NE(m().log_lines.back().find("L'autre joueur a quitté la partie."), std::string::npos);
  EXPECT_EQ(m().panel_title->text, "VICTOIRE !");
}

// The host, ahead of this machine, starts the next match once, wherever the client is: on its
// end panel, on the "REVANCHE" screen, or still showing the last match (paused, or at a slower
// speed). A start that comes before this machine's winner shows waits for the end panel, with
// the host's moves that follow it; a later start replaces it.
TEST_F(NetGameTest, TheHostsNextStartBeginsTheNewMatchWhereverTheClientIs) {
  enum When {
    EndPanel,
    RematchScreen,
    BeforeTheWinner,
    PausedBeforeTheWinner,
    ReplacedBeforeTheWinner,
    InTheCollapse,
  };
  const std::pair<When, const char*> cases[] = {
      {EndPanel, "on the end panel"},
      {RematchScreen, "on the REVANCHE screen"},
      {BeforeTheWinner, "before the winner shows"},
      {PausedBeforeTheWinner, "paused before the winner shows"},
      {ReplacedBeforeTheWinner, "a second start before the winner shows"},
      {InTheCollapse, "decided, while the beaten castle collapses"},
  };
  for (const auto& [when, what] : cases) {
    SCOPED_TRACE(what);
    client();
    g->host.tree().set_paint_every(16);  // the course of the matches alone is looked at
    // The host's next move ends this match: an assassin at a throne of 3 hp, on both machines.
    for (GameState* s : {&twin, &m().state}) {
      s->room(1, s->throne(1)->id)->hp = 3;
      s->castles[0].hand[0] = CardId::assassin;
      s->castles[0].gold = 60;
    }
    const Targets at_throne = twin.targets_for(0, CardId::assassin);
    ASSERT_GT(at_throne.size(), 0u);
    m()._net_msg(act(Move::play(0, at_throne[0])));
    ASSERT_EQ(twin.winner, 0);
    // The host's next match, and its first move there.
    auto next_match = [this] {
      m()._net_msg(start_msg(77, "nuit"));
      twin = GameState();
      twin.setup(77, {Record::object(), Record::object()});
      twin.start_turn(0);
      m()._net_msg(act(legal_play()));
    };
    const bool early = when != EndPanel && when != RematchScreen;
    if (when == PausedBeforeTheWinner) m()._pause();
    if (when == ReplacedBeforeTheWinner) m()._net_msg(start_msg(55, "jour"));
    if (when == InTheCollapse) {
      ASSERT_TRUE(step_until([&] { return m().state.winner >= 0; }));
      g->host.step(10);
      ASSERT_FALSE(m().panel_shown());
    }
    if (early) {
      next_match();
      g->host.step(2);
      EXPECT_EQ(m().net.net_seed, SEED);  // this match goes on to its end first
      ASSERT_TRUE(m().net.net_held.has_value());
      EXPECT_EQ(m().net.net_held->seed, 77);
      EXPECT_EQ(m().net.net_held->acts.size(), 1u);  // the next match's move waits with its start
    }
    if (when == PausedBeforeTheWinner) {
      g->host.step(600);
      EXPECT_EQ(m().net.net_seed, SEED);
      m()._resume();
    }
    ASSERT_TRUE(step_until([&] { return m().panel_is(PanelKind::Lost); }));
    if (when == RematchScreen) {
      m()._lan_rematch();
      ASSERT_TRUE(m().panel_is(PanelKind::NetRematch));
      EXPECT_EQ(wire->sent.back(), (Record{{"t", "rematch"}}));
    }
    if (!early) next_match();
    // The new match begins here, and the host's first move in it is played in step.
    EXPECT_TRUE(
        step_until([&] { return m().net.net_seed == 77 && m()._state_sum() == twin_sum(); }));
    EXPECT_EQ(m().net.net_mood, "nuit");
    EXPECT_FALSE(m().panel_shown());
    EXPECT_TRUE(wire->open);
    EXPECT_FALSE(m().net.net_held.has_value());
  }
}

// Two controllers on the loopback, each side played by the computer: the host at the fastest
// speed, the client at the slowest and paused from the moment the host's match is decided
// until the host's rematch waits for it. The host asks for the rematch as soon as its end
// panel opens and sends one start; the client, still in the last match, is taken into the new
// one when that match ends, and both play it in step.
TEST_F(NetGameTest, ALaggingClientIsTakenIntoTheHostsRematch) {
  Game host, client;
  for (Game* x : {&host, &client}) {
    x->main->ai_settings.time_budget_ms = 10;
    x->main->autoplay = true;
    x->main->level = 0;
    x->main->net.net_options.timeout_ms = 5000;
    x->host.tree().set_paint_every(16);
    x->host.set_dt(1.0 / 15);  // coarse frames: the course of the matches alone is looked at
  }
  host.host.tree().set_time_scale(Main::speeds[2]);
  client.host.tree().set_time_scale(Main::speeds[0]);
  Main& h = *host.main;
  Main& c = *client.main;
  for (int k = 0; k < 40 && !h._net_open(); ++k) {
    h.net.net_port = uint16_t(30000 + (getpid() * 31 + k * 577) % 25000);
    h._lan_host();
  }
  ASSERT_TRUE(h._net_open());
  c.net.net_port = h.net.net_port;
  c._lan_join("127.0.0.1");
  auto stopped = [](Main& x) {
    return x.panel_is(PanelKind::NetDesync) || x.panel_is(PanelKind::NetLost);
  };
  int64_t first_seed = -1, rematch_seed = -1;
  bool in_step = false;
  for (int f = 0; f < 60000 && !in_step && !stopped(h) && !stopped(c); ++f) {
    host.host.step(1);
    client.host.step(1);
    if (first_seed < 0 && h.state.winner >= 0) {
      first_seed = h.net.net_seed;
      client.host.tree().set_paused(true);
    }
    if (rematch_seed < 0 && h.loops_ended == 1) {
      EXPECT_EQ(c.loops_ended, 0) << "the client is still in the last match";
      h._lan_rematch();
      rematch_seed = h.net.net_seed;
      EXPECT_NE(rematch_seed, first_seed);
    }
    if (client.host.tree().paused() && rematch_seed >= 0 && h.net.net_seed == rematch_seed &&
        h.msg_label->text == "Rouge réfléchit…") {
      EXPECT_EQ(c.net.net_seed, first_seed);
      client.host.tree().set_paused(false);
    }
    // A few moves into the rematch, the two states are one.
    in_step = rematch_seed >= 0 && c.net.net_seed == rematch_seed && c.loops_ended == 1 &&
              h.state.turn_count >= 4 && h.state.turn_count == c.state.turn_count &&
              h._state_sum() == c._state_sum();
    if (!h.ai_jobs.empty() || !c.ai_jobs.empty())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(in_step) << "host: match " << h.net.net_seed << " turn " << h.state.turn_count
                       << "; client: match " << c.net.net_seed << " turn " << c.state.turn_count;
  h._net_close();
  c._net_close();
}

TEST_F(NetGameTest, TheClientsRematchRequestIsTakenOnceByTheHost) {
  g = std::make_unique<Game>();
  install(true);
  m().net_side = 0;
  peer->on.connected(0);
  ASSERT_EQ(wire->sent.size(), 1u);
  const Record& start = wire->sent[0];
  EXPECT_EQ(start["t"], "start");
  const int64_t seed = start["seed"].get<int64_t>();
  EXPECT_TRUE(seed >= 0 && seed < (int64_t{1} << 31));
  EXPECT_NE(WorldView::find_mood(start["mood"].get<std::string>()), nullptr);
  ASSERT_TRUE(step_until([&] { return m().game_id != m().net.net_begin_gid && !m().fading; }));
  EXPECT_EQ(m().net.net_seed, seed);
  // Mid-match a request is refused.
  m()._net_msg({{"t", "rematch"}});
  EXPECT_FALSE(m().net.rematch_asked);
  m().state.winner = 0;
  m()._show_panel(
      PanelKind::Won, "VICTOIRE !", "Bravo.", "Revanche", [this] { m()._lan_rematch(); }, false,
      "Menu", [this] { m()._lan_quit(); });
  m()._net_msg({{"t", "rematch"}});
  m()._net_msg({{"t", "rematch"}});
  EXPECT_TRUE(m().net.rematch_asked);
  EXPECT_EQ(m().panel_body->text,
            "Bravo.\n\nRouge demande une revanche : touche Revanche pour la lancer.");
  m()._lan_rematch();
  ASSERT_EQ(wire->sent.size(), 2u);
  EXPECT_EQ(wire->sent[1]["t"], "start");
  EXPECT_FALSE(m().net.rematch_asked);
}

}  // namespace
}  // namespace vorlanes
