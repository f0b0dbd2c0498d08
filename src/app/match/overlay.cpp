// What lies over the battlefield but belongs to no view (scaffolds, links, sabotage labels,
// threat tags and arrows, target bands), the tooltip of whatever is under the mouse, and the
// colouring of tooltip and log lines.
#include <algorithm>
#include <cmath>

#include "app/main.h"
#include "app/match/match_util.h"
#include "art/art.h"
#include "platform/scene_tree.h"
#include "platform/ui/containers.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/rich_label.h"
#include "views/card_view.h"
#include "views/castle_view.h"
#include "views/layout.h"
#include "views/match_look.h"
#include "views/room_view.h"
#include "views/triangle_view.h"
#include "views/world_view.h"

namespace vorlanes {

using match::str;

// ---- colouring ----

namespace {

// Scales red, green and blue by 1 - f and leaves alpha alone: f = 0.78 keeps 22 % of the
// brightness.
Color darkened(Color c, float f) { return {c.r * (1 - f), c.g * (1 - f), c.b * (1 - f), c.a}; }

// Bytes from 0x80 up count as letters, so an accented UTF-8 letter such as "é" never ends a word
// halfway. The same rule makes the bytes of a no-break space count as letters.
bool word_byte(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

// Byte-offset matching over one line. It keeps a reference, so the string must outlive the Scan
// and must not change while it is in use.
struct Scan {
  const std::string& s;
  size_t n() const { return s.size(); }
  bool word_start(size_t i) const {
    return i == 0 || !word_byte(static_cast<unsigned char>(s[i - 1]));
  }
  bool word_end(size_t i) const { return i >= n() || !word_byte(static_cast<unsigned char>(s[i])); }
  // Returns the offset just past the run of digits at i, or i itself when there is none; callers
  // test for a number with "result > start".
  size_t digits(size_t i) const {
    size_t j = i;
    while (j < n() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
    return j;
  }
  // i may equal the length, where the compare simply fails, but a larger i would throw. Offsets
  // returned by digits() and word() stay within that bound.
  bool at(size_t i, std::string_view w) const { return s.compare(i, w.size(), w) == 0; }
  // The first word of the list at i that ends a word; i when none (longest first in the list).
  size_t word(size_t i, const std::vector<std::string_view>& words, bool whole = true) const {
    for (std::string_view w : words)
      if (at(i, w) && (!whole || word_end(i + w.size()))) return i + w.size();
    return i;
  }
};

// Each entry starts with its space, so a match can begin right at the end of a number and the unit
// is coloured together with it.
const std::vector<std::string_view> GOOD_WORDS = {
    " chevaliers", " chevalier", " bourgeois", " habitants", " habitant", " actions", " action",
    " dégâts",     " dégât",     " cartes",    " carte",     " nobles",   " noble",   " gueux"};
const std::vector<std::string_view> BAD_WORDS = {
    " chevaliers", " chevalier", " bourgeois", " habitants", " habitant",
    " ennemis",    " ennemi",    " dégâts",    " dégât",     " nobles",
    " noble",      " gueux",     " hab.",      " des",       " PV"};
// These are matched as prefixes at the start of a word, anywhere in the line and not only at its
// beginning.
const std::vector<std::string_view> TAGS = {"En bref",       "Alliance",   "Position",
                                            "En chantier",   "Sabotée",    "Riposte",
                                            "Cri de guerre", "Sans place", "Chevaliers de garde",
                                            "Trésor",        "Coffre-fort"};

}  // namespace

// One pass from left to right, where the order of the tests decides. Gold comes first, because the
// "+" rule would otherwise take "+6" out of "+6 or" and leave " or" uncoloured. Each turn of the
// loop either wraps a match or copies at least one byte, so it always ends.
std::string Main::color_values(const std::string& ln) {
  Scan sc{ln};
  std::string out;
  size_t i = 0;
  // Emits the bytes from i up to j inside a colour tag and then moves i to j, so nothing is
  // written twice; callers must "continue" afterwards to restart the tests at the new i.
  auto wrap = [&](size_t j, std::string_view col) {
    out += "[color=#" + str(col) + "]" + ln.substr(i, j - i) + "[/color]";
    i = j;
  };
  while (i < ln.size()) {
    // gold: "+6 or", "-3 or", "12 or"
    {
      size_t j = i;
      if (ln[j] == '+' || ln[j] == '-') ++j;
      size_t d = sc.digits(j);
      // word_end keeps a longer word that merely begins with "or" from counting as gold: "2
      // orages" does not match, "2 or," does.
      if (d > j && sc.at(d, " or") && sc.word_end(d + 3)) {
        wrap(d + 3, TIP_GOLD);
        continue;
      }
    }
    // good: "+2", "+2 PV max.", "+1 carte"
    if (ln[i] == '+') {
      size_t d = sc.digits(i + 1);
      if (d > i + 1) {
        size_t j = d;
        if (sc.at(j, " PV") && sc.word_end(j + 3)) {
          j += 3;
          // The suffix is optional and the list goes longest first: with prefix matching, " max"
          // ahead of " max." would leave the full stop outside the colour.
          j = sc.word(j, {" au maximum", " max.", " max"}, false);
        } else {
          // When no unit follows, word() returns j unchanged and only the sign and the digits are
          // coloured.
          j = sc.word(j, GOOD_WORDS);
        }
        wrap(j, TIP_GOOD);
        continue;
      }
    }
    // bad: "-3", "-3 hab.", "-2/5", "5 dégâts"
    if (ln[i] == '-' &&
        (i == 0 || !(word_byte(static_cast<unsigned char>(ln[i - 1])) || ln[i - 1] == '/'))) {
      size_t d = sc.digits(i + 1);
      if (d > i + 1) {
        size_t j = d;
        // Takes in a second number after a slash. For "-2/5" at offset 0, d is 2, d2 is 4 and all
        // four bytes are wrapped; without digits after the slash, only "-2" is.
        if (j < ln.size() && ln[j] == '/') {
          size_t d2 = sc.digits(j + 1);
          if (d2 > j + 1) j = d2;
        }
        size_t w = sc.word(j, BAD_WORDS, true);
        // The second try accepts " hab." even when a letter byte directly follows its full stop,
        // which the whole-word test above refuses.
        if (w == j) w = sc.word(j, {" hab."}, false);
        wrap(w, TIP_BAD);
        continue;
      }
    }
    // An unsigned number is coloured only when a damage word follows; otherwise control falls
    // through and the number is copied plain.
    if (sc.word_start(i) && std::isdigit(static_cast<unsigned char>(ln[i]))) {
      size_t d = sc.digits(i);
      size_t w = sc.word(d, {" dégâts", " dégât"});
      if (w > d) {
        wrap(w, TIP_BAD);
        continue;
      }
    }
    if (sc.word_start(i)) {
      size_t w = sc.word(i, TAGS, false);
      if (w > i) {
        wrap(w, TIP_TAG);
        continue;
      }
    }
    // No match: the rest of a number or word is copied whole, so no match starts inside it.
    size_t j = i + 1;
    // A run of digits goes in one step and other bytes singly. Inside a word it is word_start that
    // keeps the tag and unsigned-number rules from firing.
    if (std::isdigit(static_cast<unsigned char>(ln[i]))) j = sc.digits(i);
    out.append(ln, i, j - i);
    i = j;
  }
  return out;
}

// Brackets are escaped before any tag is added, so a "[" in the text is shown and not read as
// markup. The first line is the title: it gets one colour as a whole and never goes through
// color_values, so a price in it is not gold.
std::string Main::tip_bbcode(const std::string& text) {
  std::string esc;
  for (char c : text) {
    if (c == '[')
      esc += "[lb]";
    else
      esc += c;
  }
  std::string out;
  size_t start = 0;
  bool first = true;
  while (true) {
    size_t nl = esc.find('\n', start);
    // The last line has no newline after it and runs to the end of the string; an empty text still
    // yields one empty title.
    std::string line = esc.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (first)
      out += "[color=#" + str(TIP_TITLE) + "]" + line + "[/color]";
    else
      out += "\n" + color_values(line);
    first = false;
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

// Turns no-break spaces (two bytes in UTF-8) and narrow no-break spaces (three bytes) into plain
// ones. The word lists of color_values start with a plain space, so "2 cartes" joined by a
// no-break space would lose the colour of its unit.
std::string Main::_brief(CardId cid) {
  std::string s = "En bref : " + CardDB::short_text(cid);
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 2, "\xc2\xa0") == 0)
      out += ' ', ++i;
    else if (s.compare(i, 3, "\xe2\x80\xaf") == 0)
      out += ' ', i += 2;
    else
      out += s[i];
  }
  return out;
}

// Skips the markup work when the text is unchanged and the label still holds something, so it can
// be called on every update. Callers must call it before they read minimum_size() to place the
// box, or they would measure the previous text.
void Main::_tip_set(const std::string& text) {
  if (text == _tip_raw && !tooltip_label->text().empty()) return;
  _tip_raw = text;
  tooltip_label->set_text(tip_bbcode(text));
  // Drops the size left by the previous text, so a short tip does not keep the box of a long one.
  tooltip->reset_size();
}

// Whole pixels only, since centring a box can give half a pixel.
void Main::_tip_place(Vec2 p) { tooltip->position = {std::round(p.x), std::round(p.y)}; }

bool Main::_overlay_hidden() const { return panel_shown() || (menu_root && menu_root->visible); }

// ---- the overlay ----

void Main::_dashed_arrow(DrawTarget& ci, Vec2 from, Vec2 to, const Color& c) {
  // Dashes run from "from" to "to" with a head at the end. The length test also prevents a
  // division by zero when both points coincide.
  Vec2 d = to - from;
  float l = d.length();
  if (l < 4) return;
  Vec2 u = d / l;
  // Moves a point to the centre of its pixel, so that one-pixel lines do not straddle two.
  auto px = [](Vec2 p) { return Vec2(std::floor(p.x) + 0.5f, std::floor(p.y) + 0.5f); };
  // Three pixels drawn, three left blank. The starting offset grows with time and wraps at 6, the
  // length of one period, so the dashes flow towards the target without a jump. They stop 6 pixels
  // short to leave room for the head.
  for (float k = static_cast<float>(std::fmod(20 * time, 6.0)); k < l - 6; k += 6)
    ci.draw_line(px(from + u * k), px(from + u * std::min(k + 3, l - 6)), c, 1);
  Vec2 tip = to - u * 4;
  // The unit vector turned by a quarter: the two strokes of the head go 4 pixels back and 3 to
  // either side.
  Vec2 n(-u.y, u.x);
  ci.draw_line(px(tip), px(tip - u * 4 + n * 3), c, 1);
  ci.draw_line(px(tip), px(tip - u * 4 - n * 3), c, 1);
}

namespace {

void tag_box(DrawTarget& ci, const Rect2& r, const Color& fill) {
  ci.draw_rect(r, Art::K);
  ci.draw_rect({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, fill);
}

// Accepts null, so the result of view_of can be passed directly. Rooms that are still fading count
// as not shown.
bool fully_shown(const RoomView* v) { return v && v->visible && v->modulate.a >= 1; }

}  // namespace

// Everything here is computed from the time and an index, with no particles stored. The vignette,
// fog and lights are drawn even under a panel; lightning, rain and drifting specks stop while one
// is open.
void Main::_draw_weather(DrawTarget& ci) {
  const std::string& mood = look->mood;
  const bool panel = panel_shown();
  const float t = static_cast<float>(time);
  float v = mood == "nuit" ? 0.55f : mood == "orage" ? 0.5f : mood == "brume" ? 0.3f : 0.35f;
  ci.draw_texture_rect(look->art.vignette_tex(v), {0, 0, 640, 360});
  if (look->lightning > 0 && !panel)
    ci.draw_rect({0, 0, 640, 360}, Color(0.9f, 0.92f, 1.0f, 0.45f * look->lightning));
  if (mood == "orage" && !panel) {
    const Color drop(0.72f, 0.78f, 0.92f, 0.28f), splash(0.85f, 0.9f, 1.0f, 0.6f);
    for (int i = 0; i < 46; ++i) {
      // x wraps between -20 and 660 and y between -10 and 260, so drops jump back outside the
      // sides and top of the picture. Drop 3 at time 0 is at x = 393 - 20 = 373, y = 219 - 10 =
      // 209.
      float x = std::floor(std::fmod(131.0f * i + 150 * t, 680.0f) - 20);
      float y = std::floor(std::fmod(73.0f * i + 280 * t, 270.0f) - 10);
      ci.draw_rect({x, y, 1, 3}, drop);
    }
    auto pair = [&](float sx, float sy) {
      ci.draw_rect({std::floor(sx) - 1, sy, 1, 1}, splash);
      ci.draw_rect({std::floor(sx) + 1, sy, 1, 1}, splash);
    };
    for (int i = 0; i < 10; ++i) {
      // The fraction of ph is the age of the splash, visible for the first quarter of its cycle;
      // the whole part picks the place, so each cycle lands elsewhere. With i = 0 and t = 1.1, ph
      // is 2.2: visible, at x = 97 * 2 = 194.
      float ph = 2 * t + 0.37f * i;
      if (std::fmod(ph, 1.0f) >= 0.25f) continue;
      float sx = std::fmod(61.0f * i + 97.0f * std::floor(ph), 640.0f);
      bool on_castle = false;
      for (int s = 0; s < 2; ++s) {
        Rect2 c = Layout::castle_rect(s);
        // Widened by 4 pixels on each side, so that no ground splash shows against a castle's
        // edge.
        Rect2 w{c.x - 4, c.y - 4, c.w + 8, c.h + 8};
        if (w.has_point({sx, 213})) on_castle = true;
      }
      if (on_castle) continue;
      pair(sx, std::floor(Layout::terrain_y(sx) - 1) - 1);
    }
    for (CastleView* cv : castle_views) {
      if (!cv) continue;
      for (RoomView* rv : cv->views) {
        // Rain hits only the topmost rooms without a roof, and only once they are fully opaque.
        if (!rv->visible || rv->modulate.a < 1 || !rv->is_top || rv->roof) continue;
        if (std::fmod(1.7f * t + 0.43f * rv->room_id, 1.0f) >= 0.2f) continue;
        // Adding the cycle number to the room id moves the splash over time and sets neighbours
        // apart. Room 4 at t = 1 gives n = 5: OFF[2] + 2 + 1 = 35 pixels from the left edge.
        int n = static_cast<int>(rv->room_id + std::floor(1.7f * t));
        Rect2 r = rv->world_rect();
        static constexpr int OFF[3] = {0, 16, 32};
        pair(r.x + OFF[n % 3] + 2 + n % 4, r.y - 6);
      }
    }
  }
  if (mood == "brume" && ground_view)
    ground_view->_draw_fog(ci, 1, Layout::BASE_Y - 14, -4, Color(1, 1, 1, 0.8f));
  if ((mood == "couchant" || mood == "aube") && !panel) {
    static const char* const COUCHANT[3] = {"e8873a", "c8502c", "f5d061"};
    static const char* const AUBE[3] = {"f8c8d8", "f0a8c0", "fff0f4"};
    for (int i = 0; i < 7; ++i) {
      // k is the progress of one crossing, from x = 660 down to -40, while y sinks by 60 and sways
      // by 6. The speed grows with i, so the specks do not move as a block.
      float k = std::fmod(t * (0.045f + 0.006f * i) + 0.29f * i, 1.0f);
      float x = std::floor(660 - 700 * k);
      float y = std::floor(40 + (47 * i) % 150 + 60 * k + 6 * std::sin(2 * t + 1.7f * i));
      Color c = Color::hex(mood == "couchant" ? COUCHANT[i % 3] : AUBE[i % 3]);
      // Switching between a flat and an upright shape makes the speck seem to flutter; adding i
      // puts neighbours in opposite phase.
      if (static_cast<int>(4 * t + i) % 2 == 0)
        ci.draw_rect({x, y, 3, 1}, c);
      else
        ci.draw_rect({x, y, 1, 2}, c);
      ci.draw_rect({x + 1, y + 1, 1, 1}, darkened(c, 0.3f));
    }
  }
  if (mood == "nuit" || mood == "orage") {
    TextureRef glow = look->art.glow_tex();
    for (CastleView* cv : castle_views) {
      if (!cv) continue;
      for (RoomView* rv : cv->views) {
        if (!rv->visible || rv->modulate.a <= 0) continue;
        auto one = [&](float lx, float ly) {
          // Mirrors whole pixels and not just coordinates: for lx = 4 the offset is 4 at scale 1
          // and -5 at scale -1. Without the two halves a flipped room's lights would sit one pixel
          // off.
          Vec2 p = rv->position + Vec2((lx + 0.5f) * rv->scale.x - 0.5f, ly);
          // Flickers between 0.7 and 1, with a phase taken from the room and the light so they do
          // not pulse together, and fades along with the room.
          float a = (0.85f + 0.15f * std::sin(7 * t + lx + static_cast<float>(rv->room_id))) *
                    rv->modulate.a;
          ci.draw_texture(glow, {std::floor(p.x - 10), std::floor(p.y - 10)}, Color(1, 1, 1, a));
        };
        const std::string_view key = CardDB::room_key(rv->kind);
        for (const Art::LightSet& ls : Art::LIGHTS)
          if (ls.kind == key)
            for (int j = 0; j < ls.count; ++j)
              one(static_cast<float>(ls.points[j].x), static_cast<float>(ls.points[j].y));
        for (Vec2 l : rv->extra_lights()) one(l.x, l.y);
      }
    }
  }
}

// A small box of gold text over a cell: the alliances or the placement bonus of a ghost.
void Main::_ghost_tag(DrawTarget& ci, const Rect2& cell, const std::string& text) {
  // Callers may pass an empty text, which draws nothing, not even the box.
  if (text.empty()) return;
  float w = Art::text_width(text) + 4;
  Rect2 box{std::round(cell.x + cell.w / 2 - w / 2), cell.y - 11, w, 10};
  ci.draw_rect(box, Art::K);
  ci.draw_rect({box.x + 1, box.y + 1, box.w - 2, box.h - 2}, Color::hex("2c1a4a"));
  Art::text_centered(ci, {box.x + w / 2, box.y + 4.5f}, text, 11, Art::GOLD, false);
}

// Previews the selected card on the player's own columns; it reads castles[human] throughout, so
// it must not run for targets on the other side. The hovered column gets the full preview, the
// others mostly a blinking outline.
void Main::_draw_ghosts(DrawTarget& ci) {
  const CardDef* card = _selected_card();
  if (!card) return;
  const int hov = _hovered_target();
  const bool blink = static_cast<int>(4 * time) % 2 == 0;
  const Color fill(1.0f, 0.9f, 0.4f, 0.18f);
  auto inset = [](const Rect2& r) { return Rect2{r.x + 1, r.y + 1, r.w - 2, r.h - 2}; };
  // The box from the upper edge of the top cell to the lower edge of the base cell, with y growing
  // downwards.
  auto span = [](const Rect2& top, const Rect2& base) {
    return Rect2{base.x, top.y, base.w, base.y + base.h - top.y};
  };
  auto ghost_room = [&](RoomKind k, const Rect2& r) {
    TextureRef tex = look->art.room_tex(CardDB::room_key(k), human);
    if (human == 1) {
      // Side 1 is drawn mirrored: the origin goes to the right edge and x runs leftwards. The
      // reset afterwards is needed, or whatever is drawn next would be mirrored too.
      ci.set_transform({r.x + r.w, r.y}, 0, {-1, 1});
      ci.draw_texture(tex, {0, 0}, Color(1, 1, 1, 0.75f));
      ci.reset_transform();
    } else {
      ci.draw_texture(tex, {r.x, r.y}, Color(1, 1, 1, 0.75f));
    }
  };
  auto names = [](const AllianceRefs& al) {
    std::string out;
    for (const AllianceDef* a : al) out += (out.empty() ? "" : " · ") + str(a->name);
    return out;
  };
  for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
    if (!targets[i].is_col()) continue;
    const int c = targets[i].value;
    const auto& col = state.castles[human].cols[c];
    const int n = static_cast<int>(col.size());
    // The next free cell of the column, n being its height; the cap at row 5 keeps the rectangle
    // in the grid when the column is taller.
    const Rect2 r = Layout::cell_rect(human, c, std::min(n, 5));
    const Rect2 ground = Layout::cell_rect(human, c, 0);
    const bool hot = i == hov;
    if (card->effect == Effect::move_room) {
      // An empty column has no top room, and col[n - 1] below would read out of bounds.
      if (n == 0) continue;
      const Rect2 top = Layout::cell_rect(human, c, n - 1);
      if (blink || hot) ci.draw_rect_outline(inset(top), Art::GOLD, 1);
      if (!hot) continue;
      const int dc = GameState::move_dest(c);
      const Rect2 dst = Layout::cell_rect(
          human, dc, std::min(static_cast<int>(state.castles[human].cols[dc].size()), 5));
      ci.draw_rect(dst, fill);
      ci.draw_rect_outline(dst, Art::GOLD, 1);
      _dashed_arrow(ci, match::rect_center(top), match::rect_center(dst), Art::GOLD);
      // Names the alliances the moved room would have in the destination column, not the ones it
      // has now.
      _ghost_tag(ci, dst, names(state.alliances_at(human, col[n - 1].kind, dc)));
    } else if (card->type == CardType::room && CardDB::builds_under(card->room)) {
      if (hot) {
        // This room goes in at ground level, so its ghost takes row 0, while the outline reaches
        // the next free cell because the stack grows by one.
        ghost_room(card->room, ground);
        ci.draw_rect_outline(span(r, ground), Art::GOLD, 1);
      } else if (blink) {
        ci.draw_rect_outline(inset(ground), Art::GOLD, 1);
      }
    } else if (card->type != CardType::room) {
      if (hot)
        ci.draw_rect_outline(span(r, ground), Art::GOLD, 1);
      else if (blink)
        ci.draw_rect_outline(inset(ground), Art::GOLD, 1);
    } else {
      if (hot) {
        ghost_room(card->room, r);
        ci.draw_rect_outline(r, Art::GOLD, 1);
      } else {
        ci.draw_rect(r, Color(1.0f, 0.9f, 0.4f, 0.12f));
        if (blink) ci.draw_rect_outline(inset(r), Art::GOLD, 1);
      }
      std::string tag;
      int bonus = state.place_bonus_at(human, card->room, c);
      if (bonus > 0) {
        tag = str(CardDB::place_tag(card->room));
        // The tag may be a template: with a bonus of 2 its first "%d" becomes "2". A tag without
        // one is shown as it is.
        if (size_t at = tag.find("%d"); at != std::string::npos)
          tag.replace(at, 2, std::to_string(bonus));
      }
      AllianceRefs al = state.alliances_at(human, card->room, c);
      // Full names only under the pointer; the other columns get the single word, which keeps
      // their tags short.
      std::string an = hot ? names(al) : (al.size() > 0 ? "alliance" : "");
      if (!an.empty()) tag += (tag.empty() ? "" : " · ") + an;
      _ghost_tag(ci, r, tag);
    }
  }
}

void Main::_draw_overlay(DrawTarget& ci) {
  // Must come before the early return: _update_tooltip tests the pointer against these boxes, and
  // a hidden overlay may not leave old ones behind.
  threat_tags.clear();
  if (fall_flash > 0)
    ci.draw_rect({0, 0, 640, 360},
                 Color(1.0f, 0.97f, 0.9f, static_cast<float>(std::min(1.0, 1.6 * fall_flash))));
  _draw_weather(ci);
  if (_overlay_hidden()) return;
  const bool live = state.winner < 0;
  const Color wood = Color::hex("9a6a32"), dark = Color::hex("5a3418");
  for (int s = 0; s < 2; ++s) {
    if (!castle_views[s]) continue;
    for (RoomView* v : castle_views[s]->views) {
      if (!fully_shown(v)) continue;
      const Room* r = state.room(s, v->room_id);
      // A view can exist for a room the state does not find; it gets no decoration.
      if (!r) continue;
      Rect2 rc = v->world_rect();
      if (live && r->kind != RoomKind::rempart && state.is_fresh(*r)) {
        // Both posts are 2 pixels wide and stand 3 pixels in from their edge. The lighter stroke
        // covers half of the dark one, which leaves a shaded side.
        for (float x : {rc.x + 3, rc.x + rc.w - 5}) {
          ci.draw_rect({x, rc.y + 4, 2, rc.h - 4}, dark);
          ci.draw_rect({x, rc.y + 4, 1, rc.h - 4}, wood);
        }
        for (float y : {std::floor(rc.y + 0.38f * rc.h), std::floor(rc.y + 0.72f * rc.h)}) {
          ci.draw_rect({rc.x + 1, y, rc.w - 2, 2}, dark);
          ci.draw_rect({rc.x + 1, y, rc.w - 2, 1}, wood);
        }
      }
      Pos p = state.locate(s, r->id);
      for (const AllianceDef* a : state.alliances_of(s, r->id))
        for (const Room* nb : state._neighbors(s, p.col, p.row))
          if (nb->kind == a->with && castle_views[s]->view_of(nb->id)) {
            // The link sits halfway between the centres of the two rooms, and only when the
            // partner has a view too.
            Vec2 m = (match::rect_center(rc) + _room_center(s, nb->id)) / 2;
            ci.draw_texture(look->art.link_tex(), Vec2(std::floor(m.x) - 4, std::floor(m.y) - 3));
          }
      if (state.stunned(*r)) {
        std::string_view t = "sabotée";
        float w = Art::text_width(t) + 4;
        Rect2 box{std::round(rc.x + rc.w / 2 - w / 2), rc.y + rc.h - 11, w, 10};
        tag_box(ci, box, Color::hex("4a4458"));
        Art::text_centered(ci, {box.x + w / 2, box.y + 4}, t, 11, Color::hex("d8d0c0"), false);
      }
    }
  }
  // Threat arrows of the hovered threatened room, then the tags.
  const Color red = Color::hex("ff6a5a");
  if (hover_threat[0] >= 0) {
    int hs = hover_threat[0], id = hover_threat[1];
    // hover_threat was set by the last tooltip update, so the room may no longer be threatened;
    // then the result is null and no arrow is drawn.
    const ThreatEntry* t = threat_of(_threats_cached(1 - hs), id);
    if (t && castle_views[hs] && castle_views[hs]->view_of(id)) {
      Vec2 to = _room_center(hs, id);
      for (const ThreatSrc& s : t->src) {
        // A negative source is not a room, so its arrow starts 40 pixels above the centre of the
        // attacker's throne.
        Vec2 from = s.src < 0 ? _throne_center(1 - hs) - Vec2(0, 40) : _room_center(1 - hs, s.src);
        _dashed_arrow(ci, from, to, hs == human ? red : Art::GOLD);
      }
    }
  }
  for (int att = 0; att < 2; ++att) {
    int ts = 1 - att;
    if (!castle_views[ts]) continue;
    for (const ThreatEntry& t : _threats_cached(att)) {
      RoomView* v = castle_views[ts]->view_of(t.room);
      if (!fully_shown(v) || !v->preview.empty()) continue;
      // Damage takes precedence over lost inhabitants; with neither, only the target icon is
      // shown. The box is then 8 + 2 = 10 wide, against 26 for a text of 14 pixels.
      std::string label = t.dmg > 0 ? fmt("-%d", t.dmg) : t.pois > 0 ? fmt("-%d hab.", t.pois) : "";
      float lw = label.empty() ? 0 : Art::text_width(label) + 2;
      float w = 8 + lw + 2;
      Rect2 rc = v->world_rect();
      Rect2 box{std::round(rc.x + rc.w / 2 - w / 2), rc.y - 3, w, 10};
      // Recorded only for tags that are really drawn, so the tooltip cannot react to an invisible
      // one.
      threat_tags.push_back({box, ts, t.room});
      bool hot = hover_threat[0] == ts && hover_threat[1] == t.room;
      Color c = ts == human ? red : Art::GOLD;
      tag_box(ci, box, darkened(c, hot ? 0.5f : 0.78f));
      ci.draw_texture(look->art.threat_tex("target", Color::hex("f2f0e6"), ts == human),
                      Vec2(box.x + 2, box.y + 2));
      if (!label.empty())
        Art::text_centered(ci, {box.x + 10 + (lw - 2) / 2, box.y + 4}, label, 11, c, false);
    }
  }
  // Column bands of a card whose targets are columns.
  if (selected >= 0 && !targets.empty() && targets[0].is_col()) {
    int bs = _target_side(), bh = _hovered_target();
    // A pulse between 0 and 1 for the bands not under the pointer; the hovered one is steady and
    // stronger.
    float g = 0.5f + 0.5f * static_cast<float>(std::sin(5 * time));
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
      Rect2 b = _col_band(bs, targets[i].value);
      ci.draw_rect(b, Color(1.0f, 0.85f, 0.35f, i == bh ? 0.22f : 0.08f + 0.06f * g));
      ci.draw_rect_outline(b, Art::GOLD.with_alpha(i == bh ? 1.0f : 0.5f + 0.3f * g), 1);
    }
    if (bs == human) _draw_ghosts(ci);
  }
}

// ---- tooltips ----

void Main::_panel_card_tip() {
  // Tooltip for cards shown inside a panel. It gathers the visible cards of both boxes, leaving
  // out other children and cards about to be deleted, and describes the first one under the
  // pointer.
  std::vector<CardView*> cards;
  for (Control* box : {static_cast<Control*>(cards_grid), static_cast<Control*>(loot_row)}) {
    if (!box || !box->visible) continue;
    for (int i = 0; i < box->child_count(); ++i)
      if (auto* cv = dynamic_cast<CardView*>(box->child(i));
          cv && cv->visible && !cv->queued_for_free())
        cards.push_back(cv);
  }
  Vec2 m = tree() ? tree()->pointer() : Vec2();
  for (CardView* cv : cards) {
    Rect2 r = cv->global_rect();
    if (!cv->hovered && !r.has_point(m)) continue;
    const CardDef& cd = CardDB::card(cv->card_id);
    std::string stats = CardDB::stats_line(cv->card_id);
    // Uses the price printed on the card, whereas the hand asks the state for the price the player
    // would pay.
    _tip_set(fmt("%s (%d or)", str(cd.name).c_str(), cd.cost) +
             (stats.empty() ? "" : "\n" + stats) + "\n" + _brief(cv->card_id) + "\n" +
             CardDB::describe(cv->card_id));
    tooltip->move_to_front();
    Vec2 sz = tooltip->minimum_size();
    float y = r.y - CardView::HOVER_LIFT - sz.y - 2;
    // No room above: goes below the card instead, but not past y = 358 at the bottom.
    if (y < 2) y = std::min(r.y + r.h + 2, 358 - sz.y);
    // Centred on the card, then kept 2 pixels inside the screen: a 120-wide tip for a card centred
    // at 620 would start at 560 and is moved to 518. The limits only make sense for a tip of at
    // most 636 pixels.
    float x = std::clamp(r.x + r.w / 2 - sz.x / 2, 2.0f, 638 - sz.x);
    tooltip->visible = true;
    _tip_place({x, y});
    return;
  }
  tooltip->visible = false;
}

std::string Main::charivari_now(const GameState& g, int side) {
  // The king flees at a third of his throne's own maximum, which fortifications raise.
  const Room* th = g.throne(1 - side);
  const int hp = th ? th->hp : 0, mx = th ? th->max : 0;
  return fmt(
      "Maintenant : trône ennemi à %d PV (il détale à %d ou moins), %d case%s contre %d (il "
      "détale à %d d'avance).",
      hp, mx / 3, g.cells(side), plural_s(g.cells(side)), g.cells(1 - side),
      GameState::CHARIVARI_LEAD);
}

// Tries the possible sources in a fixed order and returns at the first hit, so a card in hand wins
// over a room behind it. hover_threat is cleared first and set again only by a threat tag or a
// threatened room; _draw_overlay reads it for the arrows.
void Main::_update_tooltip() {
  hover_threat = {-1, -1};
  _long_press_tip();
  // While a long-press tip is up it keeps the tooltip, and nothing below may replace or hide it.
  if (lp_shown) return;
  if (panel_shown() && ((cards_grid && cards_grid->visible) || (loot_row && loot_row->visible))) {
    _panel_card_tip();
    return;
  }
  if (_overlay_hidden()) {
    tooltip->visible = false;
    return;
  }
  Vec2 m = tree() ? tree()->pointer() : Vec2();
  auto show_at_mouse = [&]() {
    Vec2 sz = tooltip->minimum_size();
    Vec2 p = m + Vec2(8, 8);
    // Flips to the other side of the pointer with the same gap of 8: with the pointer at 600 and a
    // width of 100, x goes from 608 to 492 and the right edge lies at 592.
    if (p.x + sz.x > 640) p.x -= sz.x + 16;
    if (p.y + sz.y > 360) p.y -= sz.y + 16;
    tooltip->visible = true;
    _tip_place(p);
  };
  const auto& hand = state.castles[human].hand;
  // The same index serves views and hand, whose lengths may differ, so both bound the loop.
  for (int i = 0; i < static_cast<int>(card_views.size()) && i < static_cast<int>(hand.size());
       ++i) {
    CardView* cv = card_views[i];
    if (!cv->hovered || (i == selected && !lp_shown)) continue;
    CardId cid = hand[i];
    const CardDef& cd = CardDB::card(cid);
    std::string stats = CardDB::stats_line(cid);
    std::string t = fmt("%s (%d or)", str(cd.name).c_str(), state.cost_of(human, cid)) +
                    (stats.empty() ? "" : "\n" + stats);
    t += "\n" + _brief(cid) + "\n" + CardDB::describe(cid);
    std::string now;
    if (cd.effect == Effect::revenge)
      now = fmt("Maintenant : -%d PV (%d salle%s contre %d).",
                state.revenge_dmg(human, state.card_for(human, cid)), state.rooms_left(human),
                plural_s(state.rooms_left(human)), state.rooms_left(1 - human));
    if (cd.effect == Effect::ultimatum) now = charivari_now(state, human);
    // Assigned, not appended: for a card with a condition this line replaces any set above.
    if (cd.has_cond)
      now = "Maintenant : " +
            (state.cond_met(human, cid) ? "condition remplie, " + str(cd.cond.tag)
                                        : std::string("condition pas remplie, effet simple")) +
            ".";
    if (!now.empty()) t += "\n" + now;
    _tip_set(t);
    Vec2 sz = tooltip->minimum_size();
    Rect2 r = cv->global_rect();
    float x = std::clamp(r.x + r.w / 2 - sz.x / 2, 2.0f, 638 - sz.x);
    tooltip->visible = true;
    // Measured from the fixed hand row and not from the card's rectangle, so the tip does not move
    // while the card lifts.
    _tip_place({x, static_cast<float>(HAND_Y - CardView::HOVER_LIFT) - sz.y - 2});
    return;
  }
  // A castle's cellar: its treasury and the gold that thieves cannot reach.
  if (tri_view && tri_view->visible) {
    for (int s = 0; s < 2; ++s) {
      if (!WorldView::_cave_rect(s).has_point(m)) continue;
      std::string t = "Cave ";
      if (_traits().two_players())
        t += "de " + _side_name(s);
      else
        t += s == human ? "de ton château" : "ennemie";
      t += fmt("\nTrésor : %d or", state.castles[s].gold);
      if (state.vault(s) > 0)
        t += fmt("\nCoffre-fort : %d or hors d'atteinte des voleurs (banque et donjon voisins).",
                 state.vault(s));
      _tip_set(t);
      Vec2 sz = tooltip->minimum_size();
      tooltip->visible = true;
      _tip_place({std::clamp(m.x + 8, 2.0f, 638 - sz.x), m.y - sz.y - 6});
      return;
    }
  }
  for (const ThreatTag& tag : threat_tags) {
    Rect2 r{tag.box.x - 1, tag.box.y - 1, tag.box.w + 2, tag.box.h + 2};
    if (!r.has_point(m)) continue;
    hover_threat = {tag.side, tag.room};
    std::string t = _threat_text(tag.side, tag.room);
    // Leaves only the loop: the chips and rooms below still get their turn, and hover_threat stays
    // set unless a threatened room replaces it.
    if (t.empty()) break;
    _tip_set(t);
    show_at_mouse();
    return;
  }
  // The chip of the last card a side played, under the triangle.
  if (tri_view && tri_view->visible) {
    for (int s = 0; s < 2; ++s) {
      if (!tri_view->last_cards[s]) continue;
      Rect2 cr = TriangleView::chip_rect(s);
      // The chip's rectangle is relative to the triangle view and has to be shifted before it is
      // compared with the pointer.
      cr.x += tri_view->position.x, cr.y += tri_view->position.y;
      if (!cr.has_point(m)) continue;
      CardId cid = *tri_view->last_cards[s];
      const CardDef& cd = CardDB::card(cid);
      _tip_set(fmt("%s : %s (%d or)", tri_view->names[s].c_str(), str(cd.name).c_str(), cd.cost) +
               "\n" + _brief(cid) + "\n" + CardDB::describe(cid));
      Vec2 sz = tooltip->minimum_size();
      tooltip->visible = true;
      _tip_place({std::clamp(cr.x + cr.w / 2 - sz.x / 2, 2.0f, 638 - sz.x), cr.y + cr.h + 4});
      return;
    }
  }
  RoomView* over = nullptr;
  int over_side = 0;
  // There is no early exit, so where rectangles overlap the last view in the list wins.
  for (int s = 0; s < 2; ++s)
    if (castle_views[s])
      for (RoomView* v : castle_views[s]->views)
        if (v->visible && v->world_rect().has_point(m)) over = v, over_side = s;
  if (over) {
    if (threat_of(_threats_cached(1 - over_side), over->room_id))
      hover_threat = {over_side, over->room_id};
    _tip_set(_room_tooltip(*over, over_side));
    show_at_mouse();
    return;
  }
  tooltip->visible = false;
}

// Hit points and inhabitants come from the view, most of the rest from the state. When the state
// has no such room, the tip is reduced to the name, these figures, the general text and any
// threat.
std::string Main::_room_tooltip(const RoomView& v, int fs) {
  const RoomDef& rd = CardDB::room_def(v.kind);
  std::string t = str(rd.name);
  // Only the other side's rooms are named; on a shared screen that side is the one whose
  // hand is hidden.
  if (fs != human)
    t += _traits().shared_screen ? " (" + _side_name(fs) + ")" : std::string(" (ennemi)");
  t += fmt("\nPV %d/%d", v.hp, v.max_hp);
  if (v.cap > 0 && v.kind != RoomKind::trone)
    t += fmt("   %d/%d %s", v.people, v.cap, str(CardDB::people_name(rd.cls, 2)).c_str());
  t += "\n" + str(rd.text);
  const Room* r = state.room(fs, v.room_id);
  if (r && !state.no_escalation) {
    if (GameState::is_attack_room(*r))
      t += "\nSalle d'attaque : elle ne compte pas pour les 20 cases.";
    else
      t += fmt("\nOccupe une case des 20 qui donnent la victoire (%d/%d).", state.cells(fs),
               GameState::WIN_CELLS);
  }
  if (r) {
    if ((r->kind == RoomKind::caserne || r->kind == RoomKind::ecurie) &&
        state.oil_rooms(1 - fs).size() > 0)
      t += fmt("\nHuile bouillante en face : chaque charge y laisse un attaquant (-1 %s).",
               str(CardDB::people_name(rd.cls, 1)).c_str());
    if (r->kind == RoomKind::trone) {
      int g = state.throne_guard(fs);
      if (g > 0)
        t +=
            fmt("\nRemparts du trône : %d salle%s de protection dans sa colonne, -%d à chaque coup "
                "sur le trône.",
                g, g > 1 ? "s" : "", g);
    }
    const Castle& c = state.castles[fs];
    if (c.wall != ABSENT && c.wall > 0) {
      // Shields without a stored duration count as lasting one more turn.
      int left = c.wall_left == ABSENT ? 1 : c.wall_left;
      t += fmt("\nBoucliers levés : -%d dégâts par coup, encore %d tour%s ennemi%s.", c.wall, left,
               left > 1 ? "s" : "", left > 1 ? "s" : "");
    }
    if (state.stunned(*r))
      t += fmt("\nSabotée : elle n'agira pas avant le tour %d.", (r->stun + 3) / 2);
    if (state.is_fresh(*r) && r->kind != RoomKind::rempart)
      t += "\nEn chantier : bâtie ce tour-ci, elle n'agira qu'à la fin du prochain tour de son "
           "camp.";
    if (fs == human && rd.cls != Cls::None) t += "\nSe peuple avec les levées (Recrues, Levée).";
    auto has_now = state.alliances_of(fs, r->id);
    for (const AllianceDef* a : has_now)
      t += "\nAlliance — " + str(a->name) + " : " + str(a->text) + ".";
    if (fs == human) {
      int shown = 0;
      for (const AllianceDef& a : CardDB::ALLIANCES) {
        if (shown >= 2) break;
        // Compares addresses, so alliances_of must return pointers into this same table and the
        // loop variable must stay a reference; with a copy, active alliances would be listed again
        // as possible.
        if (a.to != r->kind || std::find(has_now.begin(), has_now.end(), &a) != has_now.end())
          continue;
        t += "\nAlliance possible — " + str(a.name) + " : à côté de " +
             lower_text(CardDB::room_def(a.with).name) + ", " + str(a.text) + ".";
        ++shown;
      }
    }
    Pos p = state.locate(fs, r->id);
    // locate can yield a negative column, which must not reach shield().
    if (p.col >= 0 && state.shield(fs, p.col) > 0)
      t += fmt("\nChevaliers de garde sur la colonne : -%d à chaque tir.", state.shield(fs, p.col));
  }
  std::string th = _threat_text(fs, v.room_id);
  if (!th.empty()) t += "\n" + th;
  return t;
}

}  // namespace vorlanes
