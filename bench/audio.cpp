// Audio costs: the music render at start-up, the sound effects' synthesis, and
// one device block of the mixer with every voice busy.
#include <benchmark/benchmark.h>

#include <atomic>

#include "audio/music_render.h"
#include "audio/sfx_bank.h"
#include "platform/audio_backend.h"

using namespace vorlanes;

static void BM_MusicRender(benchmark::State& state) {
  std::atomic<bool> cancel{false};
  double seconds = 0;
  for (auto _ : state) {
    MusicRenderer r;
    MusicStreams s = r.render_all(cancel);
    seconds = 0;
    for (const auto& [name, stream] : s) seconds += stream->seconds();
    benchmark::DoNotOptimize(s);
  }
  state.counters["audio_s"] = seconds;
  state.counters["realtime_factor"] =
      benchmark::Counter(seconds * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MusicRender)->Unit(benchmark::kMillisecond);

static void BM_SfxGenerate(benchmark::State& state) {
  AudioMixer mixer;
  for (auto _ : state) {
    SfxBank bank(mixer, {}, 7);
    bank.generate();
    benchmark::DoNotOptimize(bank.sounds().size());
  }
}
BENCHMARK(BM_SfxGenerate)->Unit(benchmark::kMillisecond);

// 512 frames at 48 kHz with eight voices, two music players and the ambience.
static void BM_DeviceBlock(benchmark::State& state) {
  AudioMixer mixer;
  auto loop = std::make_shared<AudioStream>();
  loop->loop = true;
  for (int i = 0; i < AUDIO_RATE; ++i) loop->pcm.push_back(int16_t((i * 37) % 20000 - 10000));
  std::vector<AudioPlayer> players;
  for (int i = 0; i < 11; ++i) {
    players.emplace_back(mixer);
    players.back().set_stream(loop);
    players.back().set_pitch_scale(1.0 + 0.01 * i);
    players.back().play();
  }
  AudioResampler rs(mixer, 48000);
  std::vector<float> out(512);
  for (auto _ : state) {
    rs.render(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_DeviceBlock)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
