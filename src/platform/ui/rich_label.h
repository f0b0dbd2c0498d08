#pragma once
// A label with coloured runs. Its markup is only "[color=#rrggbb]...[/color]" (nested colours
// come back on closing) and "[lb]" for a literal "["; any other bracket is shown as written.
// Either one line per "\n", cut at the control's edges when clipping, or words wrapped to
// the width; with fit_content the height grows to the text.
// Theme type "RichLabel": colour "default_color"; constant "line_spacing".
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/ui_control.h"

namespace vorlanes {

struct TextRun {
  std::string text;
  bool has_color = false;  // false: the label's default colour
  Color color;
  bool operator==(const TextRun& o) const {
    return text == o.text && has_color == o.has_color && (!has_color || color == o.color);
  }
};

// Markup to runs; neighbouring runs of one colour are joined.
std::vector<TextRun> parse_color_markup(std::string_view markup);

class RichLabel : public UiControl {
 public:
  RichLabel() { mouse_filter = MouseFilter::Ignore; }

  void set_text(std::string markup);
  const std::string& text() const { return markup_; }
  const std::vector<TextRun>& runs() const { return runs_; }
  // The text without its markup.
  std::string plain_text() const;

  bool autowrap = false;
  bool fit_content = false;
  bool clip_contents = false;

  struct Piece {
    std::string text;
    bool has_color;
    Color color;
    float x;
  };
  // Pieces of each line, placed, at the current width.
  const std::vector<std::vector<Piece>>& layout() const;

  std::string_view theme_type() const override { return "RichLabel"; }
  Vec2 content_minimum_size() const override;
  void paint(DrawTarget& t) override;

 private:
  float line_height() const;
  float line_step() const;
  std::vector<std::vector<Piece>> compute_layout(float max_w) const;
  std::string markup_;
  std::vector<TextRun> runs_;
  // The last layout, kept while the text, width, wrapping, font and size stay the same.
  mutable struct {
    uint64_t version = 0;
    float width = -1;
    bool wrap = false;
    const UiFont* font = nullptr;
    int size = 0;
    std::vector<std::vector<Piece>> lines;
  } laid_;
  uint64_t version_ = 1;
};

}  // namespace vorlanes
