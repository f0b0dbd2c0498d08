// The one path of every move of a network match, whichever driver gives it (the local hand,
// the computer's search, the other machine): the peer hears a move of this machine before it is
// shown, with the checksum of the state before it, and the rules play it only once it has been
// shown; a move the rules refuse changes nothing and never reaches the peer.
#include <memory>
#include <string>
#include <vector>

#include "game.h"
#include "platform/hash.h"
#include "platform/ui/label.h"
#include "rules/moves.h"
#include "scripted_peer.h"
#include "temp_home.h"

namespace vorlanes {
namespace {

using test::Game;
using test::ScriptedPeer;
using test::Wire;

constexpr int64_t SEED = 4242;

// One controller in a network match over a scripted peer, its sounds traced.
struct LanMatch {
  LanMatch() {
    main().sound_trace = &sounds;
    main().ai_settings.time_budget_ms = 20;
    game.host.tree().set_paint_every(16);  // the course of the match alone is looked at
  }
  ~LanMatch() { main().sound_trace = nullptr; }
  Main& main() { return *game.main; }

  void install(bool server) {
    wire = std::make_shared<Wire>();
    auto p = std::make_unique<ScriptedPeer>(server, wire);
    peer = p.get();
    main().net.install(std::move(p));
  }
  template <class F>
  bool step_until(F done, int frames = 60 * 60) {
    for (int i = 0; i < frames && !done(); ++i) game.host.step(1);
    return done();
  }
  bool heard(const std::string& name) const {
    for (const auto& s : sounds)
      if (s.first == name) return true;
    return false;
  }
  // This machine hosts a match: the scripted client joins, the start goes out, and side 0
  // (this machine's) reaches its first action, its player's or its computer's.
  bool host(bool computer) {
    install(true);
    main().net_side = 0;
    main().autoplay = computer;
    peer->on.connected(0);
    if (wire->sent.size() != 1 || wire->sent[0]["t"] != "start") return false;
    return step_until([&] {
      return computer ? main().msg_label->text == "L'ennemi réfléchit…"
                      : main().player_turn && !main().busy;
    });
  }
  // This machine is the client of a match the scripted host began, its turn loop waiting for
  // the host's first move; `twin` is the host's state.
  bool client() {
    install(false);
    main().net_side = 1;
    main()._net_msg({{"t", "start"}, {"seed", SEED}, {"mood", "jour"}});
    if (!step_until([&] { return main().msg_label->text == "Bleu réfléchit…"; })) return false;
    twin.setup(SEED, {Record::object(), Record::object()});
    twin.start_turn(0);
    return main()._state_sum() == hash_abs(hash32(twin.to_dict()));
  }

  Game game;
  std::shared_ptr<Wire> wire;
  ScriptedPeer* peer = nullptr;
  GameState twin;
  std::vector<std::pair<std::string, double>> sounds;
};

// A play of side 0 that the rules take now.
Move first_play(const GameState& s) {
  std::vector<Move> moves;
  legal_moves(s, 0, moves);
  return moves.empty() ? Move::pass() : moves[0];
}

class MovePathTest : public test::TempHome {};

TEST_F(MovePathTest, EachDriversMoveIsSentThenShownThenPlayed) {
  enum Driver { Local, Computer, Remote };
  struct Case {
    const char* what;
    Driver driver;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"the local hand", Local, {"send", "show", "play"}},
      {"the computer's search", Computer, {"send", "show", "play"}},
      {"the other machine's move", Remote, {"show", "play"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LanMatch x;
    Main& m = x.main();
    ASSERT_TRUE(c.driver == Remote ? x.client() : x.host(c.driver == Computer));
    x.sounds.clear();
    const int64_t before = m._state_sum();
    // What happened, in order: the sends as they go out, the show and the play as each frame
    // ends (the show is the card's sound, or the pass's message).
    std::vector<std::string> order;
    std::vector<Record> sent;
    bool shown_at_send = true, played_at_send = true;
    x.wire->on_send = [&](const Record& msg) {
      if (msg["t"] != "act") return;
      order.push_back("send");
      sent.push_back(msg);
      shown_at_send = x.heard("card");
      played_at_send = m._state_sum() != before;
    };
    bool shown = false, played = false;
    auto look = [&] {
      const bool show =
          x.heard("card") || m.msg_label->text.find("le tour passe") != std::string::npos;
      if (show && !shown) order.push_back("show");
      shown = shown || show;
      if (m._state_sum() != before && !played) order.push_back("play");
      played = played || m._state_sum() != before;
    };
    if (c.driver == Local) {
      const Move mv = first_play(m.state);
      ASSERT_EQ(mv.kind, Move::Kind::play);
      m.spawn(m._play(mv.idx, mv.target));
      look();
    } else if (c.driver == Remote) {
      Record act = first_play(x.twin).to_record();
      act["t"] = "act";
      act["sum"] = hash_abs(hash32(x.twin.to_dict()));
      m._net_msg(act);
    }
    ASSERT_TRUE(x.step_until([&] {
      look();
      return played;
    }));
    EXPECT_EQ(order, c.order);
    if (c.driver == Remote) {
      EXPECT_TRUE(sent.empty()) << "the other machine's move is never sent back";
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0]["sum"], before) << "the checksum of the state before the move";
      EXPECT_FALSE(shown_at_send);
      EXPECT_FALSE(played_at_send);
    }
    EXPECT_FALSE(m.panel_shown());
  }
}

// The local player's refused move is answered by "error": nothing is sent, played or logged,
// and the player keeps their turn.
TEST_F(MovePathTest, ALocalMoveTheRulesRefuseNeverReachesThePeer) {
  struct Case {
    const char* what;
    bool pass;
    int idx;
    Target target;
  };
  const Case cases[] = {
      {"a pass while a card is playable", true, 0, Target::none()},
      {"a card outside the hand", false, 99, Target::none()},
      {"a target the card does not offer", false, -1, Target::room(987654)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LanMatch x;
    Main& m = x.main();
    ASSERT_TRUE(x.host(false));
    ASSERT_TRUE(m.state.has_play(0));
    const int64_t before = m._state_sum();
    const size_t sent = x.wire->sent.size(), logged = m.log_history.size();
    const int actions = m.actions_done;
    x.sounds.clear();
    if (c.pass) {
      m.spawn(m._human_pass());
    } else {
      const int idx = c.idx >= 0 ? c.idx : first_play(m.state).idx;
      m.spawn(m._play(idx, c.target));
    }
    x.game.host.step(30);
    EXPECT_TRUE(x.heard("error"));
    EXPECT_EQ(x.wire->sent.size(), sent);
    EXPECT_EQ(m._state_sum(), before);
    EXPECT_EQ(m.log_history.size(), logged);
    EXPECT_EQ(m.actions_done, actions);
    EXPECT_TRUE(m.player_turn);
    EXPECT_FALSE(m.busy);
  }
}

}  // namespace
}  // namespace vorlanes
