// The sky's thunder goes to the sound node of the game whose sky it is: through the tree, never
// through anything that outlives a game or is shared by two of them.
#include <string>

#include "app/main.h"
#include "game.h"
#include "temp_home.h"
#include "views/match_look.h"
#include "views/world_view.h"

namespace vorlanes {
namespace {

using test::Game;

// How many thunders a sound node started (nothing runs its voices down in a test).
int thunders(const Sfx& sfx) {
  const AudioStreamPtr thunder = sfx.bank().sounds().at("thunder");
  int n = 0;
  for (int i = 0; i < SfxBank::VOICES; ++i)
    n += sfx.bank().voice(i).is_playing() && sfx.bank().voice(i).stream() == thunder;
  return n;
}

using StormSound = test::TempHome;

TEST_F(StormSound, EachGamesThunderPlaysOnItsOwnSoundNode) {
  Game a;
  Game b;  // started last
  a.main->look->set_mood("orage");
  b.main->look->set_mood("orage");
  a.host.step(60);  // a's sky passes the storm's 0.4 s; b's stands still
  EXPECT_EQ(thunders(*a.sfx), 1);
  EXPECT_EQ(thunders(*b.sfx), 0);
  b.host.step(60);
  EXPECT_EQ(thunders(*a.sfx), 1);
  EXPECT_EQ(thunders(*b.sfx), 1);
}

TEST_F(StormSound, AStormAfterTheGameWasRemovedReachesNothingOfIt) {
  { Game gone; }
  AudioMixer mixer;  // outlives the host, whose tree plays on it
  HeadlessHost host;
  MatchLook* look = host.tree().root().add<MatchLook>();
  host.tree().provide(look);
  look->set_mood("orage");
  host.tree().root().add<WorldView>();
  host.step(60);  // past a thunder with no sound node at all: silent
  Sfx* sfx = host.tree().root().add<Sfx>(mixer);
  host.tree().provide(sfx);
  host.step(7 * 60);  // the next cycle's thunder is heard on this tree's node
  EXPECT_EQ(thunders(*sfx), 1);
}

}  // namespace
}  // namespace vorlanes
