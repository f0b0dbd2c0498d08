// "script": runs a JSON scenario against the rules, one JSON line per step.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "lab.h"
#include "platform/record.h"
#include "rules/moves.h"

using namespace vorlanes;

namespace {

bool load_start(const Record& scenario, GameState& g, std::string& err) {
  if (const Record* st = rec_find(scenario, "state")) {
    auto loaded = GameState::from_dict(*st);
    if (!loaded) {
      err = "\"state\" is not a game state record";
      return false;
    }
    g = *loaded;
    return true;
  }
  const Record* setup = rec_find(scenario, "setup");
  if (!setup || !setup->is_object()) {
    err = "the scenario needs \"setup\" or \"state\"";
    return false;
  }
  const Record* seed = rec_find(*setup, "seed");
  int64_t n;
  if (!seed || !as_int(*seed, n) || n < 0) {
    err = "\"setup\" needs a non-negative integer \"seed\"";
    return false;
  }
  std::array<Record, 2> opts = {Record::object(), Record::object()};
  const Record& given = rec_list(*setup, "options");
  for (size_t i = 0; i < given.size() && i < 2; ++i) {
    if (!given[i].is_object()) {
      err = "\"options\" must hold two records";
      return false;
    }
    opts[i] = given[i];
  }
  g.setup(n, opts);
  return true;
}

// One step; false with `err` set when the step is malformed.
bool run_step(GameState& g, const Record& step, Record& line, std::string& err) {
  if (!step.is_object()) {
    err = "a step must be a record";
    return false;
  }
  std::string op = rec_str(step, "op");
  const Record* side_v = rec_find(step, "side");
  int64_t side;
  if (!side_v || !as_int(*side_v, side) || side < 0 || side > 1) {
    err = "\"side\" must be 0 or 1";
    return false;
  }
  int s = static_cast<int>(side);
  line["op"] = op;
  line["side"] = s;
  // The step's card: "idx" must be an integer naming a card of the side's hand.
  int idx = -1;
  auto hand_index = [&]() {
    const Record* v = rec_find(step, "idx");
    int64_t n;
    if (!v || !as_int(*v, n)) {
      err = "\"idx\" must be an integer";
      return false;
    }
    const CardList& hand = g.castles[s].hand;
    if (n < 0 || n >= static_cast<int64_t>(hand.size())) {
      err = "\"idx\" " + v->dump() + " is outside the hand";
      return false;
    }
    idx = static_cast<int>(n);
    return true;
  };
  auto hand_card = [&](CardId& out) {
    if (!hand_index()) return false;
    out = g.castles[s].hand[static_cast<size_t>(idx)];
    return true;
  };
  if (op == "start_turn") {
    line["events"] = events_record(g.start_turn(s));
  } else if (op == "play") {
    std::optional<Target> t = Target::none();
    if (const Record* tv = rec_find(step, "target")) t = Target::from_record(*tv);
    if (!t) {
      err = "\"target\" must be {}, {\"col\": c} or {\"room\": id}";
      return false;
    }
    if (!hand_index()) return false;
    line["idx"] = idx;
    MoveResult r = play_move(g, s, Move::play(idx, *t));
    line["events"] = events_record(r.events);
    if (!r.played()) line["refused"] = std::string(refusal_key(r.refusal));
  } else if (op == "pass") {
    MoveResult r = play_move(g, s, Move::pass());
    line["events"] = events_record(r.events);
    if (!r.played()) line["refused"] = std::string(refusal_key(r.refusal));
  } else if (op == "activation") {
    line["events"] = events_record(activate(g, s));
  } else if (op == "redraw") {
    g.redraw(s);
  } else if (op == "targets") {
    CardId id;
    if (!hand_card(id)) return false;
    Record ts = Record::array();
    for (const Target& t : g.targets_for(s, id)) ts.push_back(t.to_record());
    line["idx"] = idx;
    line["targets"] = ts;
  } else if (op == "cost") {
    CardId id;
    if (!hand_card(id)) return false;
    line["idx"] = idx;
    line["cost"] = g.cost_of(s, id);
  } else if (op == "can_play") {
    if (!hand_index()) return false;
    line["idx"] = idx;
    line["can_play"] = g.can_play(s, idx);
  } else {
    err = "unknown \"op\" \"" + op + "\"";
    return false;
  }
  return true;
}

int cmd_script(const lab::Args& args) {
  if (args.size() != 1) return lab::fail("usage: script FILE");
  std::ifstream in(args[0], std::ios::binary);
  if (!in) return lab::fail("script: cannot read " + args[0]);
  std::stringstream text;
  text << in.rdbuf();
  Record scenario = parse_record(text.str());
  if (!scenario.is_object()) return lab::fail("script: " + args[0] + " is not a JSON record");
  GameState g;
  std::string err;
  if (!load_start(scenario, g, err)) return lab::fail("script: " + err);
  const Record* steps = rec_find(scenario, "steps");
  if (!steps || !steps->is_array()) return lab::fail("script: \"steps\" must be a list");
  for (size_t i = 0; i < steps->size(); ++i) {
    Record line = Record::object();
    if (!run_step(g, (*steps)[i], line, err))
      return lab::fail("script: step " + std::to_string(i) + ": " + err);
    std::printf("%s\n", line.dump().c_str());
  }
  Record last = Record::object();
  last["state"] = g.to_dict();
  std::printf("%s\n", last.dump().c_str());
  return 0;
}

LAB_COMMAND("script", "FILE   runs a JSON scenario against the rules, one JSON line per step",
            cmd_script);

}  // namespace
