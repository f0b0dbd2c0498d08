#pragma once
// What the targets that run the real controller share: a throwaway home folder for the whole
// run, emptied before each input so that no input sees another's files, and frames stepped as
// a fast machine would run them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "app/game_nodes.h"
#include "opponent/ai.h"
#include "platform/files.h"

namespace vorlanes::fuzz {

inline void must(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// The run's home folder (HOME and XDG_DATA_HOME point into it), made at the first call.
inline const std::string& home() {
  static ScratchHome scratch("vorlanes-fuzz");
  must(!scratch.dir.empty(), "no temporary home folder");
  return scratch.dir;
}

// The game's data folder, emptied: no settings file, no saved game.
inline std::string fresh_data_dir() {
  home();
  const std::string dir = files::data_dir();
  must(!dir.empty(), "no data folder");
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    std::filesystem::remove_all(e.path(), ec);
  return dir;
}

inline std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void spit(const std::string& path, std::string_view bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  must(static_cast<bool>(f), "cannot write the input file");
}

// A game made for a short run: searches that end after their first rounds, the fastest game
// speed, 20 frames a second and one frame painted in 64, so that a few hundred frames
// play a few turns.
inline void quick_game(HeadlessGame& g) {
  g.main->ai_settings.time_budget_ms = 1;
  g.main->speed_i = static_cast<int>(Main::speeds.size()) - 1;
  g.main->_apply_speed();
  g.host.set_dt(1.0 / 20);
  g.host.tree().set_paint_every(64);
}

// One frame, once every running search has answered: the frames between two moves are those
// of a machine whose searches are instant, so a few hundred frames make a few moves.
inline void step(HeadlessGame& g) {
  for (const auto& job : g.main->ai_jobs)
    while (job && !job->done()) std::this_thread::yield();
  g.host.step(1);
}

}  // namespace vorlanes::fuzz
