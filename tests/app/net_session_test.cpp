// The network session on its own, over a scripted peer and a stand-in for its controller: the
// checks of each message in and out of a match, the flood cap, the held start of a rematch,
// the rematch request, the emotes' pace, a lost peer and the moves it sends.
#include "app/net/net_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/node.h"
#include "rules/moves.h"
#include "scripted_peer.h"
#include "views/world_view.h"

namespace vorlanes {
namespace {

using test::ScriptedPeer;
using test::Wire;

// The controller as the session sees it: its match as the test sets it, and what the session
// told it. A begun match is a network match whose new game raised game_id, as the
// controller's portcullis does.
struct Controller : NetSession::Owner {
  Match now;
  double clock = 0;
  int64_t sum = 4321;
  NetSession* session = nullptr;
  std::vector<std::pair<int64_t, std::string>> begun;
  std::vector<NetEvent> events;
  std::vector<int> emotes;

  Match net_now() const override { return now; }
  double net_time() const override { return clock; }
  int64_t net_state_sum() const override { return sum; }
  void net_begin(int64_t seed, const std::string& mood) override {
    begun.emplace_back(seed, mood);
    now.lan = true;
    session->begin(seed, mood, now.game_id);
  }
  void net_event(NetEvent e) override { events.push_back(e); }
  void net_emote(int index) override { emotes.push_back(index); }
};

Record start_msg(int64_t seed, const char* mood = "jour") {
  return {{"t", "start"}, {"seed", seed}, {"mood", mood}};
}
Record pass_act(int64_t sum = 7) { return {{"t", "act"}, {"kind", "pass"}, {"sum", sum}}; }

// A session with its controller and the node its pump goes under.
struct Rig {
  Rig() { owner.session = &session; }
  Rig(const Rig&) = delete;

  void connect(bool server) {
    wire = std::make_shared<Wire>();
    auto p = std::make_unique<ScriptedPeer>(server, wire);
    peer = p.get();
    session.install(std::move(p));
  }
  // A network match that began here, past its portcullis, undecided.
  void begin_match() {
    owner.net_begin(11, "jour");
    ++owner.now.game_id;
  }
  // The other machine leaves, as the peer tells it from inside its poll.
  void lose() {
    std::shared_ptr<NetPeer> keep = session.net_peer;
    peer->on.lost();
  }

  Controller owner;
  Node home;
  NetSession session{owner, home};
  std::shared_ptr<Wire> wire;
  ScriptedPeer* peer = nullptr;  // while installed
};

class NetSessionTest : public ::testing::Test, public Rig {
 protected:
  // The client in a match the host began, past its portcullis, undecided.
  void client_in_match() {
    connect(false);
    session.receive(start_msg(11));
    ASSERT_EQ(owner.begun.size(), 1u);
    ++owner.now.game_id;
  }
};

TEST_F(NetSessionTest, EachMessageIsCheckedForWhereTheMatchStands) {
  enum Outcome { Ignored, Begins, Queued, OutOfStep, Held, Emote, Rematch };
  enum Where { Waiting, Playing, Decided };
  struct Case {
    const char* what;
    bool server;
    Where where;
    Record msg;
    Outcome outcome;
  };
  const Case cases[] = {
      {"a start on the waiting screen", false, Waiting, start_msg(5, "nuit"), Begins},
      {"a start to the host", true, Waiting, start_msg(5), Ignored},
      {"a start with a seed beyond 31 bits", false, Waiting, start_msg(int64_t{1} << 31), Ignored},
      {"a start under an unknown sky", false, Waiting, start_msg(5, "lune"), Ignored},
      {"a start mid-match", false, Playing, start_msg(5), Held},
      {"a start after the end", false, Decided, start_msg(5), Begins},
      {"a move before any match", false, Waiting, pass_act(), Ignored},
      {"a move mid-match", false, Playing, pass_act(), Queued},
      {"a move after the end", false, Decided, pass_act(), Ignored},
      {"a move of no kind", false, Playing, {{"t", "act"}, {"sum", 1}}, OutOfStep},
      {"a move whose index is a text",
       false,
       Playing,
       {{"t", "act"}, {"kind", "play"}, {"idx", "0"}},
       OutOfStep},
      {"a move whose target is a number",
       false,
       Playing,
       {{"t", "act"}, {"kind", "play"}, {"target", 3}},
       OutOfStep},
      {"an emote mid-match", false, Playing, {{"t", "emote"}, {"i", 3}}, Emote},
      {"an emote of no such index", false, Playing, {{"t", "emote"}, {"i", 4}}, Ignored},
      {"an emote on the waiting screen", false, Waiting, {{"t", "emote"}, {"i", 1}}, Ignored},
      {"a rematch request to the host after the end", true, Decided, {{"t", "rematch"}}, Rematch},
      {"a rematch request mid-match", true, Playing, {{"t", "rematch"}}, Ignored},
      {"a rematch request to the client", false, Decided, {{"t", "rematch"}}, Ignored},
      {"a kind of message of no one", false, Playing, {{"t", "chat"}}, Ignored},
      {"no object", false, Playing, Record::array({1}), Ignored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    Controller& owner = r.owner;
    NetSession& session = r.session;
    r.connect(c.server);
    if (c.where != Waiting) r.begin_match();
    owner.now.decided = c.where == Decided;
    const size_t begun = owner.begun.size();
    const int ignored = session.net_ignored;
    session.receive(c.msg);
    EXPECT_EQ(session.net_ignored, ignored + (c.outcome == Ignored || c.outcome == Held ? 1 : 0));
    EXPECT_EQ(owner.begun.size(), begun + (c.outcome == Begins ? 1 : 0));
    EXPECT_EQ(session.net_queue.size(), c.outcome == Queued ? 1u : 0u);
    EXPECT_EQ(session.net_held.has_value(), c.outcome == Held);
    EXPECT_EQ(owner.emotes.size(), c.outcome == Emote ? 1u : 0u);
    EXPECT_EQ(session.rematch_asked, c.outcome == Rematch);
    const bool stopped = c.outcome == OutOfStep;
    EXPECT_EQ(owner.events, stopped                ? std::vector<NetEvent>{NetEvent::out_of_step}
                            : c.outcome == Rematch ? std::vector<NetEvent>{NetEvent::rematch_asked}
                                                   : std::vector<NetEvent>{});
    EXPECT_EQ(r.wire->open, !stopped);
    EXPECT_EQ(session.open(), !stopped);
  }
}

// The remote driver is handed the move as it was checked on arrival, typed, with its checksum.
TEST_F(NetSessionTest, AQueuedMoveIsTheCheckedMoveWithItsChecksum) {
  client_in_match();
  session.receive({{"t", "act"},
                   {"kind", "play"},
                   {"idx", 2},
                   {"target", {{"col", 1}}},
                   {"sum", 9},
                   {"x", "y"}});
  session.receive({{"t", "act"}, {"kind", "play"}, {"idx", 0}, {"sum", -3}});
  session.receive({{"t", "act"}, {"kind", "pass"}, {"idx", 4}, {"target", {{"room", 7}}}});
  const std::vector<NetMove> want = {
      {Move::play(2, Target::col(1)), 9},
      {Move::play(0, Target::none()), -3},
      {Move::pass(), 0},
  };
  EXPECT_EQ(session.net_queue, want);
  for (const NetMove& w : want) {
    std::optional<NetMove> m = session.take_move();
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(*m, w);
    EXPECT_EQ(m->move.idx, w.move.idx);
  }
  EXPECT_FALSE(session.take_move().has_value());
}

TEST_F(NetSessionTest, AFloodOfMovesStopsTheMatchAtTheCap) {
  client_in_match();
  for (size_t i = 0; i < NetSession::NET_QUEUE_MAX; ++i) session.receive(pass_act());
  EXPECT_EQ(session.net_queue.size(), NetSession::NET_QUEUE_MAX);
  EXPECT_TRUE(owner.events.empty());
  session.receive(pass_act());
  EXPECT_EQ(owner.events, std::vector<NetEvent>{NetEvent::out_of_step});
  EXPECT_TRUE(session.net_queue.empty());
  EXPECT_FALSE(wire->open);
  EXPECT_FALSE(session.open());
}

// The host, ahead, begins the next match while this client still plays the last one: its start
// waits, with the moves that follow it, until this match's turn loop reaches its end panel.
TEST_F(NetSessionTest, AStartThatComesMidMatchWaitsForTheEndPanelWithItsMoves) {
  client_in_match();
  const int gid = owner.now.game_id;
  session.net_live_gid = gid;
  session.receive(start_msg(55, "brume"));
  session.receive(start_msg(77, "nuit"));  // a later start replaces it
  session.receive(pass_act(1));
  session.receive(pass_act(2));
  ASSERT_TRUE(session.net_held.has_value());
  EXPECT_EQ(session.net_held->seed, 77);
  EXPECT_EQ(session.net_held->acts.size(), 2u);
  EXPECT_TRUE(session.net_queue.empty()) << "the moves are the next match's";
  EXPECT_EQ(owner.begun.size(), 1u);
  // The match is decided, then its loop reaches the end panel.
  owner.now.decided = true;
  session.match_over(gid);
  EXPECT_EQ(session.net_live_gid, -1);
  ASSERT_EQ(owner.begun.size(), 2u);
  EXPECT_EQ(owner.begun[1], (std::pair<int64_t, std::string>{77, "nuit"}));
  EXPECT_EQ(session.net_seed, 77);
  ASSERT_EQ(session.net_queue.size(), 2u);
  EXPECT_EQ(session.net_queue[0].sum, 1);
  EXPECT_FALSE(session.net_held.has_value());
}

TEST_F(NetSessionTest, TheClientsRematchRequestIsTakenOnceAfterTheEnd) {
  connect(true);
  session.on_connected(0);  // the host starts at once
  ASSERT_EQ(owner.begun.size(), 1u);
  ++owner.now.game_id;
  owner.now.decided = true;
  session.receive({{"t", "rematch"}});
  session.receive({{"t", "rematch"}});
  EXPECT_TRUE(session.rematch_asked);
  EXPECT_EQ(owner.events, std::vector<NetEvent>{NetEvent::rematch_asked});
  EXPECT_EQ(session.net_ignored, 1);
  // The host's rematch is a new start, which forgets the request.
  session.start();
  EXPECT_FALSE(session.rematch_asked);
  EXPECT_EQ(wire->sent.back()["t"], "start");
}

TEST_F(NetSessionTest, TheHostsStartsComeFromItsOwnGenerator) {
  connect(true);
  session.net_rng = Rng(9);
  session.start();
  session.net_rng = Rng(9);
  session.start();
  ASSERT_EQ(wire->sent.size(), 2u);
  EXPECT_EQ(wire->sent[0], wire->sent[1]);
  const Record& m = wire->sent[0];
  EXPECT_EQ(m.dump().rfind(R"({"t":"start","seed":)", 0), 0u) << m.dump();
  const int64_t seed = m["seed"].get<int64_t>();
  EXPECT_TRUE(seed >= 0 && seed < (int64_t{1} << 31));
  EXPECT_NE(WorldView::find_mood(m["mood"].get<std::string>()), nullptr);
  ASSERT_EQ(owner.begun.size(), 2u);
  EXPECT_EQ(owner.begun[0], (std::pair<int64_t, std::string>{seed, m["mood"].get<std::string>()}));
}

// Each received emote is shown in turn, one every two seconds of this machine's game time,
// whatever the other machine's speed, and also after a pause; only a flood loses some.
TEST_F(NetSessionTest, ReceivedEmotesAreAllShownInTurn) {
  struct Step {
    double clock;  // this machine's game time
    int emote;     // the index received then, or -1 for a frame without one
    size_t shown;  // emotes shown so far, after the step
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<int> shown;
    int ignored;
  };
  std::vector<Step> flood;
  for (int i = 0; i < 10; ++i) flood.push_back({0, i % 4, 1});
  for (double t : {1.9, 2.0, 4.0, 6.0, 8.0, 10.0, 12.0})
    flood.push_back({t, -1, t < 2 ? 1u : std::min<size_t>(5, 1 + size_t(t / 2))});
  const Case cases[] = {
      // The other machine at x3.5 sends its second emote 2.3 s of its own time later, while
      // this one plays at x1: 0.66 s here.
      {"from a machine three and a half times faster",
       {{0, 0, 1}, {0.66, 1, 1}, {1.9, -1, 1}, {2.0, -1, 2}, {9, -1, 2}},
       {0, 1},
       0},
      {"while this machine is paused",
       {{5, 2, 1}, {5, 3, 1}, {5, -1, 1}, {5, -1, 1}, {7, -1, 2}},
       {2, 3},
       0},
      {"further apart than the pace", {{0, 1, 1}, {2.5, 2, 2}, {3, -1, 2}}, {1, 2}, 0},
      {"a flood", flood, {0, 1, 2, 3, 0}, 10 - 1 - int(NetSession::EMOTES_WAITING_MAX)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.connect(false);
    r.begin_match();
    for (const Step& st : c.steps) {
      r.owner.clock = st.clock;
      if (st.emote >= 0) r.session.receive({{"t", "emote"}, {"i", st.emote}});
      r.session.poll();  // the frame
      EXPECT_EQ(r.owner.emotes.size(), st.shown) << "at " << st.clock;
    }
    EXPECT_EQ(r.owner.emotes, c.shown);
    EXPECT_EQ(r.session.net_ignored, c.ignored);
  }
}

TEST_F(NetSessionTest, EmotesWaitingAreForgottenWithTheMatch) {
  client_in_match();
  for (int i = 0; i < 3; ++i) session.receive({{"t", "emote"}, {"i", i}});
  ASSERT_EQ(owner.emotes, std::vector<int>{0});
  owner.now.lan = false;  // back on the menus
  owner.clock = 10;
  session.poll();
  owner.now.lan = true;
  session.poll();
  EXPECT_EQ(owner.emotes, std::vector<int>{0});
}

TEST_F(NetSessionTest, ThisPlayersEmotesGoOutOneEveryTwoSeconds) {
  client_in_match();
  EXPECT_TRUE(session.send_emote(2));
  EXPECT_FALSE(session.send_emote(3));
  ASSERT_EQ(wire->sent.size(), 1u);
  EXPECT_EQ(wire->sent[0].dump(), R"({"t":"emote","i":2})");
  owner.clock = NetSession::EMOTE_EVERY;
  EXPECT_TRUE(session.send_emote(3));
  EXPECT_EQ(wire->sent.size(), 2u);
  EXPECT_FALSE(session.send_emote(4)) << "no such emote";
}

TEST_F(NetSessionTest, ASentMoveCarriesTheChecksumOnlyInANetworkMatch) {
  connect(false);
  session.send_move(Move::pass().to_record());
  EXPECT_TRUE(wire->sent.empty()) << "no network match";
  owner.now.lan = true;
  session.send_move(Move::play(1, Target::room(12)).to_record());
  ASSERT_EQ(wire->sent.size(), 1u);
  EXPECT_EQ(wire->sent[0].dump(),
            R"({"kind":"play","idx":1,"target":{"room":12},"t":"act","sum":4321})");
  session.close();
  session.send_move(Move::pass().to_record());
  EXPECT_EQ(wire->sent.size(), 1u) << "a closed session sends nothing";
}

TEST_F(NetSessionTest, ALostPeerEndsWhatItMust) {
  enum Where { Waiting, InTheTransition, Playing, PlayingWithMovesLeft, Decided };
  struct Case {
    const char* what;
    Where where;
    std::vector<NetEvent> events;
    bool gone;
  };
  const Case cases[] = {
      {"before any start", Waiting, {NetEvent::lost_waiting}, false},
      {"while the portcullis comes down, a move queued", InTheTransition, {NetEvent::lost}, false},
      {"mid-match with nothing queued", Playing, {NetEvent::lost}, false},
      {"mid-match with moves to play first", PlayingWithMovesLeft, {}, true},
      {"after the end", Decided, {NetEvent::left_after_end}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.connect(false);
    if (c.where != Waiting) r.session.receive(start_msg(11));
    if (c.where != Waiting && c.where != InTheTransition) ++r.owner.now.game_id;
    if (c.where == InTheTransition || c.where == PlayingWithMovesLeft)
      r.session.receive(pass_act());
    r.owner.now.decided = c.where == Decided;
    std::shared_ptr<NetPeer> keep = r.session.net_peer;
    r.peer->on.lost();
    EXPECT_EQ(r.owner.events, c.events);
    EXPECT_EQ(r.session.net_gone, c.gone);
    EXPECT_FALSE(r.session.open());
    EXPECT_FALSE(r.session.net_match);
    // A closed session hears nothing more of that peer.
    r.peer->on.lost();
    EXPECT_EQ(r.owner.events, c.events);
  }
}

TEST_F(NetSessionTest, APeerReplacedHasNoSayAnyMore) {
  connect(false);
  ScriptedPeer* old = peer;
  std::shared_ptr<NetPeer> keep = session.net_peer;  // still alive, no longer the session's
  connect(false);
  old->on.message(start_msg(5));
  old->on.failed();
  EXPECT_TRUE(owner.begun.empty());
  EXPECT_TRUE(owner.events.empty());
  EXPECT_TRUE(session.open());
  std::shared_ptr<NetPeer> current = session.net_peer;
  peer->on.failed();
  EXPECT_EQ(owner.events, std::vector<NetEvent>{NetEvent::failed});
  EXPECT_FALSE(session.open());
  EXPECT_EQ(home.child_count(), 1) << "one pump for every peer";
}

}  // namespace
}  // namespace vorlanes
