// How a match talks to the players beside the battlefield's effects: the message line, the
// coloured log and its history with the card's line and the events' summary, the banner of a
// turn or an end, the speech bubble, the falcon that explains a short hand, the opening drop
// of both castles, and the points that animations aim at.
#include <algorithm>
#include <cmath>

#include "app/main.h"
#include "app/match/match_util.h"
#include "art/art.h"
#include "audio/sfx.h"
#include "platform/format.h"
#include "platform/ui/containers.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/rich_label.h"
#include "platform/ui/texture_rect.h"
#include "rules/cards.h"
#include "views/castle_view.h"
#include "views/fx.h"
#include "views/layout.h"
#include "views/match_look.h"
#include "views/room_view.h"

namespace vorlanes {

namespace {

constexpr size_t LOG_LINES = 10;
constexpr size_t LOG_HISTORY = 80;

// Counts characters, not bytes: in UTF-8 the continuation bytes have the form 10xxxxxx and are
// skipped. "é" takes two bytes and counts as 1.
size_t char_count(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

// ---- the log ----

void Main::_log(const std::string& s, int side) {
  // The colour is the side's banner colour, lightened; any side other than 0 or 1 gets the neutral
  // tone. hex8 ends with the alpha, so only the first six digits are kept for the tag.
  const std::string colour =
      side == 0 || side == 1
          ? Art::hex8(Art::lighten(look->art.BANNER[static_cast<size_t>(side)][0], 0.3f))
                .substr(0, 6)
          : std::string("f5d061");
  // Brackets are escaped before colouring, so no text can open markup of its own.
  std::string escaped;
  for (char c : s) {
    if (c == '[')
      escaped += "[lb]";
    else
      escaped += c;
  }
  // log_lines holds finished markup for the label, while log_history below keeps the raw text,
  // because the tooltip is built from it without colours. Each list drops its oldest lines on its
  // own limit.
  log_lines.push_back("[color=#" + colour + "]" + color_values(escaped) + "[/color]");
  while (log_lines.size() > LOG_LINES) log_lines.erase(log_lines.begin());
  // turn_count advances once per side, so two steps make one displayed turn: 1 and 2 give T1, 3
  // and 4 give T2. The max shows T1 before the first turn as well.
  const int turn = std::max(1, static_cast<int>((state.turn_count + 1) / 2));
  log_history.push_back("T" + std::to_string(turn) + " · " + s);
  while (log_history.size() > LOG_HISTORY) log_history.erase(log_history.begin());
  if (info_panel)
    info_panel->tooltip_text = "Journal de la partie :\n" + match::join(log_history, "\n");
  if (log_label) log_label->set_text(match::join(log_lines, "\n"));
}

// ---- the banner ----

Task<void> Main::_banner(std::string text, int side, std::string icon, bool ash) {
  side = side == 1 ? 1 : 0;
  banner_ribbon->add_style_override(
      "panel", _frame_box(look->art.ribbon_tex(look->art.BANNER[static_cast<size_t>(side)][2]),
                          Art::RIBBON_M, 0));
  // The title is drawn first, since its width decides where the icons go and how wide the ribbon
  // must be.
  TextureRef tex = look->art.title_tex(text, 3, ash);
  const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
  const float tx = std::floor((640 - w) / 2);
  banner_text->texture = tex;
  banner_text->set_size({w, h});
  banner_text->position = {tx, std::floor((40 - h) / 2)};
  float width = w + 44;
  const bool icons = !icon.empty();
  for (int i = 0; i < 2; ++i) {
    TextureRect* r = banner_icons[static_cast<size_t>(i)];
    r->visible = icons;
    if (!icons) continue;
    TextureRef it = look->art.hud_icon_big(icon);
    const float iw = static_cast<float>(it->width()), ih = static_cast<float>(it->height());
    r->texture = it;
    r->set_size({iw, ih});
    r->position = {i == 0 ? tx - 24 : tx + w + 6, std::floor((40 - ih) / 2)};
  }
  // The ribbon grows on both sides to hold the icons. A title 100 wide sits at x = 270 with icons
  // at 246 and 376; the ribbon is then 100 + 44 + 48 = 192 wide and starts at 224.
  if (icons) width += 48;
  banner_ribbon->set_size({width, 44});
  banner_ribbon->position = {std::floor((640 - width) / 2), -2};

  banner->position.y = 96;
  banner->set_opacity(0);
  // A banner still on screen is cut short; two tweens running together would fight over the same
  // opacity and height.
  if (banner_tw && banner_tw->is_running()) banner_tw->kill();
  TweenRef tw = banner->create_tween();
  tw->property(&banner->modulate.a, 1.0f, 0.15);
  // The drop runs together with the fade-in and lasts a little longer, so this step takes 0.2 s.
  tw->parallel().property(&banner->position.y, 104.0f, 0.2).set_ease(Ease::BackOut);
  tw->interval(0.45);
  tw->property(&banner->modulate.a, 0.0f, 0.2);
  banner_tw = tw;
  // The caller waits only 0.45 s, while the whole animation takes 0.2 + 0.45 + 0.2 = 0.85 s. The
  // banner therefore fades out over whatever comes next in the match.
  co_await _wait(0.45);
}

// ---- the speech bubble ----

void Main::_say(const std::string& line, int side) {
  const Lord& foe = _foe();
  const bool has_foe = !foe.empty();
  // Without a named opponent nobody speaks, except in a two-player match, where the king's
  // portrait stands in for both sides.
  if (!has_foe && !_traits().two_players()) return;
  side = side == 1 ? 1 : 0;
  speech_portrait->texture =
      look->art.portrait_tex(has_foe && side == 1 && !foe.portrait.empty() ? foe.portrait : "roi");
  speech_label->text = "« " + line + " »";
  // Talking time grows with the length of the line: 50 characters give 0.4 + 1.5 = 1.9 s. It
  // counts characters so that accents do not lengthen it.
  speech_talk = 0.4 + 0.03 * static_cast<double>(char_count(line));

  // The text must already be set, because the box is shrunk to fit it and its size then serves to
  // place it above the throne.
  speech_box->reset_size();
  const Vec2 s = speech_box->minimum_size();
  speech_box->set_size(s);
  const Vec2 c = _throne_center(side);
  // Centred on the throne but kept 4 away from the screen's edges. The inner max covers a box
  // wider than 632, for which the upper bound would fall below the lower one and std::clamp would
  // be undefined.
  const float x = std::round(std::clamp(c.x - s.x / 2, 4.0f, std::max(4.0f, 636 - s.x)));
  const float y = std::round(std::max(30.0f, c.y - 20 - s.y));
  speech_box->position = {x, y};
  // The tail points at the throne even when the box has been pushed aside, within the limits of
  // the box's corners. It overlaps the bottom edge by 1.
  speech_tail->position = {std::round(std::clamp(c.x - 3, x + 6, std::max(x + 6, x + s.x - 13))),
                           y + s.y - 1};

  // The previous tween ends with a callback that hides the bubble; left running, it would make the
  // new line vanish too early.
  if (speech_tw && speech_tw->is_running()) speech_tw->kill();
  speech->set_opacity(0);
  speech->visible = true;
  TweenRef tw = speech->create_tween();
  tw->property(&speech->modulate.a, 1.0f, 0.15);
  tw->interval(3.0);
  tw->property(&speech->modulate.a, 0.0f, 0.3);
  tw->callback([this] { speech->visible = false; });
  speech_tw = tw;
}

// Stops the tween as well as hiding the bubble, so no later step of the animation touches it.
void Main::_hide_speech() {
  if (speech_tw && speech_tw->is_running()) speech_tw->kill();
  speech_tw = nullptr;
  speech->visible = false;
}

// ---- the falcon ----

void Main::_anim_hawked() {
  const int other = 1 - human;
  for (const Room* r : state.all_rooms(other)) {
    if (r->kind != RoomKind::fauconnerie || r->people <= 0 || state.stunned(*r)) continue;
    svc.sfx.play("steal", 1.2);
    fx->shot("falcon", {320, 310}, _room_center(other, r->id), 0.9f, 60);
    return;
  }
}

// ---- the opening drop ----

void Main::_drop_in() {
  std::vector<RoomView*> all;
  for (CastleView* cv : castle_views)
    for (RoomView* v : cv->views)
      if (v && !v->queued_for_free()) all.push_back(v);
  // Lowest row first, then from left to right across both castles, so each storey lands on the one
  // below. The stable sort keeps equal views in their original order.
  std::stable_sort(all.begin(), all.end(), [](const RoomView* a, const RoomView* b) {
    if (a->row != b->row) return a->row < b->row;
    return a->world_rect().x < b->world_rect().x;
  });
  for (size_t i = 0; i < all.size(); ++i) {
    RoomView* v = all[i];
    // Read before the view is lifted by 60, otherwise the room would come to rest above its place.
    const Vec2 target = v->position;
    const Rect2 place = v->world_rect();
    // Each room starts 0.06 s after the previous one: the first at 0.25 s, the eleventh at 0.85 s.
    const double delay = 0.25 + 0.06 * static_cast<double>(i);
    // An older tween on the same view would pull at the position that this one is about to
    // animate.
    if (v->tw && v->tw->is_running()) v->tw->kill();
    v->position.y -= 60;
    v->set_opacity(0);
    TweenRef tw = v->create_tween();
    // All the steps start together and are spaced by their own delays alone; in sequence, each
    // delay would be added to the end of the step before.
    tw->set_parallel();
    tw->property(&v->position, target, 0.4).set_ease(Ease::BounceOut).set_delay(delay);
    tw->property(&v->modulate.a, 1.0f, 0.15).set_delay(delay);
    // Only rooms on the ground raise dust. The callback comes 0.14 s into a fall of 0.4 s, about
    // when a bounce curve first touches its end point (1/2.75 of the duration, or 0.145 s), and
    // not when the room finally settles.
    if (v->row == 0) {
      const Vec2 foot{place.x + place.w / 2, place.y + place.h};
      tw->callback([this, foot] { fx->dust(foot, 5); }).set_delay(delay + 0.14);
    }
    v->tw = tw;
  }
}

// ---- points on the battlefield ----

Vec2 Main::_room_center(int side, int id) const {
  side = side == 1 ? 1 : 0;
  if (castle_views[side]->view_of(id)) return castle_views[side]->center_of(id);
  const Pos p = state.locate(side, id);
  if (p.col >= 0) {
    const Rect2 r = Layout::cell_rect(side, p.col, p.row);
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  const Rect2 r = Layout::castle_rect(side);
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// Falls back to the middle of the castle once the throne is gone.
Vec2 Main::_throne_center(int side) const {
  side = side == 1 ? 1 : 0;
  if (const Room* t = state.throne(side)) return _room_center(side, t->id);
  const Rect2 r = Layout::castle_rect(side);
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// ---- the message line, the card's line and the events' summary ----

void Main::_msg(const std::string& text) {
  msg_label->text = text;
  std::vector<std::string> lines =
      text.empty() ? std::vector<std::string>{} : Art::wrap(text, msg_label->size().x, 11);
  float w = 0;
  for (const std::string& l : lines) w = std::max(w, Art::text_width(l, 11));
  msg_bg->visible = !lines.empty() && msg_label->visible;
  const float centre = msg_label->position.x + msg_label->size().x / 2;
  msg_bg->position = {std::floor(centre - w / 2) - 4, msg_label->position.y - 1};
  // The widest line plus a margin of 4 on each side, and 10 per line plus 3: two lines give a
  // height of 23.
  msg_bg->set_size({w + 8, 10.0f * static_cast<float>(lines.size()) + 3});
}

// Writes the card's name followed by what it did; the separators are left out when the events have
// nothing to report. A room is announced as built, with its effects in brackets.
void Main::_log_card(CardId cid, const Events& ev, int side) {
  const CardDef& c = CardDB::card(cid);
  const std::string s = _ev_summary(ev, side);
  if (c.type == CardType::room)
    _log("Bâtit : " + std::string(c.name) + (s.empty() ? "" : " (" + s + ")"), side);
  else
    _log(std::string(c.name) + (s.empty() ? "" : " : " + s), side);
}

// Condenses the events into one line. The first pass merges hits by room and people by side and
// class, so repeated events give a single figure; the second writes them in a fixed order: hits,
// people, gold, stolen gold, healing, then the special effects in the order they happened.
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
    // A room may have left the state by the time the summary is written; it is then simply called
    // "salle".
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
        // Only the acting side's gold is counted; stolen gold has its own event and its own total.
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
    // Gains and losses that cancel out are left unsaid: +2 then -2 of one class on one side prints
    // nothing.
    if (p.total == 0) continue;
    // Only the plus sign is added by hand, as a negative number brings its own. The name is chosen
    // from the absolute value, so -1 is singular.
    std::string s = fmt("%s%d %s", p.total > 0 ? "+" : "", p.total,
                        std::string(CardDB::people_name(p.cls, std::abs(p.total))).c_str());
    // The side is named only when it is not the one that acted. Against the computer this depends
    // on who played: the other side is the enemy for the human's own card, and "toi" for the
    // computer's.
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

}  // namespace vorlanes
