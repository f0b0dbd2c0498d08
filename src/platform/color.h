#pragma once
// Colours as four reals, 0 to 1 for stored colours; a tint may exceed 1.
#include <algorithm>
#include <cstdint>
#include <string_view>

namespace vorlanes {

// One 8-bit RGBA pixel, straight (not premultiplied) alpha.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  // Six hex digits rrggbb (or eight, rrggbbaa), with or without '#'; magenta when malformed.
  static Color hex(std::string_view text);
  static constexpr Color from8(Rgba8 p) {
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
  }
  // Clamped to [0, 1] and rounded to the nearest 8-bit step.
  Rgba8 to8() const;

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  bool is_white() const { return r == 1 && g == 1 && b == 1 && a == 1; }

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color transparent() { return {0, 0, 0, 0}; }
};

// Clamped to [0, 1] (a value that is not a number counts as 0), then to the nearest step.
inline uint8_t unit_to8(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

inline Rgba8 Color::to8() const { return {unit_to8(r), unit_to8(g), unit_to8(b), unit_to8(a)}; }

}  // namespace vorlanes
