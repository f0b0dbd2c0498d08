#pragma once
// The computer opponent: a judgement of positions and a choice of moves at three levels.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/rng.h"
#include "rules/game_state.h"

namespace vorlanes {

// What the evaluation weighs, per side.
struct Weights {
  double gold_lo = 0.3;
  double gold_hi = 0.08;
  double cells = 3.0;
  double throne = 6.0;
  double cover = 0.8;
  double throne_front = 6.0;
  double room = 4.0;
  double room_hp = 0.7;
  double front_hp = 0.3;
  double attack = 4.0;
  double econ = 4.0;
  double support = 4.0;
};

// The search's copy of the per-side bias and weights, shared read-only by its copies.
struct AiProfile {
  std::array<Cls, 2> bias{Cls::None, Cls::None};
  std::array<Weights, 2> weights{};
};

// What a search is set to by the game that starts it: the evaluation's per-side bias and
// weights, and its time budget with the clock that measures it. A plain value that each
// search carries its own copy of, so two games in one process never see each other's.
struct SearchSettings {
  std::array<Cls, 2> bias{Cls::None, Cls::None};
  std::array<Weights, 2> weights{};
  int time_budget_ms = 0;  // real milliseconds; 0 or less: no limit
  // The millisecond clock the budget reads; empty: the machine's steady clock. Tests give
  // their own.
  std::function<double()> clock;

  double now_ms() const;
};

enum class Role : uint8_t { none, attack, econ, support };

// Counters of one search, for measurements.
struct SearchStats {
  int candidates = 0;  // candidates that entered the search (Facile: its pool)
  int iterations = 0;  // iterations run
  int simulations = 0;
  bool full = false;     // every iteration ran on every candidate
  bool stopped = false;  // the owner stopped it before its end
};

struct AI {
  static constexpr std::array<std::string_view, 3> LEVEL_NAMES = {"Facile", "Normal", "Difficile"};
  static const Weights W_DEFAULT;
  static constexpr double BIAS = 1.5;
  struct McLevel {
    int keep, iterations;
  };
  static constexpr std::array<McLevel, 3> MC = {{{0, 0}, {3, 6}, {8, 40}}};
  static constexpr int MC_DEPTH = 20;
  static constexpr int MC_MIN_ROUNDS = 4;
  static constexpr int MC_PER_MOVE = 15;

  static Role role(RoomKind k);

  // ---- evaluation: with the bias and weights of the state's profile, or without a
  // profile, no bias and the default weights.
  static double evaluate(const GameState& g, int side);
  static double castle_value(const GameState& g, int side, const Weights& w);
  static double room_power(const Room& r, int forge, const GameState& g, int side);
  static double _power_base(const Room& r, int forge, const GameState& g, int side);
  static bool _is_front_ground(const Castle& c, int col);

  // ---- move choice
  // Leaves `g` unchanged and returns a move that check_move accepts (or a pass), judged with
  // the settings' bias and weights within their budget. `stop` (none: it runs to its end) is
  // the owner's flag that ends the search early.
  static Move choose(const GameState& g, int side, const SearchSettings& settings, int level = 1,
                     Rng* rng = nullptr, SearchStats* stats = nullptr,
                     const std::atomic<bool>* stop = nullptr);
  // The candidates: one play per distinct card and target, or the single pass. The second
  // form refills `out`, so a loop reuses one buffer.
  static std::vector<Move> actions(const GameState& g, int side);
  static void actions(const GameState& g, int side, std::vector<Move>& out);
  static double score(const GameState& g, int side, const Move& a, int depth = 0);

  struct Scored {
    double score;
    Move move;
  };
  // Facile's pool: the first of the sorted candidates, at most 4, within 4.0 of the best.
  static size_t facile_pool(const std::vector<Scored>& sorted);
  static Move _monte_carlo(const GameState& g, int side, const std::vector<Scored>& scored,
                           int keep, int rollouts, const SearchSettings& settings,
                           SearchStats* stats = nullptr, const std::atomic<bool>* stop = nullptr);
  // The steps of one simulation; `moves` is the simulation's reused move buffer.
  static void _follow_up(GameState& sim, int side, std::vector<Move>& moves);
  static void _determinize(GameState& sim, int side);
  static double _rollout(GameState& sim, int side, std::vector<Move>& moves);

  // A copy of the state for a search: the settings' bias and weights placed in it.
  static GameState search_copy(const GameState& g, const SearchSettings& settings);
};

// One `choose` on its own thread, with its own copy of the state, of the settings and its
// own generator. The owner polls done() each frame and takes the move. Destroying the job
// (leaving a match, a new game, quitting) stops the search, which ends within one
// simulation, and joins it.
class SearchJob {
 public:
  SearchJob(const GameState& g, int side, int level, uint64_t seed, SearchSettings settings);
  ~SearchJob();
  SearchJob(const SearchJob&) = delete;
  SearchJob& operator=(const SearchJob&) = delete;

  // Asks the search to end now; done() turns true within one simulation.
  void stop() { stop_.store(true, std::memory_order_relaxed); }
  bool done() const { return done_.load(std::memory_order_acquire); }
  // The chosen move (of a stopped search: the best so far); joins the thread first.
  Move take();
  // Valid once done() is true.
  const SearchStats& stats() const { return stats_; }
  // What the search was set to when it started.
  const SearchSettings& settings() const { return settings_; }

 private:
  GameState state_;
  Rng rng_;
  std::atomic<bool> stop_{false};
  const SearchSettings settings_;
  Move move_;
  SearchStats stats_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace vorlanes
