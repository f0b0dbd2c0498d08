#pragma once
// The pixel-art toolkit's common ground: the palette of template letters, the two sides'
// colours and the window glass, the texture cache shared by every painter, the raster
// primitives (which write pixels without blending and drop writes outside the image), the
// text helpers in the pixel font, and the small pictures of the interface: cost plates,
// triangle tokens, HUD and text icons, roofs, reward icons, the card back, medals, the
// explosion and the cursor.
//
// An `Art` holds one game's side colours, glass, roof styles and trophies with the textures
// painted from them: the game owns one (in its look), and a test or a tool makes its own. The
// constants, the colour arithmetic, the raster primitives and the text helpers read none of it
// and stay static.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/pixel_font.h"
#include "platform/color.h"
#include "platform/draw_target.h"
#include "platform/geometry.h"
#include "platform/image.h"

namespace vorlanes {

// An opaque colour (or one with the alpha given) from six hex digits 0xrrggbb.
constexpr Color rgb(uint32_t hex, float a = 1.0f) {
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f,
          static_cast<float>((hex >> 8) & 0xff) / 255.0f, static_cast<float>(hex & 0xff) / 255.0f,
          a};
}

// A whole-pixel point.
struct Pt {
  int x = 0, y = 0;
};

// A template: rows of palette letters from the top, "." for untouched pixels.
using Rows = std::span<const std::string_view>;

// One entry of a colour list handed to the side-colour setters: a colour, or six hex digits.
struct ColorArg {
  Color c;
  ColorArg(const Color& color) : c(color) {}
  ColorArg(std::string_view hex) : c(Color::hex(hex)) {}
  ColorArg(const char* hex) : c(Color::hex(hex)) {}
};

using Shades3 = std::array<Color, 3>;
using Shades4 = std::array<Color, 4>;

struct Art {
  // ---- palette and named colours ----------------------------------------------------------
  struct PalEntry {
    char letter;
    Color color;
  };
  static const std::array<PalEntry, 24> PAL;
  static constexpr Color K = rgb(0x1a1423);
  static constexpr Color GOLD = rgb(0xf5d061);
  static constexpr Color WOOD = rgb(0xb07a4a);
  static constexpr Color WOOD_D = rgb(0x6b3f2a);
  static constexpr Color SKY_GLASS = rgb(0x69d2e7);
  static constexpr Color MAGENTA = rgb(0xff00ff);  // a letter outside the palette
  static constexpr Color CLEAR = Color::transparent();

  // ---- side colours ------------------------------------------------------------------------
  // Side 0 is the left castle, side 1 the right one. Stone: light, mid, dark, darkest;
  // banner: light, mid, dark; glass: pane, gleam, reflected cloud. Each Art starts at these
  // defaults; its setters change them.
  static const std::array<Shades4, 2> DEFAULT_STONE;
  static const std::array<Shades3, 2> DEFAULT_BANNER;
  static const Shades3 DEFAULT_GLASS;
  std::array<Shades4, 2> STONE = DEFAULT_STONE;
  std::array<Shades3, 2> BANNER = DEFAULT_BANNER;
  Shades3 GLASS = DEFAULT_GLASS;
  static const std::array<std::string_view, 4> ENEMY_STONE;
  static const Shades3 ENEMY_BANNER;

  // Stores the colours; a change drops every texture whose key begins with a prefix of
  // BANNER_KEYS. A list of the wrong length or a side other than 0 and 1 is refused.
  void set_stone(int side, const std::vector<ColorArg>& colors);
  void set_banner(int side, const std::vector<ColorArg>& colors);
  // Stores the glass colours; a change drops the room textures ("r_") only.
  void set_glass(const Color& glass, const Color& gleam, const Color& cloud);

  // ---- colour arithmetic ---------------------------------------------------------------------
  static Color lighten(const Color& c, float f);              // each of r, g, b moved toward 1 by f
  static Color darken(const Color& c, float f);               // each of r, g, b times 1 − f
  static Color mix(const Color& c, const Color& d, float t);  // all four channels
  // Eight lowercase hex digits rrggbbaa, as colours are written in cache keys.
  static std::string hex8(const Color& c);

  // A template letter's colour: "Q" and "q" the side's mid and dark banner, a palette
  // letter its colour, anything else magenta.
  Color col(char letter, int side = 0) const;
  // A palette letter's colour, magenta for any other letter ("Q" and "q" need a side: `col`).
  static Color pal(char letter);

  // ---- dither -------------------------------------------------------------------------------
  static const std::array<int, 16> BAYER;
  // Ordered-dither threshold of a pixel, between 1/32 and 31/32; any sign of x and y.
  static float bayer(int x, int y);

  // ---- raster primitives (no blending; writes outside the image are dropped) ----------------
  static Image _img(int w, int h);
  static void px(Image& img, int x, int y, const Color& c);
  static void rect(Image& img, int x, int y, int w, int h, const Color& c);
  static void box(Image& img, int x, int y, int w, int h, const Color& fill,
                  const Color& outline = K);
  // Pixels whose own coordinates lie within r + 0.15 of the centre.
  static void disc(Image& img, float cx, float cy, float r, const Color& c);
  static void line(Image& img, int x0, int y0, int x1, int y1, const Color& c);
  static void tri(Image& img, Pt a, Pt b, Pt c, const Color& col);
  // "L" takes the legs letter; "." leaves the pixel; other letters through `col`.
  void stamp(Image& img, Rows rows, int x, int y, int side = 0, char legs = 0) const;

  // ---- the texture cache -------------------------------------------------------------------
  static const std::array<std::string_view, 9> BANNER_KEYS;
  // The texture under the key, painted by `build` (a callable returning the Image) on a miss
  // and kept until a colour change drops it. A template, so that asking again costs a lookup
  // and nothing more.
  template <class Build>
  TextureRef _cached(const std::string& key, Build&& build) const {
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    TextureRef t = Texture::make(build());
    cache_.emplace(key, t);
    return t;
  }

  // ---- text ---------------------------------------------------------------------------------
  static const BitmapFont& font();
  // Width at size 11, 22 or 33, including the gap after the last glyph.
  static float text_width(std::string_view s, int size = 11);
  // Lines of at most max_w pixels; never breaks before " :", " !" or " ?".
  static std::vector<std::string> wrap(std::string_view text, float max_w, int size = 11);
  // Text in the pixel font with its baseline-left at `pos`, on a view's target.
  static void draw_string(DrawTarget& t, Vec2 pos, std::string_view s, int size, const Color& c);
  // Centred on the point, with a `K` shadow one scale step right and down.
  static void text_centered(DrawTarget& t, Vec2 center, std::string_view s, int size,
                            const Color& c, bool shadow = true);
  // A rectangle outline of four bands that never overlap.
  static void frame(DrawTarget& t, const Rect2& r, const Color& c, float w = 1.0f);

  // ---- cost plates -------------------------------------------------------------------------
  // 3 × 5 digits, five row masks each: 4 the left column, 2 the middle, 1 the right.
  static const std::array<std::array<uint8_t, 5>, 10> COST_DIGITS;
  // 11 × 11 plate; kind 0 gold (normal price), 1 green (reduced), 2 grey purple (too dear).
  TextureRef cost_plate_tex(int cost, int kind = 0) const;

  // ---- triangle tokens and rings -----------------------------------------------------------
  TextureRef tri_token_tex(std::string_view kind) const;  // 15 × 15
  TextureRef tri_ring_tex(int side) const;                // 21 × 21; gold for a negative side

  // ---- HUD icons ----------------------------------------------------------------------------
  static const std::array<std::string_view, 24> HUD_KEYS;
  TextureRef hud_icon_tex(std::string_view key) const;  // 9 × 9, blank for an unknown key
  TextureRef hud_icon_big(std::string_view key, int factor = 2) const;  // factor 1 to 32

  // ---- text icons ---------------------------------------------------------------------------
  struct TextIcon {
    std::string_view name;
    std::array<std::string_view, 7> rows;
    int size;  // 7 or 5 rows in use
  };
  static const std::array<TextIcon, 8> TEXT_ICONS;
  TextureRef text_icon_tex(std::string_view key) const;  // 7 × 7

  // ---- roofs --------------------------------------------------------------------------------
  static constexpr int ROOF_W = 46, ROOF_H = 22, ROOF_OVER = 3;
  // Per side: "" or a portrait kind ("paysan", "moine", "mage", "soldat", "alchimiste", "roi").
  std::array<std::string, 2> ROOF_STYLE;
  // Banners of the beaten lords hung in the left castle; set by the match controller.
  std::vector<Shades3> TROPHIES;
  void set_roof(int side, std::string_view style);
  TextureRef roof_tex(int side) const;

  // ---- reward icons, card back ---------------------------------------------------------------
  TextureRef bonus_icon_tex(std::string_view key) const;  // 24 × 24: "throne" or "gold"
  TextureRef card_back_tex() const;                       // 72 × 96

  // ---- medals -------------------------------------------------------------------------------
  struct Emblem {
    std::string_view id;
    std::string_view rows;  // 7 × 7, glyph format
  };
  static const std::array<Emblem, 19> MEDAL_EMBLEMS;
  TextureRef medal_tex(std::string_view id, bool earned) const;  // 16 × 18
  TextureRef medal_glint_tex(std::string_view id, int step) const;

  // ---- explosion and cursor -----------------------------------------------------------------
  TextureRef boom_tex(int frame) const;  // 28 × 28, frames 0 to 5
  static const std::array<std::string_view, 15> CURSOR;
  TextureRef cursor_tex(int scale = 2) const;  // 10 × scale by 15 × scale, scale 1 to 32

  // ---- people and rooms ---------------------------------------------------------------------
  // People: 8 × 12 sprites from 10 template rows (head to hips), then legs or a robe.
  static constexpr int PERSON_W = 8, PERSON_H = 12;
  static constexpr int FLOOR = 26;  // the plank row of a room image, where people stand
  struct PersonDef {
    std::string_view kind;
    std::array<std::string_view, 10> rows;
    char L;                                // the legs letter; 0 for a robed kind
    std::array<std::string_view, 2> robe;  // rows 10 and 11 of a robed kind
  };
  static const std::array<PersonDef, 14> PEOPLE;
  static const PersonDef& person_def(std::string_view kind);  // the paysan for an unknown kind
  static const std::array<std::array<std::string_view, 2>, 2> LEGS;  // rows 10-11 of frames 0 and 1
  static const std::array<std::array<Color, 2>, 4> SKINS;            // light and shadow tones
  TextureRef person_tex(std::string_view kind, int side, int frame, bool flip, int skin = 0) const;
  // A ground shadow, then the person with its feet just above `foot`; facing < 0 mirrors.
  void draw_person(DrawTarget& ci, std::string_view kind, Vec2 foot, double t, float facing,
                   bool walking, int side = 0, int scale = 1, int skin = 0,
                   const Color& mod = Color::white()) const;

  // Room interiors, 40 × 30 per side: stone frame, back wall, shade, floor, furniture.
  struct RoomBg {
    std::string_view kind;
    Color wall, shade;
  };
  static const std::array<RoomBg, 28> ROOM_BG;
  static const RoomBg& room_bg(std::string_view kind);  // the caserne's for an unknown kind
  struct WallPattern {
    std::string_view kind, pattern;
  };
  static const std::array<WallPattern, 27> WALL_PATTERN;
  TextureRef room_tex(std::string_view kind, int side) const;
  Image _room_image(std::string_view kind, int side) const;
  // Staggered bricks in the side's four stone shades over the rectangle, clipped to the image.
  void _stone_wall(Image& img, int x0, int y0, int w, int h, int side, int bw = 8,
                   int bh = 5) const;
  static void _wall_pattern(Image& img, std::string_view kind, const Color& base);
  static void _throne_decor(Image& img, std::string_view style);
  void _furniture(Image& img, std::string_view kind, int side) const;

  // Room animations: small filled rectangles drawn over a room from a clock in seconds.
  struct RectPen {
    virtual ~RectPen() = default;
    virtual void fill(const Rect2& r, const Color& c) = 0;
  };
  void room_anim(RectPen& ci, std::string_view kind, double t, Vec2 ox = {}) const;
  void room_anim(DrawTarget& ci, std::string_view kind, double t, Vec2 ox = {}) const;
  static void _flame(RectPen& ci, Vec2 p, int f);  // palette colours only
  // A room card's picture: the room with its animation and its resident, top-left at `pos`.
  void draw_room_card(DrawTarget& ci, std::string_view kind, Vec2 pos, double t,
                      int side = 0) const;

  // ---- logo, frames, spell icons, sprites, chart, portraits --------------------------------
  // Light points of a room kind's interior, in pixels of the 40 × 30 room image.
  struct LightSet {
    std::string_view kind;
    std::array<Pt, 3> points;
    int count;
  };
  static const std::array<LightSet, 14> LIGHTS;
  TextureRef glow_tex() const;  // 21 × 21, its centre at (10, 10)

  // The stone-lettered logo: cells of LOGO_S pixels, bold glyphs of LOGO_BOLD (glyph format).
  static constexpr int LOGO_S = 5;
  struct BoldGlyph {
    char32_t ch;
    std::string_view rows;
  };
  static const std::array<BoldGlyph, 1> LOGO_BOLD;
  static constexpr int SHINE_FRAMES = 16;
  using CellSet = std::set<std::pair<int, int>>;
  static bool _is_letter(const CellSet& cells, Pt p, int ox, int oy, int s);
  Image _logo_image(std::string_view word) const;
  TextureRef logo_tex(std::string_view word = "VORLANES") const;  // 281 × 43 for the default word
  // The default word's logo, painted again when the banner shades differ from its key.
  const Image& _logo_base() const;
  TextureRef logo_sway_tex() const;
  TextureRef logo_shine_tex(int frame) const;

  // Nine-patch frames, buttons, ribbons and small interface pieces.
  static constexpr int FRAME_N = 24, FRAME_M = 9, RIBBON_M = 10;
  TextureRef panel_frame_tex(const Color& bg, const Color& border,
                             const Color& gem = rgb(0xc8323c)) const;
  TextureRef button_tex(const Color& fill, const Color& border,
                        bool pressed = false) const;                       // 12 × 12
  TextureRef small_frame_tex(const Color& bg, const Color& border) const;  // 12 × 12
  TextureRef vignette_tex(float strength) const;                           // 320 × 180
  TextureRef speech_tail_tex() const;                                      // 7 × 5
  TextureRef ribbon_tex(const Color& base = rgb(0x7a1f2e)) const;          // 32 × 22
  TextureRef grabber_tex(bool highlighted) const;                          // 7 × 11
  // Gold (or ash) lettering in the pixel font, cropped to its drawn rows.
  static Image _title_image(std::string_view text, int scale, bool ash);
  TextureRef title_tex(std::string_view text, int scale = 3, bool ash = false) const;

  // Spell-card icons, 32 × 32, keyed by the card's effect ("promote_chevalier", "promote_noble"
  // for the two promotions); an unknown key gives a transparent icon.
  Image _spell_image(std::string_view effect) const;
  TextureRef spell_tex(std::string_view effect) const;

  // Small sprites of the battlefield and the panels.
  static constexpr Pt DRAGON_SIZE = {44, 28};
  static constexpr Pt PERCH_SIZE = {24, 14};
  static constexpr Pt RAM_SIZE = {26, 16};
  TextureRef threat_tex(std::string_view kind, const Color& c, bool mirror = false) const;  // 7 × 7
  TextureRef link_tex() const;       // 8 × 6
  TextureRef tip_arrow_tex() const;  // 9 × 9
  TextureRef dragon_perch_tex(int frame) const;
  TextureRef dragon_tex(int frame, bool mirror = false) const;
  TextureRef ram_tex(bool mirror = false) const;
  // The campaign's peaks at night, 384 × 80; step = lords beaten, frame 0 to 3.
  TextureRef map_tex(int step, int frame = 0) const;
  // A copy of the end-of-match chart with its plot shown up to the fraction, left to right.
  static Image chart_reveal_image(const Image& chart, float fraction);

  // End-of-match chart, 240 × 48, never cached. Samples hold side 0's then side 1's value.
  TextureRef hp_chart(const std::vector<std::vector<int>>& history, int max_hp,
                      float reveal = 1.0f) const;
  // Lord portraits, 26 × 30, in the right castle's banner colours.
  static constexpr int PORTRAIT_W = 26, PORTRAIT_H = 30;
  static void _ellipse(Image& img, float cx, float cy, float rx, float ry, const Color& c);
  Image _portrait_image(std::string_view kind) const;
  TextureRef portrait_tex(std::string_view kind) const;
  TextureRef portrait_blink_tex(std::string_view kind) const;
  TextureRef portrait_talk_tex(std::string_view kind) const;

  // The default word's logo and the banner shades it was painted in.
  mutable Image _logo_img;
  mutable std::string _logo_key;

 private:
  void forget_prefixes(std::span<const std::string_view> prefixes);

  // Every texture painted so far, by key; a painter is const, and so is asking again.
  mutable std::map<std::string, TextureRef> cache_;
};

}  // namespace vorlanes
