// The "hud" and "map" scenes of render. hud: the side plates' HUD lines (one value caught in
// its change flash, the threat blinking), the deck line, the triangle at its place on the
// local player's turn after an enemy attack, and the portcullis at several falls over a
// striped backdrop. map: the campaign map of a new campaign from a seed, optionally
// after winning its first main quests, with the objective arrow and a hovered place.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "art/art.h"
#include "campaign/campaign_state.h"
#include "lab.h"
#include "platform/record.h"
#include "platform/scene_tree.h"
#include "views/campaign_map.h"
#include "views/hud_line.h"
#include "views/match_look.h"
#include "views/portcullis.h"
#include "views/triangle_view.h"

using namespace vorlanes;

namespace {

// A node that paints with a function: backdrops and captions of the scenes.
class Painter : public Node2D {
 public:
  explicit Painter(std::function<void(DrawTarget&)> fn) : fn_(std::move(fn)) {}
  void paint(DrawTarget& t) override { fn_(t); }

 private:
  std::function<void(DrawTarget&)> fn_;
};

bool parse_seconds(const std::string& text, double& out) {
  try {
    size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size() && std::isfinite(out) && out >= 0 && out <= 1e6;
  } catch (...) {
    return false;
  }
}

void caption(DrawTarget& t, Vec2 at, const std::string& s) {
  Art::text_centered(t, at, s, 11, rgb(0xfff6d8));
}

int scene_hud(const lab::Args&, Image& img) {
  SceneTree tree(640, 360);
  tree.clear_color = rgb(0x15101e);
  MatchLook* look = tree.root().add<MatchLook>();
  tree.provide(look);
  const Art& art = look->art;
  const Color gold = Art::GOLD, text = rgb(0xf2f0e6), red = rgb(0xff8a7a);

  // Two side plates at the top, like the match's, and the info panel's deck line.
  tree.root().add<Painter>([&art](DrawTarget& t) {
    const Color plate(0.06f, 0.04f, 0.1f, 0.85f);
    for (float x : {4.0f, 436.0f}) {
      t.draw_rect({x, 4, 200, 36}, plate);
      Art::frame(t, {x, 4, 200, 36}, rgb(0x6b5a8e));
    }
    t.draw_rect({4, 44, 200, 17}, plate);
    Art::frame(t, {4, 44, 200, 17}, rgb(0x6b5a8e));
    Art::text_centered(t, {104, 12}, "Bleu", 11, Art::lighten(art.BANNER[0][0], 0.3f));
    Art::text_centered(t, {536, 12}, "Rouge", 11, Art::lighten(art.BANNER[1][0], 0.3f));
  });
  auto* left = tree.root().add<HudLine>();
  left->position = {10, 24};
  left->set_items(
      {{"or", "11", gold}, {"trone", "30", text}, {"salles", "6", text}, {"cases", "9/20", text}});
  auto* right = tree.root().add<HudLine>();
  right->position = {442, 24};
  right->set_items(
      {{"or", "9", gold}, {"trone", "24", text}, {"salles", "7", text}, {"menace", "-6", red}});
  right->blink.insert("menace");
  auto* deck = tree.root().add<HudLine>();
  deck->position = {10, 47};
  deck->set_items({{"pioche", "18", text}, {"defausse", "4", text}, {"", "Tour 3", rgb(0x9a93a8)}});

  // The triangle where the match shows it: the enemy attacked last, so protection is hot.
  auto* tri = tree.root().add<TriangleView>();
  tri->position = {196, 58};
  tri->last = {Kind::build, Kind::attack};
  tri->last_cards = {CardId::chancellerie, CardId::boule_feu};
  tri->my_turn = true;
  tri->names = {"Toi", "Brisefer"};

  // The left gold goes from 11 to 12: caught 0.2 s into its flash, still two thirds white.
  left->set_items(
      {{"or", "12", gold}, {"trone", "30", text}, {"salles", "6", text}, {"cases", "9/20", text}});

  // The portcullis at four falls, each in a pane of its own (its bars run on past the pane's
  // edges, as they run off the screen), over stripes that show how much of the stage shows.
  const float ks[] = {0.25f, 0.5f, 0.75f, 1.0f};
  const int pane_w = 148, pane_h = 216, top = 136;
  auto pane_x = [&](int i) { return 8 + i * (pane_w + 10); };
  tree.root().add<Painter>([&](DrawTarget& t) {
    for (int i = 0; i < 4; ++i) {
      std::string s = "k = " + std::to_string(ks[i]).substr(0, 4);
      for (char& c : s)
        if (c == '.') c = ',';
      caption(t, {pane_x(i) + pane_w / 2.0f, top - 10.0f}, s);
    }
  });

  tree.frame(0.2);
  img = tree.screen();
  for (int i = 0; i < 4; ++i) {
    SceneTree pane(pane_w, pane_h);
    pane.root().add<Painter>([&](DrawTarget& t) {
      for (int s = 0; s * 20 < pane_h; ++s)
        t.draw_rect({0, s * 20.0f, float(pane_w), 20}, s % 2 ? rgb(0x5b96e8) : rgb(0xe8894a));
    });
    pane.root().add<Portcullis>(Vec2(pane_w, pane_h))->set_k(ks[i]);
    pane.frame(0);
    for (int y = 0; y < pane_h; ++y)
      for (int x = 0; x < pane_w; ++x) img.set(pane_x(i) + x, top + y, pane.screen().get(x, y));
  }
  return lab::SCENE_WRITE;
}
// Wins the next main quest `n` times (taking the first choice where there is one).
void win_main_quests(CampaignState& c, long long n) {
  for (long long i = 0; i < n; ++i) {
    const std::string q = c.next_main();
    if (q.empty()) break;
    const Record view = c.quest_view(q);
    std::string choice;
    const Record& choices = rec_list(view, "choices");
    if (!choices.empty()) choice = rec_str(choices[0], "id");
    c.start(q, choice);
    if (c.pending.empty()) break;
    c.win();
    c.skip_pick();
  }
}

int scene_map(const lab::Args& args, Image& img) {
  bool ok = true;
  const long long seed = lab::opt_int(args, "--seed", 1, ok);
  const long long won = lab::opt_int(args, "--won", 0, ok);
  const std::string hover = lab::opt(args, "--hover", "", ok);
  const std::string t_text = lab::opt(args, "--t", "0", ok);
  double t = 0;
  if (!ok) return lab::fail("render map: --seed and --won need integers");
  if (won < 0 || won > 50) return lab::fail("render map: --won needs an integer from 0 to 50");
  if (!parse_seconds(t_text, t))
    return lab::fail("render map: --t needs a number of seconds from 0 to 1000000");
  bool known = hover.empty();
  for (const auto& p : CampaignMap::places()) known = known || p.id == hover;
  if (!known) return lab::fail("render map: unknown --hover place " + hover);

  CampaignState campaign = CampaignState::create(seed);
  win_main_quests(campaign, won);

  SceneTree tree(640, 360);
  tree.clear_color = rgb(0x15101e);
  MatchLook* look = tree.root().add<MatchLook>();
  tree.provide(look);
  const Vec2 at{64, 110};
  std::string title = "Carte de la campagne (graine " + std::to_string(seed) + ")";
  tree.root().add<Painter>([&](DrawTarget& d) {
    d.draw_rect({at.x - 8, at.y - 32, 528, 224}, Color(0.07f, 0.05f, 0.12f, 0.95f));
    Art::frame(d, {at.x - 8, at.y - 32, 528, 224}, rgb(0x6b5a8e));
    caption(d, {320, at.y - 18}, title);
    // Every place icon twice its size, lit and dimmed, above the panel.
    const auto& ps = CampaignMap::places();
    const float x0 = 320 - 38.0f * static_cast<float>(ps.size()) / 2;
    for (size_t i = 0; i < ps.size(); ++i)
      for (int dim = 0; dim < 2; ++dim)
        d.draw_texture_rect(CampaignMap::_icon(look->art, ps[i].kind, dim),
                            {x0 + 38.0f * i + 2, 4.0f + 36 * dim, 34, 34});
  });
  auto* map = tree.root().add<CampaignMap>();
  map->position = at;
  map->campaign = &campaign;
  const std::string q = campaign.next_main();
  map->target = q.empty() ? std::string() : rec_str(campaign.quest_view(q), "loc");
  map->hovered = hover;
  map->t = t;
  tree.frame(0);
  img = tree.screen();
  std::printf("target: %s\n", map->target.empty() ? "-" : map->target.c_str());
  for (const auto& p : CampaignMap::places())
    std::printf("place: %s %s\n", p.id.c_str(), campaign.location_state(p.id).c_str());
  return lab::SCENE_WRITE;
}

}  // namespace

LAB_SCENE("hud", "the HUD lines (a flash, a blink) and the portcullis at several falls", {}, {},
          scene_hud);
LAB_SCENE("map",
          "[--seed N] [--won N] [--hover PLACE] [--t SECONDS]   the campaign map of a new campaign",
          (std::vector<std::string>{"--seed", "--won", "--hover", "--t"}), {}, scene_map);
