/*
 * Drives the music and sound-effect nodes through a SceneTree whose frames are stepped by hand, so
 * a fade moves by the delta passed in and not by the wall clock. Two music tests request a track
 * first and then run frames until the streams arrive; the third takes the node out before that. In
 * each test the mixer is declared before the tree, so it outlives the nodes that were given it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "audio/music.h"
#include "audio/sfx.h"
#include "platform/audio_backend.h"
#include "platform/scene_tree.h"

using namespace vorlanes;

namespace {

// Frames until the music's render has been handed back (the wait is no timing check).
void frames_until_rendered(SceneTree& tree, const Music& music) {
  // A render that never arrives ends the loop after five minutes instead of hanging the run; the
  // checks that follow then see no streams.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  while (music.core().streams().empty() && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    tree.frame(1.0 / 60.0);
  }
}

TEST(MusicNode, RendersOnEntryAndPlaysOnWhilePaused) {
  AudioMixer mixer;
  SceneTree tree;
  auto* music = tree.root().add<Music>(mixer);
  music->play("battle");
  // Paused before the streams are in, so both the handover and the fade have to work in a paused
  // tree.
  tree.set_paused(true);
  frames_until_rendered(tree, *music);
  ASSERT_EQ(music->core().streams().size(), 5u);
  EXPECT_EQ(music->core().current(), "battle");
  music->intensity = 1.0;
  for (int i = 0; i < 180; ++i) tree.frame(1.0 / 60.0);  // 3 s, all paused
  const MusicPlayer& core = music->core();
  EXPECT_NEAR(core.player(core.active()).volume_db(), -10.0, 1e-9);
  EXPECT_NEAR(core.layer().volume_db(), -10.0, 1e-9);
}

TEST(MusicNode, GameSpeedShortensTheFades) {
  AudioMixer mixer;
  SceneTree tree;
  auto* music = tree.root().add<Music>(mixer);
  music->play("title");
  frames_until_rendered(tree, *music);
  tree.set_time_scale(2.0);
  const MusicPlayer& core = music->core();
  const double before = core.player(core.active()).volume_db();
  for (int i = 0; i < 18; ++i) tree.frame(1.0 / 60.0);  // 0.3 s real, 0.6 s of fade
  // A fade of 50 dB in 1.2 s, run for 18 / 60 * 2 = 0.6 s, rises by 25 dB.
  EXPECT_NEAR(core.player(core.active()).volume_db() - before, 50.0 * 0.6 / 1.2, 1.0);
}

TEST(MusicNode, LeavingDuringTheRenderJoinsAndHandsNothingBack) {
  AudioMixer mixer;
  SceneTree tree;
  auto* music = tree.root().add<Music>(mixer);
  music->play("title");
  // The returned pointer owns the node, so music stays valid for the checks below.
  std::unique_ptr<Node> gone = tree.root().remove_child(music);
  EXPECT_FALSE(music->core().rendering());
  // Gives a late handover the frames in which it could still arrive.
  for (int i = 0; i < 5; ++i) tree.frame(1.0 / 60.0);
  EXPECT_TRUE(music->core().streams().empty());
}

TEST(SfxNode, MakesItsSoundsOnEntry) {
  AudioMixer mixer;
  SceneTree tree;
  int64_t now = 0;
  auto* sfx = tree.root().add<Sfx>(mixer, [&now] { return now; });
  EXPECT_EQ(sfx->bank().sounds().size(), 32u);
  tree.set_paused(true);
  sfx->play("click");
  sfx->set_ambience("vent");
  EXPECT_TRUE(sfx->bank().voice(0).is_playing());
  EXPECT_TRUE(sfx->ambience().is_playing());
  sfx->set_enabled(false);
  sfx->set_ambience("");
  EXPECT_FALSE(sfx->ambience().is_playing());
}

}  // namespace
