#pragma once
// One side's castle on the battlefield: its foundation and the ruins of its empty columns,
// and a room view per room of the castle record, kept in line with it by `sync` with falling,
// rising and moving rooms. The castle view stands at the stage's origin; its room views stand
// in their cells (mirrored, at the cell's top-right corner, on the right castle).
#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/signal.h"
#include "rules/game_state.h"
#include "views/room_view.h"

namespace vorlanes {

class MatchLook;

class CastleView : public Node2D {
 public:
  int side = 0;
  // The game's look (its art's stone and roof styles), handed down to the room views at every
  // sync; the tree's when unset.
  MatchLook* look = nullptr;
  // The room views in creation order: the tie-break of the perch and the drawing order.
  std::vector<RoomView*> views;
  std::vector<int> empty_cols;        // the columns that were empty at the last sync, ascending
  std::string throne_person = "roi";  // the king's person kind on a throne room made by sync

  // 0.14 s into a room's animated fall into a lower cell: the bottom centre of that cell.
  Signal<Vec2> landed;

  void setup(int s) { side = s == 1 ? 1 : 0; }
  // Frees every room view at the end of the frame; empty_cols stays.
  void clear();
  // Where the room view of that cell stands.
  Vec2 room_pos(int col, int row) const;
  Vec2 center_of(int id, Vec2 fallback = {}) const;
  RoomView* view_of(int id) const;
  // Brings the room views in line with the castle record; animated, new rooms drop or rise
  // into place and moved ones bounce to their new cell.
  void sync(const Castle& c, bool animate = true, bool remove = true);
  void remove_view(int id);

  // The column that carries the roof, -1 for none.
  static int roof_col(const Castle& c);

  void paint(DrawTarget& ci) override;

 private:
  void drop(RoomView* v);
  void draw_ruin(DrawTarget& ci, const Shades4& stone, int col) const;
};

}  // namespace vorlanes
