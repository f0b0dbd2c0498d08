// The triangle widget: tokens, arrows, rings, the hot kind, the riposte flash and the chips.
#include "views/triangle_view.h"

#include <algorithm>
#include <cmath>

#include "art/art.h"
#include "platform/utf8.h"
#include "views/card_view.h"
#include "views/match_look.h"

namespace vorlanes {

namespace {

Vec2 nearest(Vec2 p) { return {std::round(p.x), std::round(p.y)}; }

Vec2 centre_of(Kind k) {
  for (const TriangleView::Token& tk : TriangleView::POS)
    if (tk.kind == k) return tk.pos;
  return {};
}

// A 1-pixel line between two whole pixels, both included.
void pixel_line(DrawTarget& ci, Vec2 a, Vec2 b, const Color& c) {
  // Half a pixel moves both ends from pixel corners to pixel centres.
  ci.draw_line(a + Vec2(0.5f, 0.5f), b + Vec2(0.5f, 0.5f), c);
}

constexpr Kind BEATS_ORDER[3] = {Kind::protect, Kind::attack, Kind::build};

}  // namespace

TriangleView::TriangleView() {
  mouse_filter = MouseFilter::Ignore;
  custom_minimum_size = {W, H};
  set_size({W, H});
}

// Inverts CardDB::beats by asking it about each kind in turn, so no second table has to agree with
// the rules.
std::optional<Kind> TriangleView::counter(std::optional<Kind> kind) {
  if (!kind) return std::nullopt;
  for (Kind k : BEATS_ORDER)
    if (CardDB::beats(k) == *kind) return k;
  return std::nullopt;
}

std::optional<Kind> TriangleView::hot() const {
  // me is checked because 1 - me indexes last: 0 and 1 are the two values that name an opponent.
  if (!my_turn || (me != 0 && me != 1)) return std::nullopt;
  return counter(last[1 - me]);
}

Rect2 TriangleView::chip_rect(int side) {
  // Side 0 sits 4 pixels from the left edge; any other value gives x = 248 - 80 - 4 = 164, the
  // same margin on the right.
  return {side == 0 ? 4.0f : W - CHIP.x - 4, 24, CHIP.x, CHIP.y};
}

void TriangleView::flash(int side, std::optional<Kind> kind) {
  (void)side;
  _flash = FLASH_S;
  _flash_type = kind;
}

std::string TriangleView::chip_name(CardId id) {
  constexpr float room = CHIP.x - 14;
  std::string s(CardDB::card(id).name);
  if (Art::text_width(s) > room) s = std::string(CardDB::face_title(id));
  std::u32string cps;
  // Shortening works on code points, so an accented letter is not cut in the middle of its UTF-8
  // bytes.
  for (size_t i = 0; i < s.size();) cps.push_back(utf8_next(s, i));
  auto text = [&] {
    std::string out;
    for (char32_t c : cps) utf8_append(out, c);
    return out;
  };
  // Each round drops two characters and adds a stop, one fewer in all: Forgeron, then Forger.,
  // then Forge. and so on. It ends at three characters even if those are still too wide.
  while (Art::text_width(s) > room && cps.size() > 3) {
    cps.resize(cps.size() - 2);
    cps.push_back(U'.');
    s = text();
  }
  return s;
}

void TriangleView::process(double dt) {
  t += dt;
  _flash = std::max(0.0f, _flash - static_cast<float>(dt));
}

void TriangleView::paint(DrawTarget& ci) {
  const MatchLook* lk = look_for(*this, look);
  if (!lk) return;
  const Art& art = lk->art;
  const std::optional<Kind> hot_kind = hot();

  // Arrows from each kind to the one it beats.
  for (Kind k : BEATS_ORDER) {
    const Vec2 a = centre_of(k), b = centre_of(CardDB::beats(k));
    const Vec2 d = b - a;
    // u points along the arrow and n across it. The two kinds must have different centres, or the
    // length to divide by is zero. Stopping 8 pixels short of each centre leaves the tokens clear.
    const Vec2 u = d / d.length(), n(-u.y, u.x);
    const Vec2 s0 = nearest(a + u * 8), s1 = nearest(b - u * 8);
    const Color c = hot_kind == k ? Art::GOLD : Color(0.95f, 0.9f, 0.8f, 0.45f);
    pixel_line(ci, s0, s1, c);
    const Vec2 m = nearest((s0 + s1) / 2);
    // The head sits at the middle of the line: its two strokes run 3 pixels back and 2.5 to either
    // side.
    pixel_line(ci, m, nearest(m - u * 3 + n * 2.5f), c);
    pixel_line(ci, m, nearest(m - u * 3 - n * 2.5f), c);
  }

  // Tokens, the sides' rings, the hot kind's blinking ring and its bonus.
  for (const Token& tk : POS) {
    ci.draw_texture(art.tri_token_tex(CardDB::kind_key(tk.kind)),
                    nearest(tk.pos - Vec2(7.5f, 7.5f)));
    for (int s = 0; s < 2; ++s)
      if (last[s] == tk.kind)
        ci.draw_texture(art.tri_ring_tex(s), nearest(tk.pos - Vec2(10.5f, 10.5f)));
    if (hot_kind == tk.kind) {
      // The ring shows for a third of a second and hides for the next third.
      if (static_cast<int64_t>(std::floor(3 * t)) % 2 == 0)
        ci.draw_texture(art.tri_ring_tex(-1), nearest(tk.pos - Vec2(10.5f, 10.5f)));
      const float dx =
          tk.kind == Kind::protect ? 22.0f : (tk.kind == Kind::attack ? -24.0f : 24.0f);
      Art::text_centered(ci, tk.pos + Vec2(dx, 0), "+" + std::to_string(CardDB::RIPOSTE), 11,
                         Art::GOLD);
    }
  }

  // The riposte flash: a square growing from 16 to 52 pixels while it fades.
  if (_flash > 0 && _flash_type) {
    // f falls from 1 to 0; halfway, at 0.5, r is 17 and the square is 34 wide at half opacity.
    const float f = _flash / FLASH_S, r = 8 + 18 * (1 - f);
    const Vec2 c = centre_of(*_flash_type);
    Art::frame(ci, {c.x - r, c.y - r, 2 * r, 2 * r}, Art::GOLD.with_alpha(f));
  }

  // The chips.
  for (int s = 0; s < 2; ++s) {
    const Rect2 R = chip_rect(s);
    const float cx = R.x + R.w / 2, cy = R.y + R.h / 2;
    Art::text_centered(ci, {cx, 17}, names[s], 11, Art::lighten(art.BANNER[s][0], 0.3f));
    if (!last_cards[s]) {
      ci.draw_rect(R, Color(0.06f, 0.04f, 0.1f, 0.5f));
      Art::frame(ci, R, Color(1, 1, 1, 0.25f));
      Art::text_centered(ci, {cx, cy - 0.5f}, "—", 11, Color(1, 1, 1, 0.5f));
      continue;
    }
    const CardId id = *last_cards[s];
    // Measuring and shortening a name on each frame would be wasted work, so it is redone only for
    // a new card; named_ starts empty, so a side's first card gets its name made.
    if (named_[s] != id) named_[s] = id, chip_names_[s] = chip_name(id);
    const Kind kind = CardDB::kind(id);
    const Color main = CardView::main_col(kind), dark = CardView::dark_col(kind);
    ci.draw_rect(R, Art::K);
    ci.draw_rect({R.x + 1, R.y + 1, R.w - 2, R.h - 2}, main);
    ci.draw_rect({R.x + 2, R.y + 2, R.w - 4, R.h - 4}, dark);
    ci.draw_rect({R.x + 2, R.y + 2, 76, 1}, Art::lighten(dark, 0.3f));
    ci.draw_texture(art.cost_plate_tex(CardDB::card(id).cost, 0), {R.x + 1, R.y + 1});
    Art::text_centered(ci, {R.x + 45.5f, cy - 0.5f}, chip_names_[s], 11, rgb(0xfff6d8));
  }
}

}  // namespace vorlanes
