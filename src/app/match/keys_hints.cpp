// The player's keys, gamepad buttons and battlefield clicks turned into selections and plays,
// the target under the mouse or the keys, the hints of the computer and their reasons, the
// game speed and the tutorial pointer.
#include <algorithm>
#include <cmath>
#include <map>

#include "app/main.h"
#include "app/match/match_util.h"
#include "opponent/ai.h"
#include "platform/format.h"
#include "platform/scene_tree.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/gui.h"
#include "platform/ui/panel.h"
#include "platform/ui/texture_rect.h"
#include "rules/moves.h"
#include "views/card_view.h"
#include "views/castle_view.h"
#include "views/hud_line.h"
#include "views/layout.h"
#include "views/room_view.h"
#include "views/triangle_view.h"
#include "views/world_view.h"

namespace vorlanes {

using match::str;

namespace {

// The digit a key stands for: the top row by its physical position whatever the layout
// gives, and the keypad's digits; -1 for any other key.
int digit_of(const InputEvent& e) {
  // The physical codes run 1 to 9 and then 0, so 0 sits at the top end of the range and needs its
  // own case; Digit1 + 4 gives 5. The keypad codes below follow the same order.
  if (e.physical >= phys::Digit1 && e.physical <= phys::Digit0)
    return e.physical == phys::Digit0 ? 0 : e.physical - phys::Digit1 + 1;
  constexpr int kp1 = 0x40000059, kp0 = 0x40000062;  // the keypad's 1 to 9 then 0
  if (e.key >= kp1 && e.key <= kp0) return e.key == kp0 ? 0 : e.key - kp1 + 1;
  // Fallback for events that carry no physical position, where the character is all there is to go
  // by.
  if (e.physical == 0 && e.key >= '0' && e.key <= '9') return e.key - '0';
  return -1;
}

}  // namespace

// Returns true when the event is used up and must go no further. The order of the tests is the
// priority: the menu, then an open panel, then the battlefield, then the match keys. A key added
// below the panel test therefore does nothing while a panel is shown.
bool Main::unhandled_input(const InputEvent& e) {
  if (e.kind == InputEvent::Kind::MouseMotion) {
    // While the keys steer, last_mouse stays frozen at its last value, so small movements add up
    // against that point. Only a distance of more than 2 gives control back to the mouse; a slight
    // tremor does not steal the target chosen by the keys.
    if (kb_steer && (e.pos - last_mouse).length() > 2) kb_steer = false;
    if (!kb_steer) last_mouse = e.pos;
    return false;
  }
  // Gamepad buttons are turned into keys by the always-running key node, also in a pause.
  if (e.kind == InputEvent::Kind::PadButton) return false;
  if (menu_root && menu_root->visible) {
    // Escape goes back to the home screen from any other menu screen. On the home screen itself it
    // is left unhandled.
    if (e.is_key_press(key::Escape) && !e.repeat && menu_screen != "home") {
      _menu_show("home");
      return true;
    }
    return false;
  }
  if (panel_shown()) return false;
  // Comes before the mouse-button test below, which discards the clicks the battlefield did not
  // want.
  if (_battlefield_press(e)) return true;
  if (e.kind == InputEvent::Kind::MouseButton) return false;
  // Auto-repeat is dropped, so holding an arrow moves one target and holding Enter plays one card.
  if (e.kind != InputEvent::Kind::Key || !e.pressed || e.repeat) return false;
  if (e.key == key::Escape) {
    // Escape undoes one level at a time: first the selected card, and only with nothing selected
    // does it pause.
    if (selected >= 0)
      _cancel_selection();
    else
      _pause();
    return true;  // the press stops here: the pause key never sees it
  }
  if (e.key == 'h') {
    _hint();
    return true;
  }
  // Digits follow the hand from left to right: 1 is index 0, 9 is index 8 and 0 is index 9. The
  // key is used up even when it is not the player's turn.
  if (int d = digit_of(e); d >= 0) {
    if (player_turn && !busy) _select_card(d == 0 ? 9 : d - 1);
    return true;
  }
  if (e.key == key::Left || e.key == key::Up || e.key == key::Right || e.key == key::Down) {
    if (selected >= 0 && !targets.empty() && !busy) {
      int n = static_cast<int>(targets.size());
      int step = e.key == key::Left || e.key == key::Up ? -1 : 1;
      // The double modulo wraps both ways, since % keeps the sign in C++: with 3 targets, going
      // left from 0 gives (-1 % 3 + 3) % 3 = 2. The max treats "no target yet" (-1) as target 0
      // before the step is added.
      kb_target = ((std::max(kb_target, 0) + step) % n + n) % n;
      // From here the key target wins over the mouse in _hovered_target until the pointer really
      // moves.
      kb_steer = true;
      _sound("tick");
    }
    return true;
  }
  // With Alt held the press is not taken, and it is reported as unhandled for others to use.
  if ((e.key == key::Enter || e.key == key::KpEnter || e.key == key::Space) && !e.alt) {
    if (selected >= 0 && !busy) {
      int h = _hovered_target();
      if (h >= 0) spawn(_play(selected, targets[h]));
    }
    return true;
  }
  return false;
}

// Translates a pad button by context. In a menu or a panel the buttons become focus actions for
// the widgets; in the match they become key presses that go through the same input path as the
// keyboard, so the rules about turns and busy states live in unhandled_input alone.
void Main::_on_pad(PadButton b) {
  // A press and its release are sent together, so no focus action stays held down.
  auto tap = [this](FocusAction a) {
    tree()->push_input(InputEvent::focus(a, true));
    tree()->push_input(InputEvent::focus(a, false));
  };
  if ((menu_root && menu_root->visible) || panel_shown()) {
    // If nothing in the panel has the focus, its button takes it first; otherwise A or a direction
    // would have no widget to act on. Gui::find may return null, hence the test before
    // focus_owner.
    if (panel_shown() && !(Gui::find(*tree()) && Gui::find(*tree())->focus_owner()) &&
        panel_button && panel_button->visible_in_tree())
      panel_button->grab_focus();
    switch (b) {
      case PadButton::A:
        tap(FocusAction::Accept);
        break;
      case PadButton::DpadLeft:
        tap(FocusAction::Left);
        break;
      case PadButton::DpadRight:
        tap(FocusAction::Right);
        break;
      case PadButton::DpadUp:
        tap(FocusAction::Up);
        break;
      case PadButton::DpadDown:
        tap(FocusAction::Down);
        break;
      case PadButton::B:
      case PadButton::Start:
        _key(key::Escape);
        break;
      default:
        break;
    }
    return;
  }
  int n = static_cast<int>(state.castles[human].hand.size());
  switch (b) {
    case PadButton::LeftShoulder:
    case PadButton::RightShoulder:
      if (n > 0) {
        int step = b == PadButton::LeftShoulder ? -1 : 1;
        // Wraps around the hand: with 5 cards, the left shoulder on card 0 goes to (-1 % 5 + 5) %
        // 5 = 4.
        pad_card = ((pad_card + step) % n + n) % n;
        _pad_highlight();
        _sound("tick");
      }
      break;
    case PadButton::A:
      // The same button first selects the highlighted card and then, once a card is selected,
      // confirms the target through Enter.
      if (selected >= 0)
        _key(key::Enter);
      else if (n > 0) {
        // The hand may have shrunk since the highlight was last moved, so the index is clamped
        // before use. The key sent is the one that unhandled_input maps back to this index: 0
        // sends '1', 8 sends '9' and 9 sends '0'.
        int i = std::clamp(pad_card, 0, n - 1);
        _key(i == 9 ? '0' : '1' + i);
      }
      break;
    case PadButton::B:
    case PadButton::Start:
      _key(key::Escape);
      break;
    case PadButton::Y:
      _key('h');
      break;
    case PadButton::DpadLeft:
      _key(key::Left);
      break;
    case PadButton::DpadRight:
      _key(key::Right);
      break;
    case PadButton::DpadUp:
      _key(key::Up);
      break;
    case PadButton::DpadDown:
      _key(key::Down);
      break;
    default:
      break;
  }
}

// Pushes a synthetic key press with a matching physical code. digit_of reads the physical code
// first, so a digit sent from here is recognised like one typed on the top row. Only the press is
// sent; a key missing from the list goes out with physical code 0.
void Main::_key(int k) {
  int ph = 0;
  if (k >= '1' && k <= '9')
    ph = phys::Digit1 + (k - '1');
  else if (k == '0')
    ph = phys::Digit0;
  else if (k == key::Escape)
    ph = phys::Escape;
  else if (k == key::Enter)
    ph = phys::Enter;
  else if (k == 'h')
    ph = phys::A + ('h' - 'a');
  else if (k == key::Left)
    ph = phys::Left;
  else if (k == key::Right)
    ph = phys::Right;
  else if (k == key::Up)
    ph = phys::Up;
  else if (k == key::Down)
    ph = phys::Down;
  tree()->push_input(InputEvent::key_event(k, true, ph));
}

void Main::_pad_highlight() {
  int n = static_cast<int>(card_views.size());
  // The inner max keeps the upper bound at 0 for an empty hand, as std::clamp needs a lower bound
  // that does not exceed the upper one.
  pad_card = std::clamp(pad_card, 0, std::max(0, n - 1));
  // Every card is written, not just the new one, so the previous highlight is cleared in the same
  // pass.
  for (int i = 0; i < n; ++i) {
    bool h = i == pad_card;
    card_views[i]->hovered = h;  // the widget repaints every frame
  }
}

// Index into targets, or -1. Keys that are steering come first, then the target under the mouse,
// then the last key target as a fallback. That last step lets Enter confirm a hint's target while
// the mouse points at nothing. kb_target is checked against the current size because the list can
// change under it.
int Main::_hovered_target() const {
  int n = static_cast<int>(targets.size());
  if (kb_steer && kb_target >= 0 && kb_target < n) return kb_target;
  int m = _target_under_mouse();
  if (m >= 0) return m;
  return kb_target >= 0 && kb_target < n ? kb_target : -1;
}

int Main::_target_under_mouse() const {
  return tree() ? _target_under_mouse(tree()->pointer()) : -1;
}

// Rectangle of a column from its ground cell up to the first free cell above the stack, with a
// margin of 1 on each side. Row 0 is the lowest and y grows downwards, so the top cell gives y and
// the base cell gives the bottom edge. The row is capped at 5: a column of 2 rooms reaches row 2,
// and one of 6 still stops at row 5.
Rect2 Main::_col_band(int s, int col) const {
  int n = state.castles[s].cols[col].size();
  Rect2 top = Layout::cell_rect(s, col, std::min(n, 5));
  Rect2 base = Layout::cell_rect(s, col, 0);
  return {base.x - 1, top.y - 1, base.w + 2, base.y + base.h - top.y + 2};
}

// Room that a target really designates, or -1. An enemy column stands for a single room: the
// lowest for a card aimed at the ground, the highest for the others. A column on the player's own
// side names no room, nor does an empty one.
int Main::_target_room_id(int s, const Target& tg, const CardDef& card) const {
  if (tg.is_room()) return tg.value;
  if (tg.is_col() && s != human) {
    const auto& col = state.castles[s].cols[tg.value];
    if (col.size() == 0) return -1;
    return card.target == TargetKind::enemy_ground ? col[0].id : col[col.size() - 1].id;
  }
  return -1;
}

void Main::_point_at(const std::string& what) {
  // Default spot, centred just above the hand. It remains in use when the name is unknown or when
  // the widget it refers to does not exist yet.
  Vec2 p(320, static_cast<float>(HAND_Y - 4));
  if (what == "chateau") {
    const Room* t = state.throne(human);
    p = t ? _room_center(human, t->id) : match::rect_center(Layout::castle_rect(0));
    p.y -= 18;
  } else if (what == "conseil" && btn_menu) {
    p = btn_menu->position + Vec2(btn_menu->size().x / 2, btn_menu->size().y + 22);
  } else if (what == "or" && side_title[human]) {
    p = side_title[human]->position + Vec2(24, side_title[human]->size().y + 16);
  } else if (what == "triangle" && tri_view) {
    p = tri_view->position + Vec2(124, -6);
  } else if (what == "cases" && side_title[human] && side_info[human]) {
    // The icon's position is relative to its line and the line's to the plate, so the three
    // offsets are added to reach the screen.
    p = Vec2(side_title[human]->position.x + side_info[human]->position.x +
                 side_info[human]->icon_pos("cases").x,
             side_title[human]->position.y + side_title[human]->size().y + 16);
  } else if (what == "cave" && ground_view) {
    p = match::rect_center(ground_view->_cave_rect(human)) - Vec2(0, 12);
  }
  tip_target = p;
  if (tip_arrow) tip_arrow->visible = true;
}

// ---- hints ----

void Main::_hint() {
  // One search at a time: hinting stays set from here until the task resumes after its search.
  if (!player_turn || busy || hinting) return;
  // A mode may refuse hints by giving a text; that text is then shown as the reason.
  if (const std::string_view no = _traits().entry->no_hint; !no.empty()) {
    _sound("error");
    _msg(std::string(no));
    return;
  }
  hinting = true;
  _cancel_selection();
  _refresh_playable();
  _msg("Conseil : je réfléchis…");
  spawn(_hint_task());
}

Task<void> Main::_hint_task() {
  // The search takes a while and the match can move on meanwhile. These three numbers identify the
  // exact position that was asked about; if one has changed on return, the advice is dropped.
  const int gid = game_id, turn = state.turn_count, acts = actions_done;
  const int side = human;
  // The computer's own search for the player's side, on its worker thread.
  std::optional<Move> found = co_await _think(side);
  // Released before the checks, so that a discarded result does not block the next request for a
  // hint.
  hinting = false;
  _refresh_playable();
  if (!found || gid != game_id || turn != state.turn_count || acts != actions_done ||
      !player_turn || busy)
    co_return;
  const Move mv = *found;
  if (mv.kind == Move::Kind::pass) {
    _msg("Conseil : aucune carte jouable, ton tour va passer.");
    co_return;
  }
  const auto& hand = state.castles[side].hand;
  if (mv.idx < 0 || mv.idx >= static_cast<int>(hand.size())) co_return;
  _sound("people");
  CardId cid = hand[mv.idx];
  // Puts the match in the state it would have if the player had picked the card, with the target
  // list rebuilt for it. Enter then plays the advised move, and any other choice remains open.
  selected = mv.idx;
  targets.clear();
  for (const Target& t : state.targets_for(side, cid)) targets.push_back(t);
  // The first target is the default if none equals the move's own.
  kb_target = 0;
  for (int i = 0; i < static_cast<int>(targets.size()); ++i)
    if (targets[i] == mv.target) kb_target = i;
  hint_pick = true;
  _refresh_playable();
  _msg(fmt("Conseil : « %s »%s%s. Touche-la (ou Entrée) pour la jouer.",
           match::card_name(cid).c_str(), mv.target.is_none() ? "" : " sur la cible encadrée",
           _hint_reason(mv).c_str()));
}

std::string Main::_hint_reason(const Move& a) const { return hint_reason(state, human, a); }

// Explains a move by playing it on a copy of the state and reading the events that result; the
// real match is untouched. The tests run in order of importance and the first that applies gives
// the text. An empty string means there is nothing worth saying.
std::string Main::hint_reason(const GameState& state, int human, const Move& a) {
  if (a.kind != Move::Kind::play) return "";
  const auto& hand = state.castles[human].hand;
  if (a.idx < 0 || a.idx >= static_cast<int>(hand.size())) return "";
  CardId cid = hand[a.idx];
  const CardDef& card = state.card_for(human, cid);
  GameState g = state.clone();
  MoveResult res = play_move(g, human, a);
  const Events& evs = res.events;
  const int op = 1 - human;
  int throne = 0;
  for (const GameEvent& e : evs) {
    if (e.t != EventKind::hit) continue;
    // A destroyed room ends the search at once, even if throne damage has already been added up.
    if (e.destroyed) return fmt(" : elle abat « %s »", match::room_name(e.kind).c_str());
    if (e.kind == RoomKind::trone) throne += e.dmg;
  }
  if (throne > 0) return fmt(" : %d dégât%s au trône ennemi", throne, plural_s(throne));
  if (g.winner == human) return " : victoire !";
  if (card.type == CardType::people) {
    for (const GameEvent& e : evs)
      if (e.t == EventKind::people && e.side == human && e.delta > 0) {
        // Looked up in the copy, after the move, so a room that the card has just built can be
        // named too.
        const Room* r = g.room(human, e.room);
        return fmt(" : +%d %s dans « %s »", e.delta,
                   str(CardDB::people_name(e.cls, e.delta)).c_str(),
                   r ? match::room_name(r->kind).c_str() : "");
      }
  }
  if (card.type == CardType::spell) {
    // One total per class, in the order in which the classes first appear: +1, +2 of one class and
    // +1 of another give two entries, 3 and 1.
    std::vector<std::pair<Cls, int>> by;
    for (const GameEvent& e : evs)
      if (e.t == EventKind::people && e.side == human && e.delta > 0) {
        auto it = std::find_if(by.begin(), by.end(), [&](auto& p) { return p.first == e.cls; });
        if (it == by.end())
          by.push_back({e.cls, e.delta});
        else
          it->second += e.delta;
      }
    if (!by.empty()) {
      std::string s = " : ";
      for (size_t i = 0; i < by.size(); ++i)
        s += (i ? ", " : "") + match::people_text(by[i].first, by[i].second, true);
      return s;
    }
  }
  // Boosts, fetched cards and oil are reported as soon as they are met, while gold and losses are
  // summed over all the events. Losses come before gold in the answer.
  int gold = 0, lost = 0;
  for (const GameEvent& e : evs) {
    if (e.t == EventKind::boost)
      return fmt(" : renforcée (%s), %s", str(CardDB::card(cid).cond.text).c_str(),
                 str(CardDB::card(cid).cond.tag).c_str());
    if (e.t == EventKind::draw && e.fetched)
      return fmt(" : +1 « %s » en main", match::card_name(e.card).c_str());
    if (e.t == EventKind::oil)
      return " : une chaudière d'huile bouillante contre les charges ennemies";
    if (e.t == EventKind::gold && e.side == human) gold += e.amount;
    // delta is negative here, so subtracting it raises the count: -2 then -1 gives 3.
    if (e.t == EventKind::people && e.side == op && e.delta < 0) lost -= e.delta;
  }
  if (lost > 0) return fmt(" : -%d habitant%s chez l'ennemi", lost, lost > 1 ? "s" : "");
  if (gold > 0) return fmt(" : +%d or", gold);
  int heal = 0, dmg = 0;
  std::vector<int> healed;
  for (const GameEvent& e : evs) {
    // A room that was merely moved is not a new build and gives no reason here.
    if (e.t == EventKind::build && e.side == human && !e.moved) {
      if (CardDB::kind(cid) == Kind::attack) {
        const Room* r = g.room(human, e.room);
        // If the room is no longer found in the copy, the kind printed on the card is used.
        RoomKind k = r ? r->kind : card.room;
        if (k == RoomKind::forge) {
          // The bonus announced is the number of people in the forge right after the move.
          int n = r ? r->people : 0;
          return fmt(" : +%d dégât%s à chacune de tes attaques", n, n > 1 ? "s" : "");
        }
        if (k == RoomKind::prison)
          return " : un tour sur trois, elle jettera des habitants ennemis en prison";
        if (k == RoomKind::fauconnerie)
          return " : la main ennemie aura une carte de moins par noble";
        return " : elle frappera dès le tour prochain";
      }
      // For a room that is not an attack, what matters is the progress towards the winning number
      // of cells, counted after the build.
      return fmt(" : %d case%s sur %d", g.cells(human), plural_s(g.cells(human)),
                 GameState::WIN_CELLS);
    }
    if (e.t == EventKind::heal && e.side == human) {
      heal += e.amount;
      // Rooms are kept once each: two heals on the same room still allow it to be named, while two
      // different rooms give the general wording below.
      if (std::find(healed.begin(), healed.end(), e.target) == healed.end())
        healed.push_back(e.target);
    }
    if (e.t == EventKind::hit && e.tside == op) dmg += e.dmg;
  }
  if (heal > 0) {
    const Room* r = healed.size() == 1 ? g.room(human, healed[0]) : nullptr;
    if (r) return fmt(" : +%d PV à « %s »", heal, match::room_name(r->kind).c_str());
    return fmt(" : +%d PV à tes salles", heal);
  }
  if (dmg > 0) return fmt(" : %d dégât%s chez l'ennemi", dmg, plural_s(dmg));
  return "";
}

// ---- speed ----

std::string Main::speed_text(double speed) {
  std::string t =
      speed == std::floor(speed) ? fmt("%d", static_cast<int>(speed)) : fmt("%.1f", speed);
  std::replace(t.begin(), t.end(), '.', ',');
  return t;
}

// Brings the time scale and the button in line with speed_i. Either may not exist yet, so each is
// tested separately.
void Main::_apply_speed() {
  if (tree()) tree()->set_time_scale(speeds[speed_i]);
  if (btn_speed) btn_speed->text = "Vitesse ×" + speed_text(speeds[speed_i]);
}

void Main::_on_speed() {
  // Goes back to the first speed after the last one.
  speed_i = (speed_i + 1) % static_cast<int>(speeds.size());
  _apply_speed();
  _save_settings();
  _play("click");
}

}  // namespace vorlanes
