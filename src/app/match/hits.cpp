// Every blow of the rules as a flight and a strike, rooms that fall, kings that flee, the
// collapse of the beaten castle with its fireworks.
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/main.h"
#include "app/match/match_util.h"
#include "art/art.h"
#include "platform/scene_tree.h"
#include "platform/scheduler.h"
#include "platform/ui/panel.h"
#include "platform/ui/texture_rect.h"
#include "views/card_view.h"
#include "views/castle_view.h"
#include "views/fx.h"
#include "views/layout.h"
#include "views/match_look.h"
#include "views/room_view.h"

namespace vorlanes {

using namespace match;

namespace {

// Plays a blow that the rules have already decided, as a chain of coroutines. _anim_hit fixes the
// aim once, waits for the flight that suits the event's fx, lets _hit_blow show the landing and,
// if the room is destroyed, hands over to _room_falls, which brings the views back in line with
// the state. The match can be replaced during any wait, so most steps compare a token taken at the
// start before they go on, and the fireworks compare game_id instead. The fall of the beaten
// castle is a sequence of its own.
struct HitBits {
  RoomKind kind;
  // _hit_blow throws 7 sparks of each colour, on top of the stone debris that every room gives.
  Color a, b;
};
// The splinters that fly from a room of that kind when it is hit.
const HitBits HIT_BITS[] = {
    {RoomKind::pontlevis, rgb(0x8a5a3a), rgb(0x4a2e1e)},
    {RoomKind::banque, rgb(0xf5d061), rgb(0xc8963a)},
    {RoomKind::comptoir, rgb(0xf5d061), rgb(0xc8963a)},
    {RoomKind::grenier, rgb(0xe8c060), rgb(0xc8a878)},
    {RoomKind::bibliotheque, rgb(0xf6eed8), rgb(0xa8283a)},
    {RoomKind::chapelle, rgb(0x69d2e7), rgb(0xc8323c)},
    {RoomKind::cathedrale, rgb(0x3b6fd6), rgb(0xf5d061)},
    {RoomKind::mage, rgb(0xa8e8f4), rgb(0xfff6d8)},
    {RoomKind::forge, rgb(0xe8873a), rgb(0xf5d061)},
    {RoomKind::alchimie, rgb(0x8ac05a), rgb(0xc45ab3)},
    {RoomKind::taverne, rgb(0xf2f0e6), rgb(0xc8963a)},
};

// Null for a kind that isn't in the table; such a room shows stone debris without coloured
// splinters.
const HitBits* hit_bits(RoomKind k) {
  for (const HitBits& h : HIT_BITS)
    if (h.kind == k) return &h;
  return nullptr;
}

// A battlefield point and direction in a room view's own frame (mirrored on the right).
std::pair<Vec2, Vec2> to_room(const RoomView& v, Vec2 p, Vec2 dir) {
  // The point goes through the full inverse, the direction through its basis alone: a direction
  // must turn and mirror with the room but not shift with its position.
  Transform2D inv = v.local_transform().inverse();
  return {inv.apply(p), inv.apply_basis(dir)};
}

}  // namespace

// Where a blow comes from and where it lands, taken when it starts.
struct Main::HitAim {
  int side = 0, ts = 0;  // the striking side and the struck one
  float d = 1;           // the way the striking side faces
  // Not owned. _anim_hit uses it without a null test, so the struck castle must have its view when
  // a blow starts.
  CastleView* tcv = nullptr;
  Vec2 dp;  // where the blow lands
  bool src_room = false;
  Vec2 sp;  // the striking room's centre, when a room strikes
};

// The event is taken by value, so it lives in the coroutine's frame across all the waits. The aim
// is copied into the helpers for the same reason, while _hit_blow never suspends and takes
// references.
Task<void> Main::_anim_hit(GameEvent ev) {
  const MatchToken tok = _token();
  HitAim aim;
  aim.side = ev.side == 1 ? 1 : 0;
  aim.ts = ev.tside == 1 ? 1 : 0;
  aim.d = Layout::dir(aim.side);
  aim.tcv = castle_views[aim.ts];
  aim.dp = aim.tcv->center_of(ev.target, rect_center(Layout::cell_rect(aim.ts, ev.col, ev.row)));
  aim.src_room = ev.src >= 0;
  // Stays at zero when no room strikes; the boulder, the bolt and the sape test src_room before
  // they use it.
  aim.sp = aim.src_room ? _room_center(aim.side, ev.src) : Vec2{};

  // The blow on its way, as its family shows it.
  bool going_on = true;
  // Each family waits for its own flight and returns false if the match changed. Splash and
  // riposte have no flight and land at once.
  switch (ev.fx) {
    case HitFx::arrow:
    case HitFx::boulder:
    case HitFx::potion:
    case HitFx::drip:
      going_on = co_await _hit_missile(tok, ev, aim);
      break;
    case HitFx::fire:
    case HitFx::greek:
    case HitFx::revenge:
    case HitFx::rain:
      going_on = co_await _hit_from_above(tok, ev, aim);
      break;
    case HitFx::assault:
    case HitFx::ram:
    case HitFx::sally:
    case HitFx::sape:
      going_on = co_await _hit_march(tok, ev, aim);
      break;
    case HitFx::bolt:
    case HitFx::demolish:
    case HitFx::quake:
    case HitFx::dragon:
      going_on = co_await _hit_calamity(tok, ev, aim);
      break;
    case HitFx::dagger:
    case HitFx::surrender:
      going_on = co_await _hit_at_king(tok, ev, aim);
      break;
    case HitFx::splash:
    case HitFx::riposte:
      break;
  }
  // After a replacement the views belong to another match, so neither the blow nor the fall may be
  // shown.
  if (!going_on) co_return;

  _hit_blow(ev, aim);
  // A room that stands gets a short pause before the next event; a destroyed one takes its time in
  // _room_falls.
  if (!ev.destroyed) {
    co_await _wait(0.15);
    co_return;
  }
  co_await _room_falls(tok, ev, aim);
}

// What the striking room (or the throne) shoots or throws, and the potion's drops on the rooms
// after its first; false when the state was replaced meanwhile.
Task<bool> Main::_hit_missile(MatchToken tok, GameEvent ev, HitAim aim) {
  const int side = aim.side;
  const float d = aim.d;
  const Vec2 dp = aim.dp, sp = aim.sp;
  const bool src_room = aim.src_room;
  // The view is asked before the state, since it can still show a room that the rules have already
  // removed. With no answer the comparisons below fail and the ordinary arrow or boulder is used.
  auto src_kind = [&]() -> std::optional<RoomKind> {
    if (!src_room) return std::nullopt;
    if (RoomView* v = castle_views[side]->view_of(ev.src)) return v->kind;
    if (const Room* r = state.room(side, ev.src)) return r->kind;
    return std::nullopt;
  };
  switch (ev.fx) {
    case HitFx::arrow:
      // The baliste shoots a flatter, faster bolt than the archers: 24 against 60 for the arc and
      // 0.4 against 0.55 for the time.
      if (src_kind() == RoomKind::baliste) {
        _sound("arrow", 0.7);
        co_await fx->shot("carreau", at(sp, 14 * d, -2), dp, 0.4f, 24);
      } else {
        _sound("arrow");
        co_await fx->shot("arrow", at(sp, 12 * d, -4), dp, 0.55f, 60);
      }
      if (_replaced(tok)) co_return false;
      break;
    case HitFx::boulder:
      if (src_kind() == RoomKind::bombarde) {
        _sound("throw", 0.6);
        Vec2 m = at(sp, 12 * d, 2);
        fx->smoke(m, 6);
        fx->spark(m, Color::hex("fff6d8"), 6, 40, 0.25f, 0);
        co_await fx->shot("cannonball", m, dp, 0.45f, 26);
      } else {
        _sound("throw");
        // Without a striking room the boulder starts from the throne, with a longer and higher
        // flight.
        if (src_room)
          co_await fx->shot("boulder", at(sp, 8 * d, -9), dp, 0.85f, 112);
        else
          co_await fx->shot("boulder", at(_throne_center(side), -30 * d, -30), dp, 0.95f, 140);
      }
      if (_replaced(tok)) co_return false;
      break;
    case HitFx::potion:
      _sound("throw", 1.3);
      co_await fx->shot("potion", at(sp, 8 * d, -6), dp, 0.6f, 70);
      // The burst below belongs to the landing, so the token is tested between the flight and the
      // splash.
      if (_replaced(tok)) co_return false;
      _sound("potion");
      fx->spark(dp, Color::hex("e8fff4"), 6, 46, 0.3f, 90);
      fx->ring(dp, Color::hex("8ac05a"), 12, 0.35f);
      fx->spark(dp, Color::hex("8ac05a"), 16, 24, 0.8f, -10, 2);
      break;
    case HitFx::drip:
      _sound("fire", 1.4);
      // Five puffs step down from 26 above the landing point to 10 above it, each living a little
      // longer than the one before, which reads as a falling drop.
      for (int k = 0; k <= 4; ++k)
        fx->spark(at(dp, rnd(-10, 10), -26 + 4.0f * k), Color::hex("8ac05a"), 3, 6,
                  0.45f + 0.05f * k, 60, 2);
      fx->ring(dp, Color::hex("8ac05a"), 8, 0.25f);
      fx->spark(dp, Color::hex("c45ab3"), 8, 16, 0.5f, -8);
      // The drip has no projectile to wait for, so this pause separates it from the blow.
      co_await _wait(0.12);
      if (_replaced(tok)) co_return false;
      break;
    default:
      break;
  }
  co_return true;
}

// Fire and arrows that fall on the room from the sky; false when the state was replaced
// meanwhile.
Task<bool> Main::_hit_from_above(MatchToken tok, GameEvent ev, HitAim aim) {
  const float d = aim.d;
  const Vec2 dp = aim.dp;
  switch (ev.fx) {
    case HitFx::fire:
    case HitFx::greek:
    case HitFx::revenge:
      _sound("fire");
      // The start is shifted against the striking side's direction, so the fire comes in from that
      // side, and the arc of 0 keeps its path straight.
      co_await fx->shot("fire", at(dp, -120 * d, -250), dp, 0.6f, 0);
      if (_replaced(tok)) co_return false;
      break;
    case HitFx::rain:
      _sound("arrow", 0.9);
      // These four arrows are scattered around the target and not waited for; the fifth, aimed at
      // the exact point, sets the moment of the blow.
      for (int i = 0; i < 4; ++i) {
        Vec2 o{rnd(-14, 14), rnd(-6, 8)};
        fx->shot("arrow", at(dp + o, -96 * d + rnd(-10, 10), -224), dp + o, 0.36f + 0.03f * i, 0);
      }
      co_await fx->shot("arrow", at(dp, -96 * d, -224), dp, 0.4f, 0);
      if (_replaced(tok)) co_return false;
      break;
    default:
      break;
  }
  co_return true;
}

// Soldiers, riders, a ram or sappers on their way; false when the state was replaced meanwhile.
Task<bool> Main::_hit_march(MatchToken tok, GameEvent ev, HitAim aim) {
  const int side = aim.side;
  const Vec2 dp = aim.dp, sp = aim.sp;
  const Color brown = Color::hex("8a6a4a");
  switch (ev.fx) {
    case HitFx::assault:
      _sound(ev.horse ? "gallop" : "march");
      // An assault without a head count marches with 2 figures.
      co_await fx->march(side, has(ev.n) ? ev.n : 2, dp, false, ev.horse ? "chevalier" : "soldat");
      if (_replaced(tok)) co_return false;
      break;
    case HitFx::ram:
      _sound("march", 0.8);
      co_await fx->march(side, 3, dp, true);
      if (_replaced(tok)) co_return false;
      break;
    case HitFx::sally:
      _sound("gallop");
      co_await fx->march(side, 3, dp, false, "chevalier");
      if (_replaced(tok)) co_return false;
      break;
    case HitFx::sape:
      if (aim.src_room)
        for (int k = 0; k <= 8; ++k)
          fx->spark({sp.x + (dp.x - sp.x) * k / 8.0f, Layout::BASE_Y + 18 + 3 * std::sin(1.3f * k)},
                    brown, 2, 8, 0.4f + 0.05f * k, 12, 2);
      fx->dust(at(dp, 0, 13), 18, brown);
      co_await _wait(0.3);
      if (_replaced(tok)) co_return false;
      break;
    default:
      break;
  }
  co_return true;
}

// Lightning, the neighbours' coalition, the quake and the dragon; false when the state was
// replaced meanwhile.
Task<bool> Main::_hit_calamity(MatchToken tok, GameEvent ev, HitAim aim) {
  const int side = aim.side;
  const float d = aim.d;
  const Vec2 dp = aim.dp, sp = aim.sp;
  const Color brown = Color::hex("8a6a4a");
  switch (ev.fx) {
    case HitFx::bolt:
      _sound("bolt");
      // Lightning comes from the striking room if there is one, otherwise from a point high above
      // the target.
      fx->bolt(aim.src_room ? at(sp, 0, -8) : at(dp, -10, -160), dp);
      co_await _wait(0.25);
      if (_replaced(tok)) co_return false;
      break;
    case HitFx::demolish: {
      _sound("bell", 0.8);
      const Color cs[3] = {Color::hex("c8323c"), Color::hex("5ad2b4"), Color::hex("f0a050")};
      // One signal per neighbour, in three colours, at 12 left of the target, above it and 12 to
      // the right.
      for (int i = 0; i < 3; ++i) {
        Vec2 p = at(dp, -12 + 12.0f * i, -18);
        fx->ring(p, cs[i], 9, 0.45f);
        fx->spark(p, cs[i], 6, 18, 0.5f, 20);
      }
      _msg("Coalition : les seigneurs voisins abattent la plus haute salle !");
      // The message and the bell come first; the collapse sound and the dust wait for this pause,
      // and for the token, since the match may have changed meanwhile.
      co_await _wait(0.35);
      if (_replaced(tok)) co_return false;
      _sound("collapse");
      _shake(4);
      fx->dust(at(dp, 0, 10), 20, brown);
      break;
    }
    case HitFx::quake:
      if (!fx->quaking()) {  // one tremor announces the hits of every column
        _sound("quake");
        fx->quake(1.4f);
        _msg("La montagne tremble !");
      }
      // Outside the test on purpose: the tremor is announced once, but each struck room shakes and
      // raises dust.
      _shake(5);
      fx->dust(at(dp, 0, 13), 16, brown);
      co_await _wait(0.25);
      if (_replaced(tok)) co_return false;
      break;
    case HitFx::dragon: {
      // The first hit launches the dragon, and later hits during the same flight share it.
      if (!fx->dragon_flying()) {
        _sound("roar");
        fx->dragon(side);
      }
      // Waits until the dragon is within 24 of the room along its way: with d = 1 and the room at
      // x 300, until it reaches 276. The flying test ends the loop if the dragon has already left,
      // and the token is compared after every frame.
      while (fx->dragon_flying() && (fx->dragon_pos().x - dp.x) * d < -24) {
        co_await next_frame();
        if (_replaced(tok)) co_return false;
      }
      _sound("fire", 1.2);
      // If the dragon is gone, the fire starts from a point in the sky, so the hit still has a
      // visible origin.
      Vec2 from = fx->dragon_flying() ? at(fx->dragon_pos(), 14 * d, -5) : at(dp, 40 * d, -120);
      co_await fx->shot("fire", from, dp, 0.25f, 0);
      if (_replaced(tok)) co_return false;
      break;
    }
    default:
      break;
  }
  co_return true;
}

// The assassin's dagger and the charivari, both aimed at a king; false when the state was
// replaced meanwhile.
Task<bool> Main::_hit_at_king(MatchToken tok, GameEvent ev, HitAim aim) {
  const int ts = aim.ts;
  const float d = aim.d;
  const Vec2 dp = aim.dp;
  const Color brown = Color::hex("8a6a4a");
  switch (ev.fx) {
    case HitFx::dagger:
      _sound("arrow", 1.5);
      _msg(fmt("Un assassin frappe %s roi !", ts == human ? "ton" : "le"));
      co_await fx->shot("arrow", at(dp, -26 * d, -18), dp, 0.22f, 6);
      if (_replaced(tok)) co_return false;
      fx->spark(dp, Color::hex("e8e8f0"), 10, 40, 0.4f, 0);
      break;
    case HitFx::surrender: {
      _sound("heal", 0.6);
      fx->ring(dp, Color::hex("f5d061"), 34, 0.6f);
      // With two players the side is named, because "your king" would fit just one of them.
      std::string king = _traits().two_players() ? "Le roi " + _side_name(ts)
                         : ts == human           ? std::string("Ton roi")
                                                 : std::string("Le roi ennemi");
      _msg(fmt("Charivari ! %s, poule mouillée, détale !", king.c_str()));
      _sound("hit", 1.7);
      _sound("cluck");
      for (int k = 0; k <= 2; ++k)
        fx->spark(at(dp, -14 + 14.0f * k, -6), Color::hex("8a8ca0"), 4, 30, 0.5f, 60, 2);
      fx->float_text(at(dp, 0, -26), "Cot cot cot !", Color::hex("fff6d8"), 14);
      fx->spark(at(dp, 0, -4), Color::hex("f2eee0"), 10, 34, 1.4f, 18, 2);
      // The rules have already taken the throne away: its view is found by the event's target.
      if (RoomView* v = aim.tcv->view_of(ev.target)) v->people = 0;
      fx->dust(at(dp, 0, 12), 18, brown);
      // The figure that runs off replaces the king in the room, whose view was emptied just
      // before.
      fx->leave(ts, 1, aim.tcv->throne_person);
      co_await _wait(0.5);
      if (_replaced(tok)) co_return false;
      break;
    }
    default:
      break;
  }
  co_return true;
}

// The blow lands: the room's wound, the splinters, the damage, what the protections kept off,
// the shake and the sound.
void Main::_hit_blow(const GameEvent& ev, const HitAim& aim) {
  const int side = aim.side, ts = aim.ts;
  const float d = aim.d;
  const Vec2 dp = aim.dp, sp = aim.sp;
  RoomView* v = aim.tcv->view_of(ev.target);
  const int dmg = ev.dmg;
  if (v) {
    // The wound comes from the event and not from the state, so in a series of blows each shows
    // the hit points left after it.
    v->hit(ev.hp_after);
    // Arrows stay stuck only in a room that still stands; the view of a destroyed one is about to
    // be removed.
    if ((ev.fx == HitFx::arrow || ev.fx == HitFx::rain) && !ev.destroyed) {
      Vec2 a = ev.fx == HitFx::arrow ? at(sp, 12 * d, -4) : at(dp, -96 * d, -224);
      // A shot arrow flies in an arc, so 240 is added downwards to make it land steeper than the
      // straight line from its start. Rain falls straight and needs no correction.
      Vec2 dir = ev.fx == HitFx::arrow ? (dp - a) + Vec2{0, 240} : dp - a;
      // Stuck arrows belong to the room view, so point and direction are turned into its frame,
      // which is mirrored on one side.
      auto [lp, ld] = to_room(*v, at(dp, rnd(-9, 9), rnd(-7, 3)), dir);
      v->stick_arrow(lp, ld);
    }
  }
  const Color stone = look->art.STONE[ts][1];
  fx->debris(dp, stone, 5 + dmg);
  // The strength grows by 1 for each full 3 damage and stops at 7: damage 7 gives 3 + 2 = 5,
  // damage 12 or more gives 7.
  fx->impact(dp, 3 + std::min(4, dmg / 3));
  if (dmg >= 5) fx->ring(dp, Color::hex("fff6d8"), 8.0f + std::min(10, dmg));
  fx->float_text(at(dp, 0, -8), fmt("-%d", dmg), Color::hex("ff6a5a"), 22);
  if (ev.blocked > 0) {
    static constexpr const char* NAMES[] = {"gardes", "remparts du trône", "donjon", "pont-levis",
                                            "boucliers"};
    // Each bit of blocked_by stands for the name at the same index. One bit names that protection,
    // so 4 gives "donjon"; several bits, such as 5, give "protections"; with none set the label
    // stays "gardes".
    int count = 0;
    const char* only = "gardes";
    for (int i = 0; i < 5; ++i)
      if (ev.blocked_by & (1 << i)) ++count, only = NAMES[i];
    std::string label = count <= 1 ? only : "protections";
    fx->float_text(at(dp, 0, 8),
                   fmt("%s : -%d dégât%s", label.c_str(), ev.blocked, plural_s(ev.blocked)),
                   Color::hex("a8c8f8"));
    fx->spark(at(dp, 0, -6), Color::hex("a8c8f8"), 8, 30, 0.4f, 0);
  }
  // Looked up by the kind in the event, so the splinters fly even if the room has no view.
  if (const HitBits* hb = hit_bits(ev.kind)) {
    fx->spark(dp, hb->a, 7, 38, 0.6f, 120, 2);
    fx->spark(dp, hb->b, 7, 38, 0.6f, 120, 1);
  }
  if (ev.fx == HitFx::fire || ev.fx == HitFx::dragon || ev.fx == HitFx::greek) {
    fx->spark(dp, Color::hex("e8873a"), 24, 64, 0.6f, 0, 2);
  } else if (ev.fx == HitFx::revenge) {
    // Keeps the strongest revenge blow of side 0; side 1 doesn't count towards it.
    if (side == 0) revenge_best = std::max(revenge_best, dmg);
    fx->spark(dp, Color::hex("d83a3a"), 20 + dmg, 60, 0.6f, 0, 2);
    if (dmg >= 10) {
      fx->float_text(at(dp, 0, -50), "Revanche !", Color::hex("ff8a6a"), 22);
      fx->ring(dp, Color::hex("d83a3a"), 22, 0.5f);
      _sound("roar", 1.3);
    }
  }
  _shake(1 + 0.25 * dmg);
  // For a throne that survives a blow of 5 or more. A fallen room buzzes in _room_falls instead,
  // so the two never add up.
  if (_is_human(ts) && ev.kind == RoomKind::trone && dmg >= 5 && !ev.destroyed) _buzz(25);
  // Heavier blows sound deeper: 1.1 for 5 damage, down to the floor of 0.7 from 15 on.
  _sound("hit", std::clamp(1.3 - 0.04 * dmg, 0.7, 1.3));
}

// The struck room falls: its name, its king when the throne goes, its people, its ruins, and
// the rooms above dropping into the gap.
Task<void> Main::_room_falls(MatchToken tok, GameEvent ev, HitAim aim) {
  const int ts = aim.ts;
  const Vec2 dp = aim.dp;
  CastleView* tcv = aim.tcv;
  const Color stone = look->art.STONE[ts][1];
  // Taken from the event, since the rules may no longer hold the room.
  const std::string kname = room_name(ev.kind);
  _sound("crash");
  fx->debris(dp, stone, 26, 1.4f);
  fx->debris(dp, Art::room_bg(CardDB::room_key(ev.kind)).wall, 10, 1.0f);
  fx->dust(at(dp, 0, 10), 20);
  fx->boom(dp);
  fx->ring(dp, Color::hex("f5d061"), 28, 0.5f);
  fx->smoke(dp, 12);
  fx->float_text(at(dp, 0, -20), kname + " tombe !", Color::hex("f5d061"));
  // The king runs before his throne is cleared away. _king_flees returns nothing about the match,
  // so the token must be tested here after it.
  if (ev.flee) {
    co_await _king_flees(ts);
    if (_replaced(tok)) co_return;
  }
  _log(kname + " tombe", ts);
  // The foe comments on about half of the losses of side 0, and not on the throne.
  if (ts == 0 && ev.kind != RoomKind::trone) {
    const std::string line = _foe().says_hit;
    if (!line.empty() && show_rng().randf() < 0.5) _say(line);
  }
  // Looked up after the wait above and not before, because a pointer held across it could be
  // stale.
  RoomView* v = tcv->view_of(ev.target);
  if (ev.kind == RoomKind::trone) {
    // Without a view the figure falls back to "roi", so the king still falls.
    fx->fall(v ? v->person : std::string("roi"), ts, dp);
  } else {
    // At most 3 figures fall, however many people the room held.
    if (v && v->people > 0)
      for (int i = 0; i < std::min(3, v->people); ++i)
        fx->fall(v->person, ts, at(dp, rnd(-8, 8), rnd(-4, 4)));
    // Rooms above the bottom row leave their ruins on the ground line under them, not at their own
    // height.
    if (ev.row > 0) fx->ruins({dp.x, Layout::BASE_Y}, stone);
  }
  _shake(4);
  if (_is_human(ts)) _buzz(ev.kind == RoomKind::trone ? 60 : 35);
  // v must not be used after this. The view goes before the pause, so the gap is seen before the
  // upper rooms drop.
  tcv->remove_view(ev.target);
  co_await _wait(0.15);
  // sync reads the live state, which after a replacement would belong to another match.
  if (_replaced(tok)) co_return;
  tcv->sync(state.castles[ts], true, false);  // the rooms above drop into the gap
  co_await _wait(0.4);
}

// Shows the king leaving his throne, then holds for 1.0 so it can be read. It doesn't report a
// replaced match, so a caller that goes on to touch views must test its own token.
Task<void> Main::_king_flees(int side) {
  const MatchToken tok = _token();
  side = side == 1 ? 1 : 0;
  std::string who = _traits().two_players() ? "Le roi " + _side_name(side)
                    : side == human         ? std::string("Ton roi")
                                            : std::string("Le roi ennemi");
  _msg(fmt("%s s'enfuit : son château est perdu !", who.c_str()));
  _log(who + " s'enfuit", side);
  _sound(side == human ? "lose" : "win", 1.2);
  // The rules may have removed the throne already; then the message and sound remain, but no
  // figure runs.
  if (const Room* t = state.throne(side)) {
    Vec2 tp = _throne_center(side);
    fx->dust(at(tp, 0, 12), 22, Color::hex("8a6a4a"));
    fx->float_text(at(tp, 0, -24), "Le roi s'enfuit !", Color::hex("f5d061"), 14);
    fx->leave(side, 1, castle_views[side]->throne_person);
    if (RoomView* v = castle_views[side]->view_of(t->id)) v->people = 0;
  }
  co_await _wait(1.0);
  (void)tok;
}

Task<void> Main::_castle_falls(int side) {
  const MatchToken tok = _token();
  side = side == 1 ? 1 : 0;
  // In a networked match the local player may be either side; elsewhere side 0 counts as local.
  const int local = _traits().networked ? net_side : 0;
  // On a shared screen both players read it: the side is named, as in that mode's other texts.
  const std::string whose = _traits().shared_screen ? "de " + _side_name(side)
                            : side != local         ? std::string("ennemi")
                                                    : std::string("de ton royaume");
  _msg(fmt("Le trône %s s'effondre !", whose.c_str()));
  _sound("collapse");
  // The flash follows the shake setting: with shaking off there is none.
  fall_flash = shake_on ? 0.3 : 0;
  // A copy, so the sort doesn't disturb the castle's own order of views.
  std::vector<RoomView*> vs = castle_views[side]->views;
  // Larger y is lower on the screen, so the castle gives way from the bottom up. The stable sort
  // keeps rooms of equal height in their order.
  std::stable_sort(vs.begin(), vs.end(),
                   [](RoomView* a, RoomView* b) { return a->position.y > b->position.y; });
  // The loop waits between rooms, and a view can be freed during a wait. A handle can be asked
  // whether its view still exists, which a raw pointer can't.
  std::vector<Handle<RoomView>> hs;
  for (RoomView* v : vs) hs.push_back(v->handle<RoomView>());
  _shake(6);
  for (const Handle<RoomView>& h : hs) {
    if (_match_changed(tok)) co_return;
    RoomView* v = h.get();
    if (!v || v->queued_for_free()) co_return;  // a new match freed the views
    Vec2 c = v->center();
    fx->debris(c, look->art.STONE[side][1], 18, 1.3f);
    fx->dust(at(c, 0, 8), 10);
    // An earlier tween must stop first, or two of them would drive the same position.
    if (v->tw) v->tw->kill();
    TweenRef tw = v->create_tween();
    // Drop and fade run together over 0.7, instead of one after the other.
    tw->set_parallel();
    tw->property(&v->position.y, v->position.y + 104, 0.7).set_ease(Ease::QuadIn);
    tw->property(&v->modulate.a, 0.0f, 0.7);
    v->tw = tw;
    _shake(3);
    // Shorter than the 0.7 of a fall, so the rooms overlap like a wave: the tenth starts about
    // 0.72 after the first.
    co_await _wait(0.08);
  }
  if (_match_changed(tok)) co_return;
  // The other castle is the winner's: its people cheer, and its flag goes up on the ruins.
  for (RoomView* v : castle_views[1 - side]->views) v->cheer = true;
  float x = rect_center(Layout::castle_rect(side)).x;
  fx->plant_flag({x, Layout::BASE_Y}, 1 - side);
  fx->dust({x, Layout::BASE_Y}, 10);
  fx->circle_crows({x, Layout::BASE_Y - 70});
  // Fireworks rise over castle 0 when side 1 is beaten. They are spawned and not awaited: their
  // seven steps of 0.28 last about 1.96, longer than the pause of 1.2 below.
  if (side == 1) spawn(_fireworks(0));
  co_await _wait(1.2);
}

// Launches seven rockets, each as a task of its own, so a new one rises while earlier ones still
// burst.
Task<void> Main::_fireworks(int over_side) {
  // As a spawned task it can outlive the match, so it remembers the game's number and stops once
  // that differs. The rockets get the same number.
  const int gid = game_id;
  Rect2 r = Layout::castle_rect(over_side == 1 ? 1 : 0);
  const Color palette[] = {Art::GOLD,
                           Color::hex("ff6a5a"),
                           Color::hex("8ae07a"),
                           Color::hex("69d2e7"),
                           Color::hex("c45ab3"),
                           Color::white()};
  for (int i = 0; i < 7; ++i) {
    Vec2 p{rnd(r.x, r.x + r.w), rnd(40, 110)};
    spawn(_firework(p, palette[show_rng().randi_range(0, 5)], gid));
    co_await _wait(0.28);
    if (game_id != gid) co_return;
  }
}

Task<void> Main::_firework(Vec2 p, Color c, int gid) {
  Vec2 from{p.x + rnd(-10, 10), Layout::BASE_Y - 20};
  co_await fx->shot("rocket", from, p, 0.4f, 0);
  // The rocket was in the air during the wait; in a new game it must not burst or sound.
  if (game_id != gid) co_return;
  fx->spark(p, c, 26, 60, 1.1f, 30);
  fx->spark(p, Color::white(), 6, 20, 0.5f, 10);
  fx->ring(p, c, 20, 0.45f);
  _sound("firework");
}

}  // namespace vorlanes
