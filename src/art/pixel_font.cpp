/*
 * Turns glyph definitions written as text into one white-on-transparent atlas with a lookup table,
 * then measures and draws UTF-8 text with it. The first call of PixelFont::font() runs build_font,
 * which parses the definitions, derives the accented letters from their bases, packs the bitmaps
 * side by side and then records the space and the aliases. BitmapFont works from those records
 * alone and passes the caller's colour along with the white ink. PixelFont::bitmap bypasses the
 * atlas and parses the same tables anew on each call.
 */
#include "art/pixel_font.h"

#include <algorithm>

namespace vorlanes {

// Capitals and digits: 7 rows (cell rows 2 to 8). Lowercase: two empty rows above the
// x-height unless the letter has an ascender; descenders add rows 7 and 8 of the definition.
const std::array<PixelFont::Def, 82> PixelFont::GLYPHS = {{
    {U'A', ".##.|#..#|#..#|####|#..#|#..#|#..#"},
    {U'B', "###.|#..#|#..#|###.|#..#|#..#|###."},
    {U'C', ".##.|#..#|#...|#...|#...|#..#|.##."},
    {U'D', "###.|#..#|#..#|#..#|#..#|#..#|###."},
    {U'E', "####|#...|#...|###.|#...|#...|####"},
    {U'F', "####|#...|#...|###.|#...|#...|#..."},
    {U'G', ".##.|#..#|#...|#.##|#..#|#..#|.###"},
    {U'H', "#..#|#..#|#..#|####|#..#|#..#|#..#"},
    {U'I', "###|.#.|.#.|.#.|.#.|.#.|###"},
    {U'J', "..##|...#|...#|...#|#..#|#..#|.##."},
    {U'K', "#..#|#..#|#.#.|##..|#.#.|#..#|#..#"},
    {U'L', "#...|#...|#...|#...|#...|#...|####"},
    {U'M', "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#"},
    {U'N', "#..#|##.#|##.#|#.##|#.##|#..#|#..#"},
    {U'O', ".##.|#..#|#..#|#..#|#..#|#..#|.##."},
    {U'Œ', ".######|#..#...|#..#...|#..###.|#..#...|#..#...|.######"},
    {U'P', "###.|#..#|#..#|###.|#...|#...|#..."},
    {U'Q', ".##.|#..#|#..#|#..#|#..#|#.#.|.#.#"},
    {U'R', "###.|#..#|#..#|###.|#.#.|#..#|#..#"},
    {U'S', ".###|#...|#...|.##.|...#|...#|###."},
    {U'T', "#####|..#..|..#..|..#..|..#..|..#..|..#.."},
    {U'U', "#..#|#..#|#..#|#..#|#..#|#..#|.##."},
    {U'V', "#...#|#...#|#...#|#...#|.#.#.|.#.#.|..#.."},
    {U'W', "#...#|#...#|#...#|#.#.#|#.#.#|##.##|#...#"},
    {U'X', "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#"},
    {U'Y', "#...#|#...#|.#.#.|..#..|..#..|..#..|..#.."},
    {U'Z', "####|...#|...#|..#.|.#..|#...|####"},
    {U'a', "....|....|.##.|...#|.###|#..#|.###"},
    {U'b', "#...|#...|###.|#..#|#..#|#..#|###."},
    {U'c', "...|...|.##|#..|#..|#..|.##"},
    {U'd', "...#|...#|.###|#..#|#..#|#..#|.###"},
    {U'e', "....|....|.##.|#..#|####|#...|.###"},
    {U'f', ".##|#..|###|#..|#..|#..|#.."},
    {U'g', "....|....|.###|#..#|#..#|#..#|.###|...#|.##."},
    {U'h', "#...|#...|###.|#..#|#..#|#..#|#..#"},
    {U'i', "#|.|#|#|#|#|#"},
    {U'j', ".#|..|.#|.#|.#|.#|.#|.#|#."},
    {U'k', "#...|#...|#..#|#.#.|##..|#.#.|#..#"},
    {U'l', "#.|#.|#.|#.|#.|#.|.#"},
    {U'm', ".....|.....|####.|#.#.#|#.#.#|#.#.#|#.#.#"},
    {U'n', "....|....|###.|#..#|#..#|#..#|#..#"},
    {U'o', "....|....|.##.|#..#|#..#|#..#|.##."},
    {U'œ', ".......|.......|.##.##.|#..#..#|#..####|#..#...|.##.###"},
    {U'p', "....|....|###.|#..#|#..#|#..#|###.|#...|#..."},
    {U'q', "....|....|.###|#..#|#..#|#..#|.###|...#|...#"},
    {U'r', "...|...|#.#|##.|#..|#..|#.."},
    {U's', "....|....|.###|#...|.##.|...#|###."},
    {U't', "...|.#.|###|.#.|.#.|.#.|..#"},
    {U'u', "....|....|#..#|#..#|#..#|#..#|.###"},
    {U'v', ".....|.....|#...#|#...#|.#.#.|.#.#.|..#.."},
    {U'w', ".....|.....|#...#|#...#|#.#.#|#.#.#|.#.#."},
    {U'x', "....|....|#..#|#..#|.##.|#..#|#..#"},
    {U'y', "....|....|#..#|#..#|#..#|#..#|.###|...#|.##."},
    {U'z', "....|....|####|...#|.##.|#...|####"},
    {U'ı', "...|...|.#.|.#.|.#.|.#.|.#."},
    {U'0', ".##.|#..#|#..#|#.##|##.#|#..#|.##."},
    {U'1', ".#.|##.|.#.|.#.|.#.|.#.|###"},
    {U'2', ".##.|#..#|...#|..#.|.#..|#...|####"},
    {U'3', "###.|...#|...#|.##.|...#|...#|###."},
    {U'4', "..##|.#.#|#..#|####|...#|...#|...#"},
    {U'5', "####|#...|###.|...#|...#|#..#|.##."},
    {U'6', ".##.|#...|#...|###.|#..#|#..#|.##."},
    {U'7', "####|...#|...#|..#.|..#.|.#..|.#.."},
    {U'8', ".##.|#..#|#..#|.##.|#..#|#..#|.##."},
    {U'9', ".##.|#..#|#..#|.###|...#|...#|.##."},
    {U'.', ".|.|.|.|.|.|#"},
    {U',', "..|..|..|..|..|..|.#|#."},
    {U':', ".|.|.|#|.|.|#"},
    {U';', "..|..|..|.#|..|..|.#|#."},
    {U'!', "#|#|#|#|#|.|#"},
    {U'?', ".##.|#..#|...#|..#.|.#..|....|.#.."},
    {U'\'', "#|#"},
    {U'"', "#.#|#.#"},
    {U'-', "...|...|...|...|###"},
    {U'+', "...|...|...|.#.|###|.#."},
    {U'=', "...|...|...|###|...|###"},
    {U'/', "..#|..#|.#.|.#.|.#.|#..|#.."},
    {U'(', ".#|#.|#.|#.|#.|#.|.#"},
    {U')', "#.|.#|.#|.#|.#|.#|#."},
    {U'%', "##...|##..#|...#.|..#..|.#...|#..##|...##"},
    {U'·', ".|.|.|.|#"},
    {U'×', "...|...|...|#.#|.#.|#.#"},
}};

// Trailing blank rows can be left out, since parse fills the rest of the cell, but leading ones
// set the height: the ink of U'—' is definition row 4, which becomes cell row 6.
const std::array<PixelFont::Def, 8> PixelFont::EXTRA = {{
    {U'•', "..|..|..|##|##"},
    {U'«', "....|....|....|.#.#|#.#.|.#.#"},
    {U'»', "....|....|....|#.#.|.#.#|#.#."},
    {U'…', ".....|.....|.....|.....|.....|.....|#.#.#"},
    {U'—', ".....|.....|.....|.....|#####"},
    {U'<', "...|...|..#|.#.|#..|.#.|..#"},
    {U'>', "...|...|#..|.#.|..#|.#.|#.."},
    {U'*', "#.#|.#.|###|.#.|#.#"},
}};

// î and ï build on the dotless U'ı', so no dot is left under the mark, and that base is padded to
// three columns to give the mark room beside the stem. Each base needs a definition in a Def
// table, because build_font measures row 0 of the derived bitmap.
const std::array<PixelFont::Accent, 20> PixelFont::ACCENTS = {{
    {U'é', U'e', "acute"}, {U'è', U'e', "grave"}, {U'ê', U'e', "circ"},  {U'ë', U'e', "trema"},
    {U'à', U'a', "grave"}, {U'â', U'a', "circ"},  {U'ù', U'u', "grave"}, {U'û', U'u', "circ"},
    {U'ü', U'u', "trema"}, {U'ô', U'o', "circ"},  {U'ö', U'o', "trema"}, {U'ç', U'c', "cedil"},
    {U'î', U'ı', "circ"},  {U'ï', U'ı', "trema"}, {U'É', U'E', "acute"}, {U'È', U'E', "grave"},
    {U'Ê', U'E', "circ"},  {U'À', U'A', "grave"}, {U'Ç', U'C', "cedil"}, {U'Ô', U'O', "circ"},
}};

// The degree ring of "n°", raised to the top of the capitals.
const std::array<PixelFont::Def, 1> PixelFont::SIGNS = {{
    {U'°', ".#.|#.#|.#."},
}};

// These characters reuse another character's record and take no atlas space. bitmap resolves a
// single step, so an alias has to point at a defined glyph or the space, not at another alias.
const std::array<PixelFont::Alias, 4> PixelFont::ALIASES = {{
    {U'\u2019', U'\''},
    {U'\u2013', U'-'},
    {U'\u00a0', U' '},
    {U'\u202f', U' '},
}};

// ---------------------------------------------------------------------------------------------
// The font object

BitmapFont::BitmapFont(Image atlas, int base_size, int ascent, int descent)
    : atlas_(Texture::make(std::move(atlas))),
      base_(base_size),
      ascent_(ascent),
      descent_(descent) {}

int BitmapFont::scale_of(int size) const { return std::max(1, size / base_); }

const FontGlyph* BitmapFont::glyph(char32_t ch) const {
  auto it = glyphs_.find(ch);
  return it == glyphs_.end() ? nullptr : &it->second;
}

// utf8_next moves i on, which is what ends the loop. Characters without a record add nothing, as
// in draw, so the result equals the pen's travel, including the blank column after the last glyph.
// With advances of 5 for A and 2 for i, "Ai" at size 22 measures (5 + 2) * 2 = 14.
int BitmapFont::width(std::string_view text, int size) const {
  int k = scale_of(size), w = 0;
  for (size_t i = 0; i < text.size();) {
    if (const FontGlyph* g = glyph(utf8_next(text, i))) w += g->advance;
  }
  return w * k;
}

void BitmapFont::draw(DrawTarget& target, Vec2 pos, std::string_view text, int size,
                      const Color& color) const {
  const float k = static_cast<float>(scale_of(size));
  float pen = 0;
  for (size_t i = 0; i < text.size();) {
    const FontGlyph* g = glyph(utf8_next(text, i));
    if (!g) continue;
    // A space has an empty rectangle, so it skips the drawing but still moves the pen. The offset
    // lifts the cell off the baseline: at size 22 the scale is 2, so a baseline at y 100 puts the
    // cell top at 100 - 9 * 2 = 82 and its bottom at 104.
    if (g->rect.w > 0) {
      Rect2 dst(pos.x + pen + g->offset.x * k, pos.y + g->offset.y * k, g->size.x * k,
                g->size.y * k);
      target.draw_texture_rect_region(atlas_, dst, g->rect, color);
    }
    pen += g->advance * k;
  }
}

// ---------------------------------------------------------------------------------------------
// Building

namespace {

using Bitmap = std::vector<std::string>;

// Accented letters and aliases are not found here, so callers handle them separately. The pointer
// goes into a static table and needs no release.
const PixelFont::Def* find_def(char32_t ch) {
  for (const auto& d : PixelFont::GLYPHS)
    if (d.ch == ch) return &d;
  for (const auto& d : PixelFont::EXTRA)
    if (d.ch == ch) return &d;
  for (const auto& d : PixelFont::SIGNS)
    if (d.ch == ch) return &d;
  return nullptr;
}

void ink(Bitmap& bm, int x, int y) {
  if (y >= 0 && y < static_cast<int>(bm.size()) && x >= 0 && x < static_cast<int>(bm[y].size()))
    bm[y][x] = '#';
}

// The base letter's bitmap with the mark added above (or the cedilla below).
Bitmap derive(const PixelFont::Accent& a) {
  const PixelFont::Def* base = find_def(a.base);
  if (!base) return {};
  Bitmap bm = PixelFont::parse(base->rows);
  const int w = bm.empty() ? 0 : static_cast<int>(bm[0].size());
  const int c = w / 2;
  // A capital base carries its mark on rows 0 and 1, a lowercase one on rows 1 and 2.
  const bool capital = a.base >= U'A' && a.base <= U'Z';
  const int y0 = capital ? 0 : PixelFont::TOP - 1;
  if (a.mark == "acute") {
    // For é, c is 2 and y0 is 1, so the stroke falls on (2, 1) and (1, 2), and row 3 stays blank
    // above the x-height.
    ink(bm, c, y0);
    ink(bm, c - 1, y0 + 1);
  } else if (a.mark == "grave") {
    ink(bm, c - 1, y0);
    ink(bm, c, y0 + 1);
  } else if (a.mark == "circ") {
    // An even width has no middle column, so the peak is two pixels wide: ê inks columns 1 and 2,
    // then 0 and 3. The three-column base of î gets a one-pixel peak at column 1, then 0 and 2.
    if (w % 2 == 0) {
      ink(bm, c - 1, y0);
      ink(bm, c, y0);
      ink(bm, c - 2, y0 + 1);
      ink(bm, c + 1, y0 + 1);
    } else {
      ink(bm, c, y0);
      ink(bm, c - 1, y0 + 1);
      ink(bm, c + 1, y0 + 1);
    }
  } else if (a.mark == "trema") {
    ink(bm, 0, y0 + 1);
    ink(bm, w - 1, y0 + 1);
  } else if (a.mark == "cedil") {
    // These are cell rows 9 and 10, just under the baseline; one row further would fall outside
    // the cell.
    ink(bm, c, PixelFont::TOP + 7);
    ink(bm, c - 1, PixelFont::TOP + 8);
  }
  return bm;
}

std::unique_ptr<BitmapFont> build_font() {
  struct Entry {
    char32_t ch;
    Bitmap bm;
  };
  std::vector<Entry> all;
  for (const auto& d : PixelFont::GLYPHS) all.push_back({d.ch, PixelFont::parse(d.rows)});
  for (const auto& d : PixelFont::EXTRA) all.push_back({d.ch, PixelFont::parse(d.rows)});
  for (const auto& a : PixelFont::ACCENTS) all.push_back({a.ch, derive(a)});
  for (const auto& d : PixelFont::SIGNS) all.push_back({d.ch, PixelFont::parse(d.rows)});

  int total = 0;
  // The extra column per glyph keeps neighbours apart in the atlas. This sum must match the steps
  // of x below, or the last glyphs would not fit in the image.
  for (const auto& e : all) total += static_cast<int>(e.bm[0].size()) + 1;
  Image atlas(total, PixelFont::CELL_H, Rgba8{255, 255, 255, 0});
  // The records wait here because the font is created only once the atlas is fully painted and can
  // be moved into it.
  std::vector<std::pair<char32_t, FontGlyph>> records;
  int x = 0;
  for (const auto& e : all) {
    const int w = static_cast<int>(e.bm[0].size());
    for (int row = 0; row < PixelFont::CELL_H; ++row)
      for (int col = 0; col < w; ++col)
        if (e.bm[row][col] == '#') atlas.set(x + col, row, Rgba8{255, 255, 255, 255});
    FontGlyph g;
    // A is 4 columns wide and advances 5, which leaves one blank column between letters.
    g.advance = w + 1;
    g.offset = {0, -static_cast<float>(PixelFont::ASCENT)};
    g.size = {static_cast<float>(w), static_cast<float>(PixelFont::CELL_H)};
    g.rect = Rect2(static_cast<float>(x), 0, static_cast<float>(w),
                   static_cast<float>(PixelFont::CELL_H));
    records.push_back({e.ch, g});
    x += w + 1;
  }
  auto font = std::make_unique<BitmapFont>(std::move(atlas), PixelFont::CELL_H, PixelFont::ASCENT,
                                           PixelFont::CELL_H - PixelFont::ASCENT);
  for (const auto& [ch, g] : records) font->add_glyph(ch, g);
  FontGlyph space;
  space.advance = PixelFont::SPACE;
  space.offset = {0, -static_cast<float>(PixelFont::ASCENT)};
  font->add_glyph(U' ', space);
  // Aliases come last: two of them point at the space, and an alias whose target has no record yet
  // would be skipped.
  for (const auto& al : PixelFont::ALIASES)
    if (const FontGlyph* g = font->glyph(al.as)) font->add_glyph(al.ch, FontGlyph(*g));
  return font;
}

}  // namespace

std::vector<std::string> PixelFont::parse(std::string_view def) {
  std::vector<std::string_view> rows;
  size_t start = 0;
  while (true) {
    // The last piece has no bar after it, so npos ends the loop once that piece is stored; an
    // empty definition still yields one empty row.
    size_t bar = def.find('|', start);
    rows.push_back(def.substr(start, bar == std::string_view::npos ? def.npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  size_t w = 0;
  for (auto r : rows) w = std::max(w, r.size());
  Bitmap bm(CELL_H, std::string(w, '.'));
  // The cell has room for nine definition rows from TOP down, and further ones are cut off. The g
  // uses all nine: its row 8 lands on cell row 10.
  for (size_t i = 0; i < rows.size() && TOP + i < static_cast<size_t>(CELL_H); ++i)
    for (size_t j = 0; j < rows[i].size(); ++j) bm[TOP + i][j] = rows[i][j] == '#' ? '#' : '.';
  return bm;
}

const BitmapFont& PixelFont::font() {
  // A function-local static is initialised once, even when several threads make the first call,
  // and the object then lives until the program shuts down.
  static const std::unique_ptr<BitmapFont> f = build_font();
  return *f;
}

// Aliases are replaced first, so the curly apostrophe yields the straight one's bitmap, and a
// no-break space becomes a plain space, which has no definition and falls through to the empty
// result.
std::vector<std::string> PixelFont::bitmap(char32_t ch) {
  for (const auto& al : ALIASES)
    if (al.ch == ch) {
      ch = al.as;
      break;
    }
  if (const Def* d = find_def(ch)) return parse(d->rows);
  for (const auto& a : ACCENTS)
    if (a.ch == ch) return derive(a);
  return {};
}

std::vector<std::string> PixelFont::bitmap(std::string_view utf8) {
  if (utf8.empty()) return {};
  size_t i = 0;
  return bitmap(utf8_next(utf8, i));
}

}  // namespace vorlanes
