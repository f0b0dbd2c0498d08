// Arbitrary bytes read as a saved match: loading never crashes, a loaded state survives
// its own record, and random legal play from it keeps every invariant.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/hash.h"
#include "platform/record.h"
#include "rules/invariants.h"
#include "rules/moves.h"

using namespace vorlanes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto loaded = GameState::from_dict(parse_record(text));
  if (!loaded) return 0;
  GameState g = *loaded;
  Record first = g.to_dict();
  auto again = GameState::from_dict(first);
  if (!again || again->to_dict() != first) {
    std::fprintf(stderr, "a loaded state does not survive its own record\n");
    std::abort();
  }
  Rng chooser(hash32(text));
  InvariantWatch watch(g);
  std::string violation = watch.check(g);
  if (violation.empty()) {
    play_random_match(g, chooser, g.turn_side, 40, [&](const Events& e) {
      watch.on_events(e);
      violation = watch.check(g);
      return violation.empty();
    });
  }
  if (!violation.empty()) {
    std::fprintf(stderr, "invariant broken: %s\n", violation.c_str());
    std::abort();
  }
  return 0;
}
