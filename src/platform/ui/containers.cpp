/*
 * Lays children out in rows, columns, grids or wrapped lines in two halves that must agree:
 * compute_minimum adds up what the shown children need, and sort_children shares out the
 * container's current size. Both start from layout_children and the children's own minimum sizes
 * and count the gaps alike. Size flags then settle where a child sits in its cell, through
 * place_axis. Too small a container squeezes no child below its minimum; the children run past the
 * edge instead.
 */
#include "platform/ui/containers.h"

#include <algorithm>
#include <cmath>

namespace vorlanes {

// Children queued for freeing are left out, so the others close up before the node is gone. The
// pointers are borrowed from the tree, so use them only while the children live.
std::vector<Control*> UiContainer::layout_children() const {
  std::vector<Control*> out;
  for (const auto& n : children())
    if (n->is_control() && static_cast<Control*>(n.get())->visible && !n->queued_for_free())
      out.push_back(static_cast<Control*>(n.get()));
  return out;
}

// A Control that is no UiControl carries no flags and counts as Fill.
int UiContainer::flags_h(const Control* c) {
  const UiControl* u = c->as_ui_control();
  return u ? u->size_flags_h : size_flags::Fill;
}
int UiContainer::flags_v(const Control* c) {
  const UiControl* u = c->as_ui_control();
  return u ? u->size_flags_v : size_flags::Fill;
}

namespace {
// One axis of a cell: the child's offset and length there.
void place_axis(int flags, float cell_pos, float cell_len, float min_len, float& pos, float& len) {
  // Fill wins over the shrink flags, and with none of the three the child sits at the start at its
  // minimum length. In a cell at 10, 50 long, a child of minimum 21 gets position 10 and length 50
  // with Fill, 24 and 21 centred, 39 and 21 at the end.
  if (flags & size_flags::Fill) {
    pos = cell_pos, len = std::max(cell_len, min_len);
  } else if (flags & size_flags::ShrinkCenter) {
    pos = cell_pos + std::floor((cell_len - min_len) / 2), len = min_len;
  } else if (flags & size_flags::ShrinkEnd) {
    pos = cell_pos + cell_len - min_len, len = min_len;
  } else {
    pos = cell_pos, len = min_len;
  }
}
}  // namespace

void UiContainer::fit_child(Control* c, const Rect2& cell) {
  const Vec2 m = c->minimum_size();
  Vec2 pos, sz;
  place_axis(flags_h(c), cell.x, cell.w, m.x, pos.x, sz.x);
  place_axis(flags_v(c), cell.y, cell.h, m.y, pos.y, sz.y);
  place(c, pos, sz);
}

// ---- box ----

Vec2 BoxContainer::content_minimum_size() const {
  return memo_minimum([this] { return compute_minimum(); });
}

Vec2 BoxContainer::compute_minimum() const {
  float main = 0, cross = 0;
  int n = 0;
  for (Control* c : layout_children()) {
    Vec2 m = c->minimum_size();
    main += vertical ? m.y : m.x;
    cross = std::max(cross, vertical ? m.x : m.y);
    ++n;
  }
  if (n > 1) main += static_cast<float>(separation) * (n - 1);
  return vertical ? Vec2(cross, main) : Vec2(main, cross);
}

void BoxContainer::sort_children() {
  const auto kids = layout_children();
  // Returning here also keeps the unsigned size() - 1 below from wrapping round.
  if (kids.empty()) return;
  const float avail = vertical ? size().y : size().x, cross = vertical ? size().x : size().y;
  std::vector<float> len(kids.size());
  float total = static_cast<float>(separation) * (kids.size() - 1);
  int expanders = 0;
  for (size_t i = 0; i < kids.size(); ++i) {
    Vec2 m = kids[i]->minimum_size();
    len[i] = vertical ? m.y : m.x;
    total += len[i];
    if ((vertical ? flags_v(kids[i]) : flags_h(kids[i])) & size_flags::Expand) ++expanders;
  }
  // Zero when the children need more than there is: they keep their minimum lengths and overflow
  // at the end.
  const float spare = std::max(0.0f, avail - total);
  float at = 0;
  if (expanders > 0) {
    // Whole pixels to each, the remainder to the last expanding child.
    float share = std::floor(spare / expanders), left = spare;
    // Two expanding children of minimum 20 and 30 with a gap of 4 in a length of 105 leave 51
    // spare. The first gets the share of 25 and becomes 45, the last takes the remaining 26 and
    // becomes 56, so they end exactly at 105.
    int seen = 0;
    for (size_t i = 0; i < kids.size(); ++i) {
      if (!((vertical ? flags_v(kids[i]) : flags_h(kids[i])) & size_flags::Expand)) continue;
      float add = ++seen == expanders ? left : share;
      len[i] += add, left -= add;
    }
  } else if (alignment == BoxAlign::Center) {
    at = std::floor(spare / 2);
  } else if (alignment == BoxAlign::End) {
    at = spare;
  }
  for (size_t i = 0; i < kids.size(); ++i) {
    Rect2 cell = vertical ? Rect2(0, at, cross, len[i]) : Rect2(at, 0, len[i], cross);
    // Along the main axis the child fills its slot; its own flags act across.
    Control* c = kids[i];
    const Vec2 m = c->minimum_size();
    Vec2 pos, sz;
    if (vertical) {
      place_axis(flags_h(c), cell.x, cell.w, m.x, pos.x, sz.x);
      // Only an expanding child can have a slot longer than its minimum. If it lacks Fill, it
      // keeps its minimum length and its own flags place it inside the slot.
      pos.y = cell.y, sz.y = cell.h;
      if (!(flags_v(c) & size_flags::Fill) && cell.h > m.y)
        place_axis(flags_v(c), cell.y, cell.h, m.y, pos.y, sz.y);
    } else {
      place_axis(flags_v(c), cell.y, cell.h, m.y, pos.y, sz.y);
      pos.x = cell.x, sz.x = cell.w;
      if (!(flags_h(c) & size_flags::Fill) && cell.w > m.x)
        place_axis(flags_h(c), cell.x, cell.w, m.x, pos.x, sz.x);
    }
    place(c, pos, sz);
    at += len[i] + static_cast<float>(separation);
  }
}

// ---- grid ----

GridContainer::Tracks GridContainer::tracks() const {
  const int cols = std::max(1, columns);
  const auto kids = layout_children();
  Tracks t;
  // Columns that no child reaches get no track, and so no gap: 2 children in 5 columns make 2
  // tracks. Rows round up: 7 children in 3 columns make (7 + 2) / 3 = 3.
  t.col_w.assign(std::min<size_t>(cols, kids.size()), 0);
  t.row_h.assign((kids.size() + cols - 1) / cols, 0);
  for (size_t i = 0; i < kids.size(); ++i) {
    Vec2 m = kids[i]->minimum_size();
    float& w = t.col_w[i % cols];
    float& h = t.row_h[i / cols];
    w = std::max(w, m.x), h = std::max(h, m.y);
  }
  return t;
}

namespace {
float sum_with_gaps(const std::vector<float>& v, int gap) {
  float s = 0;
  for (float x : v) s += x;
  return v.empty() ? 0 : s + static_cast<float>(gap) * (v.size() - 1);
}
// Spare room shared out between the marked tracks, whole pixels, the remainder to the last.
void spread(std::vector<float>& v, const std::vector<bool>& grow, float spare) {
  int n = static_cast<int>(std::count(grow.begin(), grow.end(), true));
  if (n == 0 || spare <= 0) return;
  float share = std::floor(spare / n), left = spare;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!grow[i]) continue;
    // n counts down to 0 at the last marked track: 10 spare over 3 tracks gives 3, 3 and 4.
    float add = --n == 0 ? left : share;
    v[i] += add, left -= add;
  }
}
}  // namespace

Vec2 GridContainer::content_minimum_size() const {
  return memo_minimum([this] { return compute_minimum(); });
}

Vec2 GridContainer::compute_minimum() const {
  Tracks t = tracks();
  return {sum_with_gaps(t.col_w, h_separation), sum_with_gaps(t.row_h, v_separation)};
}

void GridContainer::sort_children() {
  const int cols = std::max(1, columns);
  const auto kids = layout_children();
  Tracks t = tracks();
  std::vector<bool> grow_c(t.col_w.size(), false), grow_r(t.row_h.size(), false);
  for (size_t i = 0; i < kids.size(); ++i) {
    if (flags_h(kids[i]) & size_flags::Expand) grow_c[i % cols] = true;
    if (flags_v(kids[i]) & size_flags::Expand) grow_r[i / cols] = true;
  }
  spread(t.col_w, grow_c, size().x - sum_with_gaps(t.col_w, h_separation));
  spread(t.row_h, grow_r, size().y - sum_with_gaps(t.row_h, v_separation));
  float y = 0;
  for (size_t r = 0; r < t.row_h.size(); ++r) {
    float x = 0;
    for (size_t c = 0; c < t.col_w.size(); ++c) {
      size_t i = r * cols + c;
      if (i >= kids.size()) break;
      fit_child(kids[i], {x, y, t.col_w[c], t.row_h[r]});
      x += t.col_w[c] + static_cast<float>(h_separation);
    }
    y += t.row_h[r] + static_cast<float>(v_separation);
  }
}

// ---- flow ----

std::vector<FlowContainer::Line> FlowContainer::lines(float width) const {
  std::vector<Line> out;
  for (Control* c : layout_children()) {
    Vec2 m = c->minimum_size();
    // A child wider than the whole width still gets a line to itself. At width 100 with gaps of 4,
    // three children 40 wide make a line of two (84) and a line of one, since 84 + 4 + 40 = 128 is
    // too much.
    if (out.empty() || (!out.back().items.empty() && out.back().width + h_separation + m.x > width))
      out.push_back({});
    Line& l = out.back();
    l.width += (l.items.empty() ? 0 : static_cast<float>(h_separation)) + m.x;
    l.height = std::max(l.height, m.y);
    l.items.push_back(c);
  }
  return out;
}

Vec2 FlowContainer::content_minimum_size() const {
  return memo_minimum([this] { return compute_minimum(); });
}

Vec2 FlowContainer::compute_minimum() const {
  float w = 0;
  for (Control* c : layout_children()) w = std::max(w, c->minimum_size().x);
  float h = 0;
  // The height follows from the width the container has now, taken as no less than its widest
  // child or custom minimum. A width given in one layout round can thus change this height in the
  // next.
  const auto ls = lines(std::max(size().x, std::max(w, custom_minimum_size.x)));
  for (size_t i = 0; i < ls.size(); ++i)
    h += ls[i].height + (i ? static_cast<float>(v_separation) : 0);
  return {w, h};
}

void FlowContainer::sort_children() {
  float y = 0;
  for (const Line& l : lines(size().x)) {
    const float spare = std::max(0.0f, size().x - l.width);
    float x = alignment == BoxAlign::Center ? std::floor(spare / 2)
              : alignment == BoxAlign::End  ? spare
                                            : 0;
    for (Control* c : l.items) {
      const float w = c->minimum_size().x;
      // The cell is exactly the child's minimum width, so only the vertical flags have room to
      // act, within the line's height.
      fit_child(c, {x, y, w, l.height});
      x += w + static_cast<float>(h_separation);
    }
    y += l.height + static_cast<float>(v_separation);
  }
}

}  // namespace vorlanes
