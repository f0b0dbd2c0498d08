// The quests of the act with their choices and story overrides, and the encounters
// that name each duel's opponent.
#include "campaign/campaign_data.h"
#include "platform/record.h"

namespace vorlanes {

// The written order counts: next_main returns the first available quest that is neither
// "secondaire" nor "defi". A by_flag entry replaces top-level fields of its quest, and an empty
// "battle" there means no duel: with pont_abbaye, q_abbaye is completed as soon as it is started.
// Where there are "choices", the chosen entry decides the battle, and its "gold" or "cost" comes
// on top of the quest's reward. The flags set by choices are the keys that by_flag entries look
// for, so both spellings must match. Each "battle" must be a key of ENCOUNTERS, and each of
// "needs" a key of this table.
const Record CampaignData::QUESTS = Record::parse(R"json({
  "q_greniers": {
    "title": "Les greniers des Combes", "kind": "principale", "loc": "combes", "needs": [],
    "text": "Sire Gaspard garde sous clé le blé des Combes et n'en cède pas un sac. Fais-lui entendre raison : ton domaine aura besoin de ces réserves.",
    "battle": "gaspard",
    "reward": {"gold": 15, "xp": 40, "pick": true},
    "done_text": "Les greniers des Combes sont à toi, et ton domaine peut enfin s'agrandir. La route du col et celle de la tour foudroyée s'ouvrent."
  },
  "q_col": {
    "title": "L'embuscade du col", "kind": "principale", "loc": "col", "needs": ["q_greniers"],
    "text": "Des éclaireurs de Brisefer tendent une embuscade dans le Col des Loups. Chasse-les pour rouvrir la route de la vallée.",
    "battle": "eclaireurs",
    "reward": {"gold": 15, "xp": 40, "pick": true},
    "done_text": "Le col est libre. Le marché de la vallée t'ouvre ses étals, et la route mène au Pont des Cendres."
  },
  "q_tour": {
    "title": "La tour foudroyée", "kind": "defi", "loc": "tour", "needs": ["q_greniers"],
    "text": "Un défi facultatif, sous un orage qui ne cesse jamais : l'esprit de la tour lance la foudre tous les trois tours. Qui le fait taire en rapporte de l'essence.",
    "battle": "tempete",
    "reward": {"gold": 10, "xp": 50, "essence": 1, "pick": true},
    "done_text": "L'orage s'est tu sur la tour foudroyée. Tu en rapportes un éclat d'essence pour les grands ouvrages de ton domaine."
  },
  "q_pont": {
    "title": "Le Pont des Cendres", "kind": "choix", "loc": "pont", "needs": ["q_col"],
    "text": "Au Pont des Cendres, les mercenaires de Brisefer arrêtent un convoi de grain de Roche-Grise. L'abbaye et le capitaine se souviendront du camp que tu choisis.",
    "reward": {"gold": 10, "xp": 40, "pick": true},
    "done_text": "Le Pont des Cendres est derrière toi. Trois routes s'ouvrent : Roche-Grise, les Marais des Brumes et le fortin de Brisefer.",
    "choices": [
      {"id": "defendre", "label": "Défendre le convoi",
       "text": "Il faudra livrer bataille aux mercenaires. L'abbaye t'en sera reconnaissante ; le capitaine, beaucoup moins.",
       "battle": "mercenaires", "flag": "pont_abbaye"},
      {"id": "peage", "label": "Prendre ta part",
       "text": "Tu empoches 20 or sur le butin, sans combattre. Le capitaine apprécie ; les moines ne te le pardonneront pas.",
       "gold": 20, "flag": "pont_mercenaires"},
      {"id": "negocier", "label": "Payer les deux (20 or)",
       "text": "Tu verses 20 or pour contenter les deux camps. Ni l'abbaye ni le capitaine n'auront à se plaindre de toi.",
       "cost": 20, "flag": "pont_neutre"}
    ]
  },
  "q_abbaye": {
    "title": "Les moines de Roche-Grise", "kind": "secondaire", "loc": "abbaye", "needs": ["q_pont"],
    "text": "Les moines de Roche-Grise se méfient des étrangers. Frère Anselme ne t'ouvrira ses greniers qu'après t'avoir mis à l'épreuve.",
    "battle": "anselme",
    "reward": {"gold": 20, "xp": 50, "pick": true},
    "done_text": "Roche-Grise te tient désormais pour un allié, et ses moines prient pour tes armes.",
    "by_flag": {
      "pont_abbaye": {
        "text": "Frère Anselme n'a pas oublié le convoi sauvé au pont : grâce à toi, ses greniers sont pleins. Il t'attend pour te bénir et te remettre une relique.",
        "battle": "",
        "reward": {"gold": 10, "xp": 50, "essence": 1, "pick": true}
      },
      "pont_mercenaires": {
        "text": "Les moines savent que tu as partagé le butin des mercenaires. Ils ont fermé leurs portes, et Frère Anselme, furieux, s'apprête à te recevoir en armes.",
        "battle": "anselme_furieux"
      }
    }
  },
  "q_brumes": {
    "title": "Les brumes d'Ysolde", "kind": "principale", "loc": "marais", "needs": ["q_pont"],
    "text": "Dame Ysolde noie la vallée sous sa brume et égare les convois. Traverse ses marais et dissipe le sortilège.",
    "battle": "ysolde",
    "reward": {"gold": 20, "xp": 60, "pick": true},
    "done_text": "La brume se lève sur les marais. Avec le fortin de Brisefer, c'est l'une des deux clés de la route des serres."
  },
  "q_fortin": {
    "title": "Le fortin de Brisefer", "kind": "principale", "loc": "fortin", "needs": ["q_pont"],
    "text": "Le capitaine Brisefer tient le fortin qui verrouille la route de l'est. Prends-le, et ses mercenaires cesseront de rançonner la vallée.",
    "battle": "brisefer",
    "reward": {"gold": 25, "xp": 70, "essence": 1, "pick": true, "control": true},
    "done_text": "Le fortin passe sous ta bannière, et les marchands de la vallée te font désormais un prix. Avec les marais, c'est l'une des deux clés de la route des serres.",
    "by_flag": {
      "pont_abbaye": {
        "text": "Le capitaine n'a pas digéré l'affaire du pont : il a doublé sa garde et t'attend de pied ferme. Le butin du fortin n'en sera que plus riche.",
        "battle": "brisefer_furieux",
        "reward": {"gold": 35, "xp": 80, "essence": 1, "pick": true, "control": true}
      },
      "pont_mercenaires": {
        "text": "Depuis l'affaire du pont, le capitaine te respecte. Il t'offre un duel d'honneur : son pouvoir restera au fourreau.",
        "battle": "brisefer_honneur"
      }
    }
  },
  "q_serres": {
    "title": "Les serres empoisonnées", "kind": "principale", "loc": "serres", "needs": ["q_brumes", "q_fortin"],
    "text": "Dans ses serres, la comtesse Vipérine distille des poisons pour le Roi-Dragon. Détruis-les avant qu'elle n'empoisonne toute la vallée.",
    "battle": "viperine",
    "reward": {"gold": 25, "xp": 80, "essence": 1, "pick": true},
    "done_text": "Les serres ne sont plus que verre brisé et cendres. La route du Nid du Dragon s'ouvre devant toi."
  },
  "q_dragon": {
    "title": "Le nid du dragon", "kind": "boss", "loc": "nid", "needs": ["q_serres"],
    "text": "Le Roi-Dragon t'attend dans son nid, au sommet des cimes. Méfie-toi : tous les sept tours, son souffle frappe le sommet de chacune de tes colonnes.",
    "battle": "dragon",
    "reward": {"gold": 50, "xp": 120, "essence": 1},
    "done_text": "Le Roi-Dragon est tombé, et la trêve revient sur les cimes. L'acte s'achève."
  }
})json");

const Record CampaignData::ENCOUNTERS = Record::parse(R"json({
  "gaspard": {"foe": 0},
  "eclaireurs": {
    "name": "Les éclaireurs du col",
    "title": "avant-garde de Brisefer",
    "level": 0,
    "doctrine": "gueux",
    "portrait": "soldat",
    "mood": "aube",
    "banner": ["f0a050", "c8702c", "6a3418"],
    "stone": ["c8a088", "9a7460", "6e5040", "44302a"],
    "text": "Une poignée de gueux lestes qui harcèlent les voyageurs du col avant de filer sous les sapins.",
    "rooms": [],
    "deck": {"p_gueux": 1},
    "gold": -15,
    "taunt": "Halte ! Le col appartient au capitaine. Ta bourse ou tes murailles.",
    "says_lose": "On file prévenir le capitaine ! Il te le fera payer…",
    "says_win": "Le capitaine sera content : ton butin paiera notre solde.",
    "says_hit": "Ça, c'est pour la solde !"
  },
  "tempete": {
    "name": "Le gardien de la tour",
    "title": "esprit de l'orage",
    "level": 1,
    "doctrine": "noble",
    "portrait": "mage",
    "mood": "orage",
    "banner": ["a8c8f8", "5b8ee6", "263063"],
    "stone": ["c6cadc", "9a9eb6", "6c7090", "42445e"],
    "text": "L'esprit de l'orage hante les ruines de la tour, et sa foudre tombe sans relâche sur les salles les plus fragiles.",
    "rooms": [["mage", 2]],
    "deck": {"mage": 1},
    "gold": -6,
    "power": {"name": "La foudre", "effect": "storm", "every": 3, "amount": 3,
              "text": "tous les 3 tours, un éclair de 3 dégâts sur ta salle la plus faible"},
    "taunt": "Le ciel gronde pour toi, mortel. Entends-tu venir la foudre ?",
    "says_lose": "L'orage s'apaise… pour cette fois.",
    "says_win": "La foudre ne frappe jamais deux fois au même endroit : de toi, il ne reste rien.",
    "says_hit": "Le tonnerre a parlé !"
  },
  "mercenaires": {
    "name": "Les mercenaires du pont",
    "title": "péagers de Brisefer",
    "level": 0,
    "doctrine": "gueux",
    "portrait": "soldat",
    "mood": "couchant",
    "banner": ["f0a050", "c8702c", "6a3418"],
    "stone": ["c8a088", "9a7460", "6e5040", "44302a"],
    "text": "Les péagers de Brisefer tiennent le pont depuis leur caserne et enfoncent les convois à coups de bélier.",
    "rooms": [["caserne", 0]],
    "deck": {"p_gueux": 1, "belier": 1},
    "gold": -6,
    "taunt": "Péage ! Pour traverser, ce sera ton château tout entier.",
    "says_lose": "Ça va, ça va ! Passe ton chemin, on n'a rien vu.",
    "says_win": "Le convoi est à nous, et ton péage avec !",
    "says_hit": "Droit de passage encaissé !"
  },
  "anselme": {"foe": 1},
  "anselme_furieux": {"foe": 1, "level": 1, "gold": 6},
  "ysolde": {"foe": 2, "gold": -9},
  "brisefer": {"foe": 3},
  "brisefer_furieux": {
    "foe": 3, "level": 1, "gold": 18, "rooms": [["caserne", 3]],
    "power": {"name": "La garde doublée", "effect": "levy", "every": 10, "amount": 1, "cls": "chevalier",
              "text": "tous les 10 tours, un chevalier de plus dans chacune de ses salles de chevaliers"}
  },
  "brisefer_honneur": {"foe": 3, "level": 1, "gold": 18, "power": {}},
  "viperine": {"foe": 4, "gold": 21},
  "dragon": {"foe": 5}
})json");

}  // namespace vorlanes
