#pragma once
// The puzzle mode: 23 fixed positions, their builder, an exhaustive solver and a seeded
// generator of one-turn puzzles with exactly one winning card.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/record_fwd.h"
#include "platform/rng.h"
#include "rules/game_state.h"

namespace vorlanes {

struct PuzzleRoom {
  RoomKind kind;
  int hp;
  int people;
};

struct PuzzleSide {
  int gold = 0;
  std::vector<CardId> hand;  // the enemy has none
  std::array<std::vector<PuzzleRoom>, COLS> cols;
};

struct PuzzleSpec {
  std::string id;
  std::string name;
  int turns = 1;
  std::string text;
  PuzzleSide me;
  PuzzleSide foe;
  std::optional<CardId> solution;  // generated puzzles only

  Record to_record() const;
};

struct Puzzles {
  static const std::vector<PuzzleSpec>& LIST();
  static int count() { return static_cast<int>(LIST().size()); }
  // The fixed puzzle of that id, or nullptr.
  static const PuzzleSpec* find(std::string_view id);

  static constexpr int DEFAULT_SEED = 4242;
  static GameState build_spec(const PuzzleSpec& p, int64_t seed = DEFAULT_SEED);
  // The distinct first cards that win, in hand order; "passe" when only the pass exists
  // and it wins. `stop_after` (0: no limit) ends the search once that many are found.
  static std::vector<std::string> winning_cards(const PuzzleSpec& p, int64_t seed = DEFAULT_SEED,
                                                size_t stop_after = 0, long* nodes = nullptr);
  static bool wins_with(const GameState& g0, const Move& m, int turns, long* nodes = nullptr);
  static std::vector<Move> moves(const GameState& g);
  static PuzzleSpec generate(int64_t seed, bool* fell_back = nullptr);

  static const std::array<RoomKind, 10> GEN_MINE;
  static const std::array<RoomKind, 9> GEN_FOE;
  static const std::array<CardId, 24> GEN_HAND;

  static PuzzleSpec _random_spec(Rng& rng);
  static bool _needs_rooms(const PuzzleSpec& p, int64_t seed, CardId card);
};

}  // namespace vorlanes
