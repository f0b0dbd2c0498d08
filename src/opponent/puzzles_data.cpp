// The 23 fixed puzzles, in the order players see them. Their ids are stored among the
// solved puzzles: never change one.
#include "opponent/puzzles.h"

namespace vorlanes {

namespace {

// Hints quote hit points and damage as plain text, so a change to a position in LIST() or to a
// room's strength needs the same change here. In this one the throne, at 8, is the weakest foe
// room, the others having 10 or 20, which is why the mage's bolt would pick it.
constexpr const char* HINT_GRACE =
    "Le trône ennemi n'a plus que 8 PV, et la chapelle posée dessus retient 1 dégât de chaque "
    "coup. En fin de tour, ta tour du mage foudroiera la salle la plus faible : frappe d'abord par "
    "en dessous.";
// The catapult's 3 damage exactly equals the throne's 3 PV, so one more point on the throne would
// break the puzzle's arithmetic. The chapelle above it has 5 PV, and those must be gone before the
// end-of-turn shot.
constexpr const char* HINT_BOULET =
    "Le trône ennemi n'a que 3 PV, mais la chapelle posée dessus reçoit les boulets de ta "
    "catapulte (3 dégâts). Dégage le sommet de sa colonne avant la fin du tour.";
// The forge hint puts a mage tower with one occupant at 3 damage. Less the 1 held back by the
// chapelle, a bolt takes 2 from the throne, so two bolts make exactly 4. The foe's mage room in
// column 2 must keep its occupant for the hint to hold.
constexpr const char* HINT_TRANSFUGE =
    "Le trône ennemi n'a que 4 PV et sa chapelle retient 1 dégât de chaque coup : un seul éclair "
    "de ta tour du mage ne suffira pas. Les intrigues de ta chancellerie peuvent te trouver un "
    "second mage chez l'ennemi.";
// The foe throne, at 5 PV, must stay the weakest room of its castle: the others have 10, 12, 10
// and 20. Raising it to 10 would make the target of the turned bolts uncertain.
constexpr const char* HINT_TRAITRE =
    "Le trône ennemi n'a plus que 5 PV, et sa tour du mage cherche toujours la salle la plus "
    "faible… Retourne ses éclairs contre son propre château.";
// The size contrast is two rooms against four, with two of the player's columns left empty. The
// throne's 4 PV equal one catapult shot of 4, but the chapelle with 10 PV stands on top and takes
// it.
constexpr const char* HINT_VOISINS =
    "Ton château est bien petit à côté du sien, et ses voisins s'en inquiètent. Son trône n'a que "
    "4 PV, mais la chapelle posée dessus encaisse tes boulets de 4.";
// This puzzle has two turns, and the foe's activation lies between them. The enemy catapult's 2
// damage equals the player's 2 PV, so wins_with reports a loss there unless the first turn has
// prevented it.
constexpr const char* HINT_PATIENCE =
    "Ton trône n'a plus que 2 PV, et la catapulte ennemie (2 dégâts) tirera avant ton prochain "
    "tour. Pense d'abord à tenir : le trône ennemi (10 PV) attendra le tour suivant.";
// Foe column 2 has to stay empty. With the rempart in column 3 gone, the next ground room is the
// throne in column 1; a room placed between them would take the charge instead.
constexpr const char* HINT_BRECHE =
    "Ta caserne (5 gueux) charge la salle ennemie la plus avancée au sol : pour l'instant, un "
    "rempart de 10 PV. Ouvre une brèche, et sa charge ira droit au trône (4 PV, la chapelle "
    "retient 1 dégât).";
// Two turns are required because a room built now acts only on the next one. With a single turn,
// wins_with would give up right after the first activation, before the new room had done anything.
constexpr const char* HINT_CHANTIER =
    "Le trône ennemi ne tient plus qu'à 1 PV, mais aucune de tes salles ne sait frapper. Ce que tu "
    "bâtis ce tour-ci n'agira qu'au suivant : tu as deux tours.";
// Catapult and mage give 4 + 3 = 7 against 12, leaving 5 to find before the forge's bonus is
// counted. The other foe rooms have 20 PV each, which keeps the throne the weakest and so the
// mage's target.
constexpr const char* HINT_FORGE =
    "Le trône ennemi a 12 PV et rien ne l'abrite. En fin de tour, ta catapulte (4 dégâts) et ta "
    "tour du mage (3) tireront, plus 1 dégât par bourgeois de ta forge : il t'en faut davantage.";
// One shot leaves the throne at 5 - 4 = 1, and three monks then restore up to 12. Two shots total
// 8, enough for 5 PV over the puzzle's two turns only if the healing between them is stopped.
constexpr const char* HINT_HOSPITALIERS =
    "Le trône ennemi n'a que 5 PV, mais ses trois moines lui rendent 4 PV chacun à chaque fin de "
    "tour. Ta catapulte (4 dégâts) ne l'achèvera pas d'un coup : empêche les soins.";
// The final charge brings 3 - 1 = 2, so the cards played this turn must take the throne from 8
// down to 2. The two guards above it are what makes the route of the damage matter.
constexpr const char* HINT_GARDE =
    "Le trône ennemi a 8 PV. Les gardes de sa colonne arrêtent les tirs, mais pas ce qui passe par "
    "le sol ; et ta caserne chargera le trône lui-même en fin de tour (3 dégâts, dont 1 retenu).";
// Each attack from the gallery brings 3 - 2 = 1, so the throne's 2 PV need two of them. The
// rempart and the garde stacked over the throne each account for one of the 2 points held back.
constexpr const char* HINT_TUNNEL =
    "Tes sapeurs creusent sous le trône ennemi (2 PV) : 3 dégâts, mais le rempart et la garde "
    "au-dessus en retiennent 2. Une seule attaque de ta galerie ne suffit pas.";
// The charge brings 8 - 1 = 7 against 10, which is 3 short. The caserne stands alone in its
// column, leaving room for another one beside or above it.
constexpr const char* HINT_CAVALERIE =
    "Ta caserne charge le trône ennemi : 8 dégâts, dont la chapelle retient 1, pour un trône de 10 "
    "PV. Des cavaliers à ses côtés renforceraient la charge.";
// With the pont-levis standing, the charge brings 8 - 3 - 1 = 4 against 7; without it, 8 - 1 = 7,
// exactly enough. The pont-levis sits at the bottom of foe column 0, under a grenier, and its 6 PV
// are the figure the player must beat.
constexpr const char* HINT_PONTLEVIS =
    "Ta caserne charge le trône ennemi (7 PV) : 8 dégâts, mais le pont-levis en retient 3 et la "
    "chapelle 1. Ce pont-levis est loin du front… et il n'a que 6 PV.";
// The contrast is two rooms against five, so adding to the player's castle or trimming the foe's
// weakens the hint. The 3 damage of a shot equals the throne's 3 PV, but the chapelle's 10 PV are
// in the way.
constexpr const char* HINT_REVANCHE =
    "Le trône ennemi n'a que 3 PV, sous une chapelle de 10 PV qui prend tes boulets (3 dégâts). "
    "Ton château compte bien moins de salles que le sien : fais-le payer.";
// The charge brings 8 - 1 = 7 where 10 are needed, so 3 are missing, as in the cavalry puzzle.
// Here the stables already exist but stand empty on the rempart in column 3, while the caserne is
// in column 2.
constexpr const char* HINT_CHARPENTIERS =
    "Ta caserne charge le trône ennemi : 8 dégâts, la chapelle en retient 1, il en faudrait 10. "
    "Tes écuries vides, au sommet du front, seraient plus utiles juste au-dessus de tes gueux.";
// One sortie brings 6 - 1 = 5, and two bring exactly the throne's 10. Any extra hit point on the
// throne, or a second occupant in the chapelle that held back more, would put two sorties short.
constexpr const char* HINT_TOCSIN =
    "Tes écuries chargent le trône ennemi (10 PV) en fin de tour : 6 dégâts, dont la chapelle "
    "retient 1. Une seule sortie ne suffit pas : sonne l'alarme.";
// The 50 is not written in the position. build_side takes the maximum from the room definition
// when it exceeds the written hp, so a throne given as 15 is shown against the definition's
// figure, and the two must agree.
constexpr const char* HINT_POULE =
    "Le trône ennemi n'a plus que 15 PV sur 50 : son roi tremble déjà. Fais-lui assez peur pour "
    "qu'il détale.";
// The player has only a throne and a chapelle, so end-of-turn activation brings no attack. The foe
// throne has nothing above it in column 1; a room added there would make the hint untrue.
constexpr const char* HINT_QUETE =
    "Le trône ennemi a 7 PV et se dresse seul au sommet de sa colonne. Tu n'as aucune salle pour "
    "frapper : le coup doit tomber du ciel.";
// Two separate charges are made and the chapelle takes 1 from each, so the hint's missing point
// means 5 get through against 6. The exchange it suggests is between the caserne's two gueux and
// the single rider in the stables.
constexpr const char* HINT_ADOUBEMENT =
    "Tes gueux et tes écuries chargent le trône ennemi (6 PV), et la chapelle retient 1 dégât de "
    "chaque charge : il te manque 1 dégât. Un cavalier de plus vaut trois gueux.";
// One bolt brings 3 - 1 = 2, by the mage damage the forge hint gives, so a second mage makes
// exactly the 4 PV of the throne. The bourgeois the hint speaks of are the two in the grenier of
// column 0.
constexpr const char* HINT_TITRE =
    "Le trône ennemi n'a que 4 PV et ta tour du mage le foudroiera en fin de tour, mais la "
    "chapelle retient 1 dégât par éclair. Un second mage ferait l'affaire, et l'un de tes "
    "bourgeois a les moyens.";
// The caserne and the archers bring 4 + 2 = 6 against 7, so a single extra point is enough. The
// chapelle stands in column 1 and not over the throne in column 3, hence nothing is held back.
constexpr const char* HINT_CONSCRITS =
    "Le trône ennemi (7 PV) est au front, sans abri : ta caserne (4 dégâts) et tes archers (2) le "
    "frapperont en fin de tour. Il ne manque qu'un peu de monde dans leurs rangs.";
// With three knights, 4 - 3 = 1 gets through from the caserne and the archers' 2 are absorbed
// entirely. If only one point were held back, 3 + 1 = 4 would exactly match the throne.
constexpr const char* HINT_GARNISON =
    "Le trône ennemi (4 PV) est au front, à portée de ta caserne (4 dégâts) et de tes archers (2), "
    "mais les trois chevaliers de son donjon retiennent 3 dégâts de chaque coup. Affaiblis la "
    "garnison.";

// Takes both sides by value and moves them in, so the braced positions below are not copied a
// second time. `solution` stays empty, which is how a fixed puzzle differs from a generated one.
PuzzleSpec make(const char* id, const char* name, int turns, const char* text, PuzzleSide me,
                PuzzleSide foe) {
  PuzzleSpec p;
  p.id = id;
  p.name = name;
  p.turns = turns;
  p.text = text;
  p.me = std::move(me);
  p.foe = std::move(foe);
  return p;
}

}  // namespace

// Built once, on the first call, and constant from then on, so the pointers find() hands out stay
// valid. Each side reads gold, hand, then columns 0 to 3, with the rooms of a column from the
// ground up: a chapelle written after a throne stands on it. The foe hand is left empty. The first
// entry also serves as the fallback of generate().
const std::vector<PuzzleSpec>& Puzzles::LIST() {
  static const std::vector<PuzzleSpec> list = {
      make("grace", "Le coup de grâce", 1, HINT_GRACE,
           {9,
            {CardId::boule_feu, CardId::sape, CardId::belier, CardId::p_gueux},
            {{{{RoomKind::grenier, 10, 1}},
              {{RoomKind::trone, 30, 1}},
              {{RoomKind::mage, 10, 1}},
              {{RoomKind::rempart, 20, 0}}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 10, 2}},
              {{RoomKind::trone, 8, 1}, {RoomKind::chapelle, 10, 1}},
              {{RoomKind::comptoir, 10, 1}},
              {{RoomKind::rempart, 20, 0}}}}}),
      make("boulet", "Le boulet bien placé", 1, HINT_BOULET,
           {16,
            {CardId::pluie, CardId::boule_feu, CardId::belier, CardId::macons},
            {{{{RoomKind::catapulte, 12, 4}},
              {{RoomKind::trone, 30, 1}},
              {{RoomKind::grenier, 10, 1}},
              {{RoomKind::rempart, 20, 0}}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 10, 2}},
              {{RoomKind::trone, 3, 1}, {RoomKind::chapelle, 5, 1}},
              {{RoomKind::mage, 10, 1}},
              {{RoomKind::rempart, 20, 0}}}}}),
      make("transfuge", "Le transfuge", 1, HINT_TRANSFUGE,
           {40,
            {CardId::trahison, CardId::boule_feu, CardId::p_gueux, CardId::pillards},
            {{{{RoomKind::chancellerie, 10, 2}},
              {{RoomKind::trone, 30, 1}},
              {{RoomKind::mage, 10, 1}},
              {{RoomKind::rempart, 20, 0}, {RoomKind::caserne, 12, 1}}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 10, 2}},
              {{RoomKind::trone, 4, 1}, {RoomKind::chapelle, 10, 1}},
              {{RoomKind::mage, 10, 1}},
              {{RoomKind::rempart, 20, 0}}}}}),
      make("traitre", "Le traître", 1, HINT_TRAITRE,
           {13,
            {CardId::felonie, CardId::boule_feu, CardId::belier, CardId::macons},
            {{{{RoomKind::grenier, 10, 1}},
              {{RoomKind::trone, 30, 1}},
              {{RoomKind::chapelle, 10, 1}},
              {{RoomKind::rempart, 20, 0}}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 10, 2}},
              {{RoomKind::trone, 5, 1}, {RoomKind::caserne, 12, 3}},
              {{RoomKind::mage, 10, 2}},
              {{RoomKind::rempart, 20, 0}}}}}),
      make("voisins", "Les voisins s'en mêlent", 1, HINT_VOISINS,
           {20,
            {CardId::coalition, CardId::boule_feu, CardId::belier, CardId::pluie},
            {{{{RoomKind::catapulte, 12, 6}}, {{RoomKind::trone, 30, 1}}, {}, {}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 12, 1}},
              {{RoomKind::trone, 4, 1}, {RoomKind::chapelle, 10, 1}},
              {},
              {{RoomKind::rempart, 20, 0}}}}}),
      make("patience", "Tenir d'abord", 2, HINT_PATIENCE,
           {16,
            {CardId::p_gueux, CardId::sape, CardId::boule_feu, CardId::macons, CardId::pillards},
            {{{{RoomKind::grenier, 10, 2}},
              {{RoomKind::trone, 2, 1}},
              {{RoomKind::archers, 10, 1}},
              {}}}},
           {0, {}, {{{{RoomKind::catapulte, 12, 3}}, {{RoomKind::trone, 10, 1}}, {}, {}}}}),
      make("breche", "La brèche", 1, HINT_BRECHE,
           {12,
            {CardId::boule_feu, CardId::pluie, CardId::belier, CardId::p_gueux},
            {{{{RoomKind::grenier, 10, 1}},
              {{RoomKind::trone, 30, 1}},
              {},
              {{RoomKind::rempart, 20, 0}, {RoomKind::caserne, 12, 5}}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 10, 2}},
              {{RoomKind::trone, 4, 1}, {RoomKind::chapelle, 10, 1}},
              {},
              {{RoomKind::rempart, 10, 0}}}}}),
      make("chantier", "Le chantier", 2, HINT_CHANTIER,
           {30,
            {CardId::catapulte, CardId::p_gueux, CardId::fortif, CardId::macons,
             CardId::benediction, CardId::rempart, CardId::soubassement},
            {{{{RoomKind::grenier, 10, 0}},
              {{RoomKind::trone, 30, 1}},
              {},
              {{RoomKind::rempart, 20, 0}}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 10, 2}},
              {{RoomKind::trone, 1, 1}},
              {},
              {{RoomKind::rempart, 20, 0}}}}}),
      make(
          "forge", "La forge", 1, HINT_FORGE,
          {40,
           {CardId::p_gueux, CardId::macons, CardId::fortif, CardId::pillards, CardId::p_bourgeois},
           {{{{RoomKind::catapulte, 12, 6}},
             {{RoomKind::trone, 30, 1}},
             {{RoomKind::mage, 10, 1}},
             {{RoomKind::rempart, 20, 0}, {RoomKind::forge, 12, 1}}}}},
          {0,
           {},
           {{{{RoomKind::grenier, 20, 2}},
             {{RoomKind::trone, 12, 1}},
             {{RoomKind::comptoir, 20, 1}},
             {{RoomKind::rempart, 20, 0}}}}}),
      make("hospitaliers", "Les hospitaliers", 2, HINT_HOSPITALIERS,
           {45,
            {CardId::pillards, CardId::macons, CardId::p_gueux, CardId::peste, CardId::sabotage,
             CardId::rempart},
            {{{{RoomKind::catapulte, 12, 6}},
              {{RoomKind::trone, 30, 1}},
              {{RoomKind::grenier, 10, 0}},
              {{RoomKind::rempart, 20, 0}}}}},
           {0,
            {},
            {{{{RoomKind::chapelle, 10, 3}},
              {{RoomKind::trone, 5, 1}},
              {},
              {{RoomKind::rempart, 20, 0}}}}}),
      make("garde", "Le corps de garde", 1, HINT_GARDE,
           {32,
            {CardId::boule_feu, CardId::pluie, CardId::seisme, CardId::sape, CardId::p_bourgeois},
            {{{{RoomKind::grenier, 10, 1}},
              {{RoomKind::trone, 30, 1}},
              {},
              {{RoomKind::rempart, 20, 0}, {RoomKind::caserne, 12, 3}}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 20, 2}},
              {{RoomKind::trone, 8, 1}, {RoomKind::garde, 12, 2}},
              {},
              {}}}}),
      make("tunnel", "Le tunnel", 1, HINT_TUNNEL,
           {37,
            {CardId::trebuchet, CardId::boule_feu, CardId::p_gueux, CardId::desertion,
             CardId::assaut},
            {{{{RoomKind::mine, 10, 6}},
              {{RoomKind::trone, 30, 1}},
              {{RoomKind::grenier, 10, 1}},
              {{RoomKind::rempart, 20, 0}}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 20, 2}},
              {{RoomKind::trone, 2, 1}, {RoomKind::rempart, 20, 0}, {RoomKind::garde, 12, 3}},
              {},
              {{RoomKind::rempart, 20, 0}}}}}),
      make("cavalerie", "La cavalerie", 1, HINT_CAVALERIE,
           {38,
            {CardId::ecurie, CardId::boule_feu, CardId::p_gueux, CardId::macons},
            {{{{RoomKind::grenier, 10, 1}},
              {{RoomKind::trone, 30, 1}},
              {},
              {{RoomKind::caserne, 12, 6}}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 20, 2}},
              {{RoomKind::trone, 10, 1}, {RoomKind::chapelle, 10, 1}},
              {},
              {}}}}),
      make("pontlevis", "Le pont-levis", 1, HINT_PONTLEVIS,
           {37,
            {CardId::boule_feu, CardId::feu_gregeois, CardId::p_gueux, CardId::macons},
            {{{{RoomKind::grenier, 10, 1}},
              {{RoomKind::trone, 30, 1}},
              {},
              {{RoomKind::caserne, 12, 6}}}}},
           {0,
            {},
            {{{{RoomKind::pontlevis, 6, 0}, {RoomKind::grenier, 10, 2}},
              {{RoomKind::trone, 7, 1}, {RoomKind::chapelle, 10, 1}},
              {},
              {}}}}),
      make("revanche", "La revanche", 1, HINT_REVANCHE,
           {10,
            {CardId::boule_feu, CardId::feu_gregeois, CardId::revanche, CardId::macons},
            {{{{RoomKind::catapulte, 12, 4}}, {{RoomKind::trone, 30, 1}}, {}, {}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 20, 2}},
              {{RoomKind::trone, 3, 1}, {RoomKind::chapelle, 10, 1}},
              {{RoomKind::comptoir, 10, 1}},
              {{RoomKind::mage, 10, 1}}}}}),
      make("charpentiers", "Les charpentiers", 1, HINT_CHARPENTIERS,
           {9,
            {CardId::charpentiers, CardId::boule_feu, CardId::macons, CardId::pillards},
            {{{{RoomKind::grenier, 10, 1}},
              {{RoomKind::trone, 30, 1}},
              {{RoomKind::caserne, 12, 6}},
              {{RoomKind::rempart, 20, 0}, {RoomKind::ecurie, 12, 0}}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 20, 2}},
              {{RoomKind::trone, 10, 1}, {RoomKind::chapelle, 10, 1}},
              {},
              {}}}}),
      make("tocsin", "Le tocsin", 1, HINT_TOCSIN,
           {10,
            {CardId::boule_feu, CardId::pluie, CardId::tocsin, CardId::priere, CardId::macons},
            {{{{RoomKind::grenier, 10, 1}},
              {{RoomKind::trone, 30, 1}, {RoomKind::chapelle, 10, 1}},
              {},
              {{RoomKind::rempart, 20, 0}, {RoomKind::ecurie, 12, 2}}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 20, 2}},
              {{RoomKind::trone, 10, 1}, {RoomKind::chapelle, 12, 1}},
              {},
              {}}}}),
      make("poule", "La poule mouillée", 1, HINT_POULE,
           {32,
            {CardId::assassin, CardId::sommation, CardId::boule_feu, CardId::priere,
             CardId::pillards},
            {{{{RoomKind::grenier, 10, 1}},
              {{RoomKind::trone, 30, 1}},
              {},
              {{RoomKind::rempart, 20, 0}}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 20, 2}},
              {{RoomKind::trone, 15, 1}},
              {{RoomKind::comptoir, 10, 1}},
              {{RoomKind::rempart, 20, 0}}}}}),
      make("quete", "La quête", 1, HINT_QUETE,
           {19,
            {CardId::assassin, CardId::dragon, CardId::pillards, CardId::belier, CardId::pluie},
            {{{}, {{RoomKind::trone, 30, 1}, {RoomKind::chapelle, 10, 1}}, {}, {}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 20, 2}},
              {{RoomKind::trone, 7, 1}},
              {{RoomKind::comptoir, 10, 1}, {RoomKind::caserne, 12, 0}},
              {{RoomKind::rempart, 20, 0}}}}}),
      make("adoubement", "L'adoubement", 1, HINT_ADOUBEMENT,
           {12,
            {CardId::adoubement, CardId::boule_feu, CardId::macons, CardId::priere,
             CardId::pillards},
            {{{{RoomKind::caserne, 12, 2}},
              {{RoomKind::trone, 30, 1}},
              {{RoomKind::grenier, 10, 1}},
              {{RoomKind::rempart, 20, 0}, {RoomKind::ecurie, 12, 1}}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 20, 2}},
              {{RoomKind::trone, 6, 1}, {RoomKind::chapelle, 12, 1}},
              {},
              {}}}}),
      make("titre", "Le titre", 1, HINT_TITRE,
           {12,
            {CardId::anoblissement, CardId::feu_gregeois, CardId::boule_feu, CardId::macons,
             CardId::pillards},
            {{{{RoomKind::grenier, 10, 2}},
              {{RoomKind::trone, 30, 1}},
              {{RoomKind::mage, 10, 1}},
              {{RoomKind::rempart, 20, 0}}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 20, 2}},
              {{RoomKind::trone, 4, 1}, {RoomKind::chapelle, 12, 1}},
              {{RoomKind::comptoir, 10, 1}},
              {{RoomKind::rempart, 20, 0}}}}}),
      make(
          "conscrits", "Les conscrits", 1, HINT_CONSCRITS,
          {14,
           {CardId::conscription, CardId::macons, CardId::priere, CardId::pillards, CardId::hourds},
           {{{{RoomKind::grenier, 10, 1}},
             {{RoomKind::trone, 30, 1}},
             {{RoomKind::archers, 10, 2}},
             {{RoomKind::caserne, 12, 2}}}}},
          {0,
           {},
           {{{{RoomKind::grenier, 20, 2}},
             {{RoomKind::chapelle, 12, 1}},
             {{RoomKind::comptoir, 10, 1}},
             {{RoomKind::trone, 7, 1}}}}}),
      make("garnison", "La garnison malade", 1, HINT_GARNISON,
           {14,
            {CardId::peste, CardId::macons, CardId::priere, CardId::pillards, CardId::hourds},
            {{{{RoomKind::grenier, 10, 1}},
              {{RoomKind::trone, 30, 1}},
              {{RoomKind::archers, 10, 2}},
              {{RoomKind::caserne, 12, 2}}}}},
           {0,
            {},
            {{{{RoomKind::grenier, 20, 2}},
              {{RoomKind::comptoir, 10, 1}},
              {{RoomKind::donjon, 24, 3}},
              {{RoomKind::trone, 4, 1}}}}}),
  };
  // Returned by reference: callers share this one list, and both count() and find() go through it.
  return list;
}

}  // namespace vorlanes
