#pragma once
// One room of a castle, drawn in its own 40 × 30 frame: x from the outer wall (0) to the valley
// wall (40), y downward, the floor at y 26. The right castle's rooms are mirrored (horizontal
// scale −1) and stand at their cell's top-right corner. A room view keeps only presentation
// state: what it shows of its room, its short animations, the residents walking about, the
// arrows stuck in its wall, the markers the match puts on it and its baked decals.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/art.h"
#include "platform/node.h"
#include "platform/rng.h"
#include "rules/game_state.h"

namespace vorlanes {

class MatchLook;

class RoomView : public Node2D {
 public:
  static constexpr Vec2 SIZE{40, 30};
  static constexpr float FLOOR_Y = 26.0f;
  static constexpr float X_MIN = 7.0f, X_MAX = 33.0f;  // the span of the walkers' feet
  static constexpr Rect2 INSIDE{2, 2, 36, 25};         // the interior the lamp lights again
  static constexpr int MAX_WALKERS = 6;
  static constexpr int MAX_STUCK = 8;
  static constexpr float STUCK_LIFE = 6.0f;
  static constexpr std::array<float, 4> COIN_STACKS{4, 32, 10, 26};  // in filling order
  static constexpr int COIN_STACK = 6;
  static constexpr std::array<Pt, 6> COIN_HEAP{
      {{14, 0}, {18, 0}, {22, 0}, {16, 1}, {20, 1}, {18, 2}}};
  static constexpr int MAX_COINS = 30;
  static constexpr Color C_COIN_D = rgb(0xc8963a);

  // The generator of the walkers, clock offsets and hit jitter: never the rules' one.
  // Unseeded; the lab seeds it to make a picture repeat.
  static Rng& rng();

  // The game's look (its art, the speaking king, the treasuries, the mood, the dragon's flight),
  // handed down by the castle view; the tree's when unset.
  MatchLook* look = nullptr;

  // What the view shows of its room.
  int room_id = 0;
  int side = 0;
  RoomKind kind = RoomKind::trone;
  std::string person;  // the residents' person kind; the king's on a throne
  int hp = 0, max_hp = 1, people = 0, cap = 0;
  bool oil = false;

  // Set by the castle view at every sync.
  bool is_top = false, flag = false, roof = false;
  int row = 0, col = -1;
  bool back_open = false, front_open = false;
  int shield = 0;  // turns the castle's shields still last, 0 when lowered
  bool perch = false;

  // Markers the match sets.
  int highlight = 0;  // 0 none, 1 a candidate target, 2 the hovered one; also the drawing level
  bool dim = false;
  std::string preview;
  float pulse = 0;
  bool cheer = false;

  // Animation state.
  double t = 0;  // the view's clock, seconds of game time
  float flash = 0, shake = 0, king_jump = 0;
  struct Walker {
    float x = 0, dir = 1;
    int skin = 0;
    float speed = 4, wait = 0, ph = 0, jump = 0;
  };
  std::vector<Walker> walkers;
  struct Stuck {
    Vec2 p, dir;
    float life = STUCK_LIFE;
  };
  std::vector<Stuck> stuck;  // oldest first

  // The castle view's tags: the last cell it gave the view, and the tween that moves it or
  // fades it in (the match's drop-in at a new game puts its own tween here too).
  std::optional<Vec2> target;
  TweenRef tw;

  // Baked decals, made on first use: "debris", "crack1", "crack2", "ivy0", "ivy1".
  static constexpr std::array<std::string_view, 5> BAKE_KEYS{"debris", "crack1", "crack2", "ivy0",
                                                             "ivy1"};
  // Forgets one decal so that it is made again (the debris after a change of stone colours).
  void erase_bake(std::string_view key);
  bool has_bake(std::string_view key) const;

  void setup(const Room& r, int s);
  void update_data(const Room& r);
  // A hit lands: hp, white flash, jitter, and everyone hops.
  void hit(int hp_after);
  // p and dir in room-local coordinates; the ninth arrow pushes out the oldest.
  void stick_arrow(Vec2 p, Vec2 dir);
  Rect2 world_rect() const;
  Vec2 center() const;
  // Glows besides the kind's own light points: a burning room's fire and the wall torches.
  std::vector<Vec2> extra_lights() const;

  void process(double dt) override;
  void paint(DrawTarget& ci) override;

  static float _wind(const MatchLook& lk);  // 1.8 in the storm: flags and banners flutter faster

 private:
  using Painter = std::function<void(DrawTarget&)>;
  const TextureRef& _baked(std::string_view key, const Painter& draw, Pt size = {40, 30});
  void _sync_walkers();

  // The lamp of one paint. `tint` multiplies what is drawn live (lamp_boost, whose channels go
  // above 1 at night). An 8-bit copy cannot hold that, so the baked copies hold the texel times
  // `bake` (the lamp tint itself, never above 1) and are drawn under `undo` (one over the
  // ambient tint): inside a castle tinted by the ambient they come out as texel × lamp.
  struct Lamp {
    Color tint, bake, undo;
  };
  static Lamp _lamp(const MatchLook& lk, bool lit);

  // Paint layers; `lk` is the look of the paint.
  void _draw_residents(DrawTarget& ci, const MatchLook& lk, const Lamp& lamp);
  void _draw_treasury(DrawTarget& ci, const MatchLook& lk, const Color& lamp);
  void _draw_oil(DrawTarget& ci);
  void _draw_shield(DrawTarget& ci);
  void _draw_pips(DrawTarget& ci);
  void _draw_hp_bar(DrawTarget& ci);
  void _draw_sides(DrawTarget& ci, const MatchLook& lk);
  float _draw_top(DrawTarget& ci,
                  const MatchLook& lk);  // gives the top line the perch and flag stand on
  void _draw_flag(DrawTarget& ci, const MatchLook& lk, float top_y);
  void _draw_highlight(DrawTarget& ci);
  void _draw_preview(DrawTarget& ci);

  // Decorations.
  void _draw_mascot(DrawTarget& ci, const MatchLook& lk, std::string_view style, Vec2 foot);
  void _draw_perched_dragon(DrawTarget& ci, const MatchLook& lk, float y);
  void _draw_finial(DrawTarget& ci, const MatchLook& lk, float top_y);
  void _draw_chimney_smoke(DrawTarget& ci, Vec2 p);
  // A resident's marks, multiplied by the lamp like the resident.
  void _draw_chat(DrawTarget& ci, Vec2 foot, float dir, const Color& lamp);
  void _draw_zzz(DrawTarget& ci, Vec2 foot, double tt, const Color& lamp);
  void _draw_gesture(DrawTarget& ci, Vec2 foot, float dir, double tt, const Color& lamp);
  void _draw_ivy(DrawTarget& ci, float wx, bool front);
  void _draw_sconce(DrawTarget& ci, float wx, bool front);
  void _draw_fire(DrawTarget& ci);
  void _draw_wall_banner(DrawTarget& ci, const MatchLook& lk, float wx, bool front);
  void _draw_gate(DrawTarget& ci, const MatchLook& lk);
  void _draw_drain(DrawTarget& ci, const MatchLook& lk);
  void _draw_debris(DrawTarget& ci, const MatchLook& lk, uint64_t seed);
  void _draw_crack(DrawTarget& ci, uint64_t seed);

  // The residents' person drawn as Art::draw_person draws it, from sprites kept by the view in
  // the lamp's bake tint and drawn under its undo: a frame of 48 rooms cannot afford a cache
  // lookup per walker.
  void _person(DrawTarget& ci, const MatchLook& lk, Vec2 foot, double clock, float facing,
               bool walking, int skin, const Lamp& lamp);

  std::array<TextureRef, BAKE_KEYS.size()> _bake;
  // The room texture with its interior lit by the lamp (under a lamp that is not white: walls ×
  // ambient and interior × lamp, drawn under Lamp::undo), mirrored on the right castle so that
  // it is drawn row by row; made again when the art's texture or the tints change.
  struct Look {
    uint64_t src = 0;
    Color bake, undo;
    TextureRef tex;
  } _look;
  // The residents in Lamp::bake.
  struct Sprites {
    std::string person;
    Shades3 ban;
    Color bake;
    std::array<TextureRef, 16> tex;  // by frame, flip and skin
  } _sprites;
};

}  // namespace vorlanes
