#pragma once
// UTF-8 reading and writing for the game's French texts.
#include <string>
#include <string_view>

namespace vorlanes {

constexpr char32_t UTF8_BAD = U'\ufffd';

// The code point at s[i], moving i past it; a broken sequence gives U+FFFD and moves one byte.
char32_t utf8_next(std::string_view s, size_t& i);
void utf8_append(std::string& out, char32_t c);
inline std::string utf8_encode(char32_t c) {
  std::string out;
  utf8_append(out, c);
  return out;
}

}  // namespace vorlanes
