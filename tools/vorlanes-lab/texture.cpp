// "texture": calls one picture function of the art or the pixel font with arguments given as
// text, under the default side colours, glass and roof style, and writes the image it makes
// at its own size.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "art/art.h"
#include "art/pixel_font.h"
#include "lab.h"
#include "platform/utf8.h"

using namespace vorlanes;

namespace {

// Turns command-line words into one call of a picture function and a PNG file. A table maps each
// function name to its parameter list and to a callable that takes the parsed values. cmd_texture
// looks the name up, checks the argument count against that list, has parse convert each word or
// default by its declared type, runs the callable and writes the result. The callables read their
// values by position through one-letter getters, so each parameter list and the getters beside it
// must agree in order and type.
enum class Type { Int, Real, Text, Bool, Colour };
using Value = std::variant<long long, double, std::string, bool, Color>;

// A parameter with a default may be left out. Since arguments are matched by position, parameters
// with defaults must come last in a list.
struct Param {
  std::string name;
  Type type;
  std::optional<std::string> def;  // the default, written as on the command line
};

// make expects one value for each entry of params, in the same order, with the defaults already
// filled in; it does no count check of its own.
struct Func {
  std::vector<Param> params;
  std::function<Image(const std::vector<Value>&)> make;
};

// The getters throw std::bad_variant_access when the value holds another alternative than the one
// asked for. The cast to int loses nothing, because parse refuses integers beyond a million either
// way.
int N(const Value& v) { return static_cast<int>(std::get<long long>(v)); }
float R(const Value& v) { return static_cast<float>(std::get<double>(v)); }
const std::string& S(const Value& v) { return std::get<std::string>(v); }
bool B(const Value& v) { return std::get<bool>(v); }
const Color& C(const Value& v) { return std::get<Color>(v); }
// A null texture becomes an empty image, which cmd_texture reports as a failure instead of writing
// a file.
Image img(const TextureRef& t) { return t ? t->image() : Image(); }

// Leaving def out, or passing nullptr, makes the parameter required; an empty string would still
// count as a default.
Param p(const char* name, Type t, const char* def = nullptr) {
  return {name, t, def ? std::optional<std::string>(def) : std::nullopt};
}
constexpr Type INT = Type::Int, REAL = Type::Real, TEXT = Type::Text, BOOL = Type::Bool,
               COLOUR = Type::Colour;

// Draws one glyph from its rows of text, one pixel for each character, painting white where the
// row has '#'.
Image glyph_image(const std::string& ch) {
  const auto rows = PixelFont::bitmap(std::string_view(ch));
  int w = 0;
  // Rows may differ in length, so the longest sets the width: rows of 3, 5 and 4 characters give
  // an image 5 wide. The inner loop below stops at each row's own end.
  for (const auto& r : rows) w = std::max(w, static_cast<int>(r.size()));
  Image out(w, static_cast<int>(rows.size()));
  for (int y = 0; y < static_cast<int>(rows.size()); ++y)
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
      if (rows[y][x] == '#') out.set(x, y, {255, 255, 255, 255});
  return out;
}

// The functions, painting with `art`, which must outlive the map.
std::map<std::string, Func> funcs(const Art& art) {
  // Each callable keeps a reference to art, not a copy. The keys are the names as cmd_texture
  // looks them up, after it has removed an "Art." prefix; "font" and "PixelFont.font" are separate
  // entries that read the atlas of different font objects.
  return {
      {"room_tex",
       {{p("kind", TEXT), p("side", INT)},
        [&art](auto& a) { return img(art.room_tex(S(a[0]), N(a[1]))); }}},
      {"roof_tex", {{p("side", INT)}, [&art](auto& a) { return img(art.roof_tex(N(a[0]))); }}},
      {"person_tex",
       {{p("kind", TEXT), p("side", INT), p("frame", INT), p("flip", BOOL), p("skin", INT, "0")},
        [&art](auto& a) {
          // Index 4 is valid even when the user gives no skin, because cmd_texture adds the
          // default "0" to the values first.
          return img(art.person_tex(S(a[0]), N(a[1]), N(a[2]), B(a[3]), N(a[4])));
        }}},
      {"spell_tex", {{p("id", TEXT)}, [&art](auto& a) { return img(art.spell_tex(S(a[0]))); }}},
      {"portrait_tex",
       {{p("kind", TEXT)}, [&art](auto& a) { return img(art.portrait_tex(S(a[0]))); }}},
      {"portrait_blink_tex",
       {{p("kind", TEXT)}, [&art](auto& a) { return img(art.portrait_blink_tex(S(a[0]))); }}},
      {"portrait_talk_tex",
       {{p("kind", TEXT)}, [&art](auto& a) { return img(art.portrait_talk_tex(S(a[0]))); }}},
      {"hud_icon_tex",
       {{p("key", TEXT)}, [&art](auto& a) { return img(art.hud_icon_tex(S(a[0]))); }}},
      {"hud_icon_big",
       {{p("key", TEXT), p("k", INT, "2")},
        [&art](auto& a) { return img(art.hud_icon_big(S(a[0]), N(a[1]))); }}},
      {"text_icon_tex",
       {{p("key", TEXT)}, [&art](auto& a) { return img(art.text_icon_tex(S(a[0]))); }}},
      {"cost_plate_tex",
       {{p("n", INT), p("kind", INT, "0")},
        [&art](auto& a) { return img(art.cost_plate_tex(N(a[0]), N(a[1]))); }}},
      {"tri_token_tex",
       {{p("kind", TEXT)}, [&art](auto& a) { return img(art.tri_token_tex(S(a[0]))); }}},
      {"tri_ring_tex",
       {{p("side", INT)}, [&art](auto& a) { return img(art.tri_ring_tex(N(a[0]))); }}},
      {"threat_tex",
       {{p("kind", TEXT), p("c", COLOUR), p("flip", BOOL, "false")},
        [&art](auto& a) { return img(art.threat_tex(S(a[0]), C(a[1]), B(a[2]))); }}},
      {"link_tex", {{}, [&art](auto&) { return img(art.link_tex()); }}},
      {"glow_tex", {{}, [&art](auto&) { return img(art.glow_tex()); }}},
      {"vignette_tex",
       {{p("strength", REAL)}, [&art](auto& a) { return img(art.vignette_tex(R(a[0]))); }}},
      {"dragon_tex",
       {{p("frame", INT), p("flip", BOOL, "false")},
        [&art](auto& a) { return img(art.dragon_tex(N(a[0]), B(a[1]))); }}},
      {"dragon_perch_tex",
       {{p("frame", INT)}, [&art](auto& a) { return img(art.dragon_perch_tex(N(a[0]))); }}},
      {"ram_tex",
       {{p("flip", BOOL, "false")}, [&art](auto& a) { return img(art.ram_tex(B(a[0]))); }}},
      {"boom_tex", {{p("frame", INT)}, [&art](auto& a) { return img(art.boom_tex(N(a[0]))); }}},
      {"card_back_tex", {{}, [&art](auto&) { return img(art.card_back_tex()); }}},
      {"medal_tex",
       {{p("id", TEXT), p("got", BOOL)},
        [&art](auto& a) { return img(art.medal_tex(S(a[0]), B(a[1]))); }}},
      {"medal_glint_tex",
       {{p("id", TEXT), p("f", INT)},
        [&art](auto& a) { return img(art.medal_glint_tex(S(a[0]), N(a[1]))); }}},
      {"map_tex",
       {{p("step", INT), p("frame", INT, "0")},
        [&art](auto& a) { return img(art.map_tex(N(a[0]), N(a[1]))); }}},
      {"logo_tex",
       {{p("word", TEXT, "VORLANES")}, [&art](auto& a) { return img(art.logo_tex(S(a[0]))); }}},
      {"logo_sway_tex", {{}, [&art](auto&) { return img(art.logo_sway_tex()); }}},
      {"logo_shine_tex",
       {{p("frame", INT)}, [&art](auto& a) { return img(art.logo_shine_tex(N(a[0]))); }}},
      {"bonus_icon_tex",
       {{p("key", TEXT)}, [&art](auto& a) { return img(art.bonus_icon_tex(S(a[0]))); }}},
      {"panel_frame_tex",
       {{p("bg", COLOUR), p("border", COLOUR), p("gem", COLOUR, "c8323c")},
        [&art](auto& a) { return img(art.panel_frame_tex(C(a[0]), C(a[1]), C(a[2]))); }}},
      {"small_frame_tex",
       {{p("bg", COLOUR), p("border", COLOUR)},
        [&art](auto& a) { return img(art.small_frame_tex(C(a[0]), C(a[1]))); }}},
      {"button_tex",
       {{p("fill", COLOUR), p("border", COLOUR), p("pressed", BOOL, "false")},
        [&art](auto& a) { return img(art.button_tex(C(a[0]), C(a[1]), B(a[2]))); }}},
      {"ribbon_tex",
       {{p("base", COLOUR, "7a1f2e")}, [&art](auto& a) { return img(art.ribbon_tex(C(a[0]))); }}},
      {"speech_tail_tex", {{}, [&art](auto&) { return img(art.speech_tail_tex()); }}},
      {"tip_arrow_tex", {{}, [&art](auto&) { return img(art.tip_arrow_tex()); }}},
      {"grabber_tex",
       {{p("hot", BOOL)}, [&art](auto& a) { return img(art.grabber_tex(B(a[0]))); }}},
      {"cursor_tex",
       {{p("scale", INT, "2")}, [&art](auto& a) { return img(art.cursor_tex(N(a[0]))); }}},
      {"title_tex",
       {{p("text", TEXT), p("scale", INT, "3"), p("ash", BOOL, "false")},
        [&art](auto& a) { return img(art.title_tex(S(a[0]), N(a[1]), B(a[2]))); }}},
      {"font", {{}, [](auto&) { return img(Art::font().atlas()); }}},
      {"PixelFont.font", {{}, [](auto&) { return img(PixelFont::font().atlas()); }}},
      {"PixelFont.bitmap", {{p("ch", TEXT)}, [](auto& a) { return glyph_image(S(a[0])); }}},
  };
}

// Functions of the art and the font that exist but cannot be called from text: they draw on a
// target, take an image or a list, or make no image.
const std::map<std::string, const char*>& not_from_text() {
  // Built once, at the first call, and kept for the whole run, so the iterator that cmd_texture
  // takes from it stays valid.
  static const std::map<std::string, const char*> m = {
      {"hp_chart", "its history is a list of samples"},
      {"chart_reveal_image", "it takes an image"},
      {"draw_person", "it draws on a drawing target"},
      {"room_anim", "it draws on a drawing target"},
      {"draw_room_card", "it draws on a drawing target"},
      {"text_centered", "it draws on a drawing target"},
      {"frame", "it draws on a drawing target"},
      {"text_width", "it makes a number, not an image"},
      {"wrap", "it makes lines of text, not an image"},
      {"set_banner", "it sets colours and makes no image"},
      {"set_stone", "it sets colours and makes no image"},
      {"set_glass", "it sets colours and makes no image"},
      {"set_roof", "it sets a style and makes no image"},
      {"col", "it makes a colour, not an image"},
      {"bayer", "it makes a number, not an image"},
  };
  return m;
}

// Builds the one-line usage shown in error messages, with optional parameters in brackets:
// hud_icon_big gives "hud_icon_big key:text [k:int]".
std::string usage_of(const std::string& name, const Func& f) {
  std::string u = name;
  for (const Param& q : f.params) {
    // Indexed by the numeric value of Type, so these words must keep the order of the enumerators,
    // and a new type needs a word here.
    static const char* names[] = {"int", "real", "text", "true|false", "rrggbb"};
    const std::string one = q.name + ":" + names[static_cast<int>(q.type)];
    u += q.def ? " [" + one + "]" : " " + one;
  }
  return u;
}

// Converts the whole of s or nothing: nullopt means that the text does not fit the type. On
// success the variant holds the alternative that the getter for that type reads.
std::optional<Value> parse(const std::string& s, Type t) {
  switch (t) {
    case Type::Int: {
      // Without this test an empty word would pass as 0, since strtoll would stop at once on the
      // terminating null.
      if (s.empty()) return std::nullopt;
      char* end = nullptr;
      // strtoll sets errno on overflow but does not clear it on success, so an old error would
      // otherwise reject a good number.
      errno = 0;
      const long long v = std::strtoll(s.c_str(), &end, 10);
      // A character left over after the digits refuses the word, so "12x" fails at the 'x'. The
      // range check keeps the value well inside an int.
      if (errno || *end || v < -1000000 || v > 1000000) return std::nullopt;
      return Value(v);
    }
    case Type::Real: {
      if (s.empty()) return std::nullopt;
      char* end = nullptr;
      const double v = std::strtod(s.c_str(), &end);
      // strtod also accepts "inf" and "nan", and returns an infinity on overflow; the finite test
      // refuses all three.
      if (*end || !std::isfinite(v)) return std::nullopt;
      return Value(v);
    }
    case Type::Text:
      // The loop has no step of its own: utf8_next moves i past each character it decodes. Empty
      // text skips the loop and is accepted.
      for (size_t i = 0; i < s.size();)
        if (utf8_next(s, i) == UTF8_BAD) return std::nullopt;
      return Value(s);
    case Type::Bool:
      // Only these two lower-case words are accepted; "1", "yes" or "True" give nullopt.
      if (s == "true") return Value(true);
      if (s == "false") return Value(false);
      return std::nullopt;
    case Type::Colour: {
      // The leading '#' is optional, so "#c8323c" and "c8323c" give the same colour. The
      // three-digit short form is refused by the length test below.
      std::string h = !s.empty() && s[0] == '#' ? s.substr(1) : s;
      if (h.size() != 6 || h.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
      return Value(Color::hex(h));
    }
  }
  return std::nullopt;
}

// Returns 0 once the file is written, and otherwise the result of lab::fail. Names, counts and
// values are checked before anything is drawn.
int cmd_texture(const lab::Args& args) {
  std::string out;
  std::vector<std::string> pos;
  for (size_t i = 0; i < args.size(); ++i) {
    // The option may stand anywhere among the words. The word after it is taken as the file name
    // whatever it looks like, and if the option is repeated the last one counts.
    if (args[i] == "--out") {
      if (i + 1 >= args.size()) return lab::fail("texture: --out needs a file name");
      out = args[++i];
    } else {
      pos.push_back(args[i]);
    }
  }
  if (pos.empty())
    return lab::fail("texture: name a function: texture FUNC [ARG ...] --out FILE.png");
  std::string name = pos[0];
  // rfind with position 0 matches only at the start, so "Art.roof_tex" becomes "roof_tex" while a
  // later "Art." in the name is left alone.
  if (name.rfind("Art.", 0) == 0) name = name.substr(4);
  // Lets the short name reach its entry in the table, whose key carries the class name.
  if (name == "bitmap") name = "PixelFont.bitmap";
  // Looked up before the main table, so that these names get their reason rather than "unknown
  // function".
  if (auto it = not_from_text().find(name); it != not_from_text().end())
    return lab::fail("texture: " + name + " cannot be called from the command line: " + it->second);
  // Declared before the table so that it is destroyed after it, as the callables refer to it.
  const Art art;  // the default side colours, glass and roof styles
  const std::map<std::string, Func> all = funcs(art);
  auto it = all.find(name);
  // Reports the name as it was typed, not the form left after the prefix was removed.
  if (it == all.end()) return lab::fail("texture: unknown function: " + pos[0]);
  const Func& f = it->second;
  const size_t given = pos.size() - 1;
  size_t required = 0;
  // Counts the parameters without a default. title_tex has one of these among three, so it takes
  // one to three arguments; none or four stop at the check below.
  for (const Param& q : f.params) required += q.def ? 0 : 1;
  if (given < required || given > f.params.size())
    return lab::fail("texture: " + name + " takes " + usage_of(name, f));
  std::vector<Value> values;
  // Runs over the parameters, not the given words, so that make gets a full list: "title_tex Salut
  // 4" yields "Salut", 4 and the default false.
  for (size_t i = 0; i < f.params.size(); ++i) {
    const Param& q = f.params[i];
    // Reading def without a test relies on the count check above and on defaults standing last:
    // any parameter past the given words then has one. Defaults go through parse like typed words,
    // so they must be written in a form it accepts.
    const std::string text = i < given ? pos[i + 1] : *q.def;
    auto v = parse(text, q.type);
    if (!v)
      return lab::fail("texture: " + name + ": bad " + q.name + " \"" + text +
                       "\"; usage: " + usage_of(name, f));
    values.push_back(*v);
  }
  // Tested after the arguments, so a bad argument is reported first, but before the picture is
  // made.
  if (out.empty()) return lab::fail("texture: --out FILE.png is required");
  const Image image = f.make(values);
  if (image.empty()) return lab::fail("texture: " + name + " made an empty image");
  std::string err;
  if (!image.write_png(out, &err)) return lab::fail("texture: cannot write " + out + ": " + err);
  // Prints the resolved name, so a call typed as "Art.roof_tex" is reported as "roof_tex".
  std::printf("function: %s\nout: %s\nsize: %dx%d\n", name.c_str(), out.c_str(), image.width(),
              image.height());
  return 0;
}

}  // namespace

LAB_COMMAND("texture", "FUNC [ARG ...] --out FILE.png   one picture of the art or the pixel font",
            cmd_texture);
