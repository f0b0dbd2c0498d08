// The French texts that present a card: long text, face text, titles, statistics.
#include <string>

#include "platform/utf8.h"
#include "rules/cards.h"

namespace vorlanes {

namespace {

// Letters of the scripts our texts use: ASCII, Latin-1 and Latin Extended.
bool is_word_cp(char32_t cp) {
  // ASCII is settled here, so the ranges below deal with accented letters alone. Digits and the
  // underscore count as word characters, so "or2" is one word and not the unit "or".
  if (cp < 0x80) {
    return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9') ||
           cp == '_';
  }
  // × (0xD7) and ÷ (0xF7) sit in the middle of the Latin-1 letters and must be refused before the
  // range test.
  if (cp == 0xD7 || cp == 0xF7) return false;
  return (cp >= 0xC0 && cp <= 0x24F) || (cp >= 0x1E00 && cp <= 0x1EFF);
}

}  // namespace

// Full lower case of the Latin letters in a French text ("Écuries" gives "écuries").
std::string lower_text(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    size_t start = i;
    char32_t cp = utf8_next(s, i);
    // The length test sets a single broken byte apart from a longer sequence that decodes to the
    // same value; the latter is encoded again below.
    if (cp == UTF8_BAD && i - start == 1) {
      out += s[start];  // a broken byte is kept as it is
      continue;
    }
    // Capitals in ASCII and Latin-1 lie 0x20 below their small letters: É 0xC9 gives é 0xE9.
    // Without the 0xD7 exception, × would turn into ÷. Œ and Ÿ don't follow that offset and have
    // their own cases; other code points pass unchanged.
    if (cp >= 'A' && cp <= 'Z')
      cp += 0x20;
    else if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
      cp += 0x20;
    else if (cp == 0x152)
      cp = 0x153;  // Œ
    else if (cp == 0x178)
      cp = 0xFF;  // Ÿ
    utf8_append(out, cp);
  }
  return out;
}

namespace {

std::string fmt_int(int v) { return std::to_string(v); }

// Matching is by exact bytes and case. A singular may stand before its plural, because bind_values
// refuses a match that stops inside a longer word.
constexpr std::string_view UNITS[] = {
    "or",    "PV",     "gueux",    "bourgeois", "chevalier", "chevaliers",
    "noble", "nobles", "habitant", "habitants", "carte",     "cartes",
    "dégât", "dégâts", "action",   "actions",   "des",
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// True when a word character starts at s[i].
bool word_at(std::string_view s, size_t i) {
  if (i >= s.size()) return false;
  // i is this function's own copy, so decoding here doesn't move the caller's index.
  return is_word_cp(utf8_next(s, i));
}

}  // namespace

// Puts a no-break space between a signed number and its unit, so a line can't wrap between them:
// in "+2 PV" the space at index 2 is replaced. A number without a sign is left alone.
std::string CardDB::bind_values(std::string_view s) {
  static constexpr std::string_view NBSP = "\xC2\xA0";
  std::string out;
  out.reserve(s.size() + 8);
  size_t i = 0;
  while (i < s.size()) {
    if ((s[i] == '+' || s[i] == '-') && i + 1 < s.size() && is_digit(s[i + 1])) {
      size_t j = i + 1;
      while (j < s.size() && is_digit(s[j])) ++j;
      // Takes in a second number after a slash, as in "+1/2 or". A slash with no digit behind it
      // ends the scan, and nothing is bound.
      if (j + 1 < s.size() && s[j] == '/' && is_digit(s[j + 1])) {
        ++j;
        while (j < s.size() && is_digit(s[j])) ++j;
      }
      if (j < s.size() && s[j] == ' ') {
        // j is below the size, so w is at most the size and substr can't throw; it merely returns
        // a shorter piece near the end.
        size_t w = j + 1;
        for (std::string_view unit : UNITS) {
          // The check after the unit keeps "+1 ordre" from matching "or". The end of the text
          // counts as a word end.
          if (s.substr(w, unit.size()) == unit && !word_at(s, w + unit.size())) {
            out.append(s.substr(i, j - i));
            out.append(NBSP);
            out.append(unit);
            i = w + unit.size();
            // Leaves the unit loop and also skips the plain copy below, which would otherwise run
            // with i already past the unit.
            goto next;
          }
        }
      }
    }
    out += s[i];
    ++i;
  next:;
  }
  return out;
}

std::vector<std::string> CardDB::alliance_lines(RoomKind k) {
  std::vector<std::string> out;
  for (const AllianceDef& a : ALLIANCES) {
    // An alliance is told from both sides, with different wording for the room that gains and for
    // the neighbour that gives.
    if (a.to == k) {
      out.push_back(std::string(a.name) + " : à côté de " + lower_text(room_def(a.with).name) +
                    ", " + std::string(a.text) + ".");
    } else if (a.with == k) {
      out.push_back(std::string(a.name) + " : " + lower_text(room_def(a.to).name) +
                    " voisine en profite (" + std::string(a.text) + ").");
    }
  }
  return out;
}

std::string CardDB::levy_text(const CardDef& c) {
  std::vector<std::string> parts;
  for (Cls cls : CLASS_ORDER) {
    int n = levy_n(c, cls);
    if (n > 0) parts.push_back(fmt_int(n) + " " + std::string(people_name(cls, n)));
  }
  // Also protects parts[0] below.
  if (parts.empty()) return {};
  std::string out = parts[0];
  // Stops before the last part, which is joined with "ou": three parts A, B, C give "A, B ou C".
  for (size_t i = 1; i + 1 < parts.size(); ++i) out += ", " + parts[i];
  if (parts.size() > 1) out += " ou " + parts.back();
  return out;
}

std::string CardDB::describe(CardId id) {
  const CardDef& c = card(id);
  switch (c.type) {
    case CardType::room: {
      const RoomDef& r = room_def(c.room);
      // A room without a class shows its rule text alone, with no position, alliance or headcount.
      if (r.cls == Cls::None) return std::string(r.text);
      std::string place;
      if (!place_text(c.room).empty()) place = "\nPosition — " + std::string(place_text(c.room));
      for (const std::string& line : alliance_lines(c.room)) place += "\nAlliance — " + line;
      std::string site;
      if (c.room != RoomKind::forge && c.room != RoomKind::garde)
        site = "\nEn chantier le tour où elle est bâtie : elle agit dès le suivant.";
      return std::string(r.text) + "\nSalle de " + std::string(people_name(r.cls, 2)) + " (" +
             lower_text(class_def(r.cls).role) + ") : " + fmt_int(r.start) + " au départ, " +
             fmt_int(r.cap) + " au plus." + place + site;
    }
    case CardType::people: {
      if (c.is_levy) {
        std::string out =
            "Une de tes salles qui a de la place, au choix, reçoit des habitants de "
            "sa classe : " +
            levy_text(c) + ".";
        if (c.levy[static_cast<int>(Cls::noble)] <= 0) out += " Pas de noble.";
        // A levy uses the surplus rule of the gueux whatever class the room has; an ordinary
        // people card uses that of its own class.
        out += "\nSi aucune salle n'a de place, " +
               std::string(SURPLUS[static_cast<int>(Cls::gueux)].text) + ".";
        if (c.again) out += "\nPuis tu rejoues.";
        return out;
      }
      std::string rooms;
      for (RoomKind k : class_rooms(c.cls)) {
        if (!rooms.empty()) rooms += ", ";
        rooms += room_def(k).name;
      }
      return std::string(c.n == 1 ? "Rejoint" : "Rejoignent") + " une de tes salles de " +
             std::string(people_name(c.cls, 2)) + " qui a de la place : " + rooms +
             ".\nSi aucune n'a de place, " + std::string(SURPLUS[static_cast<int>(c.cls)].text) +
             ".\n" + std::string(class_def(c.cls).text);
    }
    case CardType::spell:
      return std::string(c.text);
  }
  return {};
}

std::string CardDB::stats_line(CardId id) {
  const CardDef& c = card(id);
  if (c.type == CardType::room) {
    const RoomDef& r = room_def(c.room);
    // With hp 5, start 1 and cap 3 the line is "PV 5 · 1/3"; a cap of zero leaves the hit points
    // alone.
    if (r.cap > 0)
      return "PV " + fmt_int(r.hp) + " \xC2\xB7 " + fmt_int(r.start) + "/" + fmt_int(r.cap);
    return "PV " + fmt_int(r.hp);
  }
  if (c.type == CardType::people && !c.is_levy)
    return "+" + fmt_int(c.n) + " " + std::string(people_name(c.cls, c.n));
  return {};
}

std::string CardDB::short_text(CardId id) {
  std::string_view entry = short_entry(id);
  // A written entry wins over the generated texts.
  if (!entry.empty()) return bind_values(entry);
  const CardDef& c = card(id);
  // Levies must be caught before the general people case, which would accept them too.
  if (c.type == CardType::people && c.is_levy) {
    std::string out = c.levy[static_cast<int>(Cls::noble)] > 0
                          ? "Peuple une salle, selon sa classe."
                          : "Peuple une salle (pas de noble).";
    if (c.again) out += " Rejoue.";
    return out;
  }
  if (c.type == CardType::people)
    return std::string(class_def(c.cls).role) + " : une salle de " +
           std::string(people_name(c.cls, 2)) + ".";
  // Rooms and spells without an entry fall back to the long text, which may span several lines.
  return describe(id);
}

}  // namespace vorlanes
