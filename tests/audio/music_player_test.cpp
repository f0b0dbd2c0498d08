/*
 * Tests how the music player moves between tracks and their drum layers, and how rendered tracks
 * reach it. The logic tests hand over small constant streams with adopt() and then step time and
 * audio together, so fades can be checked against exact decibel values. The thread tests run the
 * real render: enter() starts it, a posted call brings the tracks back to the test's thread, and
 * exit() or destruction must make a late call harmless. Without a post function, update() collects
 * the tracks instead.
 */
#include "audio/music_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/audio_backend.h"
#include "util.h"

using namespace vorlanes;
using vorlanes::test::constant_stream;

namespace {

// Small stand-in tracks: the playing logic does not care what they hold.
MusicStreams small_tracks() {
  // Each stream has a level of its own, so the mix shows what is sounding. A drum layer is found
  // under its track's name with "_drums" added and has the same length, which keeps the two in
  // step. The title has no drums.
  return {{"title", constant_stream(1000, 4000, true)},
          {"battle", constant_stream(2000, 3000, true)},
          {"battle_drums", constant_stream(3000, 3000, true)},
          {"dragon", constant_stream(4000, 2000, true)},
          {"dragon_drums", constant_stream(5000, 2000, true)}};
}

// Declaration order matters: the backend and the music player both use the mixer, so it is built
// first and destroyed last.
struct MusicLogic : ::testing::Test {
  AudioMixer mixer;
  AudioSilentBackend out{mixer};
  MusicPlayer music{mixer};

  // Steps game time in frames of 1/60 s, rendering the audio of each frame.
  void run(double seconds) {
    // Rounded rather than cut, because 0.45 * 60 may land just below 27 in floating point and lose
    // a frame.
    const int frames = int(std::lround(seconds * 60.0));
    for (int i = 0; i < frames; ++i) {
      music.update(1.0 / 60.0);
      out.render(AUDIO_RATE / 60);
    }
  }
  // Looks up the active index at each call. A reference taken before play() switches tracks
  // therefore names the old player afterwards.
  const AudioPlayer& now_playing() { return music.player(music.active()); }
  const AudioPlayer& other() { return music.player(1 - music.active()); }
};

TEST_F(MusicLogic, WishesBeforeTheRenderWaitForTheHandBack) {
  music.play("battle");
  run(1.0);
  // The wish is remembered but not yet current, since there are no tracks to play.
  EXPECT_EQ(music.current(), "");
  EXPECT_FALSE(music.player(0).is_playing());
  EXPECT_FALSE(music.player(1).is_playing());
  music.adopt(small_tracks());
  EXPECT_EQ(music.current(), "battle");
  EXPECT_TRUE(now_playing().is_playing());
  EXPECT_TRUE(music.layer().is_playing());
  // The fade starts at -60 dB and ends at -10 dB, so half way it stands at -60 + 25 = -35.
  EXPECT_DOUBLE_EQ(now_playing().volume_db(), -60.0);
  run(0.6);
  EXPECT_NEAR(now_playing().volume_db(), -35.0, 1e-6);  // linear in decibels over 1.2 s
  run(0.6);
  EXPECT_NEAR(now_playing().volume_db(), -10.0, 1e-9);
}

TEST_F(MusicLogic, SwitchedOffBeforeTheHandBackNothingPlays) {
  music.play("title");
  music.set_enabled(false);
  // Tracks are taken in while the music is off, and the wish for the title survives until it is
  // switched on again.
  music.adopt(small_tracks());
  run(2.0);
  EXPECT_EQ(music.current(), "");
  EXPECT_FALSE(music.player(0).is_playing());
  EXPECT_FALSE(music.player(1).is_playing());
  music.set_enabled(true);
  EXPECT_EQ(music.current(), "title");
  EXPECT_TRUE(now_playing().is_playing());
}

TEST_F(MusicLogic, TheSameTrackTwiceDoesNotRestart) {
  music.adopt(small_tracks());
  music.play("battle");
  run(0.5);
  // No audio is rendered between the two reads, so an unchanged position proves that the second
  // play() did not restart the track.
  const int64_t before = now_playing().position();
  const int active = music.active();
  music.play("battle");
  EXPECT_EQ(music.active(), active);
  EXPECT_EQ(now_playing().position(), before);
  EXPECT_EQ(music.layer().position(), before);  // the layer runs in step with its track
}

TEST_F(MusicLogic, BattleToTitleCrossFadesAndTheDrumsFall) {
  music.adopt(small_tracks());
  music.play("battle");
  music.intensity = 1.0;
  // At 0.4 per second the layer needs 2.5 s to reach full level.
  run(3.0);
  EXPECT_NEAR(music.layer_level(), 1.0, 1e-9);
  music.play("title");
  // Taken after play(), which has already made the title the active player and the battle the
  // other one.
  const AudioPlayer& battle = other();
  const AudioPlayer& title = now_playing();
  run(0.45);
  EXPECT_NEAR(battle.volume_db(), -35.0, 1e-6);  // half of the 0.9 s fade
  // The incoming track fades over 1.2 s while the old one takes 0.9 s. After 0.45 s that gives -60
  // + 18.75 = -41.25 dB.
  EXPECT_NEAR(title.volume_db(), -60.0 + 50.0 * 0.45 / 1.2, 1e-6);
  run(0.45);
  EXPECT_FALSE(battle.is_playing());
  EXPECT_TRUE(title.is_playing());
  EXPECT_TRUE(music.layer().is_playing());  // still falling
  run(0.3);
  EXPECT_NEAR(title.volume_db(), -10.0, 1e-9);
  // By now 2.7 s have passed since the switch, more than the 2.5 s the layer takes to fall from
  // full level.
  run(1.5);
  EXPECT_FALSE(music.layer().is_playing());
  EXPECT_EQ(music.layer_level(), 0.0);
}

TEST_F(MusicLogic, DrumLayerFollowsTheTension) {
  music.adopt(small_tracks());
  music.play("dragon");
  run(0.5);
  EXPECT_NEAR(music.layer_level(), 0.2, 1e-9);  // rises 0.4 per second
  run(1.0);
  // With the intensity left at its default the level settles at 0.25, reached after 0.625 s.
  EXPECT_NEAR(music.layer_level(), 0.25, 1e-9);
  // A level of 0.25 is about -12.04 dB, on top of the layer's own -10 dB.
  EXPECT_NEAR(music.layer().volume_db(), -22.04, 0.005);
  music.intensity = 1.0;
  // From 0.25 to 1 takes 0.75 / 0.4 = 1.875 s, just inside this run.
  run(2.0);
  EXPECT_NEAR(music.layer().volume_db(), -10.0, 1e-9);
  music.intensity = 7.0;  // out of range counts as the nearest end
  run(0.5);
  EXPECT_NEAR(music.layer().volume_db(), -10.0, 1e-9);
  // The mix carries track and layer together at their levels.
  out.clear();
  out.render(100);
  // The constant streams of "dragon" and its drums add up, each at -10 dB: 9000 / 32768 * 0.316 is
  // about 0.087.
  const double expect = (4000.0 * std::pow(10.0, -0.5) + 5000.0 * std::pow(10.0, -0.5)) / 32768.0;
  EXPECT_NEAR(out.output()[50], expect, 1e-4);
}

TEST_F(MusicLogic, SwitchingOffFadesTheTrackAndStopsTheLayer) {
  music.adopt(small_tracks());
  music.play("battle");
  music.intensity = 1.0;
  run(4.0);
  const AudioPlayer& battle = now_playing();
  music.set_enabled(false);
  // The current name is cleared at once, while the sound fades out over the following frames.
  EXPECT_EQ(music.current(), "");
  run(0.9);
  EXPECT_FALSE(battle.is_playing());
  EXPECT_TRUE(music.layer().is_playing());
  run(1.6);  // 2.5 s from the top level
  EXPECT_FALSE(music.layer().is_playing());
  out.clear();
  out.render(200);
  for (float v : out.output()) ASSERT_EQ(v, 0.0f);
}

// Battle to dragon: both have drums, and the battle's must not stop in one sample.
TEST_F(MusicLogic, DrumsToDrumsFallWithTheOldTrack) {
  music.adopt(small_tracks());
  music.play("battle");
  music.intensity = 1.0;
  run(3.0);
  out.clear();
  out.render(10);
  const float before = out.output().back();
  music.play("dragon");
  music.update(1.0 / 60.0);
  out.clear();
  out.render(10);
  // The battle's drums alone contribute about 0.029 here, so cutting them off in one step would
  // exceed the tolerance of 0.01.
  EXPECT_NEAR(out.output().front(), before, 0.01f) << "no click at the switch";
  // The old drums are now in falling_layer(), because layer() already runs the drums of the new
  // track. Both sound during the change.
  const AudioPlayer& old_drums = music.falling_layer();
  EXPECT_TRUE(old_drums.is_playing());
  EXPECT_TRUE(music.layer().is_playing());
  // One frame at 0.4 per second raises the level by only about 0.0067.
  EXPECT_LT(music.layer_level(), 0.01) << "the new drums start from nothing";
  run(0.45);
  EXPECT_NEAR(old_drums.volume_db(), other().volume_db(), 1e-6)
      << "the old drums follow their track";
  run(0.45);
  EXPECT_FALSE(old_drums.is_playing());
  EXPECT_FALSE(other().is_playing());
  run(2.5);
  EXPECT_NEAR(music.layer().volume_db(), -10.0, 1e-9);
}

TEST_F(MusicLogic, TheDrumsStayOutWhenATrackHasNone) {
  music.adopt(small_tracks());
  music.play("title");
  run(3.0);
  EXPECT_FALSE(music.layer().is_playing());
  EXPECT_EQ(music.layer_level(), 0.0);
}

// The real render on its thread, handed back by a posted call.
struct RenderThread : ::testing::Test {
  AudioMixer mixer;
  std::mutex m;
  std::condition_variable cv;
  std::vector<std::function<void()>> posted;

  MusicPlayer::Post post() {
    // Called from the render thread, while the tests read the list on their own, hence the lock.
    // It captures the fixture, which outlives the players made inside the tests.
    return [this](std::function<void()> call) {
      std::lock_guard lock(m);
      posted.push_back(std::move(call));
      cv.notify_all();
    };
  }
  bool wait_for_post() {
    std::unique_lock lock(m);
    // The predicate covers a call posted before the wait began as well as a spurious wake-up. The
    // result is false if the time runs out.
    return cv.wait_for(lock, std::chrono::minutes(5), [this] { return !posted.empty(); });
  }
  void run_posted() {
    // The calls are swapped out under the lock and run without it, so a call that posts again or
    // waits for the render thread cannot deadlock.
    std::vector<std::function<void()>> calls;
    {
      std::lock_guard lock(m);
      calls.swap(posted);
    }
    for (auto& c : calls) c();
  }
};

TEST_F(RenderThread, HandBackJoinsAndStartsTheWantedTrack) {
  MusicPlayer music(mixer, post());
  music.play("dragon");
  music.enter();
  EXPECT_TRUE(music.rendering());
  ASSERT_TRUE(wait_for_post());
  EXPECT_TRUE(music.streams().empty());  // nothing crosses before the call runs
  // The posted call does its work here, on the test's thread: it ends the render and starts the
  // track wished for earlier.
  run_posted();
  EXPECT_FALSE(music.rendering());
  EXPECT_EQ(music.streams().size(), 5u);
  EXPECT_EQ(music.current(), "dragon");
  EXPECT_TRUE(music.player(music.active()).is_playing());
  EXPECT_GT(music.render_ms(), 0.0);
}

TEST_F(RenderThread, LeavingCancelsJoinsAndHandsNothingBack) {
  MusicPlayer music(mixer, post());
  music.play("title");
  music.enter();
  music.exit();
  EXPECT_FALSE(music.rendering());
  // The render may or may not have posted before exit(), depending on timing. Running whatever is
  // there must leave the player empty in both cases.
  run_posted();
  music.update(0.1);
  EXPECT_TRUE(music.streams().empty());
  EXPECT_FALSE(music.player(0).is_playing());
  EXPECT_FALSE(music.player(1).is_playing());
}

TEST_F(RenderThread, AHandBackAfterTheExitDoesNothing) {
  MusicPlayer music(mixer, post());
  music.enter();
  // Waiting first makes sure that the call is already queued when exit() comes, unlike in the test
  // above.
  ASSERT_TRUE(wait_for_post());
  music.exit();  // joins the finished thread itself
  run_posted();
  EXPECT_TRUE(music.streams().empty());
}

TEST_F(RenderThread, APlayerGoneBeforeItsHandBackIsNotTouched) {
  {
    // The inner scope destroys the player while its call is still queued. The call has to notice
    // this by itself, since the queue lives on in the fixture.
    MusicPlayer music(mixer, post());
    music.enter();
    ASSERT_TRUE(wait_for_post());
  }
  run_posted();  // must not reach the destroyed player
}

TEST(MusicMailbox, WithoutAPostTheFrameCollectsTheHandBack) {
  AudioMixer mixer;
  MusicPlayer music(mixer);
  music.play("battle");
  music.enter();
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  // update(0.0) collects the tracks without advancing the fades. The short sleep leaves the
  // processor to the render, and the deadline keeps a failed render from hanging the test.
  while (music.streams().empty() && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    music.update(0.0);
  }
  EXPECT_EQ(music.streams().size(), 5u);
  EXPECT_EQ(music.current(), "battle");
}

}  // namespace
