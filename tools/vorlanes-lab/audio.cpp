// "audio": renders the music on its thread, makes every sound effect and
// ambience, writes them all as WAV files and reports the render's speed.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "audio/music_player.h"
#include "audio/sfx_bank.h"
#include "lab.h"

using namespace vorlanes;

namespace {

// Writes the low byte first, as WAV requires, whatever the byte order of the host.
void put16(std::FILE* f, uint16_t v) {
  const unsigned char b[2] = {uint8_t(v & 0xff), uint8_t(v >> 8)};
  std::fwrite(b, 1, 2, f);
}
void put32(std::FILE* f, uint32_t v) {
  const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  std::fwrite(b, 1, 4, f);
}

// 16-bit mono PCM WAV at the sounds' rate.
bool write_wav(const std::filesystem::path& path, const AudioStream& s) {
  std::FILE* f = std::fopen(path.string().c_str(), "wb");
  if (!f) return false;
  // Two bytes for each 16-bit sample.
  const uint32_t bytes = uint32_t(s.pcm.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36, plus the samples.
  put32(f, 36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, 1);  // mono
  put32(f, AUDIO_RATE);
  // Bytes per second, then bytes per sample frame and bits per sample; all three follow from
  // 16-bit mono.
  put32(f, AUDIO_RATE * 2);
  put16(f, 2);
  put16(f, 16);
  std::fwrite("data", 1, 4, f);
  put32(f, bytes);
  // The cast keeps the bit pattern, so -1 is stored as 0xffff.
  for (int16_t v : s.pcm) put16(f, uint16_t(v));
  // The error flag must be read before fclose ends the stream's life. fclose flushes buffered data
  // and can fail itself, so both results count.
  const bool ok = std::ferror(f) == 0;
  return std::fclose(f) == 0 && ok;
}

int cmd_audio(const lab::Args& args) {
  std::string bad;
  if (!lab::check_options(args, {"--out"}, {}, bad)) return lab::fail(bad);
  bool ok = true;
  const std::string out = lab::opt(args, "--out", "", ok);
  if (!ok || out.empty()) return lab::fail("audio: --out DIR is needed");
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec || !std::filesystem::is_directory(out)) return lab::fail("audio: cannot make " + out);

  AudioMixer mixer;
  MusicPlayer music(mixer);
  music.enter();
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  // Streams appear once the render has finished, so this polls update() with no time passing,
  // sleeping 1 ms between tries and giving up after 120 s.
  while (music.streams().empty()) {
    if (std::chrono::steady_clock::now() > give_up)
      return lab::fail("audio: the render did not end");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    music.update(0.0);
  }
  SfxBank sfx(mixer);
  sfx.generate();

  double music_s = 0.0;
  auto save = [&](const std::string& file, const AudioStreamPtr& s) {
    // A null stream counts as saved and leaves no file.
    if (!s || write_wav(std::filesystem::path(out) / file, *s)) return true;
    lab::fail("audio: cannot write " + file);
    return false;
  };
  for (const auto& [name, s] : music.streams()) {
    music_s += s->seconds();
    if (!save("music_" + name + ".wav", s)) return 1;
  }
  for (const auto& [name, s] : sfx.sounds())
    if (!save("sfx_" + name + ".wav", s)) return 1;
  for (const auto& [name, s] : sfx.ambiences())
    if (!save("ambience_" + name + ".wav", s)) return 1;

  const double ms = music.render_ms();
  std::printf("audio_s: %.3f\n", music_s);
  std::printf("render_ms: %.1f\n", ms);
  // Seconds of music made per second of rendering: 60 s rendered in 500 ms gives 120. A render
  // time of 0 prints 0 instead of dividing by it.
  std::printf("realtime_factor: %.0f\n", ms > 0.0 ? music_s * 1000.0 / ms : 0.0);
  return 0;
}

LAB_COMMAND("audio", "--out DIR   render the music, sounds and ambiences as WAV files", cmd_audio);

}  // namespace
