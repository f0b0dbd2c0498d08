/*
 * Exercises the sound bank on a silent backend with a clock the tests move by hand. One group
 * reads the generated samples: lengths, pitch, envelopes and ambience loops. The other plays
 * sounds and looks at the voices: which one is taken, when a name is held off, and what a
 * switch-off leaves running. Rendering moves the voices forward but not the clock, so a test that
 * needs both has to advance each of them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "audio/sfx_bank.h"
#include "audio/sfx_synth.h"
#include "platform/audio_backend.h"
#include "util.h"

using namespace vorlanes;

namespace {

// Member order matters: the mixer is built before the backend and the bank that take it, and now
// before the bank whose clock reads it. The lambda reads now at each call, so adding to now is
// enough to let time pass for the bank.
struct SfxFixture : ::testing::Test {
  AudioMixer mixer;
  AudioSilentBackend out{mixer};
  int64_t now = 1000;
  SfxBank sfx{mixer, [this] { return now; }, 42};

  void SetUp() override { sfx.generate(); }
  int playing() {
    int n = 0;
    for (int i = 0; i < SfxBank::VOICES; ++i) n += sfx.voice(i).is_playing();
    return n;
  }
};

// Sizes are written as notes times samples per note, because the length is cut to whole samples
// per note and not once for the sound. For march, 0.07 s at 22050 Hz is 1543.5, cut to 1543, and
// six of them make 9258; cutting the total of 0.42 s would give 9261.
TEST_F(SfxFixture, EverySoundHasItsLength) {
  EXPECT_EQ(sfx.sounds().size(), 32u);
  struct Case {
    const char* name;
    size_t samples;
  } cases[] = {
      {"card", 2 * 992},  {"click", 1 * 661},    {"tick", 1 * 330},     {"error", 2 * 1543},
      {"coin", 2 * 771},  {"build", 4 * 992},    {"people", 3 * 882},   {"heal", 4 * 1102},
      {"arrow", 3 * 661}, {"throw", 3 * 882},    {"hit", 2 * 1984},     {"crash", 4 * 2205},
      {"bolt", 5 * 551},  {"march", 6 * 1543},   {"promote", 4 * 1543}, {"gallop", 9 * 882},
      {"fire", 5 * 1323}, {"quake", 8 * 1984},   {"roar", 6 * 1543},    {"potion", 4 * 771},
      {"steal", 4 * 661}, {"turn", 3 * 1323},    {"enemy", 3 * 1543},   {"win", 6 * 2425},
      {"lose", 5 * 3307}, {"thunder", 9 * 2646}, {"firework", 4 * 882}, {"vault", 3 * 1102},
      {"bell", 6 * 1984}, {"mallet", 3 * 1102},  {"cluck", 8 * 992},    {"collapse", 8 * 2866},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(sfx.sounds().count(c.name), 1u) << c.name;
    const AudioStream& s = *sfx.sounds().at(c.name);
    EXPECT_EQ(s.pcm.size(), c.samples) << c.name;
    EXPECT_FALSE(s.loop) << c.name;
    EXPECT_EQ(s.pcm.front(), 0) << c.name;  // each note rises from nothing
  }
}

TEST_F(SfxFixture, TonalSoundsStartOnTheirFirstNote) {
  for (const SfxDef& d : sfx_table()) {
    // Noise has no pitch that zero crossings could measure.
    if (d.wave == SfxWave::NOISE) continue;
    const AudioStream& s = *sfx.sounds().at(std::string(d.name));
    // Measuring stops at the end of the first note, since the next one may have another frequency.
    const size_t per_note = size_t(AUDIO_RATE * d.note_s);
    const double hz = vorlanes::test::crossing_hz(s.pcm, 0, per_note, AUDIO_RATE);
    EXPECT_NEAR(hz, d.notes[0], d.notes[0] * 0.04) << d.name;
  }
}

TEST_F(SfxFixture, NoiseSoundsPeakOncePerBurst) {
  const AudioStream& s = *sfx.sounds().at("march");  // six bursts of 0.07 s
  const size_t per = 1543;
  for (size_t b = 0; b < 6; ++b) {
    // The loudest sample near the start of each burst is set against the loudest of its last 60.
    // Six separate decays pass this; one long decay across the sound would not.
    int head = 0, tail = 0;
    for (size_t i = b * per + 20; i < b * per + 200; ++i)
      head = std::max(head, std::abs(int(s.pcm[i])));
    for (size_t i = b * per + per - 60; i < b * per + per; ++i)
      tail = std::max(tail, std::abs(int(s.pcm[i])));
    // The added 1 keeps the check meaningful when the tail is silent: the head must then still
    // exceed 1.
    EXPECT_GT(head, 4 * tail + 1) << b;
  }
}

TEST_F(SfxFixture, AmbiencesLoopAndFadeAtBothEnds) {
  EXPECT_EQ(sfx.ambiences().size(), 4u);
  for (const auto& [name, s] : sfx.ambiences()) {
    ASSERT_EQ(s->pcm.size(), size_t(4 * 22050)) << name;
    EXPECT_TRUE(s->loop) << name;
    EXPECT_EQ(s->pcm.front(), 0) << name;
    EXPECT_LE(std::abs(int(s->pcm.back())), 10) << name;
    int loud = 0;
    for (int16_t v : s->pcm) loud = std::max(loud, std::abs(int(v)));
    EXPECT_GT(loud, 3000) << name;
  }
  // The noise loops stay under their 0.1 s edge ramps.
  for (const char* name : {"pluie", "vent"}) {
    const auto& pcm = sfx.ambiences().at(name)->pcm;
    const double n = double(pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i) {
      const double t = i / n;
      // The ramp reaches 1 at t = 1/40, which is 0.1 s of a 4 s loop. At sample 1102 t is about
      // 0.0125, the edge about 0.5, and the limit in the next line about 8189, with 1 allowed for
      // rounding.
      const double edge = std::min(1.0, 40.0 * std::min(t, 1.0 - t));
      ASSERT_LE(std::abs(int(pcm[i])), 0.5 * edge * 32767 + 1) << name << " " << i;
    }
  }
  // Crickets chirp at 4400 Hz from 0.2 s.
  const auto& cr = sfx.ambiences().at("grillons")->pcm;
  // 0.2 s is sample 4410, so this is the last sample before the first chirp.
  EXPECT_EQ(cr[4409], 0);
  EXPECT_NEAR(vorlanes::test::crossing_hz(cr, 4410 + 100, 4410 + 1000, 22050), 4400.0, 150.0);
}

TEST_F(SfxFixture, NinthSoundIsDroppedAndNothingIsCut) {
  const char* names[] = {"card",   "click", "error", "coin", "build",
                         "people", "heal",  "arrow", "throw"};
  // Eight different names, because the clock stands still here and a repeated name would be held
  // off.
  for (int i = 0; i < 8; ++i) sfx.play(names[i]);
  EXPECT_EQ(playing(), 8);
  // Moves the voices off position 0, so that a voice restarted by the ninth request would show.
  out.render(200);
  std::vector<int64_t> before;
  for (int i = 0; i < 8; ++i) before.push_back(sfx.voice(i).position());
  sfx.play(names[8]);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(sfx.voice(i).position(), before[size_t(i)]) << i;
    EXPECT_EQ(sfx.voice(i).stream(), sfx.sounds().at(names[i])) << i;  // first free, in order
  }
}

// The refused request at 20 ms does not restart the wait: the click at 40 ms is only 20 ms after
// it and still plays. The limit itself counts as long enough.
TEST_F(SfxFixture, SameNameIsGatedFor40Milliseconds) {
  sfx.play("click");
  now += 20;
  sfx.play("click");
  EXPECT_EQ(playing(), 1);
  sfx.play("tick");  // another name in the same millisecond plays
  EXPECT_EQ(playing(), 2);
  now += 20;  // 40 ms after the first
  sfx.play("click");
  EXPECT_EQ(playing(), 3);
  sfx.play("no such sound");
  EXPECT_EQ(playing(), 3);
}

TEST_F(SfxFixture, ARequestWithoutAVoiceStillHoldsOffItsName) {
  const char* names[] = {"card", "click", "error", "coin", "build", "people", "heal", "arrow"};
  for (const char* n : names) sfx.play(n);
  now += 100;
  sfx.play("tick");   // no voice free: dropped, but stamped
  // One second outlasts the longest of these sounds, heal with 4408 samples.
  out.render(22050);  // every voice ends
  EXPECT_EQ(playing(), 0);
  now += 20;
  // 20 ms after the dropped request the name is still held off although the voices are free; at 40
  // ms it plays.
  sfx.play("tick");
  EXPECT_EQ(playing(), 0);
  now += 20;
  sfx.play("tick");
  EXPECT_EQ(playing(), 1);
}

// The clock moves 50 ms a round to pass the 40 ms gate, and 5000 samples outlast the 3968 of hit,
// so each request lands in voice 0 again.
TEST_F(SfxFixture, PitchSpreadsByThreePercentAtMost) {
  double lo = 10, hi = 0;
  for (int i = 0; i < 200; ++i) {
    now += 50;
    sfx.play("hit", 1.3);
    lo = std::min(lo, sfx.voice(0).pitch_scale());
    hi = std::max(hi, sfx.voice(0).pitch_scale());
    out.render(5000);  // frees the voice
  }
  EXPECT_GE(lo, 1.3 * 0.97);
  EXPECT_LE(hi, 1.3 * 1.03);
  // The permitted band is 6 % wide; 200 draws have to cover more than 4 % of it, which a fixed
  // pitch would fail.
  EXPECT_GT(hi - lo, 1.3 * 0.04);  // it does spread
  EXPECT_DOUBLE_EQ(sfx.voice(0).volume_db(), -9.0);
}

TEST_F(SfxFixture, AmbienceChoice) {
  AudioPlayer& amb = sfx.ambience();
  EXPECT_DOUBLE_EQ(amb.volume_db(), -24.0);
  sfx.set_ambience("pluie");
  EXPECT_TRUE(amb.is_playing());
  out.render(3000);
  sfx.set_ambience("pluie");  // already looping: not restarted
  EXPECT_EQ(amb.position(), 3000);
  sfx.set_ambience("vent");
  EXPECT_EQ(amb.position(), 0);
  EXPECT_EQ(amb.stream(), sfx.ambiences().at("vent"));
  // The loop is started anew each round so that there is something to stop. A name without an
  // ambience silences the player instead of leaving the old loop on.
  for (const char* stop : {"", "brouillard"}) {
    sfx.set_ambience("oiseaux");
    sfx.set_ambience(stop);
    EXPECT_FALSE(amb.is_playing()) << stop;
  }
  sfx.set_ambience("grillons");
  sfx.set_enabled(false);
  EXPECT_TRUE(amb.is_playing());  // switching off cuts nothing by itself
  // The switch takes effect at the next request: asking for the loop that is already playing now
  // stops it.
  sfx.set_ambience("grillons");
  EXPECT_FALSE(amb.is_playing());
}

TEST_F(SfxFixture, SwitchedOffPlaysNothingAndCutsNothing) {
  sfx.play("win");
  sfx.enabled = false;
  now += 100;
  sfx.play("lose");
  EXPECT_EQ(playing(), 1);
  EXPECT_EQ(sfx.voice(0).stream(), sfx.sounds().at("win"));
  sfx.enabled = true;
  // The clock has not moved since the refused request, so a stamp left by it would hold this one
  // off.
  sfx.play("lose");  // nothing was stamped while off
  EXPECT_EQ(playing(), 2);
}

}  // namespace
