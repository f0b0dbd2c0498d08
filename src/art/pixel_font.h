#pragma once
// The game's only typeface: an 11-pixel bitmap font for French text, defined as rows of
// "#" (ink) and "." joined by "|", and built at run time into one atlas and a font object.
// Capitals, digits and ascenders stand on cell rows 2 to 8; the x-height starts on row 4;
// descenders hang on rows 9 and 10; rows 0 and 1 carry only accents.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/color.h"
#include "platform/draw_target.h"
#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/utf8.h"

namespace vorlanes {

// One glyph record at the base size: advance, cell offset from the pen on the baseline,
// drawn size and the rectangle of the atlas it comes from (empty for spaces).
struct FontGlyph {
  int advance = 0;
  Vec2 offset;
  Vec2 size;
  Rect2 rect;
};

// A bitmap font of fixed base size, drawn only at whole multiples of it and never smoothed.
class BitmapFont {
 public:
  BitmapFont(Image atlas, int base_size, int ascent, int descent);

  const TextureRef& atlas() const { return atlas_; }
  int base_size() const { return base_; }
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }
  // The whole scale factor of a font size: the integer part of size / base, at least 1.
  int scale_of(int size) const;

  void add_glyph(char32_t ch, const FontGlyph& g) { glyphs_[ch] = g; }
  // The record of a character, or none for a character outside the font.
  const FontGlyph* glyph(char32_t ch) const;

  // Width in pixels of a UTF-8 text at the given size: the sum of the advances, times the scale.
  int width(std::string_view text, int size) const;
  // Draws the text with its baseline-left at `pos`; characters outside the font take no room.
  void draw(DrawTarget& target, Vec2 pos, std::string_view text, int size,
            const Color& color) const;

 private:
  TextureRef atlas_;
  int base_, ascent_, descent_;
  std::unordered_map<char32_t, FontGlyph> glyphs_;
};

struct PixelFont {
  static constexpr int CELL_H = 11;  // cell height and base size
  static constexpr int TOP = 2;      // cell row of a definition's first row
  static constexpr int SPACE = 3;    // advance of a space
  static constexpr int ASCENT = 9;   // cell top to baseline

  struct Def {
    char32_t ch;
    std::string_view rows;
  };
  struct Accent {
    char32_t ch;
    char32_t base;
    std::string_view mark;  // "acute", "grave", "circ", "trema" or "cedil"
  };
  struct Alias {
    char32_t ch;
    char32_t as;
  };

  static const std::array<Def, 82> GLYPHS;
  static const std::array<Def, 8> EXTRA;
  static const std::array<Accent, 20> ACCENTS;
  // Signs drawn after the accented letters in the atlas, so that no earlier glyph moves.
  static const std::array<Def, 1> SIGNS;
  static const std::array<Alias, 4> ALIASES;

  // The shared font object, built on the first call.
  static const BitmapFont& font();
  // A character's glyph as CELL_H rows of "#" and "."; empty for a space or a character
  // outside the set. A fresh list on every call.
  static std::vector<std::string> bitmap(char32_t ch);
  // The same for the first character of a UTF-8 text.
  static std::vector<std::string> bitmap(std::string_view utf8);

  // Parses one definition into its cell bitmap.
  static std::vector<std::string> parse(std::string_view def);
};

}  // namespace vorlanes
