#pragma once
// The screens of the one modal panel. Whoever shows the panel says which screen it is; the code
// and the tests that need to know what is on show ask this, never the title's text.
#include <cstdint>

namespace vorlanes {

enum class PanelKind : uint8_t {
  None,  // no screen shown yet
  // The shell.
  Rules,
  Pause,
  Catalogue,
  Feats,
  QuickDuel,
  SaveErased,  // a saved game that cannot be resumed
  Puzzle,      // a fixed or a generated puzzle, before it is played
  Lan,         // the first screen of the network game
  // The network game.
  NetError,    // the port cannot be opened, the address cannot be joined, the link failed
  NetWaiting,  // the host waits for the other player
  NetJoining,
  NetLost,
  NetDesync,
  NetRematch,  // the client has asked the host for a rematch
  // The campaign.
  CampaignMap,
  Place,      // a place of the map, with its quest or its choices
  NotYet,     // a quest that cannot be taken now
  QuestDone,  // a quest without a duel, completed at once
  Reward,
  Market,
  NoGold,  // too little gold to ban a card
  Ban,
  Hub,
  Domain,
  Hero,
  Journal,
  // A match.
  HandOff,  // two players on one screen: the next one's turn
  Won,      // the end of a match the player won (a siege wave held, the day's challenge)
  Lost,     // the end of a match the player lost
  Decided,  // the end of a two-player match on one screen
  PuzzleSolved,
  PuzzleMissed,
};

// The end panel of a lost match is lettered in grey ash.
constexpr bool ash_title(PanelKind kind) { return kind == PanelKind::Lost; }

}  // namespace vorlanes
