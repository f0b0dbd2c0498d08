// The map's places, the talents, the domain buildings and the epilogues.
#include "campaign/campaign_data.h"

#include "platform/record.h"

namespace vorlanes {

// Places keyed by id, parsed once during static initialisation; the order of that between source
// files is unspecified, so another file's static initialiser must not read these tables. "vorlane"
// and "marche" carry no "quest", so a reader has to allow for its absence. Quest ids can't be
// built from place ids: "marais" leads to "q_brumes" and "nid" to "q_dragon". The raw string lets
// quotes and apostrophes stand as they are.
const Record CampaignData::LOCATIONS = Record::parse(R"json({
  "vorlane": {
    "name": "Ton vorlane", "kind": "hub", "pos": [36, 148],
    "text": "Ton château, au pied des cimes. C'est ici que tu bâtis ton domaine, que tu choisis tes talents et que tu relis ton journal."
  },
  "combes": {
    "name": "Les Combes", "kind": "village", "pos": [98, 116], "quest": "q_greniers",
    "text": "Un village de champs et de greniers au creux des collines. Sire Gaspard, le baron des Combes, y garde le blé sous clé."
  },
  "col": {
    "name": "Le Col des Loups", "kind": "foret", "pos": [156, 152], "quest": "q_col",
    "text": "Un passage étroit entre les sapins noirs, où hurlent les loups l'hiver. Les éclaireurs de Brisefer y guettent les voyageurs."
  },
  "marche": {
    "name": "Le Marché de la vallée", "kind": "marche", "pos": [214, 170],
    "text": "Le carrefour marchand de la vallée. Les marchands y vendent des cartes et rachètent celles dont tu ne veux plus."
  },
  "tour": {
    "name": "La Tour foudroyée", "kind": "ruines", "pos": [124, 48], "quest": "q_tour",
    "text": "Une tour en ruine, fendue par la foudre au sommet de la crête. Un esprit de l'orage en garde les pierres."
  },
  "pont": {
    "name": "Le Pont des Cendres", "kind": "pont", "pos": [238, 118], "quest": "q_pont",
    "text": "Un vieux pont de pierre noirci par les incendies d'autrefois. Les mercenaires de Brisefer y rançonnent les convois."
  },
  "abbaye": {
    "name": "Roche-Grise", "kind": "sanctuaire", "pos": [204, 52], "quest": "q_abbaye",
    "text": "Une abbaye accrochée à sa falaise, au-dessus des nuages. Frère Anselme et ses moines y gardent le grain et les reliques de la vallée."
  },
  "marais": {
    "name": "Les Marais des Brumes", "kind": "marais", "pos": [310, 160], "quest": "q_brumes",
    "text": "Des eaux mortes noyées de brume, où l'on se perd en trois pas. Dame Ysolde y règne sur les roseaux et les feux follets."
  },
  "fortin": {
    "name": "Le Fortin de Brisefer", "kind": "forteresse", "pos": [318, 88], "quest": "q_fortin",
    "text": "Un fortin de pierre et de pieux qui verrouille la route de l'est. Le capitaine Brisefer y paie ses mercenaires et y entasse son butin."
  },
  "serres": {
    "name": "Les Serres de Vipérine", "kind": "donjon", "pos": [392, 128], "quest": "q_serres",
    "text": "Un donjon coiffé de verrières où poussent des plantes qui tuent. La comtesse Vipérine y distille ses poisons."
  },
  "nid": {
    "name": "Le Nid du Dragon", "kind": "antre", "pos": [462, 40], "quest": "q_dragon",
    "text": "Le plus haut sommet des cimes, noirci par le feu. Le Roi-Dragon y a fait son nid, au milieu des os et de l'or."
  }
})json");

// Three branches of two talents, where the second names the first of its branch in "needs": g2
// needs g1. Effects come either as a "duel" record with amounts or as a bare flag such as
// "extra_pick". The French text repeats the amounts, so "+5 or" and "gold": 5 must change
// together. For c2 the numbers, three rooms and 10 gold off, stand in the text only. "short"
// exists just for g2 and c2, whose texts are the longest.
const Record CampaignData::TALENTS = Record::parse(R"json({
  "g1": {
    "branch": "Guerre", "name": "Fer de lance", "needs": "",
    "text": "+1 Bélier et +1 Pluie de flèches dans ton paquet.",
    "duel": {"deck": {"belier": 1, "pluie": 1}}
  },
  "g2": {
    "branch": "Guerre", "name": "Premier sang", "needs": "g1",
    "text": "Chaque choix de récompense propose aussi une carte d'attaque rare (Dragon, Trébuchet, Assassin…).",
    "short": "Une carte d'attaque rare à chaque récompense.",
    "rare_pick": true
  },
  "s1": {
    "branch": "Sagesse", "name": "Augure", "needs": "",
    "text": "+1 carte proposée à chaque choix de récompense.",
    "extra_pick": true
  },
  "s2": {
    "branch": "Sagesse", "name": "Érudit", "needs": "s1",
    "text": "+1 carte en main à chaque tour de duel.",
    "duel": {"hand_bonus": 1}
  },
  "c1": {
    "branch": "Commandement", "name": "Intendant", "needs": "",
    "text": "+5 or au début de chaque duel.",
    "duel": {"gold": 5}
  },
  "c2": {
    "branch": "Commandement", "name": "Maître d'œuvre", "needs": "c1",
    "text": "+1 salle du domaine en service (3 au lieu de 2), et les bâtiments coûtent 10 or de moins.",
    "short": "+1 salle en service, et des bâtiments moins chers.",
    "extra_slot": true
  }
})json");

// "col" counts from 0 while the text counts from one: col 2 is "ta troisième colonne". The three
// columns differ, so the buildings never claim the same one, which matters because talent c2
// allows three rooms in service at once. "cost" and "essence" hold one number for each of the two
// levels: the Forge asks 40 and no essence, then 60 and 1. "room" is the id of the room placed,
// distinct from the building's own key.
const Record CampaignData::BUILDINGS = Record::parse(R"json({
  "forge_dom": {
    "name": "Forge", "room": "forge", "col": 0, "cost": [40, 60], "essence": [0, 1],
    "text": "Chaque duel commence avec une Forge en haut de ta première colonne ; au niveau 2, elle a un habitant de plus."
  },
  "garde_dom": {
    "name": "Corps de garde", "room": "garde", "col": 2, "cost": [45, 65], "essence": [0, 1],
    "text": "Chaque duel commence avec un Corps de garde en haut de ta troisième colonne ; au niveau 2, il a un habitant de plus."
  },
  "comptoir_dom": {
    "name": "Comptoir", "room": "comptoir", "col": 3, "cost": [40, 60], "essence": [0, 1],
    "text": "Chaque duel commence avec un Comptoir en haut de ta quatrième colonne ; au niveau 2, il a un habitant de plus."
  }
})json");

// Unlike the three tables above, each key leads straight to a string, not to a record with fields.
// The three "pont_" texts tell different outcomes around the bridge and the abbey: the convoy
// saved, the mercenaries paid, or both sides given their due. A change to a key here has to be
// matched wherever that key is chosen.
const Record CampaignData::EPILOGUES = Record::parse(R"json({
  "pont_abbaye": "Dans les vallées, on chante encore le convoi sauvé au Pont des Cendres, et les cloches de Roche-Grise sonnent ton nom à chaque moisson. Les moines prient pour toi, et les cimes sont à toi.",
  "pont_mercenaires": "Payés de ta main, les mercenaires de Brisefer gardent désormais les routes, et plus un convoi n'y est rançonné. Roche-Grise te ferme encore ses portes, mais c'est toi qui tiens les cimes.",
  "pont_neutre": "Tu as payé à chacun son dû, et personne ne l'a oublié : l'abbaye prie, les mercenaires veillent et les marchés prospèrent. La paix règne sur les vallées, et les cimes sont à toi.",
  "": "Les cimes sont à toi."
})json");

}  // namespace vorlanes
