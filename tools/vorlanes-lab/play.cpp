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

#include "app/autoplay.h"
#include "app/main.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "lab.h"
#include "platform/audio_mixer.h"
#include "platform/headless_host.h"

using namespace vorlanes;

namespace {

using Clock = std::chrono::steady_clock;

double peak_rss_mb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// A throwaway home, so that a run never touches the player's settings or saved game.
struct ScratchHome {
  std::string dir;
  ScratchHome() {
    char tmpl[] = "/tmp/vorlanes-lab-play-XXXXXX";
    if (mkdtemp(tmpl)) dir = tmpl;
    if (!dir.empty()) {
      setenv("HOME", dir.c_str(), 1);
      setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
    }
  }
  ~ScratchHome() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
};

bool parse_shots(const std::string& text, std::vector<double>& out) {
  std::stringstream ss(text);
  std::string item;
  while (std::getline(ss, item, ',')) {
    char* end = nullptr;
    double t = std::strtod(item.c_str(), &end);
    if (item.empty() || *end != '\0' || !(t >= 0)) return false;
    out.push_back(t);
  }
  return true;
}

int cmd_play(const lab::Args& args) {
  const char* usage =
      "play: --mode libre|defi|siege|enigme|duo|conquete --level 0|1|2 --seed N [--speed 1|2|3.5] "
      "[--max-frames F] [--shot T1,T2,... --out DIR]";
  std::string bad;
  if (!lab::check_options(args, {"--mode", "--level", "--seed", "--speed", "--max-frames", "--shot", "--out"}, {}, bad))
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
  if (!ok || max_frames < 1 || o.seed < 0 || !parse_shots(shot_text, shots) || (!shots.empty() && out.empty()))
    return lab::fail(usage);
  if (speed == "1") o.speed_i = 0;
  else if (speed == "2") o.speed_i = 1;
  else if (speed == "3.5") o.speed_i = 2;
  else return lab::fail(usage);
  if (!out.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
  }

  ScratchHome home;
  int winner = -1, turns = 0;
  std::string reason;
  std::vector<double> ms;
  {
    AudioMixer mixer;
    HeadlessHost host;
    Node& root = host.tree().root();
    auto* sfx = root.add<Sfx>(mixer);
    auto* music = root.add<Music>(mixer);
    sfx->pause_mode = music->pause_mode = PauseMode::Always;
    host.tree().provide(sfx);
    host.tree().provide(music);
    Main* m = root.add<Main>(Services{host, *sfx, *music, mixer});
    host.step(2);
    std::string error;
    if (!autoplay_start(*m, o, &error)) {
      while (root.child_count() > 0) root.remove_child(root.child(root.child_count() - 1));
      return lab::fail("play: " + error);
    }
    size_t next_shot = 0;
    std::sort(shots.begin(), shots.end());
    const double frame_s = host.dt();
    for (long long f = 0; f < max_frames && !autoplay_over(*m); ++f) {
      autoplay_frame(*m);
      const bool thinking = !m->ai_jobs.empty();
      const auto t0 = Clock::now();
      host.step(1);
      const double took = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      ms.push_back(took);
      const double game_t = host.tree().clocks().now(ClockKind::Game);
      while (next_shot < shots.size() && game_t >= shots[next_shot]) {
        char name[64];
        std::snprintf(name, sizeof name, "/shot_%.2f.png", shots[next_shot]);
        host.frame().write_png(out + name);
        ++next_shot;
      }
      // While the computer thinks (its budget is real time) frames come at the game's own
      // pace; otherwise as fast as they can.
      if (thinking && took < frame_s * 1000)
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(frame_s * 1000 - took));
    }
    winner = m->state.winner;
    turns = (m->state.turn_count + 1) / 2;
    reason = m->state.end_reason();
    while (root.child_count() > 0) root.remove_child(root.child(root.child_count() - 1));
  }
  std::printf("winner: %d\n", winner);
  std::printf("end_reason: %s\n", reason.empty() ? "none" : reason.c_str());
  std::printf("turns: %d\n", turns);
  std::printf("frames: %zu\n", ms.size());
  std::printf("frame_ms_p50: %.3f\n", lab::percentile(ms, 0.5));
  std::printf("frame_ms_p95: %.3f\n", lab::percentile(ms, 0.95));
  std::printf("peak_rss_mb: %.1f\n", peak_rss_mb());
  return 0;
}

LAB_COMMAND("play", "a whole match of the real controller, both sides played by the computer", cmd_play);

}  // namespace
