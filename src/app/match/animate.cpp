// The events of the rules as the players see and hear them: gold, thefts, buildings,
// alliances, people, healing and the small events (hits are in hits.cpp); and what every
// sequence shares: the sounds, the wait, the music's tension, the shakes and the vibrations.
#include <algorithm>

#include "app/main.h"
#include "app/match/match_util.h"
#include "art/art.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/panel.h"
#include "views/castle_view.h"
#include "views/fx.h"
#include "views/hud_line.h"
#include "views/layout.h"
#include "views/match_look.h"
#include "views/room_view.h"
#include "views/triangle_view.h"

namespace vorlanes {

using namespace match;

namespace {

// The rooms that a war cry strengthens, as the rules list them.
constexpr RoomKind VOLLEY_ROOMS[] = {RoomKind::caserne, RoomKind::archers, RoomKind::catapulte,
                                     RoomKind::ecurie,  RoomKind::mage,    RoomKind::alchimie,
                                     RoomKind::mine,    RoomKind::baliste, RoomKind::bombarde};

}  // namespace

// When sound_trace is set, the name and pitch are noted before the sound is played, so the trace
// keeps the order in which sequences ask for sounds. Sounds sent straight to svc.sfx would not
// appear in it.
void Main::_sound(const std::string& name, double pitch) {
  if (sound_trace) sound_trace->emplace_back(name, pitch);
  svc.sfx.play(name, pitch);
}

// Plays a batch of events strictly one after another: each _present is awaited to its end before
// the next event starts. The batch is taken by value because the coroutine outlives the call that
// started it. The token taken on entry is compared after the waits, and once it no longer matches,
// the rest of the batch is dropped.
Task<void> Main::_animate(Events evs) {
  const MatchToken tok = _token();
  for (const GameEvent& ev : evs) {
    if (_replaced(tok)) co_return;
    co_await _present(ev);
  }
  // The test at the top of the loop does not run after the last event, so it is repeated here.
  // Without it, a match replaced during the last animation would have its castles and HUD touched
  // by this old sequence.
  if (_replaced(tok)) co_return;
  // The one re-sync: whatever an animation showed early, the castles end as the rules say.
  for (int s = 0; s < 2; ++s) castle_views[s]->sync(state.castles[s], true, true);
  // Building, healing and people sequences do not refresh the HUD themselves, so it catches up
  // with the state here.
  _refresh_hud();
}

// Sends one event to its sequence and returns when that sequence has finished, which sets the pace
// for _animate. The event is a copy, so it stays valid across every wait below.
Task<void> Main::_present(GameEvent ev) {
  // Whatever is not 1 becomes 0, so side can index the two-element arrays such as castle_views.
  // The sequences below repeat this because they read the raw event again.
  const int side = ev.side == 1 ? 1 : 0;
  switch (ev.t) {
    // _anim_gold is a plain function that starts its effects and returns, so the pause has to be
    // made here.
    case EventKind::gold:
      _anim_gold(ev);
      co_await _wait(0.3);
      break;
    case EventKind::pass:
      fx->float_text(at(_throne_center(side), 0, -30), "Tour passé", Color::hex("e6dff0"), 14);
      _sound("tick", 0.6);
      co_await _wait(0.4);
      break;
    case EventKind::steal:
      co_await _anim_steal(ev);
      break;
    case EventKind::build:
      co_await _anim_build(ev);
      break;
    case EventKind::people:
      co_await _anim_people(ev);
      break;
    case EventKind::heal:
      co_await _anim_heal(ev);
      break;
    case EventKind::hit:
      co_await _anim_hit(ev);
      break;
    case EventKind::cells_win:
    case EventKind::boost:
    case EventKind::riposte:
      co_await _present_reward(ev);
      break;
    case EventKind::draw:
      co_await _present_draw(ev);
      break;
    case EventKind::turncoat:
    case EventKind::order:
    case EventKind::oil:
    case EventKind::stun:
      co_await _present_room_mark(ev);
      break;
    case EventKind::wall:
    case EventKind::cry:
    case EventKind::power:
      co_await _present_call(ev);
      break;
    case EventKind::none:
      break;
  }
}

// What a side earns by its play: the victory by building, a card strengthened, a riposte.
Task<void> Main::_present_reward(GameEvent ev) {
  const int side = ev.side == 1 ? 1 : 0;
  const Color gold = Art::GOLD;
  // On a shared screen "ton" and "ennemi" would be ambiguous, so sides are called by name there.
  // The texts address the player directly only when solo is true and the side is human.
  const bool solo = !_traits().shared_screen;
  switch (ev.t) {
    case EventKind::cells_win: {
      Vec2 c = rect_center(Layout::castle_rect(side));
      fx->ring(c, gold, 70, 0.6f, 30);
      fx->spark(at(c, 0, -30), gold, 30, 60, 1.0f, 30);
      std::string who = side == human && solo ? "Ton château"
                        : !solo               ? "Le château de " + _side_name(side)
                                              : "Le château ennemi";
      _msg(fmt("%s occupe %d cases : victoire par la construction !", who.c_str(), ev.cells));
      _log(fmt("Victoire par la construction : %d cases bâties", ev.cells), side);
      co_await _wait(0.6);
      break;
    }
    case EventKind::boost: {
      const CardDef& c = CardDB::card(ev.card);
      _sound("coin", 1.6);
      // The reason for the bonus is added only for the player's own card outside a shared screen.
      // In the other cases the message gives the card and its tag alone.
      std::string why = side == human && solo ? " (" + str(c.cond.text) + ")" : "";
      _msg(fmt("« %s » renforcée%s : %s !", str(c.name).c_str(), why.c_str(),
               str(c.cond.tag).c_str()));
      Vec2 b = side != human ? Vec2{320, 190} : Vec2{254, 174};
      fx->ring(b, gold, 46, 0.45f, 20);
      fx->spark(at(b, 0, -40), gold, 14, 40, 0.7f, 30);
      fx->float_text(at(b, 0, -56), c.cond.tag, gold, 14);
      co_await _wait(0.2);
      break;
    }
    // ev.type is the kind that wins and ev.against the one it beats. The number shown comes from
    // CardDB::RIPOSTE, not from the event.
    case EventKind::riposte:
      _sound("coin", 1.3);
      tri_view->flash(side, ev.type);
      _msg(fmt("Riposte ! %s bat %s : +%d.", str(CardDB::kind_name(ev.type)).c_str(),
               lower_text(CardDB::kind_name(ev.against)).c_str(), CardDB::RIPOSTE));
      co_await _wait(0.3);
      break;
    default:
      break;
  }
}

// A card drawn out of turn: the architect's plans, or a card the spy takes from the other side.
Task<void> Main::_present_draw(GameEvent ev) {
  const int side = ev.side == 1 ? 1 : 0;
  _sound("card");
  // A fetched card is tested first and wins over a stolen one. Its name is told only when the
  // human side receives it. An event with neither mark makes just the card sound and, if needed, a
  // new hand.
  if (ev.fetched) {
    _msg(side == human
             ? fmt("L'architecte apporte ses plans : « %s » !", card_name(ev.card).c_str())
             : std::string("L'ennemi fait venir son architecte."));
  } else if (has(ev.from)) {
    int from = ev.from == 1 ? 1 : 0;
    fx->shot("carte", at(_throne_center(from), 0, -12), at(_throne_center(side), 0, -12), 0.6f, 50);
    std::string whose = _traits().two_players() ? "de " + _side_name(side)
                        : side != human         ? std::string("ennemi")
                                                : std::string();
    // Without a placeholder the sentence closes up instead of keeping two spaces.
    _msg(whose.empty() ? std::string("L'espion vole une carte !")
                       : fmt("L'espion %s vole une carte !", whose.c_str()));
  }
  // The size is turned into an int before 1 is taken off, so an empty hand gives -1, raised to 1,
  // and not a huge unsigned number. A hand of 5 passes 4. If the human side lost the card instead,
  // the hand is rebuilt with the default argument, and a draw that does not touch the human hand
  // rebuilds nothing.
  if (side == human)
    _rebuild_hand(std::max(1, static_cast<int>(state.castles[human].hand.size()) - 1));
  else if (has(ev.from) && ev.from == human)
    _rebuild_hand();
  co_await _wait(0.2);
}

// What happens to one room: a turncoat, the king's order, boiling oil, a saboteur.
Task<void> Main::_present_room_mark(GameEvent ev) {
  const int side = ev.side == 1 ? 1 : 0;
  const float d = Layout::dir(side);
  const Color gold = Art::GOLD;
  switch (ev.t) {
    case EventKind::turncoat: {
      Vec2 p = _room_center(ev.tside, ev.room);
      _sound("steal", 0.7);
      fx->ring(p, Color::hex("c45ab3"), 16, 0.45f);
      fx->spark(p, Color::hex("c45ab3"), 14, 26, 0.6f, -10);
      // The room is looked up only to name its kind. If it no longer exists, the ring and sparks
      // still play and the message is left out.
      if (const Room* r = state.room(ev.tside, ev.room))
        _msg(fmt("Félonie : %s se retourne contre son propre château !",
                 room_name(r->kind).c_str()));
      co_await _wait(0.35);
      break;
    }
    case EventKind::order: {
      if (!state.room(side, ev.room)) break;  // a room gone meanwhile shows nothing
      Vec2 p = _room_center(side, ev.room);
      _sound("turn", 1.3);
      fx->ring(p, gold, 22, 0.45f);
      fx->spark(at(p, 0, -8), gold, 10, 26, 0.6f, -20);
      fx->float_text(at(p, 0, -16), "Ordre du roi !", gold);
      co_await _wait(0.3);
      break;
    }
    case EventKind::oil: {
      _sound("fire", 0.8);
      Vec2 p = _room_center(side, ev.room);
      // The offset, 14 times the side's direction and -10 in y, is the one _anim_people uses for
      // the falling oil. Change both together, or the smoke and the drops come from different
      // spots.
      fx->smoke(at(p, 14 * d, -10), 8);
      fx->float_text(at(p, 0, -14), "Huile bouillante !", Color::hex("ffb05a"));
      castle_views[side]->sync(state.castles[side]);
      co_await _wait(0.3);
      break;
    }
    case EventKind::stun: {
      _sound("hit", 1.4);
      int ts = ev.tside == 1 ? 1 : 0;
      Vec2 p = _room_center(ts, ev.room);
      fx->dust(p, 10, Color::hex("6b5a4a"));
      fx->float_text(at(p, 0, -12), "sabotée !", Color::hex("ffb05a"));
      fx->shot("saboteur", at(p, 0, 8), at(p, 70 * Layout::dir(ts), 30), 0.7f, 14);
      co_await _wait(0.3);
      break;
    }
    default:
      break;
  }
}

// What a side calls over its whole castle: shields, a war cry, its lord's power.
Task<void> Main::_present_call(GameEvent ev) {
  const int side = ev.side == 1 ? 1 : 0;
  switch (ev.t) {
    case EventKind::wall: {
      _sound("heal", 0.8);
      // A count of zero or less is shown as one turn, so the sentence never announces shields for
      // 0 turns.
      int turns = ev.turns > 0 ? ev.turns : 1;
      _msg(fmt("Boucliers levés : chaque coup fait %d de moins pendant %d tour%s ennemi%s.",
               ev.amount, turns, plural_s(turns), plural_s(turns)));
      for (const Room* r : state.all_rooms(side))
        fx->spark(_room_center(side, r->id), Color::hex("a8c8f8"), 6, 20, 0.4f, 0);
      co_await _wait(0.3);
      break;
    }
    case EventKind::cry: {
      _sound("march", 1.3);
      _msg(side == human ? fmt("Cri de guerre : +%d dégât%s à tes attaques, à la fin de ce tour !",
                               ev.amount, plural_s(ev.amount))
                         : fmt("Cri de guerre ennemi : +%d dégât%s à ses attaques ce tour !",
                               ev.amount, plural_s(ev.amount)));
      fx->ring(_throne_center(side), Color::hex("ffb05a"), 40, 0.5f);
      for (const Room* r : state.all_rooms(side)) {
        // Only a room of a listed kind with people in it is marked. An empty caserne, for
        // instance, gets neither sparks nor text, although the message speaks for the whole side.
        if (std::find(std::begin(VOLLEY_ROOMS), std::end(VOLLEY_ROOMS), r->kind) ==
                std::end(VOLLEY_ROOMS) ||
            r->people <= 0)
          continue;
        Vec2 c = _room_center(side, r->id);
        fx->spark(c, Color::hex("ffb05a"), 8, 22, 0.6f, -30);
        fx->float_text(at(c, 0, -12), fmt("+%d dégât%s", ev.amount, plural_s(ev.amount)),
                       Color::hex("ffb05a"));
      }
      co_await _wait(0.3);
      break;
    }
    case EventKind::power: {
      const Lord& foe = _foe();
      bool has_foe = !foe.empty();
      _sound(side == 1 ? "roar" : "turn");
      std::string lord = has_foe ? foe.name : "l'ennemi";
      _msg(side == 0 ? fmt("Ton pouvoir : %s !", ev.name.c_str())
                     : fmt("Pouvoir de %s : %s !", lord.c_str(), ev.name.c_str()));
      _log(ev.name, side);
      // Side 1 shows its lord's portrait, "lord_" followed by the portrait's name, or no icon name
      // when there is no lord. Side 0 uses the throne.
      std::string icon = side == 1 ? (has_foe ? "lord_" + foe.portrait : std::string()) : "trone";
      std::string text = ev.name + " !";
      // The banner is awaited and sets the length of this event, so no _wait follows.
      co_await _banner(text, side, icon, false);
      break;
    }
    default:
      break;
  }
}

// Starts the gold effects and returns at once; the caller makes the pause. The gold springs from
// the room ev.src, or from the throne when src is negative.
void Main::_anim_gold(GameEvent ev) {
  const int side = ev.side == 1 ? 1 : 0;
  Vec2 p = ev.src >= 0 ? _room_center(side, ev.src) : _throne_center(side);
  fx->float_text(at(p, 0, -10), fmt("+%d or", ev.amount), Art::GOLD);
  fx->spark(p, Art::GOLD, 10, 36, 0.7f, 50);
  Vec2 t = _gold_counter_pos(side);
  // A zero vector means that the counter has no known place. The coins are then skipped, but the
  // text, sparks, sound and HUD refresh still happen.
  if (t != Vec2{}) {
    // Between 1 and 4 coins fly whatever the sum: 2 gold sends 2 coins, 15 gold sends 4. The step
    // per coin below spreads them, from 0.5 and 18 for the first to 0.74 and 33 for the fourth.
    int n = std::min(4, std::max(1, ev.amount));
    for (int i = 0; i < n; ++i)
      fx->shot("coin", at(p, rnd(-6, 6), rnd(-3, 3)), t, 0.5f + 0.08f * i, 18 + 5.0f * i);
  }
  _sound("coin");
  _refresh_hud();
}

// Finds where flying coins should land, or returns the zero vector when the HUD line, its plate or
// the "or" icon is missing. Callers must test for that value before aiming at it.
Vec2 Main::_gold_counter_pos(int side) const {
  side = side == 1 ? 1 : 0;
  const HudLine* line = side_info[side];
  const UiControl* plate = side_title[side];
  if (!line || !plate) return {};
  Vec2 k = line->icon_pos("or");
  if (k == Vec2{}) return {};
  // The x adds up the nested offsets, while the y ignores the icon and takes the plate's bottom
  // edge less 3. With a plate at (10, 2) and 20 high, a line at x 4 and an icon at x 30, the
  // result is (44, 19).
  return {plate->position.x + line->position.x + k.x, plate->position.y + plate->size().y - 3};
}

// Shows a theft in two stages: the loss and the coins leaving the victim's throne, then, after a
// wait, the gain where they land. They land at the room ev.src, or at the thief's throne when src
// is negative.
Task<void> Main::_anim_steal(GameEvent ev) {
  const MatchToken tok = _token();
  const int side = ev.side == 1 ? 1 : 0, victim = 1 - side;
  const bool two = _traits().two_players();
  Vec2 f = _throne_center(victim);
  Vec2 t = ev.src < 0 ? _throne_center(side) : _room_center(side, ev.src);
  const int kept = ev.kept;
  // Nothing was taken, so the sequence ends here with the vault's message, and no coin flies. The
  // log line goes to the victim, whose vault it is.
  if (ev.amount <= 0) {
    _msg(two ? fmt("Coffre-fort : le donjon de %s garde son or, rien n'est pris.",
                   _side_name(victim).c_str())
         : victim == human
             ? std::string("Coffre-fort : ton donjon garde ton or, rien n'est pris.")
             : std::string("Coffre-fort : le donjon ennemi garde son or, rien n'est pris."));
    fx->float_text(at(f, 0, -10), "coffre-fort", Color::hex("a8c8f8"));
    _log(fmt("Coffre-fort : %d or gardé%s, rien n'est pris", kept, plural_s(kept)), victim);
    _sound("vault");
    co_await _wait(0.5);
    co_return;
  }
  // The same test that chose the landing point chooses the wording: a room as source is a levy by
  // the chancellery, no room is a plain theft.
  if (ev.src >= 0) {
    if (_traits().shared_screen)
      _msg(fmt("La chancellerie de %s prélève %d or chez %s !", _side_name(side).c_str(), ev.amount,
               _side_name(victim).c_str()));
    else
      _msg(fmt("%s prélève %d or chez %s !",
               side == human ? "Ta chancellerie" : "La chancellerie ennemie", ev.amount,
               side == human ? "l'ennemi" : "toi"));
  } else {
    const bool shared = _traits().shared_screen;
    if (!shared && side == human)
      _msg(fmt("Tu voles %d or !", ev.amount));
    else
      _msg(fmt("%s vole %d or !", shared ? _side_name(side).c_str() : "L'ennemi", ev.amount));
  }
  fx->float_text(at(f, 0, -10), fmt("-%d or", ev.amount), Color::hex("ff6a5a"));
  // A vault may save only part of the gold. With amount 3 and kept 2, "-3 or" and the vault's line
  // for 2 both appear, 16 units apart in y so that they do not overlap.
  if (kept > 0) {
    fx->float_text(at(f, 0, 6), fmt("coffre-fort : %d gardé%s", kept, plural_s(kept)),
                   Color::hex("a8c8f8"));
    _log(fmt("Coffre-fort : %d or gardé%s", kept, plural_s(kept)), victim);
    _sound("vault");
  }
  _sound("steal");
  int n = std::min(5, std::max(1, ev.amount));
  for (int i = 0; i < n; ++i)
    fx->shot("coin", at(f, rnd(-6, 6), 0), t, 0.7f + 0.06f * i, 70 + 6.0f * i);
  co_await _wait(0.85);
  if (_replaced(tok)) co_return;
  // The loss shown earlier is ev.amount and the gain here is ev.got. They are separate fields, so
  // do not swap one for the other. The HUD is also refreshed only at this stage, after the coins
  // have had their time.
  fx->float_text(at(t, 0, -10), fmt("+%d or", ev.got), Art::GOLD);
  fx->spark(t, Art::GOLD, 12, 36, 0.7f, 50);
  _sound("coin");
  _refresh_hud();
  co_await _wait(0.2);
}

Task<void> Main::_anim_build(GameEvent ev) {
  const MatchToken tok = _token();
  const int side = ev.side == 1 ? 1 : 0;
  // The view is brought up to date first, so the new room is on screen before the dust, the shake
  // and its name are placed on it.
  castle_views[side]->sync(state.castles[side]);
  co_await _wait(0.4);
  if (_replaced(tok)) co_return;
  Vec2 p = _room_center(side, ev.room);
  fx->dust(at(p, 0, 13), 12);
  _shake(1.5);
  _sound("build");
  if (const Room* r = state.room(side, ev.room))
    fx->float_text(at(p, 0, -10), room_name(r->kind), Color::hex("fff6d8"));
  co_await _wait(0.2);
  if (_replaced(tok)) co_return;
  co_await _celebrate_alliances(side, ev.room);
}

// Announces the alliances that a newly built room forms with its neighbours. It gathers the pairs
// in both directions, drops those already announced, then shows the others one by one. If the room
// has gone, nothing is shown.
Task<void> Main::_celebrate_alliances(int side, int id) {
  const MatchToken tok = _token();
  const Room* r = state.room(side, id);
  if (!r) co_return;
  const RoomKind rkind = r->kind;
  Pos at_r = state.locate(side, id);
  struct Pair {
    const AllianceDef* a;
    int partner;
  };
  std::vector<Pair> pairs;
  ConstRoomRefs near = state._neighbors(side, at_r.col, at_r.row);
  // First direction: alliances of the new room itself. The break keeps one partner per alliance,
  // so two neighbours of the wanted kind still give a single pair.
  for (const AllianceDef* a : state.alliances_of(side, id))
    for (const Room* n : near)
      if (n->kind == a->with) {
        pairs.push_back({a, n->id});
        break;
      }
  // Second direction: alliances that belong to a neighbour and name the new room's kind. There is
  // no break here, since several neighbours may each gain from the new room.
  for (const Room* n : near)
    for (const AllianceDef* a : state.alliances_of(side, n->id))
      if (a->with == rkind) pairs.push_back({a, n->id});
  // Copies first: the state may change across the waits below.
  struct Shown {
    std::string key, name, text;
    int partner;
  };
  std::vector<Shown> shows;
  for (const Pair& p : pairs) {
    // The key names the room that receives the benefit, not the pair. If room 7 on side 0 receives
    // the same alliance through two neighbours, or both passes find it, the key starts with "0:7:"
    // each time and only the first is shown.
    int receiver = p.a->to == rkind ? id : p.partner;
    std::string key = fmt("%d:%d:%s", side, receiver, str(p.a->name).c_str());
    if (celebrated.contains(key)) continue;
    // The mark is set before any wait, so a second call made while this one is still showing does
    // not announce the same alliance again.
    celebrated[key] = true;
    shows.push_back({key, str(p.a->name), str(p.a->text), p.partner});
  }
  for (const Shown& s : shows) {
    Vec2 a = _room_center(side, id), b = _room_center(side, s.partner);
    // The effects sit midway between the two rooms, rounded down to whole coordinates: 101 and 134
    // give 117, not 117.5.
    Vec2 m{std::floor((a.x + b.x) / 2), std::floor((a.y + b.y) / 2)};
    _sound("coin", 0.8);
    fx->spark(m, Art::GOLD, 18, 40, 0.7f, -10, 1.5f);
    fx->ring(m, Art::GOLD, 16, 0.5f);
    fx->float_text(at(m, 0, -16), fmt("Alliance : %s !", s.name.c_str()), Art::GOLD, 11);
    _log(fmt("Alliance : %s (%s)", s.name.c_str(), s.text.c_str()), side);
    co_await _wait(0.45);
    if (_replaced(tok)) co_return;
  }
}

// Shows a change in a room's people. ev.delta is negative for a loss and positive for a gain, and
// ev.pfx selects a special cause; without one, the sign alone decides the look.
Task<void> Main::_anim_people(GameEvent ev) {
  const MatchToken tok = _token();
  const int side = ev.side == 1 ? 1 : 0;
  const int n = ev.delta;
  const Vec2 c = _room_center(side, ev.room);
  const bool is_class = ev.cls != Cls::None;
  // People coming from elsewhere are first shown travelling. Room ids can be the same in both
  // castles, so equal ids still count as a journey when src_side is given: room 4 to room 4 across
  // the field flies, room 4 to itself does not.
  if (has(ev.src) && (ev.src != ev.room || has(ev.src_side))) {
    int ss = has(ev.src_side) ? (ev.src_side == 1 ? 1 : 0) : side;
    bool far = has(ev.src_side);
    // The flight is awaited so that the number appears only on arrival. A given src_side selects
    // the longer, higher flight.
    co_await fx->shot("heal", _room_center(ss, ev.src), c, far ? 0.6f : 0.4f, far ? 60.0f : 16.0f);
    if (_replaced(tok)) co_return;
  }
  const std::string num = people_text(ev.cls, n);
  switch (ev.pfx) {
    case PeopleFx::promote:
      fx->spark(c, Art::GOLD, 18, 26, 0.8f, -20);
      fx->float_text(at(c, 0, -10), num, Art::GOLD);
      _sound("promote");
      break;
    case PeopleFx::revolt:
      fx->spark(c, Color::hex("e8873a"), 16, 24, 0.8f, -30);
      fx->float_text(at(c, 0, -10), num, Color::hex("ff8a7a"));
      _sound("fire", 1.2);
      break;
    case PeopleFx::desert:
      // Deserters have a negative delta, so -n is the number who walk off: -2 sends 2. Without a
      // class there is no sprite to look up, and only the dust and text are shown.
      if (is_class) fx->leave(side, -n, CardDB::class_def(ev.cls).sprite);
      fx->dust(at(c, 0, 10), 8);
      fx->float_text(at(c, 0, -10), num + " (désertent)", Color::hex("ff8a7a"));
      _sound("march", 1.3);
      break;
    case PeopleFx::oil: {
      // The event's side is the one that suffers the oil, so the room that pours it stands in the
      // other castle. If that room is not given or is gone, the drops are skipped and the victims'
      // text still appears.
      int def = 1 - side;
      if (has(ev.oil_room) && state.room(def, ev.oil_room)) {
        Vec2 o = at(_room_center(def, ev.oil_room), 14 * Layout::dir(def), -10);
        fx->spark(o, Color::hex("e8873a"), 10, 20, 0.7f, 160);
        fx->spark(o, Art::GOLD, 6, 14, 0.6f, 160);
        fx->spark({o.x, Layout::BASE_Y - 6}, Color(0.85f, 0.83f, 0.9f, 0.7f), 10, 18, 1.0f, -30, 2);
      }
      _sound("fire", 1.4);
      fx->float_text(at(c, 0, -10), num + " (ébouillanté)", Color::hex("ffb05a"));
      break;
    }
    case PeopleFx::jail: {
      int js = 1 - side;
      // The jailer named by the event comes first. Otherwise the first prison found in the other
      // castle takes the prisoner, and if there is none, only the flight is left out.
      const Room* j = has(ev.jailer) ? state.room(js, ev.jailer) : nullptr;
      if (!j)
        for (const Room* r : state.all_rooms(js))
          if (r->kind == RoomKind::prison) {
            j = r;
            break;
          }
      _sound("steal", 0.6);
      fx->spark(c, Color::hex("a7a9be"), 8, 20, 0.5f, 20);
      if (j) fx->shot("prisoner", c, _room_center(js, j->id), 0.7f, 50);
      fx->float_text(at(c, 0, -10), num + " (en prison)", Color::hex("c8cadc"));
      break;
    }
    case PeopleFx::plague:
      fx->spark(c, Color::hex("8ac05a"), 24, 16, 1.2f, -12, 2);
      fx->float_text(at(c, 0, -10), num, Color::hex("8ae07a"));
      _sound("potion", 0.7);
      break;
    // A delta of zero draws nothing here, but the castle is still synced and the pause still taken
    // below.
    default:
      if (n < 0) {
        fx->spark(c, Color::hex("ff8a7a"), 12, 24, 0.7f, 10);
        fx->float_text(at(c, 0, -10), num, Color::hex("ff8a7a"));
        _sound("steal", 0.8);
      } else if (n > 0) {
        // New arrivals walk in only when no source room is given; otherwise the flight above has
        // already shown where they came from.
        if (!has(ev.src) && is_class) fx->arrive(side, n, CardDB::class_def(ev.cls).sprite);
        fx->spark(c, Color::hex("fff6d8"), 14, 28, 0.7f, -8);
        fx->float_text(at(c, 0, -10), people_text(ev.cls, n, true), Color::hex("d8f8d0"));
        _sound("people");
      }
      break;
  }
  castle_views[side]->sync(state.castles[side]);
  co_await _wait(0.35);
}

// Shows healing or, with HealFx::fortify, a rise of the maximum. When a source room is given, its
// flight is awaited, so the bar and the number change only once it lands.
Task<void> Main::_anim_heal(GameEvent ev) {
  const MatchToken tok = _token();
  const int side = ev.side == 1 ? 1 : 0;
  const Vec2 dpt = _room_center(side, ev.target);
  if (ev.src >= 0) {
    co_await fx->shot("heal", _room_center(side, ev.src), dpt, 0.45f, 20);
    if (_replaced(tok)) co_return;
  }
  const bool fortify = ev.hfx == HealFx::fortify;
  if (fortify) {
    fx->spark(at(dpt, 0, 12), look->art.STONE[side][0], 10, 18, 0.7f, -40, 2);
    fx->ring(dpt, look->art.STONE[side][1], 16, 0.4f);
    _sound("build");
  } else {
    fx->spark(dpt, Color::hex("8ae07a"), 8, 24, 0.8f, -16);
    // Between 3 and 7 crosses for any amount that is not negative: 1 gives 3, 5 gives 3 + 2 = 5,
    // and 20 stops at 3 + 4 = 7.
    fx->crosses(dpt, 3 + std::min(4, ev.amount / 2));
    _sound("heal");
  }
  // The view takes its points from the event, so the bar shows the value right after this heal and
  // not what the state holds by now. A fortify of 5 also lifts a shown maximum of 25 to 30. The
  // sync at the end of _animate settles both.
  if (RoomView* v = castle_views[side]->view_of(ev.target)) {
    v->hp = ev.hp_after;
    if (fortify) v->max_hp += ev.amount;
  }
  fx->float_text(at(dpt, 0, -10), fmt(fortify ? "+%d PV max" : "+%d PV", ev.amount),
                 fortify ? Color::hex("eadcb4") : Color::hex("8ae07a"));
  co_await _wait(0.2);
}

// ---- the wait, the music, shakes, vibrations ----

Task<void> Main::_wait(double seconds) { co_await wait_seconds(seconds); }

// Sets the music's intensity from the weaker throne and the length of the match. Thrones at 30/40
// and 10/40 on turn 12 give 1 - 0.25 + 0.12 = 0.87. With no throne found, only the turns count.
void Main::_update_tension() {
  double low = 1;
  bool any = false;
  for (int s = 0; s < 2; ++s)
    if (const Room* t = state.throne(s)) {
      // The cast keeps the division from being cut to 0 or 1, and a maximum of zero counts as full
      // health instead of dividing by zero.
      const double f = t->max > 0 ? static_cast<double>(t->hp) / t->max : 1.0;
      low = any ? std::min(low, f) : f;
      any = true;
    }
  svc.music.intensity = std::clamp(1 - low + 0.01 * state.turn_count, 0.0, 1.0);
}

// Shakes do not add up; the stronger one wins. A request of 1.5 during a shake of 3 changes
// nothing, so several blows at once cannot pile up.
void Main::_shake(double amount) {
  if (shake_on) shake_amt = std::max(shake_amt, amount);
}

// The shake setting also governs vibration: turning shakes off silences both, and a host that is
// not mobile is never asked to vibrate.
void Main::_buzz(int ms) {
  if (shake_on && svc.host.is_mobile()) svc.host.vibrate_handheld(ms);
}

}  // namespace vorlanes
