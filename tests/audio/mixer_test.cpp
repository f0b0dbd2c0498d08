/*
 * Runs the mixer without a sound card and checks the samples it produces. The silent backend's
 * render(n) adds n samples to output(), so indexes keep counting across calls until clear().
 * Streams of one constant value make the expected level simple arithmetic, and short streams make
 * their end or wrap fall on a known sample. The last two tests pull the mix through the resampler
 * and through SDL's dummy device instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/audio_backend.h"
#include "platform/audio_mixer.h"
#include "util.h"

using namespace vorlanes;
using vorlanes::test::constant_stream;

namespace {

// The backend refers to the mixer, so the mixer is declared first and destroyed last. Players are
// locals of the tests and go before both.
struct Mixing : ::testing::Test {
  AudioMixer mixer;
  AudioSilentBackend out{mixer};
};

TEST_F(Mixing, VolumeAndMasterInDecibels) {
  AudioPlayer p(mixer);
  // 16384 of 32768 is half of full scale, so the output is 0.5 times the gain.
  p.set_stream(constant_stream(16384, 1000, true));
  p.set_volume_db(-10.0);
  p.play();
  out.render(500);
  EXPECT_NEAR(out.output()[499], 0.5 * std::pow(10.0, -0.5), 1e-4);
  mixer.set_master_db(-6.0);
  out.render(500);  // the change glides in, then holds
  // Decibels add up: -10 for the player and -6 for the master make -16. Sample 999 is the last of
  // the second block, after the glide.
  EXPECT_NEAR(out.output()[999], 0.5 * std::pow(10.0, -16.0 / 20.0), 1e-4);
  mixer.set_master_db(AudioMixer::MASTER_MIN_DB);
  out.render(500);
  // The lowest master setting means exact silence, not just a very small gain. The player keeps
  // running underneath.
  EXPECT_EQ(out.output()[1499], 0.0f);
  EXPECT_TRUE(p.is_playing());
}

TEST_F(Mixing, LoopingStreamWrapsAndOneShotEnds) {
  auto ramp = std::make_shared<AudioStream>();
  for (int i = 0; i < 10; ++i) ramp->pcm.push_back(int16_t(i * 1000));
  ramp->loop = true;
  AudioPlayer loop(mixer);
  loop.set_stream(ramp);
  loop.play();
  out.render(25);
  EXPECT_FLOAT_EQ(out.output()[9], 9000.0f / 32768.0f);
  // Ten samples long, so output 10 is sample 0 again and output 23 is sample 3.
  EXPECT_FLOAT_EQ(out.output()[10], 0.0f);
  EXPECT_FLOAT_EQ(out.output()[23], 3000.0f / 32768.0f);
  EXPECT_TRUE(loop.is_playing());

  // A copy, so that switching off looping does not touch the stream that is still playing.
  auto once = std::make_shared<AudioStream>(*ramp);
  once->loop = false;
  AudioPlayer shot(mixer);
  // Both players feed the same mix, so the loop has to stop before the one-shot is measured.
  loop.stop();
  shot.set_stream(once);
  shot.play();
  out.clear();
  out.render(12);
  EXPECT_FLOAT_EQ(out.output()[9], 9000.0f / 32768.0f);
  EXPECT_FLOAT_EQ(out.output()[10], 0.0f);
  EXPECT_FALSE(shot.is_playing());
}

TEST_F(Mixing, PitchScaleChangesSpeedAndPitch) {
  AudioPlayer p(mixer);
  p.set_stream(constant_stream(8000, 1000, false));
  p.set_pitch_scale(2.0);
  p.play();
  // At double speed 1000 samples last 500 output samples: still playing after 499, finished after
  // 501.
  out.render(499);
  EXPECT_TRUE(p.is_playing());
  out.render(2);
  EXPECT_FALSE(p.is_playing());
  // Bad values fall back to the stream's own rate.
  p.set_pitch_scale(-3.0);
  EXPECT_EQ(p.pitch_scale(), 1.0);
  p.set_pitch_scale(std::nan(""));
  EXPECT_EQ(p.pitch_scale(), 1.0);
}

TEST_F(Mixing, PlayTogetherStartsOnTheSameSample) {
  AudioPlayer a(mixer), b(mixer);
  a.set_stream(constant_stream(100, 5000, true));
  b.set_stream(constant_stream(100, 5000, true));
  a.play();
  out.render(777);
  // Player a is already 777 samples in. Both must restart from 0 and then stand at the same
  // position.
  AudioPlayer::play_together(a, b);
  out.render(1234);
  EXPECT_EQ(a.position(), 1234);
  EXPECT_EQ(b.position(), 1234);
  // Playing again starts from the beginning.
  a.play();
  EXPECT_EQ(a.position(), 0);
}

TEST_F(Mixing, PoolRunsOutWithoutHarm) {
  std::vector<AudioPlayer> all;
  // The vector has no reserved space, so players are moved as it grows, and each must keep its
  // slot through the move.
  for (int i = 0; i < AudioMixer::MAX_PLAYERS; ++i) all.emplace_back(mixer);
  AudioPlayer extra(mixer);
  EXPECT_FALSE(extra.valid());
  extra.set_stream(constant_stream(1, 10, false));
  extra.play();
  // A player without a slot ignores its calls.
  EXPECT_FALSE(extra.is_playing());
  all.pop_back();  // frees a slot
  AudioPlayer again(mixer);
  EXPECT_TRUE(again.valid());
  // Playing without a stream does nothing.
  again.play();
  EXPECT_FALSE(again.is_playing());
}

TEST(Resampler, KeepsLevelAndPitchAtTheDeviceRate) {
  AudioMixer mixer;
  auto sine = std::make_shared<AudioStream>();
  sine->loop = true;
  // One second holds exactly 441 cycles, so the loop joins without a jump that could add crossings
  // or raise the peak.
  for (int i = 0; i < AUDIO_RATE; ++i)
    sine->pcm.push_back(int16_t(16000 * std::sin(2 * M_PI * 441.0 * i / AUDIO_RATE)));
  AudioPlayer p(mixer);
  p.set_stream(sine);
  p.play();
  AudioResampler rs(mixer, 48000);
  std::vector<float> buf(48000);
  rs.render(buf.data(), 48000);
  int crossings = 0;
  float peak = 0;
  // The first 1000 samples are left out, which leaves 47000. Two sign changes make one cycle, so a
  // right pitch gives about 863 crossings.
  for (size_t i = 1000; i < buf.size(); ++i) {
    if ((buf[i - 1] < 0) != (buf[i] < 0)) ++crossings;
    peak = std::max(peak, std::fabs(buf[i]));
  }
  const double hz = crossings / 2.0 / (47000.0 / 48000.0);
  EXPECT_NEAR(hz, 441.0, 2.0);
  EXPECT_NEAR(peak, 16000.0 / 32768.0, 0.01);
}

}  // namespace

namespace {

// Through SDL's dummy driver (set for every test program): the device's
// callback pulls the mix, so a short sound plays to its end. No sound card.
TEST(SdlOutput, TheDeviceCallbackPullsTheMix) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // never a real sound card
  AudioMixer mixer;
  SdlAudioBackend device;
  if (!device.open(mixer)) GTEST_SKIP() << "no SDL audio driver here";
  EXPECT_GT(device.device_rate(), 0);
  AudioPlayer p(mixer);
  p.set_stream(constant_stream(1000, 2205, false));
  p.play();
  // The device runs on its own clock, so the test polls. The deadline turns a stalled callback
  // into a failure instead of a hang.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (p.is_playing() && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(p.is_playing());
  device.close();
  EXPECT_FALSE(device.is_open());
}

}  // namespace
