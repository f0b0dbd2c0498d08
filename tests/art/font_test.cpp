/*
 * Pins the pixel font's glyph shapes, its atlas layout and the text widths built on them. Glyph
 * rows parse into an 11-row cell where '#' is ink: rows 0 and 1 are for capital accents, 2 to 8
 * for capitals, 9 and 10 for descenders. The bitmap tests work on single cells, the atlas test on
 * the shared font object packed from them, and the last test on the advances that the atlas glyphs
 * carry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/art.h"
#include "art/pixel_font.h"

using namespace vorlanes;

namespace {

// Decodes UTF-8 into code points. utf8_next moves i past the character it read, so the loop has no
// step of its own.
std::vector<char32_t> chars(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) out.push_back(utf8_next(s, i));
  return out;
}

// Gives −1 for a character with no bitmap, which matches no width in the table, so a missing glyph
// fails the test.
int width_of(char32_t c) {
  auto bm = PixelFont::bitmap(c);
  return bm.empty() ? -1 : static_cast<int>(bm[0].size());
}

// The row is not range-checked; the bitmap must have it, so an empty one must not be passed.
bool row_empty(const std::vector<std::string>& bm, int row) {
  return bm[row].find('#') == std::string::npos;
}

}  // namespace

TEST(PixelFont, GlyphWidthsFollowTheTable) {
  const std::vector<std::pair<int, std::string>> table = {
      {1, "i.:!'·"},
      {2, "jl,;()•"},
      {3, "Icfrtı1\"-+=/×<>*çîï°"},
      {4, "ABCDEFGHJKLNOPQRSUZabdeghknopqsuxyz023456789?«»éèêëàâùûüôöÉÈÊÀÇÔ"},
      {5, "MTVWXYmvw%…—"},
      {7, "Œœ"},
  };
  int count = 0;
  for (const auto& [w, list] : table)
    for (char32_t c : chars(list)) {
      EXPECT_EQ(width_of(c), w) << "U+" << std::hex << static_cast<uint32_t>(c);
      ++count;
    }
  // Guards against the lists decoding to too few characters, which would let the loop pass with
  // little checked.
  EXPECT_GE(count, 110);
}

TEST(PixelFont, RowsStayInTheirBands) {
  const std::u32string descenders = U"gjpqy,;çÇ";
  const std::u32string ascenders = U"bdfhklt";
  for (const auto& d : PixelFont::GLYPHS) {
    auto bm = PixelFont::parse(d.rows);
    ASSERT_EQ(bm.size(), 11u);
    EXPECT_TRUE(row_empty(bm, 0) && row_empty(bm, 1)) << static_cast<uint32_t>(d.ch);
    const bool desc = descenders.find(d.ch) != std::u32string::npos;
    // The cedilla letters are in the descender list because their mark hangs into rows 9 and 10.
    if (!desc) {
      EXPECT_TRUE(row_empty(bm, 9) && row_empty(bm, 10)) << static_cast<uint32_t>(d.ch);
    }
    const bool upper =
        (d.ch >= U'A' && d.ch <= U'Z') || d.ch == U'Œ' || (d.ch >= U'0' && d.ch <= U'9');
    if (upper) {
      // A capital or digit needs ink on both row 2 and row 8, so it fills the full height.
      EXPECT_FALSE(row_empty(bm, 2) || row_empty(bm, 8)) << static_cast<uint32_t>(d.ch);
    }
    const bool lower = (d.ch >= U'a' && d.ch <= U'z') || d.ch == U'œ' || d.ch == U'ı';
    // Letters without an ascender start at row 4; i and j are exempt because of their dots.
    if (lower && d.ch != U'i' && d.ch != U'j' && ascenders.find(d.ch) == std::u32string::npos) {
      EXPECT_TRUE(row_empty(bm, 2) && row_empty(bm, 3)) << static_cast<uint32_t>(d.ch);
    }
    if (lower) {
      EXPECT_FALSE(row_empty(bm, 4)) << static_cast<uint32_t>(d.ch);
    }
  }
  // The signs beyond the first table keep off the accent rows and the descent.
  std::vector<PixelFont::Def> signs(PixelFont::EXTRA.begin(), PixelFont::EXTRA.end());
  signs.insert(signs.end(), PixelFont::SIGNS.begin(), PixelFont::SIGNS.end());
  for (const auto& d : signs) {
    auto bm = PixelFont::parse(d.rows);
    EXPECT_TRUE(row_empty(bm, 0) && row_empty(bm, 1) && row_empty(bm, 9) && row_empty(bm, 10))
        << static_cast<uint32_t>(d.ch);
  }
  // The degree sign rides at the top of the capitals, nothing of it below row 4.
  auto deg = PixelFont::bitmap(U'°');
  EXPECT_FALSE(row_empty(deg, 2));
  for (int r = 5; r < 11; ++r) EXPECT_TRUE(row_empty(deg, r)) << r;
  for (char32_t c : std::u32string_view(U"gjpqy"))
    EXPECT_FALSE(row_empty(PixelFont::bitmap(c), 10));
  for (char32_t c : std::u32string_view(U",;")) EXPECT_FALSE(row_empty(PixelFont::bitmap(c), 9));
}

TEST(PixelFont, CapitalAParsesIntoTheCell) {
  auto a = PixelFont::bitmap(U'A');
  ASSERT_EQ(a.size(), 11u);
  for (const auto& row : a) EXPECT_EQ(row.size(), 4u);
  for (int r : {0, 1, 9, 10}) EXPECT_EQ(a[r], "....");
  EXPECT_EQ(a[5], "####");
  EXPECT_EQ(PixelFont::bitmap("g")[10], ".##.");
}

TEST(PixelFont, AliasesAndSpaces) {
  EXPECT_EQ(PixelFont::bitmap(U'\u2019'), PixelFont::bitmap(U'\''));
  EXPECT_EQ(PixelFont::bitmap(U'\u2013'), PixelFont::bitmap(U'-'));
  // An empty bitmap does not tell a space from an unknown character. The font object does: a space
  // has a glyph with an advance, an unknown character has none.
  EXPECT_TRUE(PixelFont::bitmap(U' ').empty());
  EXPECT_TRUE(PixelFont::bitmap(U'\u00a0').empty());
  EXPECT_TRUE(PixelFont::bitmap(U'\u202f').empty());
  EXPECT_TRUE(PixelFont::bitmap(U'€').empty());  // outside the set
  // Callers may change the list they get.
  auto a = PixelFont::bitmap(U'A');
  a[0] = "####";
  EXPECT_EQ(PixelFont::bitmap(U'A')[0], "....");
}

TEST(PixelFont, AccentsFollowTheMarkRules) {
  struct Probe {
    const char* ch;
    int x, y;
  };
  // Coordinates are column then row. Accents take rows 0 and 1 on capitals but rows 1 and 2 on
  // lowercase letters, and cedillas take rows 9 and 10.
  const Probe inked[] = {
      {"É", 2, 0}, {"É", 1, 1}, {"é", 2, 1},  {"é", 1, 2}, {"è", 1, 1},  {"è", 2, 2},
      {"ê", 1, 1}, {"ê", 2, 1}, {"ê", 0, 2},  {"ê", 3, 2}, {"î", 1, 1},  {"î", 0, 2},
      {"î", 2, 2}, {"ç", 1, 9}, {"ç", 0, 10}, {"Ç", 2, 9}, {"Ç", 1, 10}, {"ë", 0, 2},
      {"ë", 3, 2}, {"ï", 0, 2}, {"ï", 2, 2},  {"Ô", 1, 0}, {"Ô", 0, 1},  {"À", 1, 0},
  };
  for (const Probe& p : inked)
    EXPECT_EQ(PixelFont::bitmap(p.ch)[p.y][p.x], '#') << p.ch << " " << p.x << "," << p.y;
  // Row 3 stays free above a lowercase letter; the stem of ı starts on row 4.
  for (const char* s : {"é", "è", "ê", "ë", "à", "â", "ù", "û", "ü", "ô", "ö", "î", "ï"})
    EXPECT_EQ(PixelFont::bitmap(s)[3].find('#'), std::string::npos) << s;
  EXPECT_NE(PixelFont::bitmap("î")[4].find('#'), std::string::npos);
  // The accent adds exactly its pixels to the base letter.
  auto e = PixelFont::bitmap("e"), ea = PixelFont::bitmap("é");
  int diff = 0;
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 4; ++x) diff += e[y][x] != ea[y][x];
  // The acute is two pixels, (2, 1) and (1, 2), and nothing of the "e" below may move.
  EXPECT_EQ(diff, 2);
}

TEST(PixelFont, AtlasLayoutAndFontObject) {
  const BitmapFont& f = PixelFont::font();
  EXPECT_EQ(&f, &PixelFont::font());
  EXPECT_EQ(&f, &Art::font());
  const Image& atlas = f.atlas()->image();
  EXPECT_EQ(atlas.width(), 521);  // the first 110 glyphs in 517 columns, then the degree sign
  EXPECT_EQ(atlas.height(), 11);
  EXPECT_EQ(f.ascent(), 9);
  EXPECT_EQ(f.descent(), 2);
  // A glyph takes its width plus one blank column: "A" is 4 wide, so "B" starts at 5, and the
  // 3-wide degree sign at 517 ends the atlas at 521.
  const std::pair<char32_t, int> at[] = {{U'A', 0},   {U'B', 5},   {U'C', 10},
                                         {U'é', 420}, {U'Ô', 512}, {U'°', 517}};
  for (auto [c, x] : at) {
    const FontGlyph* g = f.glyph(c);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->rect.x, x);
    // The offset runs from the baseline up to the cell top, so it is the ascent negated.
    EXPECT_EQ(g->offset.y, -9);
  }
  // Ink is opaque white, the rest white at alpha 0: "A" has row 5 full at x 0 to 3.
  for (int x = 0; x < 4; ++x) EXPECT_EQ(atlas.get(x, 5), (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(atlas.get(4, 5), (Rgba8{255, 255, 255, 0}));
  EXPECT_EQ(f.glyph(U'\u2019')->advance, 2);
  EXPECT_EQ(f.glyph(U'\u2013')->advance, 4);
  // An alias reuses the atlas area of its base glyph and takes no columns of its own.
  EXPECT_EQ(f.glyph(U'\u2013')->rect, f.glyph(U'-')->rect);
  EXPECT_EQ(f.glyph(U'\u00a0')->advance, 3);
  EXPECT_EQ(f.glyph(U'\u00a0')->rect.w, 0);
  EXPECT_EQ(f.glyph(U'€'), nullptr);
}

TEST(PixelFont, TextWidths) {
  struct Case {
    const char* text;
    int size;
    float width;
  };
  // Widths add up advances, trailing gap included. For "œuvre" that is 8 + 5 + 6 + 4 + 5 = 28,
  // doubled at size 22; in "n€5" the unknown sign adds nothing, leaving 5 + 5.
  const Case cases[] = {
      {"œuvre", 11, 28}, {"œuvre", 22, 56}, {"a b", 11, 13},      {"a b", 22, 26}, {" ", 11, 3},
      {"A", 11, 5},      {"A", 22, 10},     {"A", 33, 15},        {"", 11, 0},     {"n°5", 11, 14},
      {"n€5", 11, 10},   {"l’a", 11, 10},   {"a\u00a0!", 11, 10},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Art::text_width(c.text, c.size), c.width) << c.text << " @" << c.size;
}
