// The match controller: leaving a match while the computer's search runs (the search is
// stopped and its thread joined before the title shows).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "app/autoplay.h"
#include "app/main.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "opponent/ai.h"
#include "platform/audio_mixer.h"
#include "platform/headless_host.h"

using namespace vorlanes;

namespace {

void BM_LeaveDuringSearch(benchmark::State& st) {
  char tmpl[] = "/tmp/vorlanes-bench-XXXXXX";
  if (!mkdtemp(tmpl)) {
    st.SkipWithError("no temporary folder");
    return;
  }
  setenv("HOME", tmpl, 1);
  setenv("XDG_DATA_HOME", (std::string(tmpl) + "/data").c_str(), 1);
  for (auto _ : st) {
    st.PauseTiming();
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
    while (root.child_count() > 0) root.remove_child(root.child(root.child_count() - 1));
    st.ResumeTiming();
  }
  std::filesystem::remove_all(tmpl);
}
BENCHMARK(BM_LeaveDuringSearch)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
