#include "audio/music_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/score.h"
#include "util.h"

using namespace vorlanes;

namespace {

// The whole render is made once and shared by the tests that read it.
class RenderedMusic : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::atomic<bool> cancel{false};
    MusicRenderer r;
    streams_ = new MusicStreams(r.render_all(cancel));
  }
  static void TearDownTestSuite() {
    delete streams_;
    streams_ = nullptr;
  }
  static const AudioStream& get(const std::string& name) {
    static const AudioStream empty;
    auto it = streams_->find(name);
    return it == streams_->end() ? empty : *it->second;
  }
  static MusicStreams* streams_;
};
MusicStreams* RenderedMusic::streams_ = nullptr;

TEST(MusicTempo, StepsAreEvenSampleCounts) {
  EXPECT_EQ(step_samples(84), 7874);
  EXPECT_EQ(step_samples(132), 5010);
  EXPECT_EQ(step_samples(150), 4410);
}

TEST(MusicScores, EveryLeadHasSixteenFullBarsInItsKey) {
  for (const TrackScore& t : TRACKS) {
    testing::internal::CaptureStderr();
    auto notes = parse_score(t.lead);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << t.name;
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(std::count(t.lead.begin(), t.lead.end(), '|'), 15) << t.name;
    const ScoreNote& last = notes.back();
    EXPECT_LE(last.start + last.length, 128) << t.name;
    for (const ScoreNote& n : notes) {
      EXPECT_GE(n.midi, 60) << t.name;  // a lead, not a bass line
      EXPECT_LE(n.midi, 86) << t.name;
    }
  }
  EXPECT_EQ(TRACKS[0].lead.substr(0, 20), "A4 - - C5 E5 - D5 C5");
  EXPECT_EQ(TRACKS[1].lead.substr(0, 20), "G4 - D5 - G5 - F5 D5");
  EXPECT_EQ(TRACKS[2].lead.substr(0, 20), "D5 - F5 - A5 - F5 D5");
}

TEST_F(RenderedMusic, TrackLengthsFollowTheTempo) {
  struct Case {
    const char* name;
    size_t samples;
  } cases[] = {{"title", 128 * 7874},
               {"battle", 128 * 5010},
               {"dragon", 128 * 4410},
               {"battle_drums", 128 * 5010},
               {"dragon_drums", 128 * 4410}};
  EXPECT_EQ(streams_->size(), 5u);
  for (const Case& c : cases) {
    EXPECT_EQ(get(c.name).pcm.size(), c.samples) << c.name;
    EXPECT_TRUE(get(c.name).loop) << c.name;
  }
  EXPECT_EQ(streams_->count("title_drums"), 0u);
}

TEST_F(RenderedMusic, PeaksAfterNormalisation) {
  struct Case {
    const char* name;
    double peak;
  } cases[] = {{"title", 0.85},
               {"battle", 0.8},
               {"dragon", 0.8},
               {"battle_drums", 0.7},
               {"dragon_drums", 0.7}};
  for (const Case& c : cases) {
    int top = 0;
    for (int16_t v : get(c.name).pcm) top = std::max(top, std::abs(int(v)));
    EXPECT_NEAR(top, int(c.peak * 32767), 1) << c.name;
  }
}

TEST_F(RenderedMusic, SeededNoiseRepeats) {
  std::atomic<bool> cancel{false};
  MusicRenderer again;
  MusicStreams second = again.render_all(cancel);
  for (const auto& [name, s] : *streams_) EXPECT_EQ(second.at(name)->pcm, s->pcm) << name;
}

TEST(MusicRender, CancelGivesNothing) {
  std::atomic<bool> cancel{true};
  MusicRenderer r;
  EXPECT_TRUE(r.render_all(cancel).empty());
  MusicStreams out;
  EXPECT_FALSE(r.render_track(TRACKS[1], cancel, out));
  EXPECT_TRUE(out.empty());
}

// Quitting cancels the render and waits for its thread: a cancelled track stops before its
// first note, so nothing is left in its buffers (a cancel seen only at the bars let the whole
// melody and its echo render first).
TEST(MusicRender, ACancelledTrackRendersNoNote) {
  for (const TrackScore& track : TRACKS) {
    std::atomic<bool> cancel{true};
    MusicRenderer r;
    MusicStreams out;
    EXPECT_FALSE(r.render_track(track, cancel, out)) << track.name;
    for (Buffer b : {Buffer::MIX, Buffer::LEAD, Buffer::DRUMS}) {
      const std::vector<double>& buf = r.buffer(b);
      EXPECT_TRUE(std::all_of(buf.begin(), buf.end(), [](double s) { return s == 0.0; }))
          << track.name << " buffer " << int(b);
    }
  }
}

// A tone laid across the end of the loop is the same tone, continued at the start.
TEST(MusicTone, WrapsAroundTheLoop) {
  for (Wave w : {Wave::PULSE, Wave::TRI, Wave::KICK}) {
    MusicRenderer straight, wrapped;
    straight.reset_buffers(3000);
    wrapped.reset_buffers(3000);
    straight._tone(Buffer::MIX, 500, 1200, 330.0, w, 0.5, 0.1, 0.2, 0.25, 0.01);
    wrapped._tone(Buffer::MIX, 2600, 1200, 330.0, w, 0.5, 0.1, 0.2, 0.25, 0.01);
    const auto& a = straight.buffer(Buffer::MIX);
    const auto& b = wrapped.buffer(Buffer::MIX);
    for (int i = 0; i < 1200; ++i) ASSERT_DOUBLE_EQ(a[500 + i], b[(2600 + i) % 3000]) << i;
    for (int i = 800; i < 2600; ++i) ASSERT_EQ(b[i], 0.0) << i;
  }
}

TEST(MusicTone, EnvelopeRisesDecaysAndCloses) {
  MusicRenderer r;
  r.reset_buffers(4000);
  // A 25 % pulse at 441 Hz: exactly 50 samples a period, 12.5 high.
  r._tone(Buffer::LEAD, 0, 2205, 441.0, Wave::PULSE, 1.0, 0.05, 0.0, 0.25);
  const auto& b = r.buffer(Buffer::LEAD);
  EXPECT_EQ(b[0], 0.0);  // the rise starts from nothing
  EXPECT_NEAR(b[1], (1.0 + 0.5) * std::exp(-1.0 / 22050 / 0.05) / 88, 1e-9);
  EXPECT_NEAR(b[100], (1.0 + 0.5) * std::exp(-100.0 / 22050 / 0.05), 1e-9);   // high part
  EXPECT_NEAR(b[120], (-1.0 + 0.5) * std::exp(-120.0 / 22050 / 0.05), 1e-9);  // low part
  double sum = 0.0;
  for (int i = 100; i < 1100; ++i) sum += b[i] / std::exp(-i / 22050.0 / 0.05);
  EXPECT_NEAR(sum / 1000, 0.0, 0.03);  // no offset beyond the sampling of one period
  // The last 12 ms close to silence: the final sample keeps 1/264 of the envelope.
  EXPECT_NEAR(b[2204], 1.5 * std::exp(-2204.0 / 22050 / 0.05) / 264, 1e-12);
  EXPECT_EQ(b[2205], 0.0);
}

TEST(MusicTone, KickGlidesDownToItsFloor) {
  MusicRenderer r;
  r.reset_buffers(22050);
  r._tone(Buffer::DRUMS, 0, 22050, 160.0, Wave::KICK, 1.0, 10.0, 1.0);
  std::vector<int16_t> pcm;
  for (double v : r.buffer(Buffer::DRUMS)) pcm.push_back(int16_t(v * 30000));
  EXPECT_GT(vorlanes::test::crossing_hz(pcm, 100, 600, 22050), 110.0);
  EXPECT_NEAR(vorlanes::test::crossing_hz(pcm, 11025, 22000, 22050), 45.0, 1.0);
}

TEST(MusicEcho, TakesTheLeadAroundTheLoop) {
  MusicRenderer r;
  r.reset_buffers(100);
  r.buffer(Buffer::LEAD)[98] = 1.0;
  r.echo(3, 0.35);
  const auto& mix = r.buffer(Buffer::MIX);
  EXPECT_DOUBLE_EQ(mix[98], 1.0);
  EXPECT_DOUBLE_EQ(mix[1], 0.35);  // 98 + 3 wraps to 1
  double rest = 0;
  for (double v : mix) rest += std::fabs(v);
  EXPECT_DOUBLE_EQ(rest, 1.35);
}

}  // namespace
