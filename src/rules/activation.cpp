// The end-of-turn work of rooms: who acts, what each room would do, and doing it.
#include <algorithm>

#include "rules/game_state.h"

namespace vorlanes {

namespace {

// Kinds whose work is passive: they never list an action.
bool acts_ever(RoomKind k) {
  // A kind left out of this list counts as acting, and needs its own case in room_acts_into or its
  // action list stays empty.
  switch (k) {
    case RoomKind::trone:
    case RoomKind::forge:
    case RoomKind::garde:
    case RoomKind::donjon:
    case RoomKind::atelier:
    case RoomKind::pontlevis:
    case RoomKind::rempart:
    case RoomKind::fauconnerie:
    case RoomKind::bibliotheque:
      return false;
    default:
      return true;
  }
}

// Kinds whose numbers take the forges and the war cry.
bool attacks(RoomKind k) {
  // For the other kinds room_acts_into sets the attack bonus to 0.
  switch (k) {
    case RoomKind::caserne:
    case RoomKind::ecurie:
    case RoomKind::archers:
    case RoomKind::catapulte:
    case RoomKind::mage:
    case RoomKind::mine:
    case RoomKind::baliste:
    case RoomKind::bombarde:
    case RoomKind::alchimie:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Columns go by rising index and rooms from the ground up. _extra_acts relies on this order to
// settle ties, and ids are returned instead of pointers so that a room can be looked up again
// after the castle changes.
IdList GameState::activation_order(int side) const {
  IdList out;
  for (const Column& col : castles[side].cols)
    for (const Room& r : col)
      if (r.kind != RoomKind::trone && !is_fresh(r) && !stunned(r)) out.push_back(r.id);
  return out;
}

// Lists what a room would do without changing the state. The output is cleared first, so each
// early return means no action. A negative turn stands for the current one, and now lifts the
// prison's wait for its slow turn.
void GameState::room_acts_into(int side, int id, RoomActions& out, int turn, bool now) const {
  out.clear();
  Pos p = locate(side, id);
  if (p.col < 0) return;
  const Room& r = castles[side].cols[p.col][p.row];
  int t = turn >= 0 ? turn : turn_count;
  if (r.kind == RoomKind::prison && !now && !slow_ready(t)) return;
  int n = r.people;
  if (n <= 0 || !acts_ever(r.kind)) return;
  int B = attacks(r.kind) ? attack_bonus(side) : 0;
  int pb = place_bonus_for(r.kind, p.col, p.row);
  int ab = _alliance_bonus_at(side, r.kind, p.col, p.row);
  auto add = [&](ActKind a, int count = 1) {
    for (int i = 0; i < count; ++i) {
      RoomAction act;
      act.a = a;
      out.push_back(act);
    }
  };
  // The setters below reach back from the end of the list, so they must follow their add directly
  // and with the same count.
  auto last_n = [&](int count) { return out.end() - count; };
  auto set_dmg = [&](int count, int dmg) {
    // A hit is worth at least 1, whatever the bonuses add up to.
    for (auto it = last_n(count); it != out.end(); ++it) it->dmg = std::max(1, dmg);
  };
  auto set_amount = [&](int count, int amount) {
    for (auto it = last_n(count); it != out.end(); ++it) it->amount = amount;
  };
  switch (r.kind) {
    case RoomKind::grenier:
      if (n > 0) add(ActKind::gold), set_amount(1, n + pb);
      break;
    case RoomKind::comptoir:
      if (n > 0) add(ActKind::gold), set_amount(1, 2 * n + pb);
      break;
    case RoomKind::banque:
      // The yield is held down by both the people and the treasury: 3 people with gold for two
      // full steps bring 2, plus the place bonus.
      if (n > 0)
        add(ActKind::gold), set_amount(1, std::min(n, castles[side].gold / BANK_STEP) + pb);
      break;
    case RoomKind::caserne:
    case RoomKind::ecurie:
      if (n > 0) {
        add(ActKind::assault);
        bool horse = r.kind == RoomKind::ecurie;
        // With 2 people and an attack bonus of 1, a caserne charges for 3 and an ecurie for 7,
        // before place and alliance bonuses.
        set_dmg(1, (horse ? 3 * n : n) + B + pb + ab);
        out.back().n = n;
        out.back().horse = horse;
      }
      break;
    case RoomKind::archers:
      if (n > 0) add(ActKind::arrow), set_dmg(1, n + B + pb + ab), out.back().n = n;
      break;
    case RoomKind::catapulte:
      // The halving rounds down: 1 person gives 1, 2 or 3 give 2, 4 give 3. Place and alliance
      // bonuses are not counted here, and the splash stays at 1 whatever the crew.
      if (n > 0) add(ActKind::boulder), set_dmg(1, 1 + n / 2 + B), out.back().splash = 1;
      break;
    case RoomKind::mage:
      // One bolt per person, each carrying the full bonuses, so a bonus of 1 adds 3 damage in a
      // room of 3.
      if (n > 0) add(ActKind::bolt, n), set_dmg(n, BOLT + B + pb + ab);
      break;
    case RoomKind::chancellerie:
      if (n > 0) add(ActKind::tax, n), set_amount(n, 2 + ab);
      break;
    case RoomKind::chapelle:
      if (n > 0) add(ActKind::heal, n), set_amount(n, HEAL + ab);
      break;
    case RoomKind::taverne:
      if (n > 0) add(ActKind::recruit, n + ab);
      break;
    case RoomKind::mine:
      // A lone miner does nothing; 2 or 3 people dig for 1 and 4 or 5 for 2, before bonuses.
      if (n >= 2) add(ActKind::mine), set_dmg(1, n / 2 + B + ab);
      break;
    case RoomKind::fetes:
      if (n > 0) add(ActKind::court, n);
      break;
    case RoomKind::baliste:
      if (n > 0) add(ActKind::ballista, n), set_dmg(n, BALLISTA + B + pb + ab);
      break;
    case RoomKind::bombarde:
      if (n > 0) add(ActKind::bombard), set_dmg(1, 1 + n + B + pb + ab);
      break;
    case RoomKind::prison:
      if (n > 0) {
        int ransom = alliance_at_index(side, id, CardDB::ALLIANCE_RANCON);
        // The ransom is taken off the number of captures and put on each one left as gold: 2
        // people, an alliance bonus of 1 and a ransom of 1 give two captures that pay 1 each. A
        // count of zero or less adds nothing.
        int count = n + ab - ransom;
        add(ActKind::jail, count);
        for (auto& a : out) a.ransom = ransom;
      }
      break;
    case RoomKind::arene:
      // Training is listed only while some room can receive the new chevalier; the same conditions
      // are tested again when the action is carried out.
      if (n >= 2 && betray_dest(side, Cls::chevalier) >= 0) add(ActKind::train);
      break;
    case RoomKind::cathedrale:
      if (n > 0) add(ActKind::bless_all, n), set_amount(n, 2 + ab);
      break;
    case RoomKind::alchimie:
      if (n > 0) add(ActKind::potion, n), set_dmg(n, LAB_DMG + B + pb + ab);
      break;
    default:
      break;
  }
}

Events GameState::do_act(int side, int id, const RoomAction& action, int against) {
  Events out;
  if (side < 0 || side > 1) return out;
  if (_in_play) {
    _do_act(side, id, action, against, out);
    return out;
  }
  const Room* r = room(side, id);
  // A room made to strike its own side earns its damage for the opponent: side 0 acting against 0
  // credits side 1. The total is read before the action so that _note_dmg can tell what it added.
  int credited = against == side ? 1 - side : side;
  int before = castles[credited].stats.dmg;
  _do_act(side, id, action, against, out);
  if (r) _note_dmg(credited, true, static_cast<uint8_t>(r->kind), before);
  return out;
}

void GameState::_do_act(int side, int id, const RoomAction& action, int against, Events& out) {
  if (winner >= 0) return;
  Pos p = locate(side, id);
  if (p.col < 0) return;
  // Any value of against other than 0 or 1 means the usual opponent.
  int op = against >= 0 && against <= 1 ? against : 1 - side;
  Castle& own = castles[side];
  Castle& foe = castles[op];
  auto set_n = [&](size_t before_size, int n, bool horse) {
    // The charge's size is written onto the event that the hit has just added. Nothing is written
    // when recording is off, when the hit added no event, or when the last event is of another
    // kind.
    if (!record_events || out.size() <= before_size) return;
    GameEvent& e = out.back();
    if (e.t != EventKind::hit) return;
    e.n = n;
    e.horse = horse;
  };
  switch (action.a) {
    case ActKind::gold:
      _gain_gold(side, id, action.amount, out);
      break;
    case ActKind::assault: {
      int target = front_ground(op);
      if (target < 0) break;
      size_t before = out.size();
      _hit(side, id, HitFx::assault, op, target, action.dmg, out);
      set_n(before, action.n, action.horse);
      if (winner >= 0) break;
      IdList oil = oil_rooms(op);
      // The acting room is looked up again after the hit, which may have landed on its own castle.
      // Burning oil costs the charge one person, however many oil rooms the target has.
      Room* self = room(side, id);
      if (!oil.empty() && self && self->people > 0)
        _people(side, *self, -1, PeopleFx::oil, out, NO_VALUE, NO_VALUE, NO_VALUE, oil[0]);
      break;
    }
    case ActKind::arrow: {
      int c = arrow_col(op);
      if (c < 0) break;
      // The volley's size stays on the action; a hit's `n` counts a charge's attackers.
      _hit(side, id, HitFx::arrow, op, foe.cols[c].back().id, action.dmg, out);
      break;
    }
    case ActKind::boulder: {
      int c = boulder_col(op);
      if (c < 0) break;
      const Column& col = foe.cols[c];
      // The id of the room below is taken before the first hit, since that hit may change the
      // column. In a column of three, row 2 takes the boulder and row 1 the splash.
      int under = col.size() >= 2 ? col[col.size() - 2].id : -1;
      _hit(side, id, HitFx::boulder, op, col.back().id, action.dmg, out);
      if (winner < 0 && under >= 0) _hit(side, id, HitFx::splash, op, under, action.splash, out);
      break;
    }
    case ActKind::bolt: {
      int t = bolt_target(op);
      if (t >= 0) _hit(side, id, HitFx::bolt, op, t, action.dmg, out);
      break;
    }
    case ActKind::heal: {
      Room* best = nullptr;
      for (Room* r : all_rooms(side))
        if (r->max - r->hp > 0 && (!best || r->max - r->hp > best->max - best->hp)) best = r;
      if (best)
        _heal(side, *best, id, std::min(action.amount, best->max - best->hp), HealFx::none, out);
      break;
    }
    case ActKind::ballista: {
      int t = tallest_top(op);
      if (t >= 0) _hit(side, id, HitFx::arrow, op, t, action.dmg, out);
      break;
    }
    case ActKind::bombard: {
      int c = arrow_col(op);
      // The column is chosen as for an arrow, but the shot lands on its ground room instead of its
      // top.
      if (c >= 0) _hit(side, id, HitFx::boulder, op, foe.cols[c][0].id, action.dmg, out);
      break;
    }
    case ActKind::jail: {
      int t = jail_target(op);
      // With nobody to capture, no ransom is paid either.
      if (t < 0) break;
      _people(op, *room(op, t), -1, PeopleFx::jail, out, NO_VALUE, NO_VALUE, id);
      _gain_gold(side, id, action.ransom, out);
      break;
    }
    case ActKind::train: {
      int dest = betray_dest(side, Cls::chevalier);
      Room* arena = room(side, id);
      // Earlier actions may have emptied the arena or filled the destination since the list was
      // made. Two people leave and one chevalier arrives.
      if (dest < 0 || !arena || arena->people < 2) break;
      _people(side, *arena, -2, PeopleFx::promote, out);
      _people(side, *room(side, dest), 1, PeopleFx::none, out, id);
      break;
    }
    case ActKind::bless_all:
      for (Room* r : all_rooms(side))
        if (r->hp < r->max)
          _heal(side, *r, id, std::min(action.amount, r->max - r->hp), HealFx::none, out);
      break;
    case ActKind::mine: {
      int c = -1;
      // The search stops at the throne's column; the blow goes to the ground room there, which may
      // be the throne itself.
      for (int k = 0; k < COLS && c < 0; ++k)
        for (const Room& r : foe.cols[k])
          if (r.kind == RoomKind::trone) c = k;
      if (c >= 0) _hit(side, id, HitFx::sape, op, foe.cols[c][0].id, action.dmg, out);
      break;
    }
    case ActKind::recruit:
    case ActKind::court: {
      Cls cls = action.a == ActKind::recruit ? Cls::gueux : Cls::bourgeois;
      // The newcomer joins the least peopled room of the class that still has space, the first one
      // on ties. When all are full nobody comes.
      Room* best = nullptr;
      for (Room* r : all_rooms(side))
        if (CardDB::room_class(r->kind) == cls && r->people < r->cap &&
            (!best || r->people < best->people))
          best = r;
      if (best) _people(side, *best, 1, PeopleFx::none, out, id);
      break;
    }
    case ActKind::tax: {
      int take = std::min(action.amount, stealable(op));
      // What the vault held back: for an amount of 3 with 1 stealable and 5 gold in the castle, 1
      // is taken and 2 are kept.
      int kept = vault(op) > 0 ? std::min(action.amount, foe.gold) - take : 0;
      int got = 0;
      if (take > 0) {
        foe.gold -= take;
        // The victim loses the full take even when the thief's treasury reaches its cap, so got
        // can be less than take.
        got = std::min(GOLD_CAP, own.gold + take) - own.gold;
        own.gold += got;
      }
      // A theft stopped entirely by the vault still gives an event, with an amount of 0.
      if (take > 0 || kept > 0) {
        GameEvent e;
        e.t = EventKind::steal;
        e.side = static_cast<int8_t>(side);
        e.amount = take;
        e.got = got;
        e.src = id;
        e.kept = kept;
        _emit(out, e);
      }
      break;
    }
    case ActKind::potion: {
      IdList ids = potion_targets(op);
      bool first = true;
      for (int t : ids) {
        if (winner >= 0) break;
        // The targets were listed before the first hit, which may have destroyed some of them. The
        // potion effect goes to the first one still standing and the drip effect to the rest, all
        // for the same damage.
        if (!room(op, t)) continue;
        _hit(side, id, first ? HitFx::potion : HitFx::drip, op, t, action.dmg, out);
        first = false;
      }
      break;
    }
  }
}

int GameState::_acts_dmg(int side, int id) const {
  int total = 0;
  // Every action counts, so three bolts of 2 rank as 6 and beat one hit of 5.
  for (const RoomAction& a : room_acts(side, id)) total += a.dmg;
  return total;
}

// Picks the rooms that get an extra activation. The tocsin calls the rooms of the chevalier class
// with no limit on their number; any other effect calls the attacking rooms listed here, up to
// EXTRA_ROOMS.
IdList GameState::_extra_acts(int side, Effect effect) const {
  IdList out;
  for (int id : activation_order(side)) {
    RoomKind kind = room(side, id)->kind;
    bool eligible;
    if (effect == Effect::tocsin) {
      eligible = CardDB::room_class(kind) == Cls::chevalier;
    } else {
      static constexpr RoomKind VOLLEY_ROOMS[] = {
          RoomKind::caserne, RoomKind::archers, RoomKind::catapulte,
          RoomKind::ecurie,  RoomKind::mage,    RoomKind::alchimie,
          RoomKind::mine,    RoomKind::baliste, RoomKind::bombarde};
      eligible = std::find(std::begin(VOLLEY_ROOMS), std::end(VOLLEY_ROOMS), kind) !=
                 std::end(VOLLEY_ROOMS);
    }
    // A room with nothing to do, such as a mine with one person, must not use up one of the
    // limited places.
    if (eligible && !room_acts(side, id, -1, true).empty()) out.push_back(id);
  }
  if (effect != Effect::tocsin && out.size() > static_cast<size_t>(EXTRA_ROOMS)) {
    // The three strongest, the earlier one on ties, back in activation order.
    FixedVec<std::pair<int, int>, COLS * MAX_ROWS> ranked;  // (damage, position)
    for (size_t i = 0; i < out.size(); ++i)
      ranked.push_back({_acts_dmg(side, out[i]), static_cast<int>(i)});
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Marking positions restores the activation order after the sort: damages 4, 2, 6, 5 rank
    // positions 2, 3, 0 first, and the rooms come out as 0, 2, 3.
    std::array<bool, COLS * MAX_ROWS> keep{};
    for (int i = 0; i < EXTRA_ROOMS; ++i) keep[static_cast<size_t>(ranked[i].second)] = true;
    IdList chosen;
    for (size_t i = 0; i < out.size(); ++i)
      if (keep[i]) chosen.push_back(out[i]);
    out = chosen;
  }
  return out;
}

}  // namespace vorlanes
