/*
 * Holds the medal and player power tables as constant arrays over string literals, and converts a
 * power to a keyed Record. The array sizes are part of the types declared in the header, so adding
 * a row means changing the count there too: one row too many does not compile, one too few leaves
 * an empty last entry.
 */
#include "app/constants.h"

#include "platform/record.h"

namespace vorlanes {

const std::array<Feat, 19> FEATS = {{
    {"victoire", "Premier sang", "Gagner une partie."},
    {"intact", "Sans une égratignure", "Gagner avec un trône intact."},
    {"eclair", "Guerre éclair", "Gagner en 10 tours ou moins."},
    {"batisseur", "Bâtisseur", "Bâtir 12 salles dans une même partie."},
    {"demolisseur", "Démolisseur", "Abattre 10 salles en une partie."},
    {"econome", "Pas une miette", "Gagner sans passer un seul tour."},
    {"maitre", "Grand maître", "Gagner contre une IA Difficile."},
    {"dragon", "Tueur de dragon", "Vaincre le Roi-Dragon."},
    {"conquerant", "Conquérant", "Finir la campagne (vaincre le Roi-Dragon en son nid)."},
    {"foule", "Levée en masse", "Avoir 20 gueux à la fois."},
    {"cour", "La cour au complet", "Avoir 4 nobles à la fois."},
    {"ordres", "Les quatre ordres", "Gagner avec 10 gueux, 5 bourgeois, 3 chevaliers, 2 nobles."},
    {"enigmes", "Fin stratège", "Résoudre toutes les énigmes."},
    {"fuite", "Sauve qui peut", "Gagner en faisant fuir le roi ennemi."},
    {"allies", "Les grands alliés", "Avoir trois alliances à la fois."},
    {"retour", "Retour de flamme", "Gagner mené de 3 salles ou plus."},
    {"vengeance", "Vengeance", "Une Revanche à 10 dégâts ou plus."},
    {"cimes", "Château des cimes", "Gagner en bâtissant 20 cases."},
    {"charivari", "Poule mouillée", "Faire détaler le roi ennemi au Charivari."},
}};

// The text repeats the numbers by hand, so change both together: La dîme has every 5 and amount 3,
// and its text says "tous les 5 tours, +3 or".
const std::array<MyPower, 4> MY_POWERS = {{
    {"La dîme", "tithe", 5, 3, "tous les 5 tours, +3 or"},
    {"La prière", "prayer", 5, 4,
     "tous les 5 tours, 4 PV soignés à tes trois salles les plus abîmées"},
    {"La levée", "levy", 7, 1, "tous les 7 tours, des renforts dans tes salles, sauf de nobles"},
    {"La foudre", "storm", 5, 4,
     "tous les 5 tours, un éclair de 4 sur la salle ennemie la plus faible"},
}};

// The keys are the field names spelled as text, so renaming a field does not rename its key.
Record MyPower::record() const {
  return Record{
      {"name", name}, {"effect", effect}, {"every", every}, {"amount", amount}, {"text", text}};
}

}  // namespace vorlanes
