// The "cards" scene of render: the whole catalogue face up, then a row of the card's states
// (face down, selected, compact under its neighbour, hovered, prices, tags, veil, shine, flip).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "lab.h"
#include "platform/scene_tree.h"
#include "views/card_view.h"
#include "views/match_look.h"
#include "views/world_view.h"

using namespace vorlanes;

namespace {

// Both scenes follow one path: build a SceneTree, provide a MatchLook, add views, set their fields
// by hand, run one frame of zero length and copy the screen into the image. The card scene sizes
// its tree from the number of cards and keeps the last grid row for the states, while the triangle
// scene has a fixed size. No match is played: what a view shows comes from the fields set here, so
// a new state needs only another view and its fields.
constexpr int COLS = 13;
constexpr float STEP_X = 78, STEP_Y = 112, LEFT = 8, TOP = 20;

// Fills the grid row by row: slot 15 is column 2 of row 1, so x = 8 + 78 * 2 = 164 and y = 20 +
// 112 = 132.
Vec2 slot(int i) {
  return {LEFT + STEP_X * static_cast<float>(i % COLS),
          TOP + STEP_Y * static_cast<float>(i / COLS)};
}

int scene_cards(const lab::Args& args, Image& img) {
  bool ok = true;
  const long long side = lab::opt_int(args, "--side", 0, ok);
  const std::string mood = lab::opt(args, "--mood", "couchant", ok);
  const std::string t_text = lab::opt(args, "--t", "0", ok);
  if (!ok || (side != 0 && side != 1)) return lab::fail("render cards: --side must be 0 or 1");
  if (!WorldView::find_mood(mood)) return lab::fail("render cards: unknown --mood " + mood);
  double t = 0;
  // stod throws when the text holds no number or one out of range, and the throw below sends the
  // other refusals to the same message. "3s" is refused because only 1 of its 2 characters is
  // used; "nan" and "inf" do parse, so isfinite has to stop them.
  try {
    size_t used = 0;
    t = std::stod(t_text, &used);
    if (used != t_text.size() || !std::isfinite(t) || t < 0 || t > 1e6) throw 0;
  } catch (...) {
    return lab::fail("render cards: --t needs a number of seconds from 0 to 1000000");
  }
  // Rounds the catalogue up to whole rows, then adds the row of states: 73 cards give (73 + 12) /
  // 13 = 6, plus 1, so 7 rows and a picture of 1030 by 804.
  const int rows = (CARD_COUNT + COLS - 1) / COLS + 1;
  SceneTree tree(static_cast<int>(LEFT * 2 + STEP_X * COLS), static_cast<int>(TOP + STEP_Y * rows));
  tree.clear_color = Color::hex("15101e");
  MatchLook* look = tree.root().add<MatchLook>();
  tree.provide(look);
  look->set_mood(mood);
  std::vector<CardView*> cards;
  // Gives the card the common side and time and returns it, so a state that needs another value
  // must be set after this call.
  auto add = [&](CardId id, Vec2 at) {
    CardView* c = tree.root().add<CardView>();
    c->setup(id);
    c->position = at;
    c->side = static_cast<int>(side);
    c->t = t;
    cards.push_back(c);
    return c;
  };
  // The cast relies on card ids running from 0 to CARD_COUNT - 1 without a gap.
  for (int i = 0; i < CARD_COUNT; ++i) add(static_cast<CardId>(i), slot(i));

  // The row of states.
  const int row0 = (rows - 1) * COLS;
  // With 73 cards row0 is 78, the first slot of the seventh row, whatever number of slots the
  // catalogue leaves empty before it.
  add(CardId::dragon, slot(row0 + 0))->face_down = true;
  CardView* sel = add(CardId::boule_feu, slot(row0 + 1));
  sel->selected = true, sel->key = 2;
  // The neighbour added next starts 40 to the right in the same slot, which matches visible_w;
  // change both together.
  CardView* comp = add(CardId::chancellerie, slot(row0 + 2));
  comp->compact = true, comp->visible_w = 40, comp->key = 3;
  add(CardId::p_gueux, slot(row0 + 2) + Vec2(40, 0))->key = 4;
  // The pair before takes more than one slot, so this card and those after it move right by 78 -
  // 40 = 38. The last one, in column 11, lands at x = 904 and still fits the width of 1030.
  CardView* hov = add(CardId::caserne, slot(row0 + 3) + Vec2(STEP_X - 40, 0));
  hov->hovered = true, hov->key = 10;
  CardView* rip = add(CardId::priere, slot(row0 + 4) + Vec2(STEP_X - 40, 0));
  rip->riposte = true, rip->cost = 1;
  add(CardId::pillards, slot(row0 + 5) + Vec2(STEP_X - 40, 0))->too_expensive = true;
  add(CardId::levee, slot(row0 + 6) + Vec2(STEP_X - 40, 0))->space = 0;
  add(CardId::p_chevalier, slot(row0 + 7) + Vec2(STEP_X - 40, 0))->space = 2;
  add(CardId::revanche, slot(row0 + 8) + Vec2(STEP_X - 40, 0))->now_tag = "-9 PV";
  add(CardId::trebuchet, slot(row0 + 9) + Vec2(STEP_X - 40, 0))->playable = false;
  // Replaces the time given by --t, so the shine is caught at the same moment whatever the option
  // says.
  CardView* sh = add(CardId::armee, slot(row0 + 10) + Vec2(STEP_X - 40, 0));
  sh->shine = true, sh->t = 0.25;
  add(CardId::mage, slot(row0 + 11) + Vec2(STEP_X - 40, 0))->flip = 0.5f;

  tree.frame(0);
  img = tree.screen();
  return lab::SCENE_WRITE;
}

}  // namespace

LAB_SCENE("cards",
          "[--side S] [--mood M] [--t SECONDS]   the 73 cards face up and a row of card states",
          (std::vector<std::string>{"--side", "--mood", "--t"}), {}, scene_cards);

#include "views/triangle_view.h"

namespace {

// The triangle in four states, in a grid: at the start of a match,
// on the local turn after an enemy attack card, both sides on one kind, and a riposte flash.
int scene_triangle(const lab::Args&, Image& img) {
  SceneTree tree(640, 360);
  tree.clear_color = Color::hex("2a2438");
  tree.provide(tree.root().add<MatchLook>());
  TriangleView* views[4];
  for (int i = 0; i < 4; ++i) {
    views[i] = tree.root().add<TriangleView>();
    // Column from i % 2, row from i / 2: view 3 goes to (350, 220). View 0 gets nothing more than
    // its place, which leaves it in its starting state.
    views[i]->position = {i % 2 ? 350.0f : 30.0f, 60.0f + 160 * static_cast<float>(i / 2)};
  }
  views[1]->my_turn = true;
  views[1]->last = {Kind::build, Kind::attack};
  views[1]->last_cards = {CardId::grenier, CardId::boule_feu};
  views[1]->names = {"Toi", "Baron Gaspard"};
  views[2]->last = {Kind::protect, Kind::protect};
  views[2]->last_cards = {CardId::boucliers, CardId::fortif};
  views[2]->names = {"Bleu", "Rouge"};
  views[3]->last = {Kind::protect, Kind::attack};
  views[3]->last_cards = {CardId::priere, CardId::feu_gregeois};
  views[3]->flash(0, Kind::protect);
  // Moves this one view 0.3 s past the start of its flash; it must follow flash(), and the
  // zero-length frame below adds no time.
  views[3]->process(0.3);
  tree.frame(0);
  img = tree.screen();
  return lab::SCENE_WRITE;
}

}  // namespace

LAB_SCENE("triangle", "the triangle widget in four states", {}, {}, scene_triangle);
