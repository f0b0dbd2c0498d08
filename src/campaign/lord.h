#pragma once
// A lord as the game around the rules knows him: his name, looks, sky, music, speech lines,
// level and hand, read once from his record (a `Foe`). The record is kept whole for the rules'
// set-up, which reads his rooms, deck, gold and power from it. The empty lord is no lord.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "platform/record.h"

namespace vorlanes {

struct Lord {
  std::string name;
  int level = 1;                 // the computer's level, 0 to 2; 1 when the record has none
  std::string doctrine;          // the class id the computer favours, or empty
  std::string portrait;          // the portrait kind, or empty
  std::string mood;              // his sky, or empty
  std::string music = "battle";  // the music of his duels
  std::vector<std::string> banner, stone;  // his colours, as his record lists them
  int64_t gold = 0;                        // the gold he starts with beside the usual
  std::optional<int> hand;                 // his own hand bonus, -6 to 3, when he has one
  std::string taunt, says_lose, says_win, says_hit;
  Foe record = Record::object();

  bool empty() const { return record.empty(); }

  // The lord of a record; a record that is no object gives the empty lord.
  static Lord of(const Foe& foe);
  // The lords of `Campaign::FOES`, in campaign order.
  static const std::vector<Lord>& table();
};

}  // namespace vorlanes
