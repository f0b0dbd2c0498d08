// "play --mode lan": the real controller on the headless host as the host or the client of a
// network match, its own side played by the computer through the instrument's driver; the
// other side is whatever joins.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/game_nodes.h"
#include "app/match/autoplay.h"
#include "lab.h"
#include "opponent/ai.h"
#include "platform/audio_mixer.h"
#include "platform/headless_host.h"
#include "platform/net_peer.h"
#include "platform/ui/label.h"

using namespace vorlanes;

namespace lab {

namespace {

// This machine's peer, counting the moves it sends: each is one local move, sent before it is
// applied, so the test hooks count what this side has played. The count outlives the peer,
// which the controller drops when the connection goes.
class CountingPeer final : public NetPeer {
 public:
  CountingPeer(std::shared_ptr<NetPeer> inner, std::shared_ptr<long long> moves)
      : inner_(std::move(inner)), moves_(std::move(moves)) {
    inner_->on.connected = [this](int id) {
      if (on.connected) on.connected(id);
    };
    inner_->on.lost = [this] {
      if (on.lost) on.lost();
    };
    inner_->on.failed = [this] {
      if (on.failed) on.failed();
    };
    inner_->on.message = [this](const Record& m) {
      if (on.message) on.message(m);
    };
  }
  bool open() const override { return inner_->open(); }
  bool connected() const override { return inner_->connected(); }
  bool is_server() const override { return inner_->is_server(); }
  bool send(const Record& m) override {
    const bool sent = inner_->send(m);
    if (sent && rec_str(m, "t") == "act") ++*moves_;
    return sent;
  }
  void poll() override { inner_->poll(); }
  void close() override { inner_->close(); }

 private:
  std::shared_ptr<NetPeer> inner_;
  std::shared_ptr<long long> moves_;
};

}  // namespace

int play_lan(const Args& a) {
  std::string bad;
  if (!check_options(a,
                     {"--mode", "--join", "--port", "--level", "--seed", "--budget", "--max-frames",
                      "--timeout-ms", "--corrupt-at", "--stall-after", "--speed"},
                     {"--host"}, bad))
    return fail("play: unknown or incomplete option " + bad);
  bool ok = true;
  const bool hosting = has_flag(a, "--host");
  const std::string address = opt(a, "--join", "", ok);
  const long long port = opt_int(a, "--port", NET_PORT, ok);
  const long long level = opt_int(a, "--level", 1, ok);
  const long long seed = opt_int(a, "--seed", 1, ok);
  const long long budget = opt_int(a, "--budget", 50, ok);
  const long long max_frames = opt_int(a, "--max-frames", 2'000'000, ok);
  const long long timeout_ms = opt_int(a, "--timeout-ms", 5000, ok);
  const long long corrupt_at = opt_int(a, "--corrupt-at", -1, ok);
  const long long stall_after = opt_int(a, "--stall-after", -1, ok);
  double speed = 1.0;
  if (has_flag(a, "--speed")) {
    const std::string text = opt(a, "--speed", "1", ok);
    char* end = nullptr;
    speed = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end || !(speed >= 0.25 && speed <= 20))
      return fail("play: --speed 0.25-20");
  }
  if (!ok) return fail("play: an option lacks its value or is no integer");
  if (hosting == !address.empty()) return fail("play: --mode lan needs --host or --join ADDR");
  if (port < 1 || port > 65535 || level < 0 || level > 2 || seed < 0 || budget < 1 ||
      budget > 10000 || timeout_ms < 100 || timeout_ms > 60000 || max_frames < 1)
    return fail(
        "play: --port 1-65535, --level 0-2, --seed >= 0, --budget 1-10000, --timeout-ms 100-60000");

  ScratchHome home("vorlanes-lab-lan");
  HeadlessGame h;
  Main* m = h.main;
  // The computer plays this machine's side through its own driver, its moves sent as a
  // player's are; its budget is short so that a match takes seconds.
  m->autoplay = true;
  m->level = static_cast<int>(level);
  m->ai_rng = Rng(static_cast<uint64_t>(seed) * 40503u + 7 + (hosting ? 0 : 1));
  m->ai_settings.time_budget_ms = static_cast<int>(budget);
  h.host.tree().set_time_scale(speed);
  m->net.net_port = static_cast<uint16_t>(port);
  m->net.net_options.timeout_ms = static_cast<uint32_t>(timeout_ms);
  if (hosting)
    m->_lan_host();
  else
    m->_lan_join(address);
  if (!m->_net_open()) return fail("play: " + m->panel_body->text);
  // The peer just opened, before any callback: handed back to the controller with a count of
  // the moves it sends.
  const auto local_moves = std::make_shared<long long>(0);
  m->net.install(std::make_unique<CountingPeer>(m->net.net_peer, local_moves));

  std::vector<double> frame_ms;
  long long frames = 0;
  bool corrupted = false, stalled = false, told = false, over = false;
  std::string stop;  // the title of the screen that stopped the match
  PanelKind stop_kind = PanelKind::None;
  auto started = [m] {
    return m->mode == Mode::Lan && m->net.net_match && m->game_id != m->net.net_begin_gid;
  };
  for (; frames < max_frames; ++frames) {
    const auto t0 = std::chrono::steady_clock::now();
    h.host.step(1);
    frame_ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (started()) {
      // The test hooks, after K local moves: one value of this machine's state changed, or its
      // player gone quiet.
      if (!corrupted && corrupt_at >= 0 && *local_moves >= corrupt_at) {
        corrupted = true;
        m->state.castles[m->net_side].gold += 1;
      }
      if (!stalled && stall_after >= 0 && *local_moves >= stall_after) {
        stalled = true;
        m->autoplay = false;
      }
      if (stalled && !told && m->player_turn) {
        told = true;
        std::printf("stalled: %lld\n", *local_moves);  // waiting for a move that never comes
        std::fflush(stdout);
      }
    }
    if (autoplay_over(*m)) {
      over = true;
      break;
    }
    if (m->panel_is(PanelKind::NetDesync) || m->panel_is(PanelKind::NetLost) ||
        m->panel_is(PanelKind::NetError) || m->panel_is(PanelKind::Lan)) {
      stop = m->panel_title->text;
      stop_kind = m->panel_kind;
      break;
    }
    // Waiting for the other machine or for the computer: a short rest between frames.
    if (!started() || !m->ai_jobs.empty())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The last move's acknowledgement reaches the other machine before the port closes.
  for (int i = 0; over && i < 30; ++i) {
    h.host.step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::printf("winner: %d\n", m->state.winner);
  std::printf("end_reason: %s\n", m->state.winner >= 0 ? m->state.end_reason().c_str() : "none");
  std::printf("turns: %d\n", (m->state.turn_count + 1) / 2);
  std::printf("frames: %zu\n", frame_ms.size());
  std::printf("frame_ms_p50: %.3f\n", percentile(frame_ms, 0.5));
  std::printf("frame_ms_p95: %.3f\n", percentile(frame_ms, 0.95));
  std::printf("peak_rss_mb: %.1f\n", lab::peak_rss_mb());
  std::printf("seed: %lld\n", static_cast<long long>(m->net.net_seed));
  std::printf("panel: %s\n", stop.empty() ? "none" : stop.c_str());
  std::printf("checksum: %lld\n", static_cast<long long>(m->_state_sum()));
  std::fflush(stdout);
  m->_net_close();
  return over || stop_kind == PanelKind::NetDesync || stop_kind == PanelKind::NetLost ? 0 : 1;
}

}  // namespace lab
