/*
 * Turns hex colour text into floats, two digits per channel, with magenta standing for a wrong
 * length or a bad digit. For example, "80" becomes 8 * 16 + 0 = 128.
 */
#include "platform/color.h"

namespace vorlanes {

namespace {
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Color Color::hex(std::string_view text) {
  if (!text.empty() && text[0] == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return {1, 0, 1, 1};
  // Alpha starts at 255, so six digits give an opaque colour.
  uint8_t ch[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int hi = hex_digit(text[2 * i]), lo = hex_digit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return {1, 0, 1, 1};
    ch[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return from8({ch[0], ch[1], ch[2], ch[3]});
}

}  // namespace vorlanes
