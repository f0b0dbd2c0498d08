// "play": a whole match of the real controller on the headless host, every animation
// included, both sides played by the computer's driver; frame times, memory, optional shots.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "app/game_nodes.h"
#include "app/match/autoplay.h"
#include "lab.h"

using namespace vorlanes;

namespace {

using Clock = std::chrono::steady_clock;

// Checks the options, starts a match and then repeats one cycle: the autoplay driver acts, the
// host advances one frame, and that step alone is timed. Screenshots follow the game clock, not
// the real one, so they do not depend on how fast frames are made. The results are copied out of
// the game before its block ends, and the report is printed after it is gone. The lan mode leaves
// for its own function before any of this.
bool parse_shots(const std::string& text, std::vector<double>& out) {
  std::stringstream ss(text);
  std::string item;
  while (std::getline(ss, item, ',')) {
    char* end = nullptr;
    double t = std::strtod(item.c_str(), &end);
    // An empty item, as in "1,,2", is refused, and !(t >= 0) also catches NaN, which t < 0 would
    // let through. An empty text has no items and gives no shots.
    if (item.empty() || *end != '\0' || !(t >= 0)) return false;
    out.push_back(t);
  }
  return true;
}

}  // namespace

namespace lab {
int play_lan(const Args& a);  // play_lan.cpp
}  // namespace lab

namespace {

int cmd_play(const lab::Args& args) {
  bool lan_ok = true;
  // Comes before check_options, so play_lan receives its arguments without this command's list
  // being applied to them.
  if (lab::opt(args, "--mode", "", lan_ok) == "lan") return lab::play_lan(args);
  const char* usage =
      "play: --mode libre|defi|siege|enigme|duo|conquete|lan --level 0|1|2 --seed N [--speed "
      "1|2|3.5] "
      "[--max-frames F] [--shot T1,T2,... --out DIR]";
  std::string bad;
  if (!lab::check_options(
          args, {"--mode", "--level", "--seed", "--speed", "--max-frames", "--shot", "--out"}, {},
          bad))
    return lab::fail(bad + "\n" + usage);
  bool ok = true;
  AutoplayOptions o;
  o.mode = lab::opt(args, "--mode", "libre", ok);
  o.level = static_cast<int>(lab::opt_int(args, "--level", 1, ok));
  o.seed = lab::opt_int(args, "--seed", 1, ok);
  const std::string speed = lab::opt(args, "--speed", "1", ok);
  const long long max_frames = lab::opt_int(args, "--max-frames", 2'000'000, ok);
  const std::string shot_text = lab::opt(args, "--shot", "", ok);
  const std::string out = lab::opt(args, "--out", "", ok);
  std::vector<double> shots;
  if (!ok || max_frames < 1 || o.seed < 0 || !parse_shots(shot_text, shots) ||
      (!shots.empty() && out.empty()))
    return lab::fail(usage);
  // The text is compared, not the number, so "1.0" is refused.
  if (speed == "1")
    o.speed_i = 0;
  else if (speed == "2")
    o.speed_i = 1;
  else if (speed == "3.5")
    o.speed_i = 2;
  else
    return lab::fail(usage);
  if (!out.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
  }

  // Declared before the game and outside its block, so the temporary folder is set up first and
  // outlives the game.
  ScratchHome home("vorlanes-lab-play");
  int winner = -1, turns = 0;
  std::string reason;
  std::vector<double> ms;
  {
    HeadlessGame game;
    HeadlessHost& host = game.host;
    Main* m = game.main;
    std::string error;
    if (!autoplay_start(*m, o, &error)) return lab::fail("play: " + error);
    size_t next_shot = 0;
    // next_shot only moves forward, so the times must be in rising order, whatever order they were
    // given in.
    std::sort(shots.begin(), shots.end());
    const double frame_s = host.dt();
    // The frame limit ends a match that does not finish; the report then shows the state reached.
    for (long long f = 0; f < max_frames && !autoplay_over(*m); ++f) {
      autoplay_frame(*m);
      // Read before the step, which may change the list of jobs.
      const bool thinking = !m->ai_jobs.empty();
      const auto t0 = Clock::now();
      host.step(1);
      const double took = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      ms.push_back(took);
      const double game_t = host.tree().clocks().now(ClockKind::Game);
      // A loop, since one frame can pass several times; each then gets its own file of the same
      // picture. Times after the end of the match give no file.
      while (next_shot < shots.size() && game_t >= shots[next_shot]) {
        char name[64];
        std::snprintf(name, sizeof name, "/shot_%.2f.png", shots[next_shot]);
        host.frame().write_png(out + name);
        ++next_shot;
      }
      // While the computer thinks (its budget is real time) frames come at the game's own
      // pace; otherwise as fast as they can.
      if (thinking && took < frame_s * 1000)
        std::this_thread::sleep_for(
            std::chrono::duration<double, std::milli>(frame_s * 1000 - took));
    }
    winner = m->state.winner;
    // Halves turn_count and rounds up: 7 gives 4.
    turns = (m->state.turn_count + 1) / 2;
    reason = m->state.end_reason();
  }
  std::printf("winner: %d\n", winner);
  std::printf("end_reason: %s\n", reason.empty() ? "none" : reason.c_str());
  std::printf("turns: %d\n", turns);
  std::printf("frames: %zu\n", ms.size());
  std::printf("frame_ms_p50: %.3f\n", lab::percentile(ms, 0.5));
  std::printf("frame_ms_p95: %.3f\n", lab::percentile(ms, 0.95));
  std::printf("peak_rss_mb: %.1f\n", lab::peak_rss_mb());
  return 0;
}

LAB_COMMAND("play", "a whole match of the real controller, both sides played by the computer",
            cmd_play);

}  // namespace
