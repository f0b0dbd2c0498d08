#pragma once
// The effects layer: everything that flies, bursts and falls over the battlefield. Every effect is
// a plain record in one of the layer's lists; each frame ages and moves them and drops the
// finished ones, and `paint` draws every list. Callers fire effects and forget them, except
// `shot` and `march`, which they await to learn when the projectile lands or the troop arrives.
// Randomness comes from the layer's own unseeded generator, never from a match's.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/node.h"
#include "platform/rng.h"
#include "platform/task.h"

namespace vorlanes {

struct Art;
class MatchLook;

class Fx : public Node2D {
 public:
  static constexpr int BOOM_FRAMES = 6;
  static constexpr float BOOM_DUR = 0.5f;

  // The 13 shot kinds; a name outside them flies unseen.
  enum class ShotKind {
    Arrow,
    Boulder,
    Fire,
    Heal,
    Rocket,
    Coin,
    Carreau,
    Cannonball,
    Falcon,
    Carte,
    Saboteur,
    Prisoner,
    Potion,
    Unknown
  };
  static const std::array<std::string_view, 13> SHOT_KINDS;
  static ShotKind shot_kind(std::string_view name);

  // What a caller awaits: resumes once the shot has landed or the troop arrived, or when the
  // layer is cleared or leaves the scene. Keeping it is optional.
  class Landing {
   public:
    explicit Landing(std::shared_ptr<Completion> c) : c_(std::move(c)) {}
    bool done() const { return c_->done(); }
    Completion::Awaiter operator co_await() const { return c_->operator co_await(); }

   private:
    std::shared_ptr<Completion> c_;
  };

  struct Particle {
    Vec2 pos, vel;
    float life, max;
    Color col;
    float grav, drag;
    int size;
    bool plus = false;  // a healing cross
  };
  struct Text {
    Vec2 pos;
    std::string text;
    Color col;
    float life;
    int size;  // 11, 22 or 33: the font scales by whole factors
  };
  struct Shot {
    ShotKind kind;
    Vec2 from, to;
    float t, dur, h;
    std::shared_ptr<Completion> landed;
  };
  struct Bolt {
    std::array<Vec2, 8> pts;
    float life;
  };
  struct March {
    int side, n;
    float x0, x1, t, dur;
    bool ram;
    std::string sprite;
    std::shared_ptr<Completion> arrived;
  };
  struct Faller {
    std::string kind;
    int side;
    Vec2 pos, vel;
    float rot, spin, life;
  };
  struct Rubble {
    Vec2 pos;
    float life;
    Color col;
  };
  struct Ring {
    Vec2 pos;
    float r0, r1, life, max;
    Color col;
  };
  struct Flash {
    Vec2 pos;
    float life;
    int size;
  };
  struct Boom {
    Vec2 pos;
    float t;
  };
  struct Arrival {
    int side, n;
    std::string sprite;
    float t, dur;
    bool leave;
  };
  struct Flag {
    Vec2 pos;
    int side;
    float t;
  };
  struct Dragon {
    int side;
    float x, y0;
  };

  ~Fx() override;

  // ---- firing ----
  Landing shot(std::string_view kind, Vec2 from, Vec2 to, float dur, float h);
  Landing march(int side, int n, Vec2 to, bool ram = false, std::string_view sprite = "soldat");
  void arrive(int side, int n, std::string_view sprite);
  void leave(int side, int n, std::string_view sprite);
  void spark(Vec2 pos, const Color& col, int n, float speed, float life, float grav = 80,
             float size = 1);
  void debris(Vec2 pos, const Color& col, int n, float power = 1);
  void dust(Vec2 pos, int n = 14,
            const Color& col = Color(0xc8 / 255.0f, 0xb8 / 255.0f, 0xa0 / 255.0f));
  void smoke(Vec2 pos, int n = 10);
  void crosses(Vec2 pos, int n = 5);
  void ring(Vec2 pos, const Color& col, float r1, float life = 0.35f, float r0 = 2);
  void boom(Vec2 pos);
  void impact(Vec2 pos, int size = 4);
  void bolt(Vec2 a, Vec2 b);
  // Sizes other than whole multiples of 11 are drawn at the nearest whole scale (14 at 11).
  void float_text(Vec2 pos, std::string_view s, const Color& col, int size = 11);
  void fall(std::string_view kind, int side, Vec2 pos);
  void ruins(Vec2 pos, const Color& col);
  void plant_flag(Vec2 pos, int side);
  void circle_crows(Vec2 pos);
  void dragon(int side);
  bool dragon_flying() const { return drag.has_value(); }
  Vec2 dragon_pos() const;
  void quake(float dur) { quake_t = dur > 0 ? dur : 0; }
  bool quaking() const { return quake_t > 0; }
  // Ends every effect at once; awaiting callers resume at the next frame.
  void clear();

  // The point of a shot at progress k: on the straight line, raised by 4 h k (1 − k).
  static Vec2 flight_point(const Shot& s, float k);
  // Effects in flight over every list (flags and crows included).
  size_t count() const;

  void process(double dt) override;
  void paint(DrawTarget& ci) override;
  void on_exit() override;

  // ---- state ----
  // The game's look: the art it paints with, told whether side 1's dragon is out; the tree's
  // when unset.
  MatchLook* look = nullptr;
  double t = 0;
  Rng rng;  // presentation only
  std::vector<Particle> parts;
  std::vector<Text> texts;
  std::vector<Shot> shots;
  std::vector<Bolt> bolts;
  std::vector<March> marches;
  std::vector<Faller> fallers;
  std::vector<Rubble> rubble;
  std::vector<Ring> rings;
  std::vector<Flash> flashes;
  std::vector<Boom> booms;
  std::vector<Arrival> arrivals;
  std::vector<Flag> flags;
  std::vector<Vec2> crows;
  std::optional<Dragon> drag;
  float quake_t = 0;

 private:
  float randf(float a, float b) { return a + (b - a) * static_cast<float>(rng.randf()); }
  int randi(int a, int b) { return static_cast<int>(rng.randi_range(a, b)); }
  void add_walkers(int side, int n, std::string_view sprite, bool leave);
  void release_waiters();
  void paint_shot(DrawTarget& ci, const Shot& s);
  void paint_march(DrawTarget& ci, const Art& art, const March& m);
  void paint_rider(DrawTarget& ci, const Art& art, float x, float d, double c, int i, int side);
};

}  // namespace vorlanes
