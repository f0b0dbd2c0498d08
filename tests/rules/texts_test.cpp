/*
 * Pins the French wording that CardDB composes for its cards, down to accents and spaces. Tests
 * call a text function with a CardId and compare the result; longer texts go through lines(), so a
 * failure names one line. The tests of bind_values and lower_text feed plain strings, where the
 * UTF-8 edge cases sit. Two totals taken over CardDB::CARDS move when the card table does and have
 * to be updated with it.
 */
#include <gtest/gtest.h>

#include "rules/cards.h"

using namespace vorlanes;

namespace {
// The no-break space U+00A0 in UTF-8. It is joined with + because a hex escape takes in all hex
// digits that follow it: inside one literal, the d and e of "des" would become part of \xA0.
const std::string NB = "\xC2\xA0";
// Starts with one empty string, so back() is valid at once and the result is never empty. n line
// feeds give n + 1 lines: an empty text gives one empty line.
std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == '\n')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}
}  // namespace

TEST(CardTexts, DescribeRooms) {
  auto g = lines(CardDB::describe(CardId::grenier));
  // ASSERT, not EXPECT: with fewer lines, g[5] below would read past the vector.
  ASSERT_EQ(g.size(), 6u);
  EXPECT_EQ(g[0], "Fin de tour : +1 or par bourgeois.");
  EXPECT_EQ(g[1], "Salle de bourgeois (économie) : 1 au départ, 6 au plus.");
  EXPECT_EQ(g[2], "Position — Dans la colonne arrière, à l'abri : +1 or.");
  EXPECT_EQ(g[3],
            "Alliance — Bière du grenier : taverne voisine en profite (la taverne attire 1 gueux "
            "de plus).");
  EXPECT_EQ(g[4], "Alliance — Soupe des moines : chapelle voisine en profite (+2 PV par soin).");
  EXPECT_EQ(g[5], "En chantier le tour où elle est bâtie : elle agit dès le suivant.");

  auto f = lines(CardDB::describe(CardId::forge));
  EXPECT_EQ(f.back(),
            "Alliance — Carreaux forgés : baliste voisine en profite (+2 dégâts par carreau).");

  auto e = lines(CardDB::describe(CardId::ecurie));
  ASSERT_EQ(e.size(), 8u);
  // rfind with position 0 can match at the start alone, so 0 means the line begins with this text;
  // the rest of the sentence is left open.
  EXPECT_EQ(e[3].rfind("Alliance — Cavalerie : caserne voisine en profite", 0), 0u);
  EXPECT_EQ(e[4].rfind("Alliance — Patrouille montée : corps de garde voisine", 0), 0u);
  EXPECT_EQ(e[5], "Alliance — Chevaliers bénis : à côté de chapelle, +2 dégâts par sortie.");
  EXPECT_EQ(e[6].rfind("Alliance — Chasse à courre : fauconnerie voisine en profite", 0), 0u);
  EXPECT_EQ(e[2],
            "Position — Au rez-de-chaussée, la porte donne sur le champ : +2 dégâts par sortie.");

  EXPECT_EQ(CardDB::describe(CardId::rempart), CardDB::room_def(RoomKind::rempart).text);
  // Lower-casing reaches accented capitals.
  EXPECT_NE(CardDB::describe(CardId::caserne).find("à côté de écuries"), std::string::npos);
}

TEST(CardTexts, DescribePeopleAndSpells) {
  auto r = lines(CardDB::describe(CardId::recrues));
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0],
            "Une de tes salles qui a de la place, au choix, reçoit des habitants de sa classe : 1 "
            "gueux ou 1 bourgeois. Pas de noble.");
  EXPECT_EQ(r[1],
            "Si aucune salle n'a de place, ils chargent la salle ennemie la plus avancée au sol : "
            "5 dégâts.");
  EXPECT_EQ(r[2], "Puis tu rejoues.");
  auto l = lines(CardDB::describe(CardId::levee));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].find("Pas de noble"), std::string::npos);

  // The prefix ends in the line feed, so a further room after Bibliothèque fails the test.
  EXPECT_EQ(CardDB::describe(CardId::p_noble)
                .rfind("Rejoint une de tes salles de nobles qui a de la place : Tour du mage, "
                       "Laboratoire, Chancellerie, Salle des fêtes, Fauconnerie, Bibliothèque.\n",
                       0),
            0u);
  EXPECT_EQ(CardDB::describe(CardId::p_gueux).rfind("Rejoignent ", 0), 0u);
  EXPECT_EQ(lines(CardDB::describe(CardId::p_gueux)).back(),
            "La piétaille : ils chargent, tirent et servent les catapultes.");
  EXPECT_EQ(CardDB::describe(CardId::cri),
            "À la fin de ce tour, toutes les attaques de tes salles font 2 dégâts de plus.");

  EXPECT_EQ(CardDB::levy_text(CardDB::card(CardId::levee)),
            "2 gueux, 1 bourgeois, 1 chevalier ou 1 noble");
  EXPECT_EQ(CardDB::levy_text(CardDB::card(CardId::recrues)), "1 gueux ou 1 bourgeois");
}

TEST(CardTexts, FaceTextsTitlesAndStats) {
  struct Case {
    CardId id;
    std::string stats;
  };
  for (const Case& c : std::vector<Case>{{CardId::caserne, "PV 12 \xC2\xB7 1/8"},
                                         {CardId::rempart, "PV 20"},
                                         {CardId::p_gueux, "+3 gueux"},
                                         {CardId::p_noble, "+1 noble"},
                                         {CardId::levee, ""},
                                         {CardId::sape, ""}})
    EXPECT_EQ(CardDB::stats_line(c.id), c.stats);
  EXPECT_EQ(CardDB::short_text(CardId::levee), "Peuple une salle, selon sa classe.");
  EXPECT_EQ(CardDB::short_text(CardId::p_chevalier), "Défense : une salle de chevaliers.");
  EXPECT_EQ(CardDB::short_text(CardId::recrues), "+1" + NB + "gueux ou bourgeois. Rejoue.");
  EXPECT_EQ(CardDB::face_title(CardId::archers), "Archers");
  EXPECT_EQ(CardDB::face_title(CardId::grenier), "Grenier");
  EXPECT_EQ(CardDB::tiny_title(CardId::mage), "Mage");
  EXPECT_EQ(CardDB::tiny_title(CardId::archers), "Archers");
  EXPECT_EQ(CardDB::tiny_title(CardId::sommation), "Charivari");
  int with_entry = 0;
  // A bool adds 0 or 1, so the sum counts the cards with a non-empty entry.
  for (const CardDef& c : CardDB::CARDS) with_entry += !CardDB::short_entry(c.id).empty();
  EXPECT_EQ(with_entry, 68);
}

TEST(CardTexts, BindValues) {
  struct Case {
    std::string in, out;
  };
  // A single space becomes NB when a signed number stands before it and a whole known unit after
  // it. "des" binds after -1/2, but "dessous" after -3 does not. In "oré" the byte after "or" is
  // no ASCII letter, so a word-end test limited to ASCII would wrongly bind it.
  for (const Case& c : std::vector<Case>{
           {"-1 PV, et -1 PV par 2 gueux (boulet).",
            "-1" + NB + "PV, et -1" + NB + "PV par 2 gueux (boulet)."},
           {"-1/2 des habitants d'une salle ennemie.",
            "-1/2" + NB + "des habitants d'une salle ennemie."},
           {"-11 PV sur la colonne du trône, -3 dessous.",
            "-11" + NB + "PV sur la colonne du trône, -3 dessous."},
           {"+2 or, +4 or volés. Si plus pauvre : +7. Rejoue.",
            "+2" + NB + "or, +4" + NB + "or volés. Si plus pauvre : +7. Rejoue."},
           {"+1 roturier, -1 attaquant, +1 salle.", "+1 roturier, -1 attaquant, +1 salle."},
           {"+3 chevaliers et +1 chevalier.", "+3" + NB + "chevaliers et +1" + NB + "chevalier."},
           {"+2 dégâts, +1 dégât.", "+2" + NB + "dégâts, +1" + NB + "dégât."},
           {"+2 orée", "+2 orée"},  // a longer word is no unit
           {"+2 oré", "+2 oré"},    // an accented letter ends no word
           {"3 PV", "3 PV"},        // unsigned
           {"+2  or", "+2  or"},    // one space only
           {"+", "+"},
           {"-4 PV", "-4" + NB + "PV"},
           {"", ""},
       })
    EXPECT_EQ(CardDB::bind_values(c.in), c.out) << c.in;

  int bound = 0;
  for (const CardDef& c : CardDB::CARDS) {
    std::string_view e = CardDB::short_entry(c.id);
    // An entry counts once when binding changes it at all, however many values it holds.
    if (!e.empty() && CardDB::bind_values(e) != e) ++bound;
  }
  EXPECT_EQ(bound, 54);
}

TEST(CardTexts, LowerText) {
  EXPECT_EQ(lower_text("Écuries"), "écuries");
  EXPECT_EQ(lower_text("Salle du trône"), "salle du trône");
  // In UTF-8 the accented letters from À to Ô gain 0x20 in their second byte when lowered (C3 80
  // to C3 A0), but Œ is C5 92 and œ is C5 93, so that pair needs a step of its own.
  EXPECT_EQ(lower_text("ÀÉÈÊÔŒ"), "àéèêôœ");
  EXPECT_EQ(lower_text(std::string("\xC3", 1)), std::string("\xC3", 1));  // a cut sequence stays
}
