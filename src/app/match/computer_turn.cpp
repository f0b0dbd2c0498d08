// The computer's turn on its search thread, the rooms' phase of a turn, and the small services
// of every match sequence: the wait, the message line, the card's log line and the events'
// summary, the music's tension, the shakes and the vibrations.
#include <algorithm>
#include <cmath>

#include "app/main.h"
#include "art/art.h"
#include "audio/music.h"
#include "opponent/ai.h"
#include "platform/format.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "rules/cards.h"
#include "rules/moves.h"
#include "views/card_view.h"
#include "views/castle_view.h"
#include "views/match_look.h"
#include "views/room_view.h"

namespace vorlanes {

Task<void> Main::_wait(double seconds) { co_await wait_seconds(seconds); }

// ---- the searches ----

void Main::_stop_searches() {
  // Each job stops its search (which ends within one simulation) and joins its thread as it goes.
  for (auto& job : ai_jobs) job->stop();
  ai_jobs.clear();
}

Task<std::optional<Move>> Main::_think(int side) {
  const MatchToken token = _token();
  const uint64_t seed = ai_rng.next_u32();
  auto job = std::make_shared<SearchJob>(state, side, _ai_level(side), seed, ai_settings);
  ai_jobs.push_back(job);
  std::weak_ptr<SearchJob> weak = job;
  job.reset();
  // Polled once a frame, also while the game is paused; leaving the match drops the job.
  for (;;) {
    if (!_live(token)) co_return std::nullopt;
    std::shared_ptr<SearchJob> j = weak.lock();
    if (!j) co_return std::nullopt;
    if (j->done()) {
      Move m = j->take();
      std::erase(ai_jobs, j);
      co_return m;
    }
    j.reset();
    co_await next_frame();
  }
}

Task<void> Main::_ai_turn(int side) {
  const MatchToken token = _token();
  _msg("L'ennemi réfléchit…");
  co_await _wait(0.35);
  if (!_live(token) || state.winner >= 0) co_return;
  std::optional<Move> chosen = co_await _think(side);
  if (!chosen || !_live(token)) co_return;
  // A result that came in during a pause waits for the resume.
  while (tree()->paused()) {
    co_await next_frame();
    if (!_live(token)) co_return;
  }
  // The computer's move takes the path of every move (under the instrument the computer may
  // play this machine's side of a network match: its move then goes to the other machine
  // first, as a player's does). One the rules refuse is answered by the pass, which they take
  // only when the side has no play.
  const Applied applied = co_await _apply_move(side, *chosen, Driver::computer);
  if (applied == Applied::refused && chosen->kind == Move::Kind::play)
    co_await _apply_move(side, Move::pass(), Driver::computer);
}

// ---- the rooms' phase ----

// The rules' walk of the phase, one room action at a time, each one animated before the next.
Task<void> Main::_activation(int side) {
  const MatchToken token = _token();
  Activation rooms(state, side);
  if (rooms.empty()) co_return;
  if (_traits().shared_screen)
    _msg("Les salles de " + _side_name(side) + " agissent.");
  else
    _msg(side == human ? "Tes salles agissent." : "Les salles agissent.");
  Events all;
  while (rooms.next(state)) {
    if (rooms.first())
      if (RoomView* v = castle_views[side]->view_of(rooms.room())) v->pulse = 1;
    Events ev = rooms.act(state);
    all.insert(all.end(), ev.begin(), ev.end());
    co_await _animate(std::move(ev));
    if (!_live(token)) co_return;
  }
  const std::string summary = _ev_summary(all, side);
  if (!summary.empty()) _log("Salles : " + summary, side);
  _refresh_hud();
}

// ---- message line, card log, summaries ----

void Main::_msg(const std::string& text) {
  msg_label->text = text;
  std::vector<std::string> lines =
      text.empty() ? std::vector<std::string>{} : Art::wrap(text, msg_label->size().x, 11);
  float w = 0;
  for (const std::string& l : lines) w = std::max(w, Art::text_width(l, 11));
  msg_bg->visible = !lines.empty() && msg_label->visible;
  const float centre = msg_label->position.x + msg_label->size().x / 2;
  msg_bg->position = {std::floor(centre - w / 2) - 4, msg_label->position.y - 1};
  msg_bg->set_size({w + 8, 10.0f * static_cast<float>(lines.size()) + 3});
}

void Main::_log_card(CardId cid, const Events& ev, int side) {
  const CardDef& c = CardDB::card(cid);
  const std::string s = _ev_summary(ev, side);
  if (c.type == CardType::room)
    _log("Bâtit : " + std::string(c.name) + (s.empty() ? "" : " (" + s + ")"), side);
  else
    _log(std::string(c.name) + (s.empty() ? "" : " : " + s), side);
}

std::string Main::_ev_summary(const Events& evs, int actor) const {
  struct Hit {
    int side, room, dmg;
    RoomKind kind;
  };
  struct People {
    int side;
    Cls cls;
    int total;
  };
  std::vector<Hit> hits;
  std::vector<People> people;
  int gold = 0, stolen = 0, healed = 0;
  std::vector<std::string> tail;
  auto room_name = [this](int side, int id) {
    const Room* r = state.room(side, id);
    return r ? std::string(CardDB::ROOMS[static_cast<int>(r->kind)].name) : std::string("salle");
  };
  for (const GameEvent& e : evs) {
    switch (e.t) {
      case EventKind::hit: {
        auto it = std::find_if(hits.begin(), hits.end(), [&](const Hit& h) {
          return h.side == e.tside && h.room == e.target;
        });
        if (it == hits.end())
          hits.push_back({e.tside, e.target, e.dmg, e.kind});
        else
          it->dmg += e.dmg;
        break;
      }
      case EventKind::people: {
        auto it = std::find_if(people.begin(), people.end(),
                               [&](const People& p) { return p.side == e.side && p.cls == e.cls; });
        if (it == people.end())
          people.push_back({e.side, e.cls, e.delta});
        else
          it->total += e.delta;
        break;
      }
      case EventKind::gold:
        if (e.side == actor) gold += e.amount;
        break;
      case EventKind::steal:
        stolen += e.amount;
        break;
      case EventKind::heal:
        healed += e.amount;
        break;
      case EventKind::wall:
        tail.push_back(fmt("boucliers : -%d dégât%s reçus", e.amount, plural_s(e.amount)));
        break;
      case EventKind::cry:
        tail.push_back(fmt("+%d dégât%s aux attaques", e.amount, plural_s(e.amount)));
        break;
      case EventKind::stun:
        tail.push_back(room_name(e.tside, e.room) + " sabotée");
        break;
      case EventKind::turncoat:
        tail.push_back(room_name(e.tside, e.room) + " retournée contre son château");
        break;
      case EventKind::draw:
        tail.push_back(e.fetched ? "+1 salle d'attaque en main" : "+1 carte volée");
        break;
      default:
        break;
    }
  }
  std::vector<std::string> parts;
  for (const Hit& h : hits)
    parts.push_back(
        fmt("%s -%d PV", std::string(CardDB::ROOMS[static_cast<int>(h.kind)].name).c_str(), h.dmg));
  for (const People& p : people) {
    if (p.total == 0) continue;
    std::string s = fmt("%s%d %s", p.total > 0 ? "+" : "", p.total,
                        std::string(CardDB::people_name(p.cls, std::abs(p.total))).c_str());
    if (p.side != actor) {
      if (_traits().two_players())
        s += " chez " + _side_name(p.side);
      else
        s += actor == human ? " chez l'ennemi" : " chez toi";
    }
    parts.push_back(s);
  }
  if (gold > 0) parts.push_back(fmt("+%d or", gold));
  if (stolen > 0) parts.push_back(fmt("+%d or volé%s", stolen, plural_s(stolen)));
  if (healed > 0) parts.push_back(fmt("+%d PV", healed));
  parts.insert(parts.end(), tail.begin(), tail.end());
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? ", " : "") + parts[i];
  return out;
}

// ---- music, shakes, vibrations ----

void Main::_update_tension() {
  double low = 1;
  bool any = false;
  for (int s = 0; s < 2; ++s)
    if (const Room* t = state.throne(s)) {
      const double f = t->max > 0 ? static_cast<double>(t->hp) / t->max : 1.0;
      low = any ? std::min(low, f) : f;
      any = true;
    }
  svc.music.intensity = std::clamp(1 - low + 0.01 * state.turn_count, 0.0, 1.0);
}

void Main::_shake(double amount) {
  if (shake_on) shake_amt = std::max(shake_amt, amount);
}

void Main::_buzz(int ms) {
  if (shake_on && svc.host.is_mobile()) svc.host.vibrate_handheld(ms);
}

void Main::_refresh_shake_button() {
  look->shakes = shake_on;
  if (btn_shake) btn_shake->text = shake_on ? "Secousses : oui" : "Secousses : non";
}

}  // namespace vorlanes
