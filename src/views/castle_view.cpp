#include "views/castle_view.h"

#include <algorithm>
#include <cmath>

#include "views/layout.h"
#include "views/match_look.h"

namespace vorlanes {

void CastleView::drop(RoomView* v) {
  if (inside_tree())
    v->queue_free();
  else
    remove_child(v);  // outside a tree there is no end of frame to wait for
}

void CastleView::clear() {
  for (RoomView* v : views) drop(v);
  views.clear();
}

Vec2 CastleView::room_pos(int col, int row) const {
  const Rect2 r = Layout::cell_rect(side, col, row);
  return {side == 1 ? r.x + r.w : r.x, r.y};
}

RoomView* CastleView::view_of(int id) const {
  for (RoomView* v : views)
    if (v->room_id == id) return v;
  return nullptr;
}

Vec2 CastleView::center_of(int id, Vec2 fallback) const {
  const RoomView* v = view_of(id);
  return v ? v->center() : fallback;
}

void CastleView::remove_view(int id) {
  auto it =
      std::find_if(views.begin(), views.end(), [id](RoomView* v) { return v->room_id == id; });
  if (it == views.end()) return;
  RoomView* v = *it;
  views.erase(it);
  drop(v);
}

int CastleView::roof_col(const Castle& c) {
  int best = 1, col = -1;
  for (int i = 0; i < COLS; ++i) {
    const int h = static_cast<int>(c.cols[i].size());
    if (h > best || (h == best && h > 1 && i == GameState::THRONE_COL)) {
      col = i;
      best = h;
    }
  }
  return col;
}

void CastleView::sync(const Castle& c, bool animate, bool remove) {
  // 1. Empty columns.
  std::vector<int> empty;
  for (int i = 0; i < COLS; ++i)
    if (c.cols[i].empty()) empty.push_back(i);
  if (empty != empty_cols) empty_cols = std::move(empty);

  // 2. The roof column.
  const int roof = roof_col(c);
  const int shield = c.wall != ABSENT ? (c.wall_left != ABSENT ? c.wall_left : 1) : 0;

  // 3. Every room, column by column from the ground up.
  MatchLook* lk = look_for(*this, look);
  std::vector<int> seen;
  for (int col = 0; col < COLS; ++col) {
    const Column& column = c.cols[col];
    const int height = static_cast<int>(column.size());
    for (int row = 0; row < height; ++row) {
      const Room& r = column[row];
      const Vec2 target = room_pos(col, row);
      seen.push_back(r.id);
      RoomView* v = view_of(r.id);
      if (!v) {
        auto made = std::make_unique<RoomView>();
        v = made.get();
        v->setup(r, side);
        if (r.kind == RoomKind::trone) v->person = throne_person;
        add_child(std::move(made));
        views.push_back(v);
        v->position = target;
        if (animate) {
          // A room put in under others rises from below; any other drops in from above.
          const bool under = row == 0 && height > 1;
          v->position = target + Vec2(0, under ? 18.0f : -56.0f);
          v->set_opacity(0);
          TweenRef tw = v->create_tween();
          tw->set_parallel();
          tw->property(&v->position, target, under ? 0.4 : 0.45)
              .set_ease(under ? Ease::QuadOut : Ease::BounceOut);
          tw->property(&v->modulate.a, 1.0f, 0.2);
          v->tw = tw;
        }
      } else if (!v->target || *v->target != target) {
        // A new cell. A move still running toward another cell stops here, even when the view
        // happens to stand in the new cell already (a move reversed within a frame or two).
        const bool moving = v->tw && v->tw->is_running();
        const bool away = (v->position - target).length() > 0.5f;
        if (away || moving) {
          if (v->tw) {
            v->tw->kill();
            v->set_opacity(1);
          }
          if (animate && away) {
            TweenRef tw = v->create_tween();
            tw->property(&v->position, target, 0.4).set_ease(Ease::BounceOut);
            if (target.y > v->position.y) {
              const float left = side == 1 ? target.x - 40 : target.x;
              const Vec2 at{left + 20, target.y + 30};
              tw->parallel().callback([this, at] { landed.emit(at); }).set_delay(0.14);
            }
            v->tw = tw;
          } else {
            v->position = target;
          }
        }
      }
      v->target = target;
      v->look = lk;
      v->update_data(r);
      v->is_top = row == height - 1;
      v->flag = col == GameState::THRONE_COL && v->is_top;
      v->roof = col == roof && v->is_top && height < MAX_ROWS;
      v->row = row;
      v->col = col;
      v->shield = shield;
      v->back_open = col == 0 || static_cast<int>(c.cols[col - 1].size()) <= row;
      v->front_open = col == COLS - 1 || static_cast<int>(c.cols[col + 1].size()) <= row;
    }
  }

  // 4. Views whose room left the record.
  if (remove) {
    std::vector<RoomView*> kept;
    for (RoomView* v : views) {
      if (std::find(seen.begin(), seen.end(), v->room_id) != seen.end())
        kept.push_back(v);
      else
        drop(v);
    }
    views = std::move(kept);
  }

  // 5. The perch: on the "roi" style the roof away from the throne column; otherwise, or
  // when there is none, the highest battlement below the top row without the flag.
  RoomView* perch = nullptr;
  if (lk && lk->art.ROOF_STYLE[side] == "roi")
    for (RoomView* v : views)
      if (v->is_top && v->roof && !v->flag) perch = v;
  if (!perch) {
    float best = 0;
    for (RoomView* v : views) {
      if (!v->is_top || v->flag || v->roof || v->row >= MAX_ROWS - 1) continue;
      const float y = v->target ? v->target->y : v->position.y;
      if (!perch || y < best) {
        perch = v;
        best = y;
      }
    }
  }
  for (RoomView* v : views) v->perch = v == perch;
}

void CastleView::paint(DrawTarget& ci) {
  const MatchLook* lk = look_for(*this, look);
  if (!lk) return;
  const Shades4& st = lk->art.STONE[side];
  const Rect2 cr = Layout::castle_rect(side);
  const float x0 = cr.x - 4, w = cr.w + 8;
  ci.draw_rect({x0, 214, w, 6}, st[3]);
  for (float i = 0; i <= 150; i += 10) {
    ci.draw_rect({x0 + i + 1, 215, 8, 4}, st[2]);
    ci.draw_rect({x0 + i + 1, 215, 8, 1}, st[1]);
  }
  ci.draw_rect({x0, 220, w, 1}, Art::K);
  for (int col : empty_cols) draw_ruin(ci, st, col);
}

// A ruin looks the same at every redraw and in every match: its generator is seeded by its
// side and column.
void CastleView::draw_ruin(DrawTarget& ci, const Shades4& st, int col) const {
  const Rect2 r = Layout::cell_rect(side, col, 0);
  const float base = r.y + r.h;
  Rng g(static_cast<uint64_t>(side * 17 + col * 5 + 3));
  auto draw = [&g](int a, int b) { return static_cast<float>(g.randi_range(a, b)); };
  const float wx = r.x + draw(4, 10);
  for (int i = 0; i < 4; ++i) {
    const float x = wx + 4.0f * static_cast<float>(i);
    const float h = draw(5, 13) - 2.0f * static_cast<float>(std::abs(i - 1));
    ci.draw_rect({x, base - h, 4, h}, st[3]);
    ci.draw_rect({x, base - h + 1, 3, h - 1}, st[1]);
    ci.draw_rect({x, base - h + 1, 3, 1}, st[0]);
    for (float y = base - h + 3; y < base; y += 3) ci.draw_rect({x, y, 3, 1}, st[2]);
  }
  for (int k = 0; k < 7; ++k) {
    const float bx = r.x + draw(2, 34), bw = draw(2, 5), bh = draw(2, 3);
    ci.draw_rect({bx, base - bh, bw, bh}, st[3]);
    ci.draw_rect({bx, base - bh, bw - 1, bh - 1}, k % 2 == 0 ? st[1] : st[2]);
  }
  ci.draw_rect({r.x + draw(14, 22), base - 4, 12, 2}, rgb(0x3a2a28));
}

}  // namespace vorlanes
