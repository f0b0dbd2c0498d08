#pragma once
// Breaking a text into lines for the controls that show text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/font.h"

namespace vorlanes {

// Whether the space at s[i] may end a line: French sets a space before ":", "!" and "?",
// and a line never starts with one of them.
inline bool breaks_line(std::string_view s, size_t i) {
  return s[i] == ' ' &&
         !(i + 1 < s.size() && (s[i + 1] == ':' || s[i + 1] == '!' || s[i + 1] == '?'));
}

// The text with each space before ":", "!" or "?" made a no-break space, for the painters
// that keep the binding in the lines they hand back.
std::string bind_marks(std::string_view text);

// Greedy filling of lines, shared by every wrapped text: paragraphs end at "\n", and words
// are the pieces between the spaces that may end a line. `add(line, word, broke)` puts the
// word on the line and returns true when it fits; on false the line is closed and the word
// is added again to a new line, with `broke` true, and must be taken. An empty word is
// never handed over; an empty paragraph gives one empty line.
template <class Line, class Add>
std::vector<Line> fill_lines(std::string_view text, Add&& add) {
  std::vector<Line> lines;
  size_t start = 0;
  for (;;) {
    const size_t nl = text.find('\n', start);
    const std::string_view para =
        text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    Line line{};
    for (size_t p = 0; p <= para.size();) {
      size_t q = p;
      while (q < para.size() && !breaks_line(para, q)) ++q;
      const std::string_view word = para.substr(p, q - p);
      p = q + 1;
      if (word.empty()) continue;
      if (!add(line, word, false)) {
        lines.push_back(std::move(line));
        line = Line{};
        add(line, word, true);
      }
    }
    lines.push_back(std::move(line));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

// The lines of a text: split at "\n" and, when max_width > 0, broken between words so that each
// line fits (a word wider than the width stands alone on its line). A space before ":", "!"
// or "?" never breaks. Without a font every word measures 0.
std::vector<std::string> wrap_text(const UiFont* font, std::string_view text, int size,
                                   float max_width);
float text_width(const UiFont* font, std::string_view text, int size);
// The longest start of a text that fits in a width, cut between code points.
std::string_view fit_prefix(const UiFont* font, std::string_view text, int size, float width);

}  // namespace vorlanes
