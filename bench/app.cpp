// The match controller: leaving a match while the computer's search runs (the search is
// stopped and its thread joined before the title shows).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/game_nodes.h"
#include "app/match/autoplay.h"
#include "opponent/ai.h"
#include "platform/audio_mixer.h"
#include "platform/headless_host.h"

using namespace vorlanes;

namespace {

void BM_LeaveDuringSearch(benchmark::State& st) {
  ScratchHome home("vorlanes-bench");
  if (home.dir.empty()) {
    st.SkipWithError("no temporary folder");
    return;
  }
  for (auto _ : st) {
    st.PauseTiming();
    auto game = std::make_unique<HeadlessGame>();
    HeadlessHost& host = game->host;
    Main* m = game->main;
    AutoplayOptions o;
    o.level = 2;
    o.seed = static_cast<long long>(st.iterations()) + 1;
    autoplay_start(*m, o, nullptr);
    // Side 1's first search at "Difficile", a few frames in.
    for (int f = 0; f < 200000 && !(m->state.turn_count >= 2 && !m->ai_jobs.empty()); ++f) {
      autoplay_frame(*m);
      host.step(1);
    }
    for (int f = 0; f < 5; ++f) host.step(1);
    st.ResumeTiming();
    m->_title_panel();
    st.PauseTiming();
    game.reset();
    st.ResumeTiming();
  }
}
BENCHMARK(BM_LeaveDuringSearch)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
