// "state" and "cards": the set-up record of a seed, and the catalogue as JSON lines.
#include <cstdio>

#include "lab.h"
#include "platform/record.h"
#include "rules/game_state.h"

using namespace vorlanes;

namespace {

// Two read-only commands that turn rules data into Records and print their dumps to stdout. One
// sets up a match from a seed and dumps it before any move; the other walks the card catalogue.
int cmd_state(const lab::Args& args) {
  std::string bad;
  if (!lab::check_options(args, {"--seed"}, {}, bad)) return lab::fail(bad);
  bool ok = true;
  // The default of -1 makes a missing --seed fail the same test as a negative one.
  long long seed = lab::opt_int(args, "--seed", -1, ok);
  if (!ok || seed < 0) return lab::fail("state: --seed needs a non-negative integer");
  GameState g;
  g.setup(seed);
  std::printf("%s\n", g.to_dict().dump().c_str());
  return 0;
}

int cmd_cards(const lab::Args& args) {
  if (!args.empty()) return lab::fail("cards takes no arguments");
  for (const CardDef& c : CardDB::CARDS) {
    // A new record for each card, so no field carries over from the card before; texts come from
    // CardDB by id.
    Record r = Record::object();
    r["id"] = std::string(c.key);
    r["kind"] = std::string(CardDB::kind_key(c.kind));
    r["type"] = std::string(CardDB::type_key(c.type));
    r["cost"] = c.cost;
    r["face_title"] = std::string(CardDB::face_title(c.id));
    r["short_text"] = CardDB::short_text(c.id);
    r["describe"] = CardDB::describe(c.id);
    std::printf("%s\n", r.dump().c_str());
  }
  return 0;
}

LAB_COMMAND("state", "--seed N   the record of a fresh match set up from seed N", cmd_state);
LAB_COMMAND("cards", "          one JSON line per card, in catalogue order", cmd_cards);

}  // namespace
