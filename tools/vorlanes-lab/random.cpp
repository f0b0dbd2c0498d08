// "random": whole matches between players that pick uniformly among their legal moves,
// with every invariant checked after each operation.
#include <cstdio>

#include "lab.h"
#include "platform/record.h"
#include "rules/invariants.h"
#include "rules/moves.h"

using namespace vorlanes;

namespace {

// Plays a run of random matches on consecutive seeds, checks the rules' invariants through a
// callback during each, and sums the outcomes in one Tally passed by reference. A match yields
// either the text of a violation, which is printed with its seed to stderr, or an empty string
// after its ending is tallied. This limit is handed to each match; one that comes back without a
// winner counts as unfinished.
constexpr int HALF_TURN_LIMIT = 4000;

struct Tally {
  long games = 0, violations = 0, half_turns = 0, unfinished = 0;
  long throne = 0, fled = 0, cells = 0, charivari = 0;
};

// Builds set-up options whose "ban" array holds the key of every spell card in the catalogue, so a
// new spell is banned without a change here.
Record no_spell_options() {
  Record ban = Record::array();
  for (const CardDef& c : CardDB::CARDS)
    if (c.type == CardType::spell) ban.push_back(std::string(c.key));
  Record o = Record::object();
  o["ban"] = ban;
  return o;
}

// Plays one match; returns the first violation, or "".
std::string play_match(int64_t seed, bool no_spells, Tally& t) {
  GameState g;
  Record opts = no_spells ? no_spell_options() : Record::object();
  g.setup(seed, {opts, opts});
  // The choices have their own generator, derived from the match seed, so the seed alone fixes
  // both generators' starting points. The watch below is built after setup, on the state as dealt.
  Rng chooser(static_cast<uint64_t>(seed) ^ 0x5eedULL);
  InvariantWatch watch(g);
  std::string violation;
  // The callback returns false once a check yields text. Each call overwrites violation, so the
  // text kept is that of the last check run.
  int half = play_random_match(g, chooser, 0, HALF_TURN_LIMIT, [&](const Events& e) {
    watch.on_events(e);
    violation = watch.check(g);
    return violation.empty();
  });
  // A broken match leaves before the tallies, so its half turns and ending are in none of the
  // totals.
  if (!violation.empty()) return violation;
  t.half_turns += half;
  if (g.winner < 0) {
    ++t.unfinished;
    return {};
  }
  std::string why = g.end_reason();
  if (why == "throne") ++t.throne;
  if (why == "fled") ++t.fled;
  if (why == "cells") ++t.cells;
  if (why == "charivari") ++t.charivari;
  return {};
}

int cmd_random(const lab::Args& args) {
  std::string bad;
  if (!lab::check_options(args, {"--games", "--seed"}, {"--no-spells"}, bad)) return lab::fail(bad);
  bool ok = true;
  long long games = lab::opt_int(args, "--games", 100, ok);
  long long seed = lab::opt_int(args, "--seed", 1, ok);
  if (!ok || games < 0 || seed < 0)
    return lab::fail("random: --games and --seed take non-negative integers");
  bool no_spells = lab::has_flag(args, "--no-spells");
  Tally t;
  for (long long i = 0; i < games; ++i) {
    // With --seed 5 --games 3 the matches use seeds 5, 6 and 7; a reported seed can be run alone
    // with --games 1.
    std::string v = play_match(seed + i, no_spells, t);
    ++t.games;
    if (!v.empty()) {
      ++t.violations;
      std::fprintf(stderr, "seed %lld: %s\n", seed + i, v.c_str());
    }
  }
  std::printf("games: %ld\n", t.games);
  std::printf("violations: %ld\n", t.violations);
  std::printf("ends: throne=%ld fled=%ld cells=%ld charivari=%ld\n", t.throne, t.fled, t.cells,
              t.charivari);
  std::printf("half_turns: %ld\n", t.half_turns);
  std::printf("unfinished: %ld\n", t.unfinished);
  // Only violations fail the command; unfinished matches do not.
  return t.violations > 0 ? 1 : 0;
}

LAB_COMMAND("random", "--games N --seed S [--no-spells]   random matches, invariants checked",
            cmd_random);

}  // namespace
