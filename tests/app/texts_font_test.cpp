// Every text the game can show is made of characters that the pixel font answers: the texts of
// the data tables (cards, rooms, classes, lords, the campaign's places, quests, talents and
// buildings, the puzzles), the texts made from them with their numbers, and every literal of
// the sources that reads as a text for the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "art/pixel_font.h"
#include "campaign/campaign.h"
#include "campaign/campaign_data.h"
#include "opponent/puzzles.h"
#include "platform/record.h"
#include "platform/utf8.h"
#include "rules/cards.h"
#include "views/card_view.h"
#include "views/world_view.h"

namespace vorlanes {
namespace {

// The rich label's markup and the line breaks are layout, not characters to draw.
std::string without_markup(std::string s) {
  for (const std::string_view tag : {"[/color]", "[lb]"})
    for (size_t at; (at = s.find(tag)) != std::string::npos;) s.erase(at, tag.size());
  for (size_t at; (at = s.find("[color=")) != std::string::npos;) {
    const size_t end = s.find(']', at);
    s.erase(at, end == std::string::npos ? std::string::npos : end + 1 - at);
  }
  s.erase(std::remove(s.begin(), s.end(), '\n'), s.end());
  return s;
}

std::u32string code_points(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) out.push_back(utf8_next(s, i));
  return out;
}

bool letter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c >= 0xC0;
}

// Whether a text is meant for the player: it holds a character beyond ASCII (identifiers, file
// names and colours never do), or it is made of words (a word of two letters or more, a space,
// then more). An identifier, a glyph row, a colour or a music score is neither.
bool reads_as_text(const std::u32string& s) {
  if (std::any_of(s.begin(), s.end(), [](char32_t c) { return c >= 0x80; })) return true;
  for (size_t i = 0; i + 2 < s.size(); ++i) {
    if (!letter(s[i]) || !letter(s[i + 1]) || s[i + 2] != U' ') continue;
    if (std::any_of(s.begin() + static_cast<std::ptrdiff_t>(i + 3), s.end(),
                    [](char32_t c) { return c != U' '; }))
      return true;
  }
  return false;
}

// The characters that the font lacks, each with the first few places where it was found.
struct Missing {
  std::map<char32_t, std::vector<std::string>> where;

  void check(const std::string& text, const std::string& place) {
    const std::u32string s = code_points(without_markup(text));
    if (!reads_as_text(s)) return;
    for (char32_t c : s) {
      if (PixelFont::font().glyph(c)) continue;
      auto& list = where[c];
      const std::string entry = place + ": \"" + text + "\"";
      if (list.size() < 4 && std::find(list.begin(), list.end(), entry) == list.end())
        list.push_back(entry);
    }
  }
  // Every string of a record, under its path; keys are identifiers and never shown.
  void check_record(const Record& r, const std::string& place) {
    if (r.is_string()) {
      check(r.get<std::string>(), place);
    } else if (r.is_object()) {
      for (auto it = r.begin(); it != r.end(); ++it)
        check_record(it.value(), place + "." + it.key());
    } else if (r.is_array()) {
      for (size_t i = 0; i < r.size(); ++i)
        check_record(r[i], place + "[" + std::to_string(i) + "]");
    }
  }
  std::string report() const {
    std::ostringstream out;
    for (const auto& [c, places] : where) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      out << code << " '" << utf8_encode(c) << "' has no glyph; found in:\n";
      for (const auto& p : places) out << "    " << p << "\n";
    }
    return out.str();
  }
};

// ---- the literals of a C++ source ---------------------------------------------------------

void append_escape(std::string_view src, size_t& i, std::string& out) {
  const char e = src[i++];
  auto hex = [&](size_t max_digits) {
    uint32_t v = 0;
    for (size_t n = 0;
         n < max_digits && i < src.size() && std::isxdigit(static_cast<unsigned char>(src[i]));
         ++n, ++i)
      v = v * 16 + static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(src[i]))
                                             ? src[i] - '0'
                                             : (src[i] | 0x20) - 'a' + 10);
    return v;
  };
  switch (e) {
    case 'n':
      out += '\n';
      break;
    case 't':
      out += '\t';
      break;
    case 'r':
      out += '\r';
      break;
    case 'x':
      out += static_cast<char>(hex(2));
      break;  // one byte of a UTF-8 sequence
    case 'u':
      utf8_append(out, hex(4));
      break;
    case 'U':
      utf8_append(out, hex(8));
      break;
    default:
      if (e >= '0' && e <= '7') {
        uint32_t v = static_cast<uint32_t>(e - '0');
        for (int n = 0; n < 2 && i < src.size() && src[i] >= '0' && src[i] <= '7'; ++n)
          v = v * 8 + static_cast<uint32_t>(src[i++] - '0');
        out += static_cast<char>(v);
      } else {
        out += e;  // \" \' \\ \?
      }
  }
}

bool ident(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether a raw literal R"delim(...)delim" starts at i, alone or after its encoding prefix.
bool raw_literal_at(std::string_view src, size_t i) {
  if (src.substr(i, 2) != "R\"") return false;
  size_t k = i;
  while (k > 0 && ident(src[k - 1])) --k;
  const std::string_view prefix = src.substr(k, i - k);
  return prefix.empty() || prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L";
}

struct Literal {
  int line;
  std::string text;
};

// The ordinary string literals of a source, escapes decoded. Comments, character literals and
// preprocessor lines are passed over; raw literals are too: in these sources they hold the
// campaign's JSON tables, which the table walk reads as records.
std::vector<Literal> string_literals(std::string_view src) {
  std::vector<Literal> out;
  int line = 1;
  bool line_start = true;
  for (size_t i = 0; i < src.size();) {
    const char c = src[i];
    if (c == '\n') {
      ++line, ++i, line_start = true;
      continue;
    }
    if (line_start && c == '#') {  // a preprocessor line, continued by a backslash
      while (i < src.size() && !(src[i] == '\n' && src[i - 1] != '\\')) line += src[i++] == '\n';
      continue;
    }
    if (c != ' ' && c != '\t') line_start = false;
    if (src.substr(i, 2) == "//") {
      while (i < src.size() && src[i] != '\n') ++i;
    } else if (src.substr(i, 2) == "/*") {
      const size_t end = src.find("*/", i + 2);
      const size_t stop = end == std::string_view::npos ? src.size() : end + 2;
      line += static_cast<int>(std::count(src.begin() + static_cast<std::ptrdiff_t>(i),
                                          src.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
      i = stop;
    } else if (raw_literal_at(src, i)) {
      const size_t open = src.find('(', i + 2);
      const std::string close = ")" + std::string(src.substr(i + 2, open - (i + 2))) + "\"";
      const size_t end = src.find(close, open);
      const size_t stop = end == std::string_view::npos ? src.size() : end + close.size();
      line += static_cast<int>(std::count(src.begin() + static_cast<std::ptrdiff_t>(i),
                                          src.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
      i = stop;
    } else if (c == '\'') {
      // A digit separator inside a number (1'000'000), else a character literal.
      size_t k = i;
      while (k > 0 && (ident(src[k - 1]) || src[k - 1] == '\'' || src[k - 1] == '.')) --k;
      if (k < i && std::isdigit(static_cast<unsigned char>(src[k]))) {
        ++i;
        continue;
      }
      for (++i; i < src.size() && src[i] != '\'' && src[i] != '\n'; ++i)
        if (src[i] == '\\') ++i;
      if (i < src.size() && src[i] == '\'') ++i;
    } else if (c == '"') {
      Literal lit{line, {}};
      for (++i; i < src.size() && src[i] != '"' && src[i] != '\n';) {
        if (src[i] == '\\') {
          ++i;
          append_escape(src, i, lit.text);
        } else {
          lit.text += src[i++];
        }
      }
      if (i < src.size() && src[i] == '"') ++i;
      out.push_back(std::move(lit));
    } else {
      ++i;
    }
  }
  return out;
}

// Sources whose texts only developers read (the invariant checker's findings, for the tests and
// the lab), never the player.
bool developer_only(const std::string& path) {
  for (const std::string_view p : {"rules/invariants.cpp"})
    if (path.size() >= p.size() && path.compare(path.size() - p.size(), p.size(), p) == 0)
      return true;
  return false;
}

}  // namespace

TEST(TextsAndFont, TheReaderFindsTheTextsOfASource) {
  // The cases the source reader must get right to see every text and nothing else.
  const std::string src =
      "#include \"art/pixel_font.h\"\n"
      "// \"un commentaire\" n'est pas montré\n"
      "/* ni \"celui-ci\"\n sur deux lignes */\n"
      "const char c = '\"'; int n = 1'000'000; char32_t u = U'x';\n"
      "auto a = \"Énigme n\\xC2\\xB0 \" + s;  auto b = \"Le tr\\u00f4ne de %s\\n\";\n"
      "auto r = Record::parse(R\"json({\"k\": \"q_id\"})json\"); auto d = "
      "\"[color=#%s]%s[/color]\";\n";
  const std::vector<Literal> lits = string_literals(src);
  ASSERT_EQ(lits.size(), 3u);
  EXPECT_EQ(lits[0].line, 6);
  EXPECT_EQ(lits[0].text, "Énigme n° ");
  EXPECT_EQ(lits[1].text, "Le trône de %s\n");
  EXPECT_EQ(lits[2].line, 7);
  EXPECT_TRUE(reads_as_text(code_points(without_markup(lits[1].text))));
  EXPECT_FALSE(reads_as_text(code_points(without_markup(lits[2].text))));
  for (const char* not_text :
       {"q_greniers", "#..#|####", "A4 - - C5 | B4 - - G4", "fff6d8", "partie.cfg", "x2"})
    EXPECT_FALSE(reads_as_text(code_points(not_text))) << not_text;
  for (const char* text : {"Retour à la carte", "max +%d", "Or & PV", "Énigme"})
    EXPECT_TRUE(reads_as_text(code_points(text))) << text;
}

TEST(TextsAndFont, EveryTextTheGameShowsHasItsGlyphs) {
  Missing m;

  // The catalogue: cards, rooms, classes, alliances and overflow tags, with the texts made from
  // them (numbers bound, no-break spaces put in).
  for (const CardDef& c : CardDB::CARDS) {
    const std::string at = "card " + std::string(c.key);
    m.check(std::string(c.name), at + " name");
    m.check(std::string(c.title), at + " title");
    m.check(std::string(c.text), at + " text");
    m.check(std::string(c.cond.text), at + " condition");
    m.check(std::string(c.cond.tag), at + " condition tag");
    m.check(CardDB::describe(c.id), at + " description");
    m.check(CardDB::short_text(c.id), at + " face text");
    m.check(CardDB::stats_line(c.id), at + " stats line");
    m.check(std::string(CardDB::face_title(c.id)), at + " face title");
    m.check(std::string(CardDB::tiny_title(c.id)), at + " tiny title");
    if (c.is_levy) m.check(CardDB::levy_text(c), at + " levy");
    const CardDef& up = CardDB::boosted(c.id);
    m.check(std::string(up.name), at + " boosted name");
    m.check(std::string(up.text), at + " boosted text");
  }
  for (const RoomDef& r : CardDB::ROOMS) {
    const std::string at = "room " + std::string(r.key);
    const RoomKind k = *CardDB::find_room(r.key);
    m.check(std::string(r.name), at + " name");
    m.check(std::string(r.text), at + " text");
    m.check(std::string(CardDB::place_text(k)), at + " place text");
    m.check(std::string(CardDB::place_tag(k)), at + " place tag");
    for (const std::string& line : CardDB::alliance_lines(k)) m.check(line, at + " alliance line");
  }
  for (const ClassDef& c : CardDB::CLASSES) {
    const std::string at = "class " + std::string(c.key);
    m.check(std::string(c.name), at + " name");
    m.check(std::string(c.role), at + " role");
    m.check(std::string(c.text), at + " text");
    for (int n : {0, 1, 2})
      m.check(std::string(CardDB::people_name(c.key, n)), at + " people name");
    m.check(Campaign::doctrine_text(c.key), at + " doctrine");
  }
  for (const AllianceDef& a : CardDB::ALLIANCES) {
    m.check(std::string(a.name), "alliance name");
    m.check(std::string(a.text), "alliance " + std::string(a.name));
  }
  for (const SurplusDef& s : CardDB::SURPLUS) {
    m.check(std::string(s.tag), "overflow tag");
    m.check(std::string(s.text), "overflow " + std::string(s.tag));
  }
  for (int k = 0; k < 3; ++k)
    m.check(std::string(CardDB::kind_name(static_cast<Kind>(k))), "kind name");
  for (const std::string_view n : CardView::TYPE_NAME) m.check(std::string(n), "card kind label");
  for (const Mood& mood : WorldView::MOODS)
    m.check(std::string(mood.label), "sky " + std::string(mood.id));

  // The lords, their descriptions, and the lords of the first siege waves.
  for (size_t i = 0; i < Campaign::FOES.size(); ++i) {
    m.check_record(Campaign::FOES[i], "lord " + std::to_string(i));
    m.check(Campaign::describe_foe(Campaign::FOES[i]),
            "lord " + std::to_string(i) + " description");
  }
  for (int wave = 1; wave <= 8; ++wave) {
    const Foe foe = Campaign::siege_foe(7, wave);
    m.check_record(foe, "siege wave " + std::to_string(wave));
    m.check(Campaign::describe_foe(foe), "siege wave " + std::to_string(wave) + " description");
  }

  // The campaign's tables.
  m.check_record(CampaignData::LOCATIONS, "places");
  m.check_record(CampaignData::QUESTS, "quests");
  m.check_record(CampaignData::ENCOUNTERS, "encounters");
  m.check_record(CampaignData::TALENTS, "talents");
  m.check_record(CampaignData::BUILDINGS, "buildings");
  m.check_record(CampaignData::EPILOGUES, "epilogues");

  // The puzzles, the fixed ones and generated ones with their numbers.
  for (const PuzzleSpec& p : Puzzles::LIST()) {
    m.check(p.name, "puzzle " + p.id + " name");
    m.check(p.text, "puzzle " + p.id + " text");
  }
  for (const int64_t seed : {40667, 123456789}) {
    const PuzzleSpec p = Puzzles::generate(seed);
    m.check(p.name, "generated puzzle " + std::to_string(seed) + " name");
    m.check(p.text, "generated puzzle " + std::to_string(seed) + " text");
  }

  // Every literal of the sources that reads as a text: the fixed texts of the screens and the
  // formats that the numbers are put into.
  namespace fs = std::filesystem;
  int files = 0, literals = 0;
  for (const auto& entry : fs::recursive_directory_iterator(VORLANES_SOURCE_DIR)) {
    const std::string path = entry.path().string();
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h") || developer_only(path))
      continue;
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    ++files;
    const std::string rel = fs::relative(entry.path(), VORLANES_SOURCE_DIR).string();
    for (const Literal& lit : string_literals(ss.str())) {
      ++literals;
      m.check(lit.text, "src/" + rel + ":" + std::to_string(lit.line));
    }
  }
  EXPECT_GT(files, 150);
  EXPECT_GT(literals, 3000);

  EXPECT_TRUE(m.where.empty()) << m.report();
}

}  // namespace vorlanes
