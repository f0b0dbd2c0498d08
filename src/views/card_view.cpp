// The card widget: pointer input with the long press, the clock, the face and the rules text.
#include "views/card_view.h"

#include <algorithm>
#include <cmath>

#include "audio/sfx.h"
#include "platform/host.h"
#include "platform/scene_tree.h"
#include "platform/ui/text.h"
#include "platform/utf8.h"
#include "views/match_look.h"

namespace vorlanes {

namespace {

constexpr std::string_view NBSP = "\u00a0";
constexpr float SPACE_W = 3;  // the font's space
// The last y at which paint_ink still starts a line of rules text. With 9 px steps that allows
// four lines from 56 (56, 65, 74, 83) or three from 66 (66, 75, 84).
constexpr float TEXT_BOTTOM = 88;
constexpr float INK_MARGIN = 40;

// The enum's value is the index into both TYPE_COL and TYPE_NAME, so the order of Kind has to
// match those tables.
int kind_index(Kind k) { return static_cast<int>(k); }

// Each code point of a text, in order.
std::u32string code_points(std::string_view s) {
  std::u32string out;
  // The loop has no step of its own: utf8_next moves i past the code point it reads.
  for (size_t i = 0; i < s.size();) out.push_back(utf8_next(s, i));
  return out;
}

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Draws a text with its baseline-left at `pos`, over the one-pixel shadow the faces use.
void shadowed(DrawTarget& ci, Vec2 pos, std::string_view s, const Color& c) {
  // The shadow's alpha follows the text's, so faded text doesn't keep a full-strength shadow.
  Art::draw_string(ci, pos + Vec2(1, 1), s, 11, Art::K.with_alpha(0.9f * c.a));
  Art::draw_string(ci, pos, s, 11, c);
}

}  // namespace

// unit_icon compares whole words exactly, so singular and plural, capitals and accents each need
// their own entry.
const std::array<CardView::UnitIcon, 16> CardView::UNIT_ICON = {{
    {"or", "or"},
    {"PV", "pv"},
    {"gueux", "gueux"},
    {"bourgeois", "bourgeois"},
    {"chevalier", "chevalier"},
    {"chevaliers", "chevalier"},
    {"noble", "noble"},
    {"nobles", "noble"},
    {"habitant", "habitant"},
    {"habitants", "habitant"},
    {"carte", "carte"},
    {"cartes", "carte"},
    {"dégât", "degat"},
    {"dégâts", "degat"},
    {"action", "action"},
    {"actions", "action"},
}};

// Returns a view into the static table, which stays valid after `word` is gone. An empty result
// tells _word_parts that there is no icon form.
std::string_view CardView::unit_icon(std::string_view word) {
  for (const UnitIcon& u : UNIT_ICON)
    if (u.word == word) return u.key;
  return {};
}

Color CardView::main_col(Kind k) { return rgb(TYPE_COL[kind_index(k)].colors.main); }
Color CardView::dark_col(Kind k) { return rgb(TYPE_COL[kind_index(k)].colors.dark); }

CardView::CardView() { mouse_filter = MouseFilter::Stop; }

void CardView::setup(CardId id) {
  card_id = id;
  custom_minimum_size = SIZE;
  set_size(SIZE);
  pivot = {SIZE.x / 2, SIZE.y};
  mouse_filter = MouseFilter::Stop;
  bind_texts();
}

// Everything derived from the old card has to go here. A Layout is matched by width and room
// alone, not by its text, so a slot that kept its lines would show the previous card's rules. The
// reset width of -1 makes the next layout_for refill it.
void CardView::bind_texts() {
  bound_ = card_id;
  baked_ = {};
  texts_made_ = true;
  stats_ = CardDB::stats_line(card_id);
  short_text_ = CardDB::short_text(card_id);
  full_ = {};
  narrow_ = {};
}

// ---------------------------------------------------------------------------------------------
// Pointer input and the clock

void CardView::sound(const char* name) const {
  if (!tree()) return;
  if (Sfx* sfx = tree()->service<Sfx>()) sfx->play(name);
}

// Uses the real clock, not `t`, so LONG_PRESS is measured independently of game time. Without a
// tree it returns 0, which still counts as a press in progress because only negative values of
// press_t mean none.
int64_t CardView::now_ms() const {
  if (!tree()) return 0;
  return static_cast<int64_t>(std::floor(tree()->clocks().now(ClockKind::Real) * 1000.0));
}

void CardView::_on_enter() {
  if (!interactive) return;
  hovered = true;
  sound("tick");
}

// Clears the mark even on a card that is not interactive, so one that was switched off under the
// pointer doesn't keep it.
void CardView::_on_exit() { hovered = false; }

void CardView::on_mouse_enter() {
  UiControl::on_mouse_enter();
  _on_enter();
}

void CardView::on_mouse_exit() {
  UiControl::on_mouse_exit();
  _on_exit();
}

// The left button only arms a press here and clicks on release, which leaves time for process to
// turn it into a long press. The other buttons click as soon as they go down, and their releases
// are not handled.
bool CardView::ui_input(const InputEvent& e) {
  if (!interactive || e.kind != InputEvent::Kind::MouseButton) return false;
  if (e.button != MouseButton::Left) {
    if (!e.pressed) return false;
    clicked.emit(this, e.button);
    return true;
  }
  if (e.pressed) {
    press_t = now_ms();
    long_shown = false;
    return true;
  }
  // A release counts only if its press is still alive: on_press_cancelled and process both drop it
  // by setting press_t to -1.
  if (press_t < 0) return false;
  const bool was_long = long_shown;
  // Cleared before the signal goes out, so a handler already sees the card with no press in
  // progress.
  press_t = -1;
  // The area grows upward because the hovered card is drawn lifted: a release at y = -10 still
  // clicks. After a long press nothing is emitted, and long_shown stays set until the next button
  // press reaches input.
  if (!was_long && Rect2(0, -HOVER_LIFT, SIZE.x, SIZE.y + HOVER_LIFT).has_point(e.pos))
    clicked.emit(this, MouseButton::Left);
  return true;
}

// Ends the long-press state at the next press of any button, wherever it lands. process forced
// `hovered` on, so it is worked out again from the pointer's position. The result is false in
// every case, leaving the event unclaimed.
bool CardView::input(const InputEvent& e) {
  if (long_shown && e.kind == InputEvent::Kind::MouseButton && e.pressed) {
    long_shown = false;
    hovered = global_rect().has_point(e.pos);
  }
  return false;
}

void CardView::process(double dt) {
  t += dt;
  // A card hidden while held loses its press at once, so it cannot turn into a long press
  // before the next pointer event ends the capture.
  if (press_t >= 0 && !visible_in_tree()) press_t = -1;
  // long_shown makes this fire once per press. A press at 1000 ms turns into a long one on the
  // first frame at or after 1450 ms.
  if (press_t >= 0 && !long_shown && now_ms() - press_t >= LONG_PRESS) {
    long_shown = true;
    hovered = true;
    const MatchLook* lk = look_for(*this, look);
    if (lk && lk->shakes && host()) host()->vibrate_handheld(20);
    sound("tick");
  }
}

// ---------------------------------------------------------------------------------------------
// Rules-text layout

std::vector<CardView::TextPart> CardView::_word_parts(std::string_view word, bool icons) {
  std::vector<TextPart> forms;
  if (icons) {
    const size_t nb = word.find(NBSP);
    const std::u32string cps = code_points(word);
    // The second code point must be a digit. "+2" joined to "PV" by a no-break space passes; with
    // "2" alone the second code point is the space itself, so the word stays plain.
    if (nb != std::string_view::npos && nb >= 1 && cps.size() >= 2 && is_digit(cps[1])) {
      std::string rest(word), tail;
      // Punctuation is peeled off so the unit can match the table, and put back in order as the
      // tail: "PV.," gives the unit "PV" and the tail ".,". Comparing bytes works because no byte
      // of a multi-byte UTF-8 character equals an ASCII one.
      while (!rest.empty() &&
             std::string_view(".,;:").find(rest.back()) != std::string_view::npos) {
        tail.insert(tail.begin(), rest.back());
        rest.pop_back();
      }
      const size_t at = rest.find(NBSP);
      const std::string_view unit = at == std::string::npos
                                        ? std::string_view{}
                                        : std::string_view(rest).substr(at + NBSP.size());
      // `unit` points into `rest`, but `ic` points into UNIT_ICON, so moving `rest` away leaves
      // the key intact.
      if (const std::string_view ic = unit_icon(unit); !ic.empty())
        forms.push_back({std::move(rest), std::string(ic), std::move(tail)});
    }
  }
  // The plain form is always added last, so the list is never empty and _wrap_words can use
  // front() and back() unchecked.
  forms.push_back({std::string(word), {}, {}});
  return forms;
}

// Has to add up the same advances as _value_line, or lines would be drawn off centre and wrap at
// the wrong place.
float CardView::_part_width(const TextPart& p) {
  float w = Art::text_width(p.text);
  if (!p.icon.empty()) w += static_cast<float>(ICON_ADV) + Art::text_width(p.tail);
  return w;
}

float CardView::line_width(const TextLine& ln) {
  // Without this test, size() - 1 would wrap around to a huge unsigned number.
  if (ln.empty()) return 0;
  float w = SPACE_W * static_cast<float>(ln.size() - 1);
  for (const TextPart& p : ln) w += _part_width(p);
  return w;
}

std::vector<CardView::TextLine> CardView::_wrap_words(std::string_view s, float max_w, bool icons) {
  // A word takes the first of its forms (with a unit's icon, then plain) that fits the line;
  // one that starts a line after a break takes its icon form only when that fits the width.
  float width = 0;
  // `width` lives outside the lambda because it carries the current line's width from one word to
  // the next.
  return fill_lines<TextLine>(
      bind_marks(s), [&](TextLine& line, std::string_view word, bool broke) {
        std::vector<TextPart> forms = _word_parts(word, icons);
        // After a break the word is always accepted, even if its plain form is wider than max_w,
        // so an overlong word overflows its line instead of never being placed.
        if (broke) {
          TextPart& first = _part_width(forms.front()) <= max_w ? forms.front() : forms.back();
          width = _part_width(first);
          line.push_back(std::move(first));
          return true;
        }
        for (TextPart& f : forms) {
          const float fw = _part_width(f);
          // With max_w 64 and 40 px used, a 20 px word fits (40 + 3 + 20 = 63) and a 22 px one
          // does not. An empty line takes the first form without measuring it against max_w.
          if (line.empty() || width + SPACE_W + fw <= max_w) {
            width = line.empty() ? fw : width + SPACE_W + fw;
            line.push_back(std::move(f));
            return true;
          }
        }
        return false;
      });
}

// True when a line centred on the full card ends beyond x = 63, near the digit centred at x = 66.
// That means lines wider than 54 px: one of 56 px ends at 64.
bool CardView::_under_key(const TextLine& ln) { return (SIZE.x + line_width(ln)) / 2 > 63; }

// Icons are kept only while they cost nothing. The plain wrap wins if icons add a line, or if they
// push the last line that has room towards the keyboard digit when the plain one stays clear. If
// both reach it, icons stay. A room of 0 or less skips the second test.
std::vector<CardView::TextLine> CardView::text_lines(std::string_view s, float max_w, int room) {
  std::vector<TextLine> plain = _wrap_words(s, max_w, false);
  std::vector<TextLine> rich = _wrap_words(s, max_w, true);
  if (rich.size() > plain.size()) return plain;
  const size_t r = room > 0 ? static_cast<size_t>(room) : 0;
  if (r > 0 && rich.size() >= r && _under_key(rich[r - 1]) &&
      !(plain.size() >= r && _under_key(plain[r - 1])))
    return plain;
  return rich;
}

// The reference points into the slot and its lines are replaced by the next call with another
// width or room.
const std::vector<CardView::TextLine>& CardView::layout_for(Layout& slot, float width, int room) {
  if (slot.width != width || slot.room != room)
    slot = {width, room, text_lines(short_text_, width, room)};
  return slot.lines;
}

// Walks clockwise from the top-left corner. The sides are 2 px short so that a 2 px mark stays
// inside r. Each failed test has already subtracted its side, so the next branch sees the distance
// left. For paint_face's frame (-2, -2, 76, 100), d = 100 leaves 26 on the right side and gives
// (72, 24).
Vec2 CardView::_perimeter_point(float d, const Rect2& r) {
  const float w = r.w - 2, h = r.h - 2;
  Vec2 p;
  if (d < w) {
    p = {r.x + d, r.y};
  } else if ((d -= w) < h) {
    p = {r.x + w, r.y + d};
  } else if ((d -= h) < w) {
    p = {r.x + w - d, r.y + h};
  } else {
    d -= w;
    p = {r.x, r.y + h - std::min(d, h)};
  }
  return {std::floor(p.x), std::floor(p.y)};
}

// ---------------------------------------------------------------------------------------------
// Painting

void CardView::paint(DrawTarget& ci) {
  const MatchLook* lk = look_for(*this, look);
  if (!lk) return;
  // card_id is a public field that can change without setup, so the texts are bound again here
  // before anything uses them.
  if (!texts_made_ || bound_ != card_id) bind_texts();
  float lift = 0;
  // A selected card bobs between 5 and 7 px; the hover lift on the next line replaces this value
  // instead of adding to it.
  if (selected && !face_down) lift = -(5 + std::round(2 * std::fabs(std::sin(3 * t))));
  if (hovered && interactive) lift = -HOVER_LIFT;
  const bool moved = flip < 1 || lift != 0;
  if (moved) {
    // The offset keeps the squeezed card centred: at flip 0.5 it spans x = 18 to 54. The lower
    // bound keeps a thin sliver at flip 0 instead of a zero scale.
    const float sx = std::max(0.05f, flip);
    ci.set_transform_matrix(Transform2D{sx, 0, 0, 1, 36 * (1 - flip), lift});
  }
  if (face_down) {
    ci.draw_rect({2, 2, 72, 96}, Color(0, 0, 0, 0.4f));
    ci.draw_texture(lk->art.card_back_tex(), {0, 0});
  } else {
    paint_face(ci, *lk);
  }
  if (moved) ci.reset_transform();
}

void CardView::bake_layers(const Art& art) {
  // These four fields are the state the two layers depend on. Any further field that paint_under
  // or paint_ink reads has to join the comparison and Baked, or the kept layer would go stale.
  if (baked_.under && baked_.id == card_id && baked_.compact == compact &&
      baked_.visible_w == visible_w && baked_.key == key)
    return;
  baked_ = {card_id, compact, visible_w, key, nullptr, nullptr};
  // The ink reaches left of the card where a compact card's stats line is wider than its
  // uncovered part.
  Image under(72, 96), ink(72 + INK_MARGIN, 96);
  DrawTarget tu(under), ti(ink);
  // This shift is undone where paint_face draws the ink at -INK_MARGIN; the two have to match.
  ti.set_base(Transform2D::translation({INK_MARGIN, 0}), Color::white());
  paint_under(tu);
  paint_ink(ti, art);
  baked_.under = Texture::make(std::move(under));
  baked_.ink = Texture::make(std::move(ink));
}

void CardView::paint_face(DrawTarget& ci, const MatchLook& lk) {
  const CardDef& card = CardDB::card(card_id);
  // The drop shadow shows only beside and below the opaque body.
  const Color shadow(0, 0, 0, 0.4f);
  ci.draw_rect({72, 2, 2, 96}, shadow);
  ci.draw_rect({2, 96, 70, 2}, shadow);
  if (selected) {
    const Rect2 r(-2, -2, 76, 100);
    Art::frame(ci, r, Art::GOLD, 2);
    for (int k = 0; k < 8; ++k) {
      // 344 is the length of the path, 2 × (74 + 98), so the marks run round without a jump. The
      // eight marks lie 1 px apart and fade from alpha 1 to 0.3.
      const Vec2 p = _perimeter_point(static_cast<float>(std::fmod(90 * t + k, 344.0)), r);
      ci.draw_rect({p.x, p.y, 2, 2}, Color(1.0f, 0.97f, 0.85f, 1 - k / 10.0f));
    }
  }
  // While the card is turning, its parts are drawn directly under the squeezing transform instead
  // of from the layers.
  const bool layers = !direct && flip >= 1;
  if (layers) {
    bake_layers(lk.art);
    ci.draw_texture(baked_.under, {0, 0});
  } else {
    paint_under(ci);
  }

  // Art window in its black frame.
  ci.draw_rect({3, 13, 66, 1}, Art::K);
  ci.draw_rect({3, 50, 66, 1}, Art::K);
  ci.draw_rect({3, 14, 1, 36}, Art::K);
  ci.draw_rect({68, 14, 1, 36}, Art::K);
  paint_art(ci, lk);

  // Cost plate.
  const int shown = cost >= 0 ? cost : card.cost;
  // Being too expensive takes precedence over a reduced price. A shown cost of 3 against a
  // catalogue cost of 4 gives plate 1.
  const int plate = too_expensive ? 2 : (shown < card.cost ? 1 : 0);
  ci.draw_texture(lk.art.cost_plate_tex(shown, plate), {3, 1});

  if (layers)
    ci.draw_texture(baked_.ink, {-INK_MARGIN, 0});
  else
    paint_ink(ci, lk.art);

  // Tags.
  if (space >= 0 && card.type == CardType::people) {
    std::string text;
    if (space == 0)
      text = CardDB::SURPLUS[static_cast<int>(CardDB::surplus_cls(card))].tag;
    else
      text = (compact ? "+" : "max +") + std::to_string(space);
    tag_box(ci, {16, card.is_levy ? 40.0f : 15.0f}, text, rgb(space == 0 ? 0xa8283a : 0x2c1a4a),
            false, TITLE);
  }
  if (!now_tag.empty()) tag_box(ci, {16, 15}, now_tag, rgb(0x6a1c1c), false, TITLE);
  if (riposte) {
    const std::string text = "+" + std::to_string(CardDB::RIPOSTE);
    // The fill changes three times per second of the card's clock.
    const bool even = static_cast<int64_t>(std::floor(3 * t)) % 2 == 0;
    tag_box(ci, {5, 40}, text, rgb(even ? 0xc8902a : 0xe8b048), true, Color::white());
  }

  // Veil or hover frame.
  if (!playable) {
    // The veil and the hover frame exclude each other, but paint doesn't test `playable`, so an
    // unplayable card still lifts under the pointer.
    ci.draw_rect({0, 0, 72, 96}, Color(0.06f, 0.04f, 0.10f, 0.45f));
  } else if (hovered && interactive && !selected) {
    Art::frame(ci, {-1, -1, 74, 98}, Art::GOLD, 1);
    ci.draw_rect({-1, -1, 74, 1}, Color(1, 1, 1, 0.6f));
  }
  if (shine) _draw_shine(ci);
}

// The body in its kind's colours and the title. Each band is drawn only where later bands
// leave it showing, so the body costs one write per pixel.
void CardView::paint_under(DrawTarget& ci) {
  const CardDef& card = CardDB::card(card_id);
  const Color main = main_col(card.kind), dark = dark_col(card.kind);
  Art::frame(ci, {0, 0, 72, 96}, Art::K);
  ci.draw_rect({1, 1, 70, 1}, Art::lighten(main, 0.35f));
  ci.draw_rect({1, 2, 1, 93}, Art::lighten(main, 0.2f));
  ci.draw_rect({1, 94, 70, 1}, Art::darken(main, 0.35f));
  ci.draw_rect({70, 2, 1, 92}, Art::darken(main, 0.25f));
  ci.draw_rect({2, 2, 1, 92}, main);
  ci.draw_rect({69, 2, 1, 92}, main);
  ci.draw_rect({3, 93, 66, 1}, main);
  // Inner black, the title band and the text panel (the art window's frame lies over rows 13 to
  // 50).
  ci.draw_rect({3, 2, 1, 91}, Art::K);
  ci.draw_rect({68, 2, 1, 91}, Art::K);
  ci.draw_rect({4, 11, 64, 1}, Art::K);
  ci.draw_rect({4, 2, 64, 1}, Art::lighten(dark, 0.3f));
  ci.draw_rect({4, 3, 64, 8}, dark);
  ci.draw_rect({4, 12, 64, 1}, PANEL);
  ci.draw_rect({4, 51, 64, 42}, PANEL);
  for (Vec2 s : {Vec2(69, 1), Vec2(1, 93), Vec2(69, 93)}) ci.draw_rect({s.x, s.y, 2, 2}, Art::GOLD);

  if (compact) {
    std::string_view title = CardDB::face_title(card_id);
    // The title starts at x = 15, so with 40 px visible anything wider than 24 px gives way to the
    // tiny title.
    if (Art::text_width(title) > visible_w - 16) title = CardDB::tiny_title(card_id);
    shadowed(ci, {15, 9}, title, TITLE);
  } else {
    _title(ci);
  }
}

// The stats line and its rule, the rules text, the kind label and the keyboard digit.
void CardView::paint_ink(DrawTarget& ci, const Art& art) {
  const CardDef& card = CardDB::card(card_id);
  const float vw = std::min(visible_w, 72.0f);
  float y = 56;
  if (!stats_.empty()) {
    Art::text_centered(ci, {vw / 2, 56}, stats_, 11, STATS);
    y = 66;
  }
  ci.draw_rect({10, y - 4, vw - 20, 1}, PANEL_LINE);

  // The number of 9 px lines that fit from y to TEXT_BOTTOM, so it has to follow any change to the
  // line step or the start rows.
  const int room = stats_.empty() ? 4 : 3;
  const std::vector<TextLine>* lines = &layout_for(full_, 64, room);
  if (vw < 72) {
    const std::vector<TextLine>& nl = layout_for(narrow_, vw - 6, room);
    // The narrow wrap is used only if its last line still fits. From y = 56, four lines end at 83
    // and are taken; five would reach 92, so the full-width wrap stays.
    if (y + 9 * (static_cast<float>(nl.size()) - 1) <= TEXT_BOTTOM) lines = &nl;
  }
  for (const TextLine& ln : *lines) {
    if (y > TEXT_BOTTOM) break;
    // Centres the line in the uncovered part but never starts it left of x = 3. With vw = 40, a 60
    // px line is centred at 33 and spans 3 to 63.
    _value_line(ci, art, {std::max(vw / 2, 3 + line_width(ln) / 2), y + 1}, ln);
    y += 9;
  }

  // y is now the row after the last line, so the label appears only if a row is left: after three
  // lines without stats it is 83, after four 92.
  if (y <= 87 && !compact)
    Art::draw_string(ci, {7, 90}, TYPE_NAME[kind_index(card.kind)], 11,
                     Art::lighten(main_col(card.kind), 0.25f));
  if (key > 0) {
    // Key 10 shows as "0". The second element ends the string.
    const char digit[2] = {static_cast<char>('0' + key % 10), 0};
    Art::text_centered(ci, {compact ? 6.0f : 66.0f, 87}, digit, 11, DIM.with_alpha(0.8f), false);
  }
}

void CardView::tag_box(DrawTarget& ci, Vec2 at, std::string_view text, const Color& fill,
                       bool shadow, const Color& ink) const {
  // Leaves a 1 px border and 1 px of padding on each side of the text.
  const float w = Art::text_width(text) + 4;
  ci.draw_rect({at.x, at.y, w, 9}, Art::K);
  ci.draw_rect({at.x + 1, at.y + 1, w - 2, 7}, fill);
  const Vec2 pen(at.x + 2, std::floor(at.y + 4) + 3);
  if (shadow)
    shadowed(ci, pen, text, ink);
  else
    Art::draw_string(ci, pen, text, 11, ink);
}

void CardView::_title(DrawTarget& ci) const {
  const std::string_view title = CardDB::face_title(card_id);
  // Up to 42 px the title is drawn whole. A longer one is drawn word by word with 2 px gaps,
  // narrower than the font's 3 px space.
  if (Art::text_width(title) <= SIZE.x - 30) {
    Art::text_centered(ci, {42, 6}, title, 11, TITLE);
    return;
  }
  std::vector<std::string_view> words;
  for (size_t a = 0; a <= title.size();) {
    size_t b = title.find(' ', a);
    if (b == std::string_view::npos) b = title.size();
    if (b > a) words.push_back(title.substr(a, b - a));
    a = b + 1;
  }
  float total = 0;
  for (std::string_view w : words) total += Art::text_width(w);
  total += 2 * static_cast<float>(words.empty() ? 0 : words.size() - 1);
  // Centres on x = 42, then keeps the right end at 70, with the left limit of 12 winning over
  // both. A 50 px title starts at 17, a 57 px one at 13, and a 60 px one at 12.
  float x = std::floor(std::max(12.0f, std::min(42 - total / 2, 70 - total)));
  for (std::string_view w : words) {
    shadowed(ci, {x, 9}, w, TITLE);
    x += Art::text_width(w) + 2;
  }
}

void CardView::_value_line(DrawTarget& ci, const Art& art, Vec2 centre, const TextLine& ln) const {
  float pen = std::floor(centre.x - line_width(ln) / 2);
  const float base = std::floor(centre.y) + 3;
  bool first = true;
  for (const TextPart& p : ln) {
    if (!first) pen += SPACE_W;
    first = false;
    // Eight bytes always hold the first two code points, at most four bytes each. The cut may
    // split a later character, but only the first two are looked at.
    const std::u32string head =
        code_points(std::string_view(p.text).substr(0, std::min<size_t>(p.text.size(), 8)));
    Color c = INK;
    if (head.size() >= 2 && head[0] == U'+' && is_digit(head[1]))
      c = VALUE_PLUS;
    else if (head.size() >= 2 && head[0] == U'-' && is_digit(head[1]))
      c = VALUE_MINUS;
    else if (p.text.starts_with("Rejoue"))
      c = Art::GOLD;
    shadowed(ci, {pen, base}, p.text, c);
    pen += Art::text_width(p.text);
    if (!p.icon.empty()) {
      // The icon sits 1 px after the text with its 7 px standing on the baseline, which together
      // make up ICON_ADV.
      ci.draw_texture(art.text_icon_tex(p.icon), {pen + 1, base - 7});
      pen += ICON_ADV;
      if (!p.tail.empty()) {
        shadowed(ci, {pen, base}, p.tail, INK);
        pen += Art::text_width(p.tail);
      }
    }
  }
}

void CardView::_draw_shine(DrawTarget& ci) const {
  // The sweep takes the first 0.5 s of every 2.5 s. The index offset makes each card of a row
  // start 0.6 s before the one with the next lower index.
  const double p = std::fmod(t + 0.6 * index, 2.5);
  if (p < 0 || p >= 0.5) return;
  const double b = -30 + 108 * (p / 0.5);
  const Color c(1.0f, 0.98f, 0.9f, 0.28f);
  for (int y = 1; y <= 94; ++y) {
    // The band leans: halfway through, b is 24 and the band starts at x = 57 in row 1 but at x =
    // 24 in row 94. It is 4 px wide and clipped to columns 1 to 70, inside the card's outline.
    const int x0 = static_cast<int>(std::floor(b + 0.35 * (96 - y)));
    const int a = std::max(x0, 1), e = std::min(x0 + 4, 71);
    if (e > a)
      ci.draw_rect({static_cast<float>(a), static_cast<float>(y), static_cast<float>(e - a), 1}, c);
  }
}

}  // namespace vorlanes
