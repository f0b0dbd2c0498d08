// The catalogue's tables, in their written order.
#include "rules/cards.h"

namespace vorlanes {

// One row for each class in Cls order, because class_def indexes this table with the enum value
// and makes no check. The rank column repeats the row's own position, 0 to 3, so moving a row
// means changing both. Cls::None is -1 and has no row: a classless room such as rempart must be
// filtered out before class_def is called. The rows are positional, so the order of the values
// must follow the fields of ClassDef; several neighbours are plain texts, and swapping two of them
// would still compile.
const std::array<ClassDef, CLASS_COUNT> CardDB::CLASSES = {{
    {"gueux", "Gueux", "Attaque", 0, 0xc89a5a, "soldat",
     "La piétaille : ils chargent, tirent et servent les catapultes."},
    {"bourgeois", "Bourgeois", "Économie", 1, 0xf5d061, "marchand",
     "Ils font rentrer l'or, forgent les armes et remplissent les tavernes."},
    {"chevalier", "Chevaliers", "Défense", 2, 0x8ab4e0, "chevalier",
     "Ils soignent les murs, arrêtent les projectiles et font des sorties à cheval."},
    {"noble", "Nobles", "Magie", 3, 0xc89ae8, "noble",
     "Peu nombreux mais redoutables : foudre, poisons et intrigues."},
}};

// Here position and enum value coincide, so walking this table visits CLASSES, SURPLUS, REINFORCE
// and the levy array of a card in step. Cls::None is left out, which makes each element usable as
// an index without a test.
const std::array<Cls, CLASS_COUNT> CardDB::CLASS_ORDER = {Cls::gueux, Cls::bourgeois,
                                                          Cls::chevalier, Cls::noble};

// Rows stand in RoomKind order, since room_def, room_key and room_class index by the enum.
// RoomKind and CardId number the same rooms differently (grenier is 4 here and 0 as a card), so
// never cast one to the other. The positional columns after the name are hp, cap, cls, person,
// start and under; start never exceeds cap. rempart and pontlevis have cap 0, so a division by cap
// needs a guard. A row dropped without lowering ROOM_KIND_COUNT still compiles: the tail is filled
// with a zeroed room, whose class reads as gueux.
const std::array<RoomDef, ROOM_KIND_COUNT> CardDB::ROOMS = {{
    {"trone", "Salle du trône", 50, 1, Cls::None, "roi", 1, false,
     "Ton roi. Si cette salle tombe, la partie est perdue. +10 or par tour : pour le reste, il "
     "faut des bourgeois."},
    {"caserne", "Caserne", 12, 8, Cls::gueux, "soldat", 1, false,
     "Fin de tour : les gueux chargent la salle ennemie la plus avancée au sol. 1 dégât par "
     "gueux."},
    {"archers", "Tour d'archers", 10, 8, Cls::gueux, "archer", 1, false,
     "Fin de tour : une volée sur le sommet de la colonne ennemie la plus proche. 1 dégât par "
     "gueux."},
    {"catapulte", "Catapulte", 12, 6, Cls::gueux, "artilleur", 2, false,
     "Fin de tour : un boulet de 1, +1 par 2 gueux, sur le sommet de la colonne du trône ennemi, "
     "et 1 à la salle dessous."},
    {"grenier", "Grenier", 10, 6, Cls::bourgeois, "paysan", 1, false,
     "Fin de tour : +1 or par bourgeois."},
    {"comptoir", "Comptoir", 10, 3, Cls::bourgeois, "marchand", 1, false,
     "Fin de tour : +2 or par bourgeois. Peu de place, mais chacun rapporte double."},
    {"forge", "Forge", 12, 3, Cls::bourgeois, "forgeron", 2, false,
     "Chaque bourgeois ajoute +1 dégât à toutes les attaques de tes salles."},
    {"taverne", "Taverne", 10, 3, Cls::bourgeois, "aubergiste", 2, false,
     "Fin de tour : chaque bourgeois attire 1 gueux dans une de tes salles de gueux qui a de la "
     "place."},
    {"chapelle", "Chapelle", 10, 3, Cls::chevalier, "moine", 1, false,
     "Fin de tour : chaque chevalier hospitalier soigne 4 PV à ta salle la plus abîmée."},
    {"garde", "Corps de garde", 12, 3, Cls::chevalier, "garde", 1, false,
     "Chaque chevalier retient 2 dégâts des tirs qui frappent une salle de sa colonne (flèches, "
     "pluie de flèches, boulets, feux, éclairs, dragon, fioles ; il en reste toujours au moins 1). "
     "Les charges, le bélier, la sape et le séisme passent."},
    {"mage", "Tour du mage", 10, 2, Cls::noble, "mage", 1, false,
     "Fin de tour : chaque noble foudroie la salle ennemie qui a le moins de PV, même abritée (3 "
     "dégâts)."},
    {"alchimie", "Laboratoire", 10, 2, Cls::noble, "alchimiste", 1, false,
     "Fin de tour : chaque noble lance une fiole de feu grégeois sur la plus haute colonne "
     "ennemie. Le feu coule du sommet au pied : 1 dégât à chacune de ses salles."},
    {"ecurie", "Écuries", 12, 3, Cls::chevalier, "chevalier", 1, false,
     "Fin de tour : les chevaliers font une sortie à cheval contre la salle ennemie la plus "
     "avancée au sol. 3 dégâts par chevalier."},
    {"chancellerie", "Chancellerie", 10, 2, Cls::noble, "noble", 1, false,
     "Fin de tour : chaque noble prélève 2 or dans le trésor ennemi (tant qu'il en reste)."},
    {"mine", "Galerie de mine", 10, 6, Cls::gueux, "soldat", 2, false,
     "Fin de tour : les sapeurs creusent sous la colonne du trône ennemi et frappent sa salle du "
     "bas (le trône, s'il est au pied de sa colonne). 1 dégât par 2 gueux, que la garde n'arrête "
     "pas."},
    {"fetes", "Salle des fêtes", 10, 2, Cls::noble, "noble", 2, false,
     "Fin de tour : chaque noble attire 1 bourgeois dans une de tes salles de bourgeois qui a de "
     "la place."},
    {"banque", "Banque", 12, 3, Cls::bourgeois, "marchand", 2, false,
     "Fin de tour, les intérêts : +1 or par tranche de 5 or dans ton trésor, au plus 1 or par "
     "bourgeois de la banque."},
    {"baliste", "Baliste", 10, 2, Cls::chevalier, "chevalier", 1, false,
     "Fin de tour : chaque chevalier décoche un carreau de 3 dégâts au sommet de la plus haute "
     "tour ennemie."},
    {"bombarde", "Bombarde", 14, 4, Cls::gueux, "artilleur", 2, false,
     "Fin de tour : un tir de 1 dégât, +1 par gueux, sur la salle du bas de la colonne ennemie la "
     "plus proche."},
    {"fauconnerie", "Fauconnerie", 10, 2, Cls::noble, "noble", 1, false,
     "Chaque noble lâche ses faucons sur les messagers ennemis : à chaque tour, la main ennemie a "
     "une carte de moins par noble (4 cartes au moins). Une fauconnerie sabotée ne chasse pas."},
    {"prison", "Prison", 12, 2, Cls::chevalier, "garde", 2, false,
     "Tous les 3 tours, en fin de tour : chaque chevalier jette en prison un habitant de la plus "
     "peuplée des salles ennemies de gueux ou de bourgeois."},
    {"donjon", "Donjon", 24, 3, Cls::chevalier, "garde", 1, false,
     "Tant qu'il tient, chaque chevalier du donjon retient 1 dégât de chaque coup sur ton trône, "
     "même la dague de l'assassin (il en reste toujours au moins 1)."},
    {"bibliotheque", "Bibliothèque", 10, 3, Cls::noble, "noble", 1, false,
     "Chaque noble y trouve des idées : ta main a une carte de plus par noble (7 cartes sans "
     "bibliothèque, 10 au plus)."},
    {"atelier", "Atelier", 10, 3, Cls::bourgeois, "forgeron", 1, false,
     "Tes cartes de salle coûtent 1 or de moins (2 avec 3 bourgeois). Jamais moins de 1."},
    {"arene", "Arène", 12, 6, Cls::gueux, "soldat", 2, false,
     "Fin de tour : 2 gueux qui s'y entraînent deviennent un chevalier, dans une de tes salles de "
     "chevaliers qui a de la place."},
    {"cathedrale", "Cathédrale", 20, 4, Cls::chevalier, "moine", 1, false,
     "Fin de tour : chaque chevalier soigne 2 PV à chacune de tes salles abîmées, trône compris."},
    {"pontlevis", "Pont-levis", 16, 0, Cls::None, "", 0, true,
     "Se bâtit au pied de la colonne du front, sous ses salles : c'est la porte du château. Tant "
     "qu'il tient, chaque charge contre ton château (caserne, écuries, bélier, gueux qui chargent) "
     "fait 3 dégâts de moins (il en reste au moins 1)."},
    {"rempart", "Rempart", 20, 0, Cls::None, "", 0, false,
     "Mur épais, sans habitants. Il abrite ce qui est dessous."},
}};

// Rows stand in CardId order because card() indexes by id; a misplaced row hands out another
// card's data without an error. Designated initializers must follow the field order of CardDef,
// and whatever a row omits keeps its default. So room reads trone on people cards and spells: test
// type before using it. Names and keys of room cards repeat those in ROOMS, and numbers in the
// texts are typed by hand, so change them together. Some numbers exist only in a text, such as the
// 3 damage trebuchet deals to the room below. The classes mask of trahison is 1 | 2 = 3.
const std::array<CardDef, CARD_COUNT> CardDB::CARDS = {{
    {.id = CardId::grenier,
     .key = "grenier",
     .name = "Grenier",
     .title = "",
     .kind = Kind::build,
     .type = CardType::room,
     .cost = 19,
     .room = RoomKind::grenier},
    {.id = CardId::comptoir,
     .key = "comptoir",
     .name = "Comptoir",
     .title = "",
     .kind = Kind::build,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::comptoir},
    {.id = CardId::caserne,
     .key = "caserne",
     .name = "Caserne",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::room,
     .cost = 16,
     .room = RoomKind::caserne},
    {.id = CardId::archers,
     .key = "archers",
     .name = "Tour d'archers",
     .title = "Archers",
     .kind = Kind::attack,
     .type = CardType::room,
     .cost = 16,
     .room = RoomKind::archers},
    {.id = CardId::catapulte,
     .key = "catapulte",
     .name = "Catapulte",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::catapulte},
    {.id = CardId::mage,
     .key = "mage",
     .name = "Tour du mage",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::mage},
    {.id = CardId::chapelle,
     .key = "chapelle",
     .name = "Chapelle",
     .title = "",
     .kind = Kind::protect,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::chapelle},
    {.id = CardId::forge,
     .key = "forge",
     .name = "Forge",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::forge},
    {.id = CardId::taverne,
     .key = "taverne",
     .name = "Taverne",
     .title = "",
     .kind = Kind::build,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::taverne},
    {.id = CardId::alchimie,
     .key = "alchimie",
     .name = "Laboratoire",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::alchimie},
    {.id = CardId::garde,
     .key = "garde",
     .name = "Corps de garde",
     .title = "Garde",
     .kind = Kind::protect,
     .type = CardType::room,
     .cost = 22,
     .room = RoomKind::garde},
    {.id = CardId::ecurie,
     .key = "ecurie",
     .name = "Écuries",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::ecurie},
    {.id = CardId::chancellerie,
     .key = "chancellerie",
     .name = "Chancellerie",
     .title = "",
     .kind = Kind::build,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::chancellerie},
    {.id = CardId::rempart,
     .key = "rempart",
     .name = "Rempart",
     .title = "",
     .kind = Kind::protect,
     .type = CardType::room,
     .cost = 12,
     .room = RoomKind::rempart},
    {.id = CardId::mine,
     .key = "mine",
     .name = "Galerie de mine",
     .title = "Mine",
     .kind = Kind::attack,
     .type = CardType::room,
     .cost = 21,
     .room = RoomKind::mine},
    {.id = CardId::fetes,
     .key = "fetes",
     .name = "Salle des fêtes",
     .title = "Fêtes",
     .kind = Kind::build,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::fetes},
    {.id = CardId::banque,
     .key = "banque",
     .name = "Banque",
     .title = "",
     .kind = Kind::build,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::banque},
    {.id = CardId::pontlevis,
     .key = "pontlevis",
     .name = "Pont-levis",
     .title = "",
     .kind = Kind::protect,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::pontlevis},
    {.id = CardId::baliste,
     .key = "baliste",
     .name = "Baliste",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::baliste},
    {.id = CardId::bombarde,
     .key = "bombarde",
     .name = "Bombarde",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::bombarde},
    {.id = CardId::fauconnerie,
     .key = "fauconnerie",
     .name = "Fauconnerie",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::room,
     .cost = 16,
     .room = RoomKind::fauconnerie},
    {.id = CardId::prison,
     .key = "prison",
     .name = "Prison",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::prison},
    {.id = CardId::donjon,
     .key = "donjon",
     .name = "Donjon",
     .title = "",
     .kind = Kind::protect,
     .type = CardType::room,
     .cost = 22,
     .room = RoomKind::donjon},
    {.id = CardId::bibliotheque,
     .key = "bibliotheque",
     .name = "Bibliothèque",
     .title = "",
     .kind = Kind::build,
     .type = CardType::room,
     .cost = 19,
     .room = RoomKind::bibliotheque},
    {.id = CardId::atelier,
     .key = "atelier",
     .name = "Atelier",
     .title = "",
     .kind = Kind::build,
     .type = CardType::room,
     .cost = 13,
     .room = RoomKind::atelier},
    {.id = CardId::arene,
     .key = "arene",
     .name = "Arène",
     .title = "",
     .kind = Kind::build,
     .type = CardType::room,
     .cost = 20,
     .room = RoomKind::arene},
    {.id = CardId::cathedrale,
     .key = "cathedrale",
     .name = "Cathédrale",
     .title = "",
     .kind = Kind::protect,
     .type = CardType::room,
     .cost = 25,
     .room = RoomKind::cathedrale},
    {.id = CardId::p_gueux,
     .key = "p_gueux",
     .name = "Gueux",
     .title = "",
     .kind = Kind::build,
     .type = CardType::people,
     .cost = 40,
     .cls = Cls::gueux,
     .n = 3},
    {.id = CardId::p_bourgeois,
     .key = "p_bourgeois",
     .name = "Bourgeois",
     .title = "",
     .kind = Kind::build,
     .type = CardType::people,
     .cost = 40,
     .cls = Cls::bourgeois,
     .n = 2},
    {.id = CardId::p_chevalier,
     .key = "p_chevalier",
     .name = "Chevaliers",
     .title = "",
     .kind = Kind::build,
     .type = CardType::people,
     .cost = 40,
     .cls = Cls::chevalier,
     .n = 1},
    {.id = CardId::p_noble,
     .key = "p_noble",
     .name = "Noble",
     .title = "",
     .kind = Kind::build,
     .type = CardType::people,
     .cost = 40,
     .cls = Cls::noble,
     .n = 1},
    {.id = CardId::recrues,
     .key = "recrues",
     .name = "Recrues",
     .title = "",
     .kind = Kind::build,
     .type = CardType::people,
     .cost = 16,
     .is_levy = true,
     .levy = {1, 1, 0, 0},
     .again = true},
    {.id = CardId::levee,
     .key = "levee",
     .name = "Levée",
     .title = "",
     .kind = Kind::build,
     .type = CardType::people,
     .cost = 18,
     .is_levy = true,
     .levy = {2, 1, 1, 1}},
    {.id = CardId::boule_feu,
     .key = "boule_feu",
     .name = "Boule de feu",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 8,
     .effect = Effect::fire,
     .target = TargetKind::enemy_top,
     .dmg = 8,
     .text = "8 dégâts à la salle au sommet d'une colonne ennemie, au choix. Si tu as une Tour du "
             "mage : 11 dégâts.",
     .has_cond = true,
     .cond = {.k = CondKind::room,
              .room = RoomKind::mage,
              .text = "tu as une Tour du mage",
              .tag = "-11 PV"}},
    {.id = CardId::sape,
     .key = "sape",
     .name = "Sape",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 7,
     .effect = Effect::sape,
     .target = TargetKind::enemy_ground,
     .dmg = 7,
     .text = "Des mineurs creusent sous l'ennemi : 7 dégâts à la salle du bas d'une colonne, au "
             "choix (le trône aussi)."},
    {.id = CardId::pluie,
     .key = "pluie",
     .name = "Pluie de flèches",
     .title = "Flèches",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 16,
     .effect = Effect::rain,
     .target = TargetKind::none,
     .dmg = 4,
     .text = "4 dégâts au sommet de chaque colonne ennemie. Si tu as 6 gueux ou plus : 6 dégâts.",
     .has_cond = true,
     .cond = {.k = CondKind::people,
              .cls = Cls::gueux,
              .n = 6,
              .text = "tu as 6 gueux ou plus",
              .tag = "-6 PV"}},
    {.id = CardId::peste,
     .key = "peste",
     .name = "Peste",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 14,
     .effect = Effect::plague,
     .target = TargetKind::enemy_people,
     .text = "Une salle ennemie, au choix, perd la moitié de ses habitants (arrondi au-dessus)."},
    {.id = CardId::macons,
     .key = "macons",
     .name = "Maçons",
     .title = "",
     .kind = Kind::protect,
     .type = CardType::spell,
     .cost = 8,
     .effect = Effect::repair,
     .target = TargetKind::own_damaged,
     .amount = 10,
     .text = "Répare 10 PV d'une de tes salles (le trône aussi)."},
    {.id = CardId::pillards,
     .key = "pillards",
     .name = "Pillards",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 9,
     .again = true,
     .effect = Effect::steal,
     .target = TargetKind::none,
     .amount = 4,
     .bonus = 2,
     .text = "+2 or, et vole jusqu'à 4 or dans le trésor ennemi. Si l'ennemi a plus d'or que toi : "
             "jusqu'à 7. Puis tu rejoues.",
     .has_cond = true,
     .cond = {.k = CondKind::poorer, .text = "l'ennemi a plus d'or que toi", .tag = "+7 or"}},
    {.id = CardId::belier,
     .key = "belier",
     .name = "Bélier",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 10,
     .effect = Effect::ram,
     .target = TargetKind::none,
     .dmg = 10,
     .text = "Un bélier enfonce la salle ennemie la plus avancée au sol : 10 dégâts."},
    {.id = CardId::seisme,
     .key = "seisme",
     .name = "Séisme",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 20,
     .effect = Effect::quake,
     .target = TargetKind::none,
     .dmg = 5,
     .text = "La montagne d'en face tremble : 5 dégâts à chaque salle ennemie du rez-de-chaussée, "
             "trône compris."},
    {.id = CardId::dragon,
     .key = "dragon",
     .name = "Dragon",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 18,
     .effect = Effect::dragon,
     .target = TargetKind::none,
     .dmg = 7,
     .text = "Un dragon survole le château ennemi : 7 dégâts au sommet de chaque colonne."},
    {.id = CardId::trahison,
     .key = "trahison",
     .name = "Trahison",
     .title = "",
     .kind = Kind::build,
     .type = CardType::spell,
     .cost = 17,
     .effect = Effect::betray,
     .target = TargetKind::none,
     .classes = class_bit(Cls::gueux) | class_bit(Cls::bourgeois),
     .text = "Un gueux ou un bourgeois ennemi passe chez toi, dans une salle de sa classe qui a de "
             "la place (le bourgeois d'abord). Si tu as une Chancellerie, ses intrigues retournent "
             "l'habitant de la plus haute classe : les nobles d'abord.",
     .has_cond = true,
     .cond = {.k = CondKind::room,
              .room = RoomKind::chancellerie,
              .text = "tu as une Chancellerie",
              .tag = "tout habitant"}},
    {.id = CardId::fortif,
     .key = "fortif",
     .name = "Fortifications",
     .title = "",
     .kind = Kind::protect,
     .type = CardType::spell,
     .cost = 13,
     .effect = Effect::fortify,
     .target = TargetKind::none,
     .amount = 4,
     .text = "Chacune de tes salles du rez-de-chaussée, trône compris, gagne 4 PV, et 4 PV de plus "
             "au maximum."},
    {.id = CardId::jacquerie,
     .key = "jacquerie",
     .name = "Jacquerie",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 20,
     .effect = Effect::revolt,
     .target = TargetKind::none,
     .amount = 2,
     .text = "Les gueux ennemis se révoltent : chacune de leurs salles de gueux en perd 2. Si tu "
             "as plus de gueux que l'ennemi : 3.",
     .has_cond = true,
     .cond = {.k = CondKind::more,
              .cls = Cls::gueux,
              .text = "tu as plus de gueux que l'ennemi",
              .tag = "-3 gueux"}},
    {.id = CardId::adoubement,
     .key = "adoubement",
     .name = "Adoubement",
     .title = "",
     .kind = Kind::build,
     .type = CardType::spell,
     .cost = 12,
     .again = true,
     .effect = Effect::promote,
     .target = TargetKind::own_promote,
     .from = Cls::gueux,
     .to = Cls::chevalier,
     .take = 1,
     .text = "Un gueux de ta salle de gueux la plus peuplée est fait chevalier, dans la salle de "
             "chevaliers de ton choix. Sans place, il garde le trône : +6 PV, et +2 PV au maximum. "
             "Puis tu rejoues."},
    {.id = CardId::anoblissement,
     .key = "anoblissement",
     .name = "Anoblissement",
     .title = "Anoblir",
     .kind = Kind::build,
     .type = CardType::spell,
     .cost = 12,
     .again = true,
     .effect = Effect::promote,
     .target = TargetKind::own_promote,
     .from = Cls::bourgeois,
     .to = Cls::noble,
     .take = 1,
     .text = "Un bourgeois de ta salle de bourgeois la plus peuplée achète un titre : il devient "
             "noble, dans la salle de nobles de ton choix. Sans place, il lance la foudre sur la "
             "salle ennemie la plus faible : 4 dégâts. Puis tu rejoues."},
    {.id = CardId::boucliers,
     .key = "boucliers",
     .name = "Boucliers levés",
     .title = "Boucliers",
     .kind = Kind::protect,
     .type = CardType::spell,
     .cost = 14,
     .effect = Effect::shieldwall,
     .target = TargetKind::none,
     .amount = 2,
     .turns = 3,
     .text = "Pendant les 3 prochains tours ennemis, chaque coup qui frappe une de tes salles fait "
             "2 dégâts de moins (il en reste toujours au moins 1 ; la dague de l'Assassin passe "
             "dessous)."},
    {.id = CardId::sortie,
     .key = "sortie",
     .name = "Sortie",
     .title = "",
     .kind = Kind::protect,
     .type = CardType::spell,
     .cost = 8,
     .effect = Effect::sally,
     .target = TargetKind::enemy_attack,
     .dmg = 10,
     .text = "La garnison sort par la poterne et fond sur une salle d'attaque ennemie au choix, où "
             "qu'elle soit (caserne, écuries, tour d'archers, catapulte, baliste, bombarde, tour "
             "du mage, fauconnerie, laboratoire, prison, forge, galerie de mine) : 10 dégâts."},
    {.id = CardId::sabotage,
     .key = "sabotage",
     .name = "Sabotage",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 9,
     .effect = Effect::sabotage,
     .target = TargetKind::enemy_acting,
     .text = "Une salle ennemie, au choix, est sabotée : elle n'agit pas pendant les 3 prochains "
             "tours ennemis."},
    {.id = CardId::priere,
     .key = "priere",
     .name = "Prière",
     .title = "",
     .kind = Kind::protect,
     .type = CardType::spell,
     .cost = 6,
     .again = true,
     .effect = Effect::pray,
     .target = TargetKind::none,
     .amount = 3,
     .text = "Ton trône regagne 3 PV, puis tu rejoues. Si ton trône a 25 PV ou moins : 8 PV.",
     .has_cond = true,
     .cond = {.k = CondKind::throne_low,
              .hp = 25,
              .text = "ton trône a 25 PV ou moins",
              .tag = "+8 PV"}},
    {.id = CardId::feu_gregeois,
     .key = "feu_gregeois",
     .name = "Feu grégeois",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 8,
     .effect = Effect::greek,
     .target = TargetKind::enemy_room,
     .dmg = 7,
     .text = "7 dégâts à une salle ennemie au choix, où qu'elle soit (le trône excepté). L'eau "
             "n'éteint pas ce feu, ni la garde."},
    {.id = CardId::revanche,
     .key = "revanche",
     .name = "Revanche",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 8,
     .effect = Effect::revenge,
     .target = TargetKind::enemy_room,
     .dmg = 4,
     .amount = 2,
     .cap = 12,
     .text = "4 dégâts à une salle ennemie au choix (pas le trône), +2 par salle que l'ennemi a de "
             "plus que toi (12 au plus)."},
    {.id = CardId::huile,
     .key = "huile",
     .name = "Huile bouillante",
     .title = "Huile",
     .kind = Kind::protect,
     .type = CardType::spell,
     .cost = 12,
     .effect = Effect::oil,
     .target = TargetKind::own_oil,
     .text =
         "Une chaudière d'huile bouillante sur la façade d'une de tes salles, au 2e étage ou plus, "
         "face à l'ennemi (une par château). Tant que la salle tient, chaque charge ennemie (gueux "
         "de la caserne, chevaliers des écuries) y laisse un attaquant, ébouillanté."},
    {.id = CardId::tocsin,
     .key = "tocsin",
     .name = "Tocsin",
     .title = "",
     .kind = Kind::protect,
     .type = CardType::spell,
     .cost = 5,
     .effect = Effect::tocsin,
     .target = TargetKind::none,
     .text = "La cloche d'alarme sonne : tes salles de chevaliers (chapelle, écuries, baliste, "
             "prison, cathédrale…) agissent une fois de plus, tout de suite."},
    {.id = CardId::architecte,
     .key = "architecte",
     .name = "Architecte",
     .title = "",
     .kind = Kind::build,
     .type = CardType::spell,
     .cost = 8,
     .again = true,
     .effect = Effect::fetch_room,
     .target = TargetKind::none,
     .text = "L'architecte apporte ses plans : une salle d'attaque de ton paquet, tirée au hasard, "
             "passe dans ta main. Puis tu rejoues."},
    {.id = CardId::charpentiers,
     .key = "charpentiers",
     .name = "Charpentiers",
     .title = "",
     .kind = Kind::build,
     .type = CardType::spell,
     .cost = 7,
     .again = true,
     .effect = Effect::move_room,
     .target = TargetKind::own_move,
     .text = "La salle au sommet de la colonne choisie (pas le trône) est démontée et rebâtie au "
             "sommet de la colonne voisine, vers l'arrière (depuis la colonne arrière : vers "
             "l'avant). Puis tu rejoues."},
    {.id = CardId::espion,
     .key = "espion",
     .name = "Espion",
     .title = "",
     .kind = Kind::build,
     .type = CardType::spell,
     .cost = 10,
     .again = true,
     .effect = Effect::spy,
     .target = TargetKind::none,
     .text = "Ton espion vole une carte au hasard dans la main ennemie : elle rejoint la tienne. "
             "Puis tu rejoues : tu peux la jouer tout de suite."},
    {.id = CardId::armee,
     .key = "armee",
     .name = "Armée royale",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 12,
     .effect = Effect::army,
     .target = TargetKind::none,
     .text = "Tes 3 salles d'attaque qui frappent le plus fort (caserne, écuries, tour d'archers, "
             "catapulte, baliste, bombarde, tour du mage, laboratoire, galerie de mine) agissent "
             "deux fois de plus, tout de suite."},
    {.id = CardId::assaut,
     .key = "assaut",
     .name = "Assaut général",
     .title = "Assaut",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 6,
     .effect = Effect::volley,
     .target = TargetKind::none,
     .text = "Tes 3 salles d'attaque qui frappent le plus fort (caserne, écuries, tour d'archers, "
             "catapulte, baliste, bombarde, tour du mage, laboratoire, galerie de mine) agissent "
             "une fois de plus, tout de suite."},
    {.id = CardId::incendie,
     .key = "incendie",
     .name = "Incendie",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 10,
     .effect = Effect::blaze,
     .target = TargetKind::enemy_top,
     .dmg = 5,
     .text = "5 dégâts à la salle au sommet d'une colonne ennemie, au choix, et le feu descend : 5 "
             "à la salle dessous."},
    {.id = CardId::benediction,
     .key = "benediction",
     .name = "Bénédiction",
     .title = "",
     .kind = Kind::protect,
     .type = CardType::spell,
     .cost = 10,
     .effect = Effect::bless,
     .target = TargetKind::none,
     .amount = 4,
     .text = "Chacune de tes salles abîmées, trône compris, regagne 4 PV."},
    {.id = CardId::desertion,
     .key = "desertion",
     .name = "Désertion",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 16,
     .effect = Effect::desert,
     .target = TargetKind::none,
     .text = "Les habitants fuient les ruines : la salle ennemie habitée la plus abîmée (celle qui "
             "a le moins de PV, le trône excepté) se vide, tous désertent."},
    {.id = CardId::conscription,
     .key = "conscription",
     .name = "Conscription",
     .title = "",
     .kind = Kind::build,
     .type = CardType::spell,
     .cost = 14,
     .effect = Effect::conscript,
     .target = TargetKind::none,
     .amount = 1,
     .text = "Chacune de tes salles de gueux qui a de la place reçoit 1 gueux."},
    {.id = CardId::trebuchet,
     .key = "trebuchet",
     .name = "Trébuchet",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 11,
     .effect = Effect::trebuchet,
     .target = TargetKind::none,
     .dmg = 11,
     .text = "Un énorme boulet sur le sommet de la colonne du trône ennemi : 11 dégâts, et 3 à la "
             "salle dessous (la garde le freine)."},
    {.id = CardId::assassin,
     .key = "assassin",
     .name = "Assassin",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 9,
     .effect = Effect::assassin,
     .target = TargetKind::none,
     .dmg = 6,
     .text = "Un assassin se glisse jusqu'au roi ennemi : 6 dégâts au trône, que ni les salles "
             "au-dessus ni la garde n'arrêtent. Seuls les chevaliers d'un donjon le freinent."},
    {.id = CardId::sommation,
     .key = "sommation",
     .name = "Charivari",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 30,
     .effect = Effect::ultimatum,
     .target = TargetKind::none,
     .text = "Casseroles, cornes et huées sous ses fenêtres : si son trône n'a plus qu'un tiers de "
             "ses PV (ou moins), ou si ton château a 5 cases de plus que le sien, le roi ennemi, "
             "poule mouillée, détale. Tu gagnes. Ne se joue qu'à ce moment-là."},
    {.id = CardId::felonie,
     .key = "felonie",
     .name = "Félonie",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 5,
     .effect = Effect::turncoat,
     .target = TargetKind::enemy_turncoat,
     .text = "Un traître se glisse dans une salle d'attaque ennemie au choix, habitée (ni la "
             "prison, ni la fauconnerie, ni une salle sabotée) : elle agit tout de suite, mais "
             "contre son propre château."},
    {.id = CardId::coalition,
     .key = "coalition",
     .name = "Coalition",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 14,
     .effect = Effect::coalition,
     .target = TargetKind::none,
     .text = "Les seigneurs voisins s'inquiètent d'un château qui grandit trop vite : sa plus "
             "haute salle de protection ou de construction est démolie, quels que soient ses PV. "
             "Ne se joue que si l'ennemi a plus de cases que toi."},
    {.id = CardId::soubassement,
     .key = "soubassement",
     .name = "Fondations",
     .title = "",
     .kind = Kind::protect,
     .type = CardType::spell,
     .cost = 12,
     .effect = Effect::underpin,
     .target = TargetKind::own_col,
     .text = "Un rempart (20 PV) se glisse sous la colonne choisie de ton château : toutes ses "
             "salles montent d'un étage."},
    {.id = CardId::ordre,
     .key = "ordre",
     .name = "Ordre du roi",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 3,
     .effect = Effect::order,
     .target = TargetKind::own_acting,
     .text = "Une de tes salles, au choix, agit tout de suite, comme en fin de tour (même en "
             "chantier)."},
    {.id = CardId::cri,
     .key = "cri",
     .name = "Cri de guerre",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 6,
     .effect = Effect::warcry,
     .target = TargetKind::none,
     .amount = 2,
     .text = "À la fin de ce tour, toutes les attaques de tes salles font 2 dégâts de plus."},
    {.id = CardId::hourds,
     .key = "hourds",
     .name = "Hourds",
     .title = "",
     .kind = Kind::protect,
     .type = CardType::spell,
     .cost = 10,
     .effect = Effect::hourds,
     .target = TargetKind::none,
     .amount = 3,
     .text = "Des galeries de bois coiffent tes tours : chaque salle au sommet d'une colonne gagne "
             "3 PV, et 3 PV de plus au maximum."},
}};

namespace {
// The boosted forms: the card with its boost written over and `boosted` set.
const std::array<CardDef, 6> BOOSTED = {{
    {.id = CardId::boule_feu,
     .key = "boule_feu",
     .name = "Boule de feu",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 8,
     .effect = Effect::fire,
     .target = TargetKind::enemy_top,
     .dmg = 11,
     .text = "8 dégâts à la salle au sommet d'une colonne ennemie, au choix. Si tu as une Tour du "
             "mage : 11 dégâts.",
     .has_cond = true,
     .cond = {.k = CondKind::room,
              .room = RoomKind::mage,
              .text = "tu as une Tour du mage",
              .tag = "-11 PV"},
     .boosted = true},
    {.id = CardId::pluie,
     .key = "pluie",
     .name = "Pluie de flèches",
     .title = "Flèches",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 16,
     .effect = Effect::rain,
     .target = TargetKind::none,
     .dmg = 6,
     .text = "4 dégâts au sommet de chaque colonne ennemie. Si tu as 6 gueux ou plus : 6 dégâts.",
     .has_cond = true,
     .cond = {.k = CondKind::people,
              .cls = Cls::gueux,
              .n = 6,
              .text = "tu as 6 gueux ou plus",
              .tag = "-6 PV"},
     .boosted = true},
    {.id = CardId::pillards,
     .key = "pillards",
     .name = "Pillards",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 9,
     .again = true,
     .effect = Effect::steal,
     .target = TargetKind::none,
     .amount = 7,
     .bonus = 2,
     .text = "+2 or, et vole jusqu'à 4 or dans le trésor ennemi. Si l'ennemi a plus d'or que toi : "
             "jusqu'à 7. Puis tu rejoues.",
     .has_cond = true,
     .cond = {.k = CondKind::poorer, .text = "l'ennemi a plus d'or que toi", .tag = "+7 or"},
     .boosted = true},
    {.id = CardId::trahison,
     .key = "trahison",
     .name = "Trahison",
     .title = "",
     .kind = Kind::build,
     .type = CardType::spell,
     .cost = 17,
     .effect = Effect::betray,
     .target = TargetKind::none,
     .classes = 0,
     .text = "Un gueux ou un bourgeois ennemi passe chez toi, dans une salle de sa classe qui a de "
             "la place (le bourgeois d'abord). Si tu as une Chancellerie, ses intrigues retournent "
             "l'habitant de la plus haute classe : les nobles d'abord.",
     .has_cond = true,
     .cond = {.k = CondKind::room,
              .room = RoomKind::chancellerie,
              .text = "tu as une Chancellerie",
              .tag = "tout habitant"},
     .boosted = true},
    {.id = CardId::jacquerie,
     .key = "jacquerie",
     .name = "Jacquerie",
     .title = "",
     .kind = Kind::attack,
     .type = CardType::spell,
     .cost = 20,
     .effect = Effect::revolt,
     .target = TargetKind::none,
     .amount = 3,
     .text = "Les gueux ennemis se révoltent : chacune de leurs salles de gueux en perd 2. Si tu "
             "as plus de gueux que l'ennemi : 3.",
     .has_cond = true,
     .cond = {.k = CondKind::more,
              .cls = Cls::gueux,
              .text = "tu as plus de gueux que l'ennemi",
              .tag = "-3 gueux"},
     .boosted = true},
    {.id = CardId::priere,
     .key = "priere",
     .name = "Prière",
     .title = "",
     .kind = Kind::protect,
     .type = CardType::spell,
     .cost = 6,
     .again = true,
     .effect = Effect::pray,
     .target = TargetKind::none,
     .amount = 8,
     .text = "Ton trône regagne 3 PV, puis tu rejoues. Si ton trône a 25 PV ou moins : 8 PV.",
     .has_cond = true,
     .cond = {.k = CondKind::throne_low,
              .hp = 25,
              .text = "ton trône a 25 PV ou moins",
              .tag = "+8 PV"},
     .boosted = true},
}};
}  // namespace

// Picks the record by id alone and looks at no game state: the caller has to test cond on the
// plain card first, then ask for this form. For boule_feu, card() gives dmg 8 and this gives 11,
// with the same cost of 8. The reference points into a constant table and stays valid for the
// whole run, so it can be kept without a copy.
const CardDef& CardDB::boosted(CardId id) {
  // The position in BOOSTED is not a card id, so the row has to be searched for. Six rows keep the
  // scan short, and as each id occurs once the order of the rows has no effect.
  for (const CardDef& b : BOOSTED)
    if (b.id == id) return b;
  // Cards without a boost land here, so callers may pass any valid id and read `boosted` on the
  // result to learn which form they hold. The six ids in BOOSTED are exactly the cards with
  // has_cond in CARDS. A new conditional card needs a row in both tables, otherwise it comes back
  // here at its plain strength. Each BOOSTED row is a full copy, so a new price or text must also
  // be written twice.
  return card(id);
}

// The 69 entries give 92 cards: 36 rooms, 7 people and 49 spells. Every card of the catalogue is
// listed once except the four single-class people cards, p_gueux to p_noble. The order is its own,
// not that of CardId: rempart is entry 11 here but card 13, so look an entry up by its id field.
// The size is fixed in the header as well; with fewer rows than that, the tail would become
// entries of 0 copies of grenier, the card with value 0.
const std::array<DeckEntry, 69> CardDB::DECK = {{
    {CardId::grenier, 2},      {CardId::comptoir, 2},     {CardId::caserne, 2},
    {CardId::archers, 1},      {CardId::catapulte, 1},    {CardId::mage, 1},
    {CardId::chapelle, 3},     {CardId::forge, 1},        {CardId::taverne, 1},
    {CardId::alchimie, 1},     {CardId::garde, 2},        {CardId::rempart, 3},
    {CardId::ecurie, 1},       {CardId::chancellerie, 1}, {CardId::recrues, 3},
    {CardId::levee, 4},        {CardId::boule_feu, 1},    {CardId::sape, 1},
    {CardId::pluie, 1},        {CardId::peste, 1},        {CardId::macons, 2},
    {CardId::pillards, 1},     {CardId::belier, 1},       {CardId::seisme, 1},
    {CardId::dragon, 1},       {CardId::trahison, 1},     {CardId::fortif, 2},
    {CardId::jacquerie, 1},    {CardId::adoubement, 1},   {CardId::anoblissement, 1},
    {CardId::mine, 1},         {CardId::fetes, 1},        {CardId::assaut, 1},
    {CardId::incendie, 1},     {CardId::benediction, 2},  {CardId::desertion, 1},
    {CardId::conscription, 1}, {CardId::trebuchet, 1},    {CardId::assassin, 1},
    {CardId::sommation, 1},    {CardId::coalition, 1},    {CardId::felonie, 1},
    {CardId::soubassement, 2}, {CardId::ordre, 1},        {CardId::cri, 1},
    {CardId::hourds, 2},       {CardId::banque, 1},       {CardId::armee, 1},
    {CardId::boucliers, 2},    {CardId::sabotage, 1},     {CardId::priere, 2},
    {CardId::feu_gregeois, 1}, {CardId::espion, 1},       {CardId::architecte, 1},
    {CardId::tocsin, 1},       {CardId::huile, 1},        {CardId::charpentiers, 1},
    {CardId::revanche, 1},     {CardId::baliste, 1},      {CardId::bombarde, 1},
    {CardId::fauconnerie, 1},  {CardId::prison, 1},       {CardId::donjon, 2},
    {CardId::bibliotheque, 1}, {CardId::atelier, 1},      {CardId::arene, 1},
    {CardId::cathedrale, 1},   {CardId::pontlevis, 1},    {CardId::sortie, 3},
}};

// Each pair is directed: the room in `to` gains the bonus and the room in `with` provides it, as
// in the first row, where the stables add 3 to the barracks' charge. The unit of bonus changes
// from row to row (damage, PV, gold, people, cards), so the number means nothing without its rule.
// caserne, mage and prison each appear twice under `to`, so a search must not stop at its first
// match. Rows 14, 15 and 16 are addressed by the ALLIANCE_ constants: add new rows at the end, or
// renumber those constants.
const std::array<AllianceDef, 19> CardDB::ALLIANCES = {{
    {RoomKind::caserne, RoomKind::ecurie, "Cavalerie", 3,
     "les gueux montent les chevaux des écuries : +3 dégâts par charge"},
    {RoomKind::garde, RoomKind::ecurie, "Patrouille montée", 1,
     "chaque chevalier de garde retient 1 dégât de plus"},
    {RoomKind::ecurie, RoomKind::chapelle, "Chevaliers bénis", 2, "+2 dégâts par sortie"},
    {RoomKind::mage, RoomKind::alchimie, "Arcanes", 2, "+2 dégâts par éclair"},
    {RoomKind::archers, RoomKind::catapulte, "Tirs croisés", 2, "+2 dégâts par volée"},
    {RoomKind::mine, RoomKind::caserne, "Sapeurs", 2, "+2 dégâts sous le trône"},
    {RoomKind::taverne, RoomKind::grenier, "Bière du grenier", 1,
     "la taverne attire 1 gueux de plus"},
    {RoomKind::chapelle, RoomKind::grenier, "Soupe des moines", 2, "+2 PV par soin"},
    {RoomKind::chancellerie, RoomKind::comptoir, "Usuriers", 1, "+1 or prélevé par noble"},
    {RoomKind::mage, RoomKind::bibliotheque, "Grimoires", 1, "+1 dégât par éclair"},
    {RoomKind::caserne, RoomKind::arene, "Champions", 2, "+2 dégâts par charge"},
    {RoomKind::prison, RoomKind::garde, "Geôliers", 1, "1 prisonnier de plus par tour"},
    {RoomKind::baliste, RoomKind::forge, "Carreaux forgés", 2, "+2 dégâts par carreau"},
    {RoomKind::cathedrale, RoomKind::chapelle, "Pèlerinage", 1, "+1 PV par soin"},
    {RoomKind::fauconnerie, RoomKind::ecurie, "Chasse à courre", 1,
     "les cavaliers rabattent les messagers : une carte de moins de plus à la main ennemie"},
    {RoomKind::bibliotheque, RoomKind::fauconnerie, "Messages déchiffrés", 1,
     "les lettres que rapportent les faucons se lisent ici : une carte de plus dans ta main"},
    {RoomKind::prison, RoomKind::chancellerie, "Rançon", 2,
     "les familles paient pour leurs prisonniers : +2 or par habitant ennemi jeté en prison"},
    {RoomKind::pontlevis, RoomKind::garde, "Herse", 2,
     "les gardes abattent la herse derrière le pont : 2 dégâts de plus retenus à chaque charge"},
    {RoomKind::banque, RoomKind::donjon, "Coffre-fort", 6,
     "les chevaliers du donjon gardent le coffre : 6 or de ton trésor hors d'atteinte des pillards "
     "et de la chancellerie"},
}};

// One row for each class, indexed by rank; the four numbers are dmg, gold, heal and max in that
// order. By its text the chevalier row gives the throne 6 PV and raises its maximum by 2, so a
// throne at 40 of 50 ends at 46 of 52. The text of adoubement repeats these two numbers, and that
// of anoblissement repeats the 4 damage of the noble row, so a change here has to reach those card
// texts too.
const std::array<SurplusDef, CLASS_COUNT> CardDB::SURPLUS = {{
    {"charge", "ils chargent la salle ennemie la plus avancée au sol : 5 dégâts", 5, 0, 0, 0},
    {"+6 or", "ils paient la taille : +6 or", 0, 6, 0, 0},
    {"garde", "ils gardent le trône : +6 PV, et +2 PV au maximum", 0, 0, 6, 2},
    {"foudre", "il lance la foudre sur la salle ennemie la plus faible : 4 dégâts", 4, 0, 0, 0},
}};

// Indexed by class rank like the tables above: 2 for gueux, 1 for bourgeois, 1 for chevalier and 0
// for noble. Zero is a legitimate value, so code that reads it must cope with adding nobody.
const std::array<int, CLASS_COUNT> CardDB::REINFORCE = {2, 1, 1, 0};

// These are exactly the twelve rooms whose cards have Kind::attack in CARDS, and the same twelve
// that the text of sortie names. The three lists are written separately, so a room that changes
// kind must be moved in each of them. The sequence differs from RoomKind, which matters to code
// that walks the table and keeps the first of several equals. The length is also written in the
// header: raising it without adding a room would append trone, the room with value 0.
const std::array<RoomKind, 12> CardDB::ATTACK_ROOMS = {
    RoomKind::caserne, RoomKind::archers,  RoomKind::catapulte, RoomKind::mage,
    RoomKind::ecurie,  RoomKind::baliste,  RoomKind::bombarde,  RoomKind::fauconnerie,
    RoomKind::mine,    RoomKind::alchimie, RoomKind::prison,    RoomKind::forge,
};

// Gives the sentence about the bonus a room earns from where it stands. The numbers are part of
// the text and are not read from a rule, so a changed bonus must be retyped here. The views point
// to literals and remain valid for the whole run.
std::string_view CardDB::place_text(RoomKind k) {
  // The nine kinds handled here are the same nine as in place_tag. Keep the two switches in step,
  // or a room would show an explanation without its tag, or a tag without its explanation.
  switch (k) {
    // The extra point is per volley, not per archer: eight gueux deal 8 from below and 9 from the
    // third floor, before alliances and forge.
    case RoomKind::archers:
      return "En hauteur (3e étage ou plus) : +1 dégât par volée.";
    // Here the point counts per bolt, and each knight shoots one. A full baliste of two goes from
    // 2 x 3 = 6 to 2 x 4 = 8 damage.
    case RoomKind::baliste:
      return "En hauteur (3e étage ou plus) : +1 dégât par carreau.";
    // Also counted per shot: two nobles cast two bolts of 4 instead of 3. The alliances Arcanes
    // and Grimoires use the same unit in their texts.
    case RoomKind::mage:
      return "En hauteur (3e étage ou plus) : +1 dégât par éclair.";
    // Added once to the whole shot. With its four gueux the bombarde deals 1 + 4 = 5, and 7 on the
    // ground floor.
    case RoomKind::bombarde:
      return "Au rez-de-chaussée, la poudre se range au sec : +2 dégâts.";
    // Added once to the charge whatever its size: one gueux strikes for 3 on the ground floor and
    // eight strike for 10. The bonus therefore weighs most on a thinly manned room.
    case RoomKind::caserne:
      return "Au rez-de-chaussée, la porte donne sur le champ : +2 dégâts par charge.";
    // A flat bonus on the whole sortie, not on each rider: three knights deal 3 x 3 + 2 = 11.
    case RoomKind::ecurie:
      return "Au rez-de-chaussée, la porte donne sur le champ : +2 dégâts par sortie.";
    // One gold for the room, not one per bourgeois. A full grenier of six yields 7 in the rear
    // column instead of 6.
    case RoomKind::grenier:
      return "Dans la colonne arrière, à l'abri : +1 or.";
    case RoomKind::comptoir:
      return "Dans la colonne arrière, à l'abri : +1 or.";
    // The room text limits the interest to 1 gold per bourgeois; this bonus is worded as a
    // separate gold for the position.
    case RoomKind::banque:
      return "Dans la colonne arrière, à l'abri : +1 or.";
    // Rooms without a placement bonus, trone included, give an empty view. The default also keeps
    // the compiler from warning about a RoomKind that is not handled, so a new room with a bonus
    // is easily forgotten here.
    default:
      return {};
  }
}

// Gives the short label that goes with place_text. Unlike that sentence it holds no number: %d is
// a printf placeholder for one int, which the caller fills with the bonus that applies, so 2 turns
// "+%d porte" into "+2 porte". Each non-empty result must keep exactly one %d, as a format with a
// different count would not match its arguments.
std::string_view CardDB::place_tag(RoomKind k) {
  switch (k) {
    case RoomKind::archers:
      return "+%d hauteur";
    case RoomKind::baliste:
      return "+%d hauteur";
    case RoomKind::mage:
      return "+%d hauteur";
    // bombarde has its own wording although it shares the ground floor with caserne and ecurie:
    // those two are explained by the gate they charge through, this one by dry powder.
    case RoomKind::bombarde:
      return "+%d au sol";
    case RoomKind::caserne:
      return "+%d porte";
    case RoomKind::ecurie:
      return "+%d porte";
    case RoomKind::grenier:
      return "+%d or";
    case RoomKind::comptoir:
      return "+%d or";
    case RoomKind::banque:
      return "+%d or";
    // The empty view has a null data pointer. Test empty() before handing data() to a printf-style
    // function, which needs a real format string.
    default:
      return {};
  }
}

// Gives the hand-written one-line rule for the face of a card. Signs are seen from the player's
// side: minus for what the enemy loses or what is held back, plus for what is gained. The numbers
// are literals copied from CARDS, BOOSTED and the room texts, so each change of balance has to be
// repeated here. Conditions and limits are often shortened, which makes the long text the fuller
// statement of a rule.
std::string_view CardDB::short_entry(CardId id) {
  switch (id) {
    // A grenier holds six bourgeois, so it tops out at 6 gold a turn. comptoir reaches the same 6
    // with only three people but costs 25 instead of 19; changing either rate or cap upsets that
    // balance.
    case CardId::grenier:
      return "+1 or par bourgeois.";
    case CardId::comptoir:
      return "+2 or par bourgeois.";
    // Room lines give the rate for one inhabitant, so the real strength depends on cap in ROOMS:
    // with a cap of 8, a full caserne charges for 8 before any bonus.
    case CardId::caserne:
      return "-1 PV par gueux (charge au sol).";
    case CardId::archers:
      return "-1 PV par gueux (volée au sommet).";
    // The single point is dealt whatever the crew, and gueux add one for each pair: two give 2,
    // three still give 2 and six give 4. The lighter hit on the room below is only in the room
    // text.
    case CardId::catapulte:
      return "-1 PV, et -1 PV par 2 gueux (boulet).";
    // Counted as separate bolts in the room text, one of 3 for each noble, rather than one hit of
    // 6 from two nobles. The difference matters to the rules that work per hit: boucliers takes 2
    // off each bolt, so 4 in all instead of 2.
    case CardId::mage:
      return "-3 PV par noble (éclair).";
    // With three knights this is 12 PV, all for the most damaged room. cathedrale spreads its care
    // instead, with 2 PV per knight for each damaged room.
    case CardId::chapelle:
      return "+4 PV par chevalier (soins).";
    // The bonus goes to the attacks of rooms, not of spells. Three bourgeois turn a charge of 5
    // into one of 8.
    case CardId::forge:
      return "Tes attaques : +1 dégât par bourgeois.";
    case CardId::taverne:
      return "+1 gueux par bourgeois.";
    // This is the strength of one flask. By the room text each noble throws one, and it hits every
    // room of the column, so two nobles against four rooms deal 2 x 4 = 8 in total.
    case CardId::alchimie:
      return "1 dégât à la plus haute colonne.";
    // The word "tir" carries the rule: charges, belier, sape and seisme go past the guard. Three
    // knights hold back up to 6, but one point always gets through, so an arrow hit of 4 becomes 1
    // rather than 0.
    case CardId::garde:
      return "-2 dégâts de tir par chevalier.";
    case CardId::ecurie:
      return "-3 PV par chevalier (sortie).";
    // Gold is moved, not created, so an empty enemy treasury yields nothing. The alliance Usuriers
    // raises the rate from 2 to 3 per noble.
    case CardId::chancellerie:
      return "+2 or par noble, pris à l'ennemi.";
    // The one room line without a number, since a rempart has no people and takes no action. Its
    // value is its 20 PV, a figure that the text of soubassement repeats.
    case CardId::rempart:
      return "Mur épais : abrite le dessous.";
    // Gueux count in pairs, so the two it starts with deal 1 and a full crew of six deals 3. The
    // hit lands on the bottom room of the throne's column, which is the throne itself when nothing
    // stands below it.
    case CardId::mine:
      return "-1 PV sous le trône par 2 gueux.";
    case CardId::fetes:
      return "+1 bourgeois par noble.";
    // Two limits apply and the smaller one wins. With three bourgeois, 12 gold holds two full
    // slices of 5 and pays 2, while 20 gold holds four but pays only 3.
    case CardId::banque:
      return "+1 or par 5 or, 1 par bourgeois.";
    // One point of the charge always passes, so a charge of 3 still deals 1. The last words recall
    // the building rule: pontlevis is the only room with `under` set, and it goes in below the
    // rooms already standing in the front column.
    case CardId::pontlevis:
      return "-3 dégâts aux charges. Sous le front.";
    case CardId::baliste:
      return "-3 PV par chevalier (plus haute tour).";
    case CardId::bombarde:
      return "-1 PV, et -1 PV par gueux (au pied).";
    // The enemy hand never falls below four cards by this effect: two nobles bring a hand of 7
    // down to 5, and fewer cards than 4 cannot be reached even with the alliance Chasse à courre.
    case CardId::fauconnerie:
      return "-1 carte à la main ennemie par noble.";
    // "Roturier" stands for gueux and bourgeois, so knights and nobles are never jailed. The
    // victims come from the fullest enemy room of those two classes.
    case CardId::prison:
      return "1 tour sur 3 : -1 roturier par chevalier.";
    // Applied to each hit, with at least 1 left. Three knights turn the 6 damage of assassin into
    // 3, but a hit of 2 still costs the throne 1.
    case CardId::donjon:
      return "-1 dégât par chevalier sur ton trône.";
    // The room text sets 7 cards as the base and 10 as the most, which is just what a full library
    // of three nobles reaches.
    case CardId::bibliotheque:
      return "+1 carte en main par noble.";
    // The face leaves out the second step: with three bourgeois, a full atelier, the reduction is
    // 2. No room goes below a price of 1.
    case CardId::atelier:
      return "-1 or au prix de tes salles.";
    // The exchange needs two gueux in the arene and a free place in one of the knights' rooms.
    case CardId::arene:
      return "-2 gueux, +1 chevalier.";
    case CardId::cathedrale:
      return "+2 PV par chevalier à tes salles.";
    // "Ou" matches the levy array {1, 1, 0, 0}: one person of either class, and none of the two
    // higher ones. "Rejoue" mirrors the `again` flag, which must agree with the word on each card
    // that prints it.
    case CardId::recrues:
      return "+1 gueux ou bourgeois. Rejoue.";
    // Both values are shown, as the face does not change with the state of the game: 8 is dmg in
    // CARDS and 11 is dmg in BOOSTED. The other five conditional cards are worded the same way.
    case CardId::boule_feu:
      return "-8 PV à un sommet. Si Tour du mage : -11 PV.";
    case CardId::sape:
      return "-7 PV au pied d'une colonne.";
    // Shortened from six or more: cond.n is a minimum, so seven gueux qualify as well.
    case CardId::pluie:
      return "-4 PV à chaque sommet. Si 6 gueux : -6 PV.";
    // Half is rounded up, so a room of five loses three and a room with a single inhabitant is
    // emptied.
    case CardId::peste:
      return "-1/2 des habitants d'une salle ennemie.";
    case CardId::macons:
      return "+10 PV à une de tes salles.";
    // The 2 gold is `bonus` and comes from nowhere; the 4 or 7 is `amount` and is limited by what
    // the enemy owns. Against a treasury of 3 the plain card therefore brings 5 in all.
    case CardId::pillards:
      return "+2 or, +4 or volés. Si plus pauvre : +7. Rejoue.";
    case CardId::belier:
      return "-10 PV à la salle du front, au sol.";
    case CardId::seisme:
      return "-5 PV à chaque salle du bas.";
    case CardId::dragon:
      return "-7 PV à chaque sommet.";
    // The plain card has a class mask of 3, for gueux and bourgeois. The boosted one has 0, which
    // stands for any class, so a bit test has to handle zero first or it would match nobody.
    case CardId::trahison:
      return "+1 roturier. Si Chancellerie : le plus noble.";
    // The current PV rise along with the maximum: by the card text, a room at 7 of 12 becomes 11
    // of 16.
    case CardId::fortif:
      return "+4 PV max. aux salles du bas.";
    // The loss applies to each of the enemy's gueux rooms, not once in total: three rooms with
    // enough people lose 6, or 9 in the boosted form. Equal numbers of gueux do not meet the
    // condition.
    case CardId::jacquerie:
      return "-2 gueux par salle. Si plus de gueux : -3 gueux.";
    // When no knights' room has a place, the promotion turns into the knights' surplus effect on
    // the throne, which the face does not mention.
    case CardId::adoubement:
      return "-1 gueux, +1 chevalier. Rejoue.";
    case CardId::anoblissement:
      return "-1 bourgeois, +1 noble. Rejoue.";
    // The reduction is per hit and leaves at least 1, so it is strongest against many small hits.
    // The three turns are enemy turns and come from the `turns` field, whose default is 1.
    case CardId::boucliers:
      return "-2 dégâts sur tes salles, 3 tours.";
    // This card deals damage and yet has Kind::protect. Its place in the triangle comes from the
    // written kind, not from the effect, so do not derive one from the other.
    case CardId::sortie:
      return "-10 PV à une salle d'attaque ennemie.";
    // The three turns exist only in the texts: the card's `turns` field keeps its default of 1,
    // unlike that of boucliers.
    case CardId::sabotage:
      return "Une salle ennemie ne fait rien 3 tours.";
    // The second number replaces the first and is not added to it: a throne at 25 regains 8, one
    // at 26 regains 3. The limit is an absolute number of PV, so it does not move when the maximum
    // grows.
    case CardId::priere:
      return "+3 PV au trône. Si 25 PV ou moins : +8 PV. Rejoue.";
    case CardId::feu_gregeois:
      return "-7 PV à la salle ennemie de ton choix.";
    // "Retard" counts the rooms the enemy has beyond yours. Three of them give 4 + 3 x 2 = 10
    // damage; five would give 14, but the card's cap holds it at 12.
    case CardId::revanche:
      return "-4 PV au choix, -2 PV de plus par salle de retard.";
    case CardId::huile:
      return "-1 attaquant à chaque charge ennemie.";
    case CardId::tocsin:
      return "+1 action à tes salles de chevaliers.";
    case CardId::architecte:
      return "+1 salle d'attaque en main. Rejoue.";
    // The throne can never be moved. Rooms go to the next column towards the rear, and only from
    // the last column do they go forward.
    case CardId::charpentiers:
      return "Déplace une salle d'une colonne. Rejoue.";
    case CardId::espion:
      return "+1 carte, volée à l'ennemi. Rejoue.";
    // By the card text only nine rooms can be picked, fewer than ATTACK_ROOMS holds: fauconnerie,
    // prison and forge are not among them. It buys two actions for 12 gold, where assaut sells one
    // for 6.
    case CardId::armee:
      return "+2 actions à 3 salles d'attaque.";
    case CardId::assaut:
      return "+1 action à 3 salles d'attaque.";
    // The two hits are separate, so protection that works per hit counts twice: under boucliers
    // the pair deals 3 + 3 instead of 5 + 5.
    case CardId::incendie:
      return "-5 PV au sommet d'une colonne, -5 PV dessous.";
    case CardId::benediction:
      return "+4 PV à chacune de tes salles.";
    // Most damaged means the fewest PV left, not the most lost: a room at 5 of 10 is chosen before
    // one at 8 of 24. The throne is never the one emptied.
    case CardId::desertion:
      return "Vide la salle habitée la plus abîmée.";
    case CardId::conscription:
      return "+1 gueux par salle de gueux.";
    // Only the 11 is held in the card's dmg field. The 3 for the room underneath is written in the
    // texts alone, so a search for `dmg` will not find it.
    case CardId::trebuchet:
      return "-11 PV sur la colonne du trône, -3 dessous.";
    case CardId::assassin:
      return "-6 PV au trône. Le donjon le freine.";
    // Either condition is enough. With a maximum of 50 PV a throne at 16 is within a third and one
    // at 17 is not. The card wins the game outright and cannot be played before one of the
    // conditions holds.
    case CardId::sommation:
      return "Trône au tiers ou 5 cases d'avance : il détale.";
    // Its choice is narrower than the attack rooms in general: the long text rules out prison,
    // fauconnerie, sabotaged rooms and rooms without people. That is why it has a target kind of
    // its own instead of enemy_attack.
    case CardId::felonie:
      return "Une salle d'attaque ennemie frappe les siens.";
    // Shortened on the face: the long text takes the highest room among those of protection or
    // construction, so an attack room standing above it is left alone. The PV of the room do not
    // matter.
    case CardId::coalition:
      return "S'il a plus de cases, sa plus haute salle tombe.";
    case CardId::soubassement:
      return "Un rempart sous une colonne.";
    case CardId::ordre:
      return "Une de tes salles agit tout de suite.";
    // Counts per attack and only at the end of the current turn. As with the forge, rooms benefit
    // and spells do not.
    case CardId::cri:
      return "+2 dégâts à tes attaques, ce tour.";
    // The counterpart of fortif for the tops of the columns, with 3 instead of 4; here too the
    // current PV rise with the maximum, so 10 of 10 becomes 13 of 13.
    case CardId::hourds:
      return "+3 PV max. aux salles du sommet.";
    // Reached by levee and the four single-class people cards, so an empty result is normal and
    // callers need another source for their text. A card added without a case here also ends up in
    // this branch, with no warning from the compiler.
    default:
      return {};
  }
}

// Gives the shortest title, for the places where even the face title is too long. Between these
// cases, the `title` fields and the plain names, each card has a form of ten characters at most:
// "Bibliothèque" has twelve and becomes "Livres", while "Cathédrale" has ten and needs no case.
// size() on the view counts bytes, so accented letters weigh more than one in UTF-8.
std::string_view CardDB::tiny_title(CardId id) {
  switch (id) {
    case CardId::mage:
      return "Mage";
    // Follows the card's id rather than its printed name, "Laboratoire", so the small label and
    // the full title share no word.
    case CardId::alchimie:
      return "Alchimie";
    case CardId::chancellerie:
      return "Chancelier";
    case CardId::fauconnerie:
      return "Faucons";
    case CardId::bibliotheque:
      return "Livres";
    case CardId::boule_feu:
      return "Boule";
    case CardId::fortif:
      return "Fortifier";
    case CardId::adoubement:
      return "Adouber";
    case CardId::feu_gregeois:
      return "Grégeois";
    case CardId::charpentiers:
      return "Charpente";
    case CardId::armee:
      return "Armée";
    case CardId::benediction:
      return "Bénir";
    case CardId::conscription:
      return "Conscrits";
    case CardId::ordre:
      return "Ordre";
    case CardId::cri:
      return "Cri";
    // The fifteen cards above all have an empty `title` in CARDS, so no card is shortened in both
    // places. For the others the result is whatever face_title gives; a new card with a long name
    // needs either a title or a case here.
    default:
      return face_title(id);
  }
}

}  // namespace vorlanes
