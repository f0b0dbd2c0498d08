#pragma once
// The constant tables at the head of the controller.
#include <array>
#include <string_view>

#include "platform/record_fwd.h"

namespace vorlanes {

struct Feat {
  std::string_view id, name, text;
};
// The medals, in display order.
extern const std::array<Feat, 19> FEATS;

// The player's own periodic powers (records of a lord's power).
struct MyPower {
  std::string_view name, effect;
  int every, amount;
  std::string_view text;
  Record record() const;
};
extern const std::array<MyPower, 4> MY_POWERS;

// The quick duel's skies in the order the sky button cycles them; the empty text is the lord's
// sky, or a random one.
constexpr std::array<std::string_view, 7> SKY_ORDER = {"",      "couchant", "jour", "aube",
                                                       "brume", "nuit",     "orage"};

// The texts of the panel buttons that lead back: every way back that a screen names carries one.
constexpr std::array<std::string_view, 5> BACK_WORDS = {"Retour", "Fermer", "Annuler", "Carte",
                                                        "Menu"};

// The quick messages of the network game.
constexpr std::array<std::string_view, 4> EMOTES = {"Bien joué !", "Aïe !", "Ha ha !",
                                                    "Bonne partie !"};

constexpr double HAND_Y = 262.0;
constexpr std::string_view SETTINGS_FILE = "vorlanes.cfg";
constexpr std::string_view SAVE_GAME_FILE = "partie.cfg";
constexpr std::string_view TAGLINE = "Duel de châteaux sur deux montagnes";
constexpr int GRIMOIRE_PER_PAGE = 10;
constexpr int NET_PORT = 24816;
constexpr int AI_THINK_MS = 3000;

}  // namespace vorlanes
