#pragma once
// Containers place their shown child controls from the children's minimum sizes and size
// flags, whenever their own size changes and in the layout pass before each paint; their own
// minimum size is what the children need.
#include <vector>

#include "platform/ui/ui_control.h"

namespace vorlanes {

enum class BoxAlign { Begin, Center, End };

class UiContainer : public UiControl {
 public:
  UiContainer() { mouse_filter = MouseFilter::Pass; }
  virtual void sort_children() = 0;
  void on_resized() override { sort_children(); }
  bool is_container() const override { return true; }

  // The shown children that are controls, in tree order.
  std::vector<Control*> layout_children() const;
  static int flags_h(const Control* c);
  static int flags_v(const Control* c);
  // Places a child in a cell by its size flags.
  static void fit_child(Control* c, const Rect2& cell);
};

// A row (horizontal) or column (vertical) with gaps; spare room goes to the children that
// expand, or, when none does, is left before, around or after them by the alignment.
class BoxContainer : public UiContainer {
 public:
  explicit BoxContainer(bool vertical_) : vertical(vertical_) {}
  bool vertical;
  int separation = 4;
  BoxAlign alignment = BoxAlign::Begin;
  std::string_view theme_type() const override {
    return vertical ? "VBoxContainer" : "HBoxContainer";
  }
  Vec2 content_minimum_size() const override;
  void sort_children() override;

 private:
  Vec2 compute_minimum() const;
};

class VBoxContainer : public BoxContainer {
 public:
  VBoxContainer() : BoxContainer(true) {}
};
class HBoxContainer : public BoxContainer {
 public:
  HBoxContainer() : BoxContainer(false) {}
};

// Children row by row in `columns` columns; each column as wide as its widest child, each row
// as high as its highest; spare room goes to the columns and rows with an expanding child.
class GridContainer : public UiContainer {
 public:
  int columns = 1;  // below 1 counts as 1
  int h_separation = 4, v_separation = 4;
  std::string_view theme_type() const override { return "GridContainer"; }
  Vec2 content_minimum_size() const override;
  void sort_children() override;

 private:
  Vec2 compute_minimum() const;
  struct Tracks {
    std::vector<float> col_w, row_h;
  };
  Tracks tracks() const;
};

// Children left to right, on as many lines as the width needs, each line aligned.
class FlowContainer : public UiContainer {
 public:
  int h_separation = 4, v_separation = 4;
  BoxAlign alignment = BoxAlign::Begin;
  std::string_view theme_type() const override { return "FlowContainer"; }
  Vec2 content_minimum_size() const override;
  void sort_children() override;

 private:
  Vec2 compute_minimum() const;
  struct Line {
    std::vector<Control*> items;
    float width = 0, height = 0;
  };
  std::vector<Line> lines(float width) const;
};

}  // namespace vorlanes
