/*
 * Measures text and cuts it to a width, between characters in fit_prefix and between words in
 * wrap_text. Both measure through text_width, which gives 0 without a font; fill_lines does the
 * walking for wrap_text, which only decides whether a word still fits.
 */
#include "platform/ui/text.h"

namespace vorlanes {

float text_width(const UiFont* font, std::string_view text, int size) {
  return font && !text.empty() ? font->text_width(text, size) : 0.0f;
}

namespace {
size_t next_cp(std::string_view s, size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}
}  // namespace

std::string bind_marks(std::string_view text) {
  std::string s;
  // Each replaced space grows from one byte to two in UTF-8, hence the spare room.
  s.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' && !breaks_line(text, i))
      s += "\u00a0";
    else
      s += text[i];
  }
  return s;
}

std::string_view fit_prefix(const UiFont* font, std::string_view text, int size, float width) {
  size_t end = 0;
  while (end < text.size()) {
    size_t n = next_cp(text, end);
    // The start is measured whole each time, not summed from single characters; the first one too
    // wide ends the search.
    if (text_width(font, text.substr(0, n), size) > width) break;
    end = n;
  }
  return text.substr(0, end);
}

std::vector<std::string> wrap_text(const UiFont* font, std::string_view text, int size,
                                   float max_width) {
  if (max_width <= 0) {  // the paragraphs as they are
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
      const size_t nl = text.find('\n', start);
      lines.emplace_back(
          text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
      if (nl == std::string_view::npos) return lines;
      start = nl + 1;
    }
  }
  return fill_lines<std::string>(text, [&](std::string& line, std::string_view word, bool) {
    // The first word is taken unmeasured. fill_lines relies on this: a word refused once must be
    // taken by the new line.
    if (line.empty()) {
      line = word;
      return true;
    }
    // Words are joined by one space, so several in a row shrink to one when wrapping.
    std::string candidate = line + " " + std::string(word);
    if (text_width(font, candidate, size) > max_width) return false;
    line = std::move(candidate);
    return true;
  });
}

}  // namespace vorlanes
