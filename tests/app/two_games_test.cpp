// Two games in one process, each with its own look: what one match sets (the opponent's colours
// and roof, the sky and its glass, the speaking king) never reaches the other.
#include <string>

#include "app/main.h"
#include "campaign/campaign.h"
#include "game.h"
#include "platform/scene_tree.h"
#include "temp_home.h"
#include "views/match_look.h"
#include "views/world_view.h"

namespace vorlanes {
namespace {

using test::Game;
using TwoGames = test::TempHome;

// A quick duel against lord `foe` (-1 for none) under a chosen sky.
void quick_duel(Main& m, int foe, const std::string& mood) {
  m.mode = Mode::Free;
  m.free_foe = foe;
  m.quick_mood = mood;
  m.new_game();
}

Shades3 shades3(const Record& list) {
  Shades3 out;
  for (size_t i = 0; i < 3; ++i) out[i] = Color::hex(list[i].get<std::string>());
  return out;
}

TEST_F(TwoGames, EachKeepsItsOwnPaletteMoodAndTalkingRoom) {
  Game a;
  Game b;
  Main& ma = *a.main;
  Main& mb = *b.main;
  ASSERT_NE(ma.look, mb.look);
  EXPECT_EQ(a.host.tree().service<MatchLook>(), ma.look);
  EXPECT_EQ(b.host.tree().service<MatchLook>(), mb.look);

  // The alchemist's colours, roof and night in a; no lord under a clear day in b, started last.
  const Record& lord = Campaign::FOES[4];
  quick_duel(ma, 4, "nuit");
  quick_duel(mb, -1, "jour");
  a.host.step(2);
  b.host.step(2);

  const Art& art_a = ma.look->art;
  const Art& art_b = mb.look->art;
  EXPECT_EQ(ma.look->mood, "nuit");
  EXPECT_EQ(mb.look->mood, "jour");
  EXPECT_EQ(art_a.BANNER[1], shades3(lord["banner"]));
  EXPECT_EQ(art_b.BANNER[1], Art::ENEMY_BANNER);
  EXPECT_EQ(art_a.ROOF_STYLE[1], rec_str(lord, "portrait"));
  EXPECT_EQ(art_b.ROOF_STYLE[1], "");
  const Mood& nuit = *WorldView::find_mood("nuit");
  const Mood& jour = *WorldView::find_mood("jour");
  EXPECT_EQ(art_a.GLASS[0], nuit.sky[4]);
  EXPECT_EQ(art_b.GLASS[0], jour.sky[4]);

  // The same picture in both caches, each in its own game's colours: b's is what an art of its
  // own colours paints, untouched by a's lord.
  Art plain;
  plain.set_glass(jour.sky[4], jour.sky[6], jour.cloud[3]);
  for (const char* kind : {"grenier", "trone"}) {
    EXPECT_EQ(art_b.room_tex(kind, 1)->image(), plain.room_tex(kind, 1)->image()) << kind;
    EXPECT_NE(art_a.room_tex(kind, 1)->image(), art_b.room_tex(kind, 1)->image()) << kind;
  }

  // a's lord speaks: only a's throne room talks.
  ma._say("Mes fioles sont prêtes.", 1);
  a.host.step(1);
  b.host.step(1);
  EXPECT_EQ(ma.look->talking, 1);
  EXPECT_EQ(mb.look->talking, -1);
}

}  // namespace
}  // namespace vorlanes
