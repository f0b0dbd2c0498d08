// The computer's move choice: a one-step look-ahead for every candidate, then, above the
// easy level, a time-limited search of random playouts among the best candidates.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "opponent/ai.h"
#include "platform/hash.h"
#include "rules/moves.h"

namespace vorlanes {

namespace {

// The hash of the list [position, side, depth], through its canonical text.
uint32_t seed_hash(uint64_t position, int side, int depth) {
  // The longest text has 46 characters, with a 20-digit position and two 11-character ints, so 64
  // bytes leave room for the terminator.
  char text[64];
  int n = std::snprintf(text, sizeof text, "[%llu,%d,%d]",
                        static_cast<unsigned long long>(position), side, depth);
  return hash32(std::string_view(text, static_cast<size_t>(n)));
}

}  // namespace

double SearchSettings::now_ms() const {
  if (clock) return clock();
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Copies of a card lead to the same plays, so only the first hand slot of each id is expanded. The
// pass fills an otherwise empty list, which the random pick in _rollout relies on.
void AI::actions(const GameState& g, int side, std::vector<Move>& out) {
  out.clear();
  const Castle& c = g.castles[side];
  std::array<bool, CARD_COUNT> seen{};
  for (size_t i = 0; i < c.hand.size(); ++i) {
    CardId id = c.hand[i];
    if (seen[static_cast<size_t>(id)]) continue;
    seen[static_cast<size_t>(id)] = true;
    if (g.cost_of(side, id) > c.gold) continue;
    for (const Target& t : g.targets_for(side, id))
      out.push_back(Move::play(static_cast<int>(i), t));
  }
  if (out.empty()) out.push_back(Move::pass());
}

std::vector<Move> AI::actions(const GameState& g, int side) {
  std::vector<Move> out;
  actions(g, side, out);
  return out;
}

// Hides what `side` cannot know: the foe's hand and deck are pooled, shuffled and dealt back at
// the same hand size. The side's own deck is reshuffled too, since its order is unknown.
void AI::_determinize(GameState& sim, int side) {
  Castle& foe = sim.castles[1 - side];
  size_t hand = foe.hand.size();
  CardList pool = foe.hand;
  for (CardId id : foe.deck) pool.push_back(id);
  sim._shuffle(pool);
  foe.hand.clear();
  foe.deck.clear();
  for (size_t i = 0; i < pool.size(); ++i) (i < hand ? foe.hand : foe.deck).push_back(pool[i]);
  sim._shuffle(sim.castles[side].deck);
}

double AI::score(const GameState& g, int side, const Move& a, int depth) {
  GameState sim = g.clone();
  sim.record_events = false;
  // The seed depends on the position, side and depth but not on the move, so rival candidates are
  // judged on the same hidden deal.
  sim.rng.seed(seed_hash(g.rng.get_state(), side, depth));
  _determinize(sim, side);
  play_trusted_move(sim, side, a);
  if (sim.winner < 0 && sim.take_again(side)) {
    // An extra play is explored one level deep; at depth 1 a further one is ignored and the turn
    // goes on to activation.
    if (depth == 0) {
      double best = -1e300;
      for (const Move& next : actions(sim, side)) best = std::max(best, score(sim, side, next, 1));
      return best;
    }
  }
  if (sim.winner < 0) activate(sim, side);
  sim.castles[side].cry = ABSENT;
  return evaluate(sim, side);
}

// Plays at most two extra moves greedily, each the best by one-step score.
void AI::_follow_up(GameState& sim, int side, std::vector<Move>& moves) {
  for (int i = 0; i < 2; ++i) {
    if (sim.winner >= 0 || !sim.take_again(side)) return;
    actions(sim, side, moves);
    size_t best = 0;
    double best_score = 0;
    for (size_t k = 0; k < moves.size(); ++k) {
      double s = score(sim, side, moves[k], 1);
      if (k == 0 || s > best_score) {
        best = k;
        best_score = s;
      }
    }
    play_trusted_move(sim, side, moves[best]);
  }
}

double AI::_rollout(GameState& sim, int side, std::vector<Move>& moves) {
  // The opponent moves first; each half-turn takes one uniform pick of the candidates.
  auto pick = [&](const GameState&, int mover) {
    actions(sim, mover, moves);
    return moves[static_cast<size_t>(
        sim.rng.randi_range(0, static_cast<int64_t>(moves.size()) - 1))];
  };
  play_match(sim, 1 - side, MC_DEPTH, pick, see_nothing, PLAYOUT_TURN);
  if (sim.winner >= 0) return sim.winner == side ? 1.0 : 0.0;
  // An undecided playout stays within 0.05 and 0.95, short of a real win or loss: an evaluation of
  // 100 gives 0.75, and 200 is cut to 0.95.
  return std::clamp(0.5 + evaluate(sim, side) / 400.0, 0.05, 0.95);
}

// Each round plays one simulation per active candidate, so their averages rest on equal counts
// unless a stop or pruning intervenes.
Move AI::_monte_carlo(const GameState& g, int side, const std::vector<Scored>& scored, int keep,
                      int rollouts, const SearchSettings& settings, SearchStats* stats,
                      const std::atomic<bool>* stop) {
  const int budget_ms = settings.time_budget_ms;
  size_t n = std::min(static_cast<size_t>(std::max(0, keep)), scored.size());
  if (n == 0) return Move::pass();
  std::vector<double> total(n, 0.0);
  std::vector<int> count(n, 0);
  std::vector<Move> moves;
  moves.reserve(256);
  size_t active = n;
  double t0 = settings.now_ms();
  int simulations = 0;
  int iterations = 0;
  bool pruned = false;
  bool stopped = false;
  for (int k = 0; k < rollouts && !stopped; ++k) {
    for (size_t i = 0; i < active; ++i) {
      if (stop && stop->load(std::memory_order_relaxed)) {
        stopped = true;
        break;
      }
      GameState sim = g.clone();
      sim.record_events = false;
      // The seed changes with the round, not the candidate, so moves compared within a round start
      // from the same random stream.
      sim.rng.seed(104729ull * static_cast<uint64_t>(k + 1));
      _determinize(sim, side);
      play_trusted_move(sim, side, scored[i].move);
      _follow_up(sim, side, moves);
      if (sim.winner < 0) activate(sim, side);
      total[i] += _rollout(sim, side, moves);
      count[i] += 1;
      ++simulations;
    }
    if (stopped) break;
    ++iterations;
    // A budget of zero or less means no time limit.
    if (budget_ms <= 0) continue;
    double elapsed = settings.now_ms() - t0;
    if (elapsed > budget_ms && k + 1 >= MC_MIN_ROUNDS) break;
    if (k == 0) {
      // The first round measures the cost of a simulation. At 5 ms each, a 1000 ms budget fits
      // 200, and dividing by MC_PER_MOVE gives how many candidates to keep, the best-scored first
      // and at least two.
      double fit = budget_ms / std::max(0.001, elapsed / simulations);
      size_t room = std::clamp<size_t>(static_cast<size_t>(fit / MC_PER_MOVE), 2, active);
      if (room < active) {
        active = room;
        pruned = true;
      }
    }
  }
  size_t best = 0;
  double best_value = -1e300;
  for (size_t i = 0; i < active; ++i) {
    // A stop during the first round leaves some candidates without a sample; with none at all, the
    // top look-ahead move is returned.
    if (count[i] == 0) continue;
    // The look-ahead score mostly separates near ties: 100 points are worth 0.01 of a win.
    double value = total[i] / count[i] + scored[i].score * 0.0001;
    if (value > best_value) {
      best_value = value;
      best = i;
    }
  }
  if (stats) {
    stats->candidates = static_cast<int>(n);
    stats->iterations = iterations;
    stats->simulations = simulations;
    stats->full = !pruned && iterations == rollouts;
    stats->stopped = stopped;
  }
  return scored[best].move;
}

// Keeps up to four moves within 4 points of the best: scores 10, 7, 6, 5 give a pool of 3. A
// non-empty list yields at least one.
size_t AI::facile_pool(const std::vector<Scored>& sorted) {
  size_t pool = 0;
  while (pool < sorted.size() && pool < 4 && sorted[pool].score >= sorted[0].score - 4.0) ++pool;
  return pool;
}

Move AI::choose(const GameState& input, int side, const SearchSettings& settings, int level,
                Rng* rng, SearchStats* stats, const std::atomic<bool>* stop) {
  // Works on a copy carrying this search's own weights and bias, so the caller's state keeps its
  // profile.
  GameState g = search_copy(input, settings);
  g.record_events = false;
  if (stats) *stats = SearchStats{};
  std::vector<Move> moves = actions(g, side);
  std::vector<Scored> scored;
  scored.reserve(moves.size());
  for (const Move& m : moves) {
    if (stop && stop->load(std::memory_order_relaxed)) {
      if (stats) stats->stopped = true;
      // Stopped before the scoring is complete, the search answers with the first candidate,
      // unranked.
      return moves[0];
    }
    scored.push_back({score(g, side, m), m});
  }
  // Equal scores keep their hand order, so the ranking is repeatable.
  std::stable_sort(scored.begin(), scored.end(),
                   [](const Scored& a, const Scored& b) { return a.score > b.score; });
  if (level <= 0) {
    size_t pool = facile_pool(scored);
    if (stats) stats->candidates = static_cast<int>(pool);
    int64_t pick = 0;
    if (rng) {
      pick = rng->randi_range(0, static_cast<int64_t>(pool) - 1);
    } else {
      Rng fresh;  // only when the caller gives no generator
      pick = fresh.randi_range(0, static_cast<int64_t>(pool) - 1);
    }
    return scored[static_cast<size_t>(pick)].move;
  }
  if (scored.size() == 1) {
    if (stats) stats->full = true;
    return scored[0].move;
  }
  const McLevel& mc = MC[std::min(level, 2)];
  return _monte_carlo(g, side, scored, mc.keep, mc.iterations, settings, stats, stop);
}

GameState AI::search_copy(const GameState& g, const SearchSettings& settings) {
  GameState copy = g.clone();
  auto profile = std::make_shared<AiProfile>();
  profile->bias = settings.bias;
  profile->weights = settings.weights;
  copy.ai = std::move(profile);
  return copy;
}

// The state is cloned before the thread starts, so the caller may go on changing its own game.
SearchJob::SearchJob(const GameState& g, int side, int level, uint64_t seed,
                     SearchSettings settings)
    : state_(g.clone()), rng_(seed), settings_(std::move(settings)) {
  thread_ = std::thread([this, side, level] {
    move_ = AI::choose(state_, side, settings_, level, &rng_, &stats_, &stop_);
    // Published after move_ and stats_ are written, so an acquiring reader that sees true also
    // sees both.
    done_.store(true, std::memory_order_release);
  });
}

// The thread uses this object's members, so it must be joined before they are destroyed; the stop
// request shortens that wait.
SearchJob::~SearchJob() {
  stop();
  if (thread_.joinable()) thread_.join();
}

// Blocks until the search ends, without asking it to stop.
Move SearchJob::take() {
  if (thread_.joinable()) thread_.join();
  return move_;
}

}  // namespace vorlanes
