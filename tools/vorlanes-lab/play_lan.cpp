// "play --mode lan": the real controller on the headless host as the host or the client of a
// network match, its own side played by the computer; the other side is whatever joins.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/main.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "lab.h"
#include "opponent/ai.h"
#include "platform/audio_mixer.h"
#include "platform/headless_host.h"
#include "rules/moves.h"

using namespace vorlanes;

namespace lab {

namespace {

struct Harness {
  AudioMixer mixer;
  HeadlessHost host;
  Main* main = nullptr;
  Harness() {
    Node& root = host.tree().root();
    Sfx* sfx = root.add<Sfx>(mixer);
    Music* music = root.add<Music>(mixer);
    sfx->pause_mode = music->pause_mode = PauseMode::Always;
    host.tree().provide(sfx);
    host.tree().provide(music);
    main = root.add<Main>(Services{host, *sfx, *music, mixer});
    host.step(2);
  }
  ~Harness() {
    Node& root = host.tree().root();
    while (root.child_count() > 0) root.remove_child(root.child(root.child_count() - 1));
  }
};

struct Drive {
  int level = 0;
  int corrupt_at = -1;   // after this many local moves, one value of the local state changes
  int stall_after = -1;  // after this many local moves, the local side plays no more
  int local_moves = 0;
  int turns = 0;
  bool done = false;
};

// The test driver of a network match: the local side's moves come from the computer and go
// out through the same send as a player's; the other side's come through the remote driver.
Task<void> drive_match(Main* m, Drive* d) {
  const int gid = m->game_id;
  Rng rng(static_cast<uint64_t>(m->net_seed) * 31 + 7 + static_cast<uint64_t>(m->net_side));
  int side = 0;
  while (m->state.winner < 0) {
    co_await m->_animate(m->state.start_turn(side));
    if (m->game_id != gid) co_return;
    while (m->state.winner < 0) {
      if (side == m->net_side && d->local_moves == d->stall_after) {
        std::printf("stalled: %d\n", d->local_moves);
        std::fflush(stdout);
        while (m->game_id == gid) co_await next_frame();
        co_return;
      }
      if (side == m->net_side) {
        Move mv = AI::choose(AI::search_copy(m->state), side, d->level, &rng);
        if (check_move(m->state, side, mv) != Refusal::none) mv = Move::pass();
        // Played as a player's press plays it: sent, then applied and shown.
        m->human = side;
        m->player_turn = true;
        m->busy = false;
        if (mv.kind == Move::Kind::play) co_await m->_play(mv.idx, mv.target);
        else co_await m->_human_pass();
        if (m->game_id != gid) co_return;
        m->player_turn = false;
        ++d->local_moves;
        if (d->local_moves == d->corrupt_at) m->state.castles[side].gold += 1;
      } else {
        co_await m->_remote_turn(side);
      }
      if (m->game_id != gid) co_return;
      if (!m->state.take_again(side)) break;
    }
    if (m->state.winner < 0) {
      co_await m->_animate(activate(m->state, side));
      if (m->game_id != gid) co_return;
    }
    if (m->state.winner < 0) m->state.redraw(side);
    ++d->turns;
    side = 1 - side;
  }
  d->done = true;
}

double peak_rss_mb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

}  // namespace

int play_lan(const Args& a) {
  std::string bad;
  if (!check_options(a, {"--mode", "--join", "--port", "--level", "--max-frames", "--timeout-ms", "--corrupt-at",
                         "--stall-after", "--speed"},
                     {"--host"}, bad))
    return fail("play: unknown or incomplete option " + bad);
  bool ok = true;
  const bool hosting = has_flag(a, "--host");
  const std::string address = opt(a, "--join", "", ok);
  const long long port = opt_int(a, "--port", NET_PORT, ok);
  const long long level = opt_int(a, "--level", 0, ok);
  const long long max_frames = opt_int(a, "--max-frames", 200000, ok);
  const long long timeout_ms = opt_int(a, "--timeout-ms", 5000, ok);
  const long long corrupt_at = opt_int(a, "--corrupt-at", -1, ok);
  const long long stall_after = opt_int(a, "--stall-after", -1, ok);
  double speed = 1.0;
  if (has_flag(a, "--speed")) {
    const std::string text = opt(a, "--speed", "1", ok);
    char* end = nullptr;
    speed = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end || !(speed >= 0.25 && speed <= 20)) return fail("play: --speed 0.25-20");
  }
  if (!ok) return fail("play: an option lacks its value or is no integer");
  if (hosting == !address.empty()) return fail("play: --mode lan needs --host or --join ADDR");
  if (port < 1 || port > 65535 || level < 0 || level > 2 || timeout_ms < 100 || timeout_ms > 60000)
    return fail("play: --port 1-65535, --level 0-2, --timeout-ms 100-60000");

  Harness h;
  Main* m = h.main;
  AI::time_budget_ms = 30;
  h.host.tree().set_time_scale(speed);
  m->net_port = static_cast<uint16_t>(port);
  m->net_options.timeout_ms = static_cast<uint32_t>(timeout_ms);
  if (hosting) m->_lan_host();
  else m->_lan_join(address);
  if (!m->_net_open()) return fail("play: " + m->panel_body->text);

  Drive d;
  d.level = static_cast<int>(level);
  d.corrupt_at = static_cast<int>(corrupt_at);
  d.stall_after = static_cast<int>(stall_after);
  bool driving = false;
  std::vector<double> frame_ms;
  long long frames = 0;
  // One match: from the start to a winner, or to a screen that ends the connection.
  for (; frames < max_frames; ++frames) {
    const auto t0 = std::chrono::steady_clock::now();
    h.host.step(1);
    frame_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (!driving && m->mode == "lan" && m->net_match && m->game_id != m->net_begin_gid) {
      driving = true;
      m->spawn(drive_match(m, &d));
    }
    if (d.done) break;
    const std::string& title = m->panel_title->text;
    if (m->panel_shown() && (title == "DÉSYNCHRONISATION" || title == "CONNEXION PERDUE" || title == "EN RÉSEAU"))
      break;
    // Waiting for the other machine: a short rest between frames.
    if (!driving) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The last move's acknowledgement reaches the other side before the port closes.
  for (int i = 0; d.done && i < 30; ++i) {
    h.host.step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::printf("winner: %d\n", m->state.winner);
  std::printf("end_reason: %s\n", m->state.winner >= 0 ? m->state.end_reason().c_str() : "none");
  std::printf("turns: %d\n", d.turns);
  std::printf("frames: %lld\n", frames);
  std::printf("frame_ms_p50: %.3f\n", percentile(frame_ms, 0.5));
  std::printf("frame_ms_p95: %.3f\n", percentile(frame_ms, 0.95));
  std::printf("peak_rss_mb: %.1f\n", peak_rss_mb());
  std::printf("seed: %lld\n", static_cast<long long>(m->net_seed));
  std::printf("panel: %s\n", m->panel_shown() ? m->panel_title->text.c_str() : "none");
  std::printf("checksum: %lld\n", static_cast<long long>(m->_state_sum()));
  std::fflush(stdout);
  const std::string title = m->panel_shown() ? m->panel_title->text : "";
  m->_net_close();
  return d.done || title == "DÉSYNCHRONISATION" || title == "CONNEXION PERDUE" ? 0 : 1;
}

}  // namespace lab

namespace {
// The match core's "play" takes the other modes; until then this command plays the network game.
int play_cmd(const lab::Args& a) {
  bool ok = true;
  if (lab::opt(a, "--mode", "", ok) != "lan") return lab::fail("play: only --mode lan is built here");
  return lab::play_lan(a);
}
LAB_COMMAND("play",
            "--mode lan (--host | --join ADDR) [--port P] [--level L] [--timeout-ms T] [--max-frames F] "
            "[--speed S] [--corrupt-at K] [--stall-after K]: a network match, this side played by the computer",
            play_cmd);
}  // namespace
