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
// A space that may end a line: not one before ":", "!" or "?".
bool breakable(std::string_view s, size_t i) {
  return s[i] == ' ' && !(i + 1 < s.size() && (s[i + 1] == ':' || s[i + 1] == '!' || s[i + 1] == '?'));
}
}  // namespace

std::string_view fit_prefix(const UiFont* font, std::string_view text, int size, float width) {
  size_t end = 0;
  while (end < text.size()) {
    size_t n = next_cp(text, end);
    if (text_width(font, text.substr(0, n), size) > width) break;
    end = n;
  }
  return text.substr(0, end);
}

std::vector<std::string> wrap_text(const UiFont* font, std::string_view text, int size, float max_width) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (max_width <= 0) {
      lines.emplace_back(para);
    } else {
      // Words are the pieces between breakable spaces.
      std::string line;
      size_t p = 0;
      while (p <= para.size()) {
        size_t q = p;
        while (q < para.size() && !breakable(para, q)) ++q;
        std::string_view word = para.substr(p, q - p);
        p = q + 1;
        if (word.empty()) continue;
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (line.empty() || text_width(font, candidate, size) <= max_width) {
          line = std::move(candidate);
        } else {
          lines.push_back(std::move(line));
          line = std::string(word);
        }
      }
      lines.push_back(std::move(line));
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace vorlanes
