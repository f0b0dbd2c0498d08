/*
 * Turns colour markup into runs, places their words on lines and draws them. set_text parses once
 * and raises version_; layout compares that number, the width, wrapping, font and size with those
 * of the kept layout and calls compute_layout only when one differs. Measuring and painting both
 * go through layout, so they agree on the lines. A piece carries its x within the line, while y
 * comes from line_step during painting.
 */
#include "platform/ui/rich_label.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/text.h"

namespace vorlanes {

namespace {
// Tested before Color::hex is called, so a colour tag with other characters is shown as text.
bool is_hex6(std::string_view s) {
  if (s.size() != 6) return false;
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}
}  // namespace

// Keeps a stack of open colours whose top applies to the text being read.
// "a[color=#ff0000]b[/color]c" gives three runs, of which only "b" has a colour. A colour left
// open lasts to the end.
std::vector<TextRun> parse_color_markup(std::string_view s) {
  std::vector<TextRun> out;
  std::vector<Color> stack;
  auto put = [&](std::string_view piece) {
    if (piece.empty()) return;
    const bool has = !stack.empty();
    const Color c = has ? stack.back() : Color();
    // A literal bracket is put on its own, so "a[b" comes in three pieces and joins into one run
    // here.
    if (!out.empty() && out.back().has_color == has && (!has || out.back().color == c)) {
      out.back().text += piece;
    } else {
      out.push_back({std::string(piece), has, c});
    }
  };
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '[') {
      size_t j = s.find('[', i);
      if (j == std::string_view::npos) j = s.size();
      put(s.substr(i, j - i));
      i = j;
      continue;
    }
    std::string_view rest = s.substr(i);
    if (rest.starts_with("[lb]")) {
      put("[");
      i += 4;
    } else if (rest.starts_with("[color=#") && rest.size() >= 15 && rest[14] == ']' &&
               is_hex6(rest.substr(8, 6))) {
      // The tag has a fixed length of 15: "[color=#" takes 8, the digits 6, and "]" stands at
      // index 14.
      stack.push_back(Color::hex(rest.substr(8, 6)));
      i += 15;
    } else if (rest.starts_with("[/color]") && !stack.empty()) {
      // A colour is open here, so the stack is not empty; a stray "[/color]" goes to the last
      // branch and is shown.
      stack.pop_back();
      i += 8;
    } else {
      put("[");  // not markup: shown as written
      ++i;
    }
  }
  return out;
}

void RichLabel::set_text(std::string markup) {
  markup_ = std::move(markup);
  runs_ = parse_color_markup(markup_);
  // The version starts at 1 and the kept layout at 0, so the first call of layout computes even if
  // no text was set.
  ++version_;
}

std::string RichLabel::plain_text() const {
  std::string s;
  for (const auto& r : runs_) s += r.text;
  return s;
}

float RichLabel::line_height() const {
  const UiFont* f = font();
  const int s = effective_font_size();
  return f ? f->line_height(s) : static_cast<float>(s);
}

float RichLabel::line_step() const { return line_height() + constant("line_spacing", 0); }

const std::vector<std::vector<RichLabel::Piece>>& RichLabel::layout() const {
  const UiFont* f = font();
  const int sz = effective_font_size();
  // Without wrapping the width is held at 0, so resizing the control does not discard the layout.
  // With wrapping it is at least 1, even before the control has a size.
  const float max_w = autowrap ? std::max({size().x, custom_minimum_size.x, 1.0f}) : 0.0f;
  if (laid_.version != version_ || laid_.width != max_w || laid_.wrap != autowrap ||
      laid_.font != f || laid_.size != sz) {
    laid_.lines = compute_layout(max_w);
    laid_.version = version_, laid_.width = max_w, laid_.wrap = autowrap, laid_.font = f,
    laid_.size = sz;
  }
  // The reference points into the kept layout, whose lines are replaced at the next recompute.
  return laid_.lines;
}

// Gathers a word across runs before placing it, so a word that changes colour inside moves to the
// next line whole. A space between words is held back as pending and takes up width only when
// another word follows on the line.
std::vector<std::vector<RichLabel::Piece>> RichLabel::compute_layout(float max_w) const {
  const UiFont* f = font();
  const int sz = effective_font_size();
  const float space = text_width(f, " ", sz);
  std::vector<std::vector<Piece>> lines(1);
  float x = 0;
  bool line_has_word = false;
  // A word: the pieces between spaces, which may change colour inside.
  std::vector<Piece> word;
  float word_w = 0;
  bool pending_space = false;
  auto flush_word = [&] {
    if (word.empty()) return;
    // With max_w 100, x 70, a space of 5 and a word of 30, start is 75 and the end 105, so the
    // word opens a new line at 0 and the space is dropped. A word wider than max_w stays on a line
    // that has no word yet, which avoids an empty line before it.
    float start = line_has_word ? x + (pending_space ? space : 0) : x;
    if (autowrap && line_has_word && start + word_w > max_w) {
      lines.emplace_back();
      start = 0;
    }
    for (auto& p : word) {
      // Until now p.x was the offset inside the word.
      p.x += start;
      lines.back().push_back(p);
    }
    x = start + word_w;
    line_has_word = true;
    word.clear();
    word_w = 0;
    pending_space = false;
  };
  for (const TextRun& r : runs_) {
    size_t i = 0;
    while (i < r.text.size()) {
      const char c = r.text[i];
      if (c == '\n') {
        flush_word();
        // The new line is added at once, so a text ending in "\n" has an empty last line.
        lines.emplace_back();
        x = 0, line_has_word = false, pending_space = false;
        ++i;
        continue;
      }
      // A space before ":", "!" or "?" is no break but part of the word, which keeps "Oui !" on
      // one line.
      if (c == ' ' && !(i + 1 < r.text.size() &&
                        (r.text[i + 1] == ':' || r.text[i + 1] == '!' || r.text[i + 1] == '?'))) {
        flush_word();
        if (line_has_word) {
          if (pending_space) x += space;  // several spaces in a row keep their width
          pending_space = true;
        } else {
          // Leading spaces indent the line only when not wrapping.
          x += autowrap ? 0 : space;
        }
        ++i;
        continue;
      }
      size_t j = i + 1;
      while (j < r.text.size() && r.text[j] != '\n' &&
             !(r.text[j] == ' ' &&
               !(j + 1 < r.text.size() &&
                 (r.text[j + 1] == ':' || r.text[j + 1] == '!' || r.text[j + 1] == '?'))))
        ++j;
      std::string piece = r.text.substr(i, j - i);
      const float w = text_width(f, piece, sz);
      // The width is measured before this because the piece is moved away here; word_w is still
      // the width of the pieces before it.
      word.push_back({std::move(piece), r.has_color, r.color, word_w});
      word_w += w;
      i = j;
    }
  }
  flush_word();
  return lines;
}

Vec2 RichLabel::content_minimum_size() const {
  if (!fit_content) return {};
  const auto& ls = layout();
  // Stays 0 when wrapping, since the lines then follow from the width the control is given.
  float w = 0;
  if (!autowrap) {
    const UiFont* f = font();
    // The last piece is the rightmost, so its end is the line's width; trailing spaces place no
    // piece and do not count.
    for (const auto& l : ls)
      if (!l.empty())
        w = std::max(w, l.back().x + text_width(f, l.back().text, effective_font_size()));
  }
  // There is at least one line even for an empty text, so ls.size() - 1 cannot wrap around. Three
  // lines of height 20 with a spacing of 4 need 20 + 2 * 24 = 68.
  return {w, line_height() + (ls.size() - 1) * line_step()};
}

void RichLabel::paint(DrawTarget& t) {
  const UiFont* f = font();
  if (!f) return;
  const int sz = effective_font_size();
  const Color base = color("default_color", Color::white());
  const float asc = f->ascent(sz), step = line_step(), lh = line_height();
  float y = 0;
  for (const auto& line : layout()) {
    // When clipping, a line that does not fit in full height is left out, and so are those below
    // it.
    if (clip_contents && y + lh > size().y) break;
    for (const Piece& p : line) {
      std::string_view shown = p.text;
      if (clip_contents) {
        // Pieces run from left to right, so the rest of the line lies past the edge too.
        if (p.x >= size().x) break;
        shown = fit_prefix(f, shown, sz, size().x - p.x);
      }
      f->draw_text(t, {p.x, y + asc}, shown, sz, p.has_color ? p.color : base);
    }
    y += step;
  }
}

}  // namespace vorlanes
