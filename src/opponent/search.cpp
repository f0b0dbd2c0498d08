// The computer's move choice: a one-step look-ahead for every candidate, then, above the
// easy level, a time-limited search of random playouts among the best candidates.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "opponent/ai.h"
#include "platform/hash.h"

namespace vorlanes {

int AI::time_budget_ms = 0;
std::function<double()> AI::clock_ms = [] {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
};

namespace {

// The hash of the list [position, side, depth], through its canonical text.
uint32_t seed_hash(uint64_t position, int side, int depth) {
  char text[64];
  int n = std::snprintf(text, sizeof text, "[%llu,%d,%d]",
                        static_cast<unsigned long long>(position), side, depth);
  return hash32(std::string_view(text, static_cast<size_t>(n)));
}

}  // namespace

std::vector<Move> AI::actions(const GameState& g, int side) {
  std::vector<Move> out;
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
  return out;
}

void AI::apply(GameState& g, int side, const Move& a) {
  // Moves come from actions(), which drew them from targets_for: no need to check again.
  if (a.kind == Move::Kind::play)
    g.play_trusted(side, a.idx, a.target);
  else
    g.pass_turn(side);
}

void AI::activate(GameState& g, int side) {
  for (int id : g.activation_order(side)) {
    if (g.winner >= 0) return;
    for (const RoomAction& act : g.room_acts(side, id)) {
      if (g.winner >= 0) return;
      g.do_act(side, id, act);
    }
  }
}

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
  sim.rng.seed(seed_hash(g.rng.get_state(), side, depth));
  _determinize(sim, side);
  apply(sim, side, a);
  if (sim.winner < 0 && sim.take_again(side)) {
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

void AI::_follow_up(GameState& sim, int side) {
  for (int i = 0; i < 2; ++i) {
    if (sim.winner >= 0 || !sim.take_again(side)) return;
    std::vector<Move> moves = actions(sim, side);
    const Move* best = nullptr;
    double best_score = 0;
    for (const Move& m : moves) {
      double s = score(sim, side, m, 1);
      if (!best || s > best_score) {
        best = &m;
        best_score = s;
      }
    }
    apply(sim, side, *best);
  }
}

double AI::_rollout(GameState& sim, int side) {
  int mover = 1 - side;
  for (int half = 0; half < MC_DEPTH; ++half, mover = 1 - mover) {
    if (sim.winner >= 0) break;
    sim.start_turn(mover);
    if (sim.winner >= 0) break;
    std::vector<Move> moves = actions(sim, mover);
    const Move& m =
        moves[static_cast<size_t>(sim.rng.randi_range(0, static_cast<int64_t>(moves.size()) - 1))];
    apply(sim, mover, m);
    if (sim.winner < 0) activate(sim, mover);
  }
  if (sim.winner >= 0) return sim.winner == side ? 1.0 : 0.0;
  return std::clamp(0.5 + evaluate(sim, side) / 400.0, 0.05, 0.95);
}

Move AI::_monte_carlo(const GameState& g, int side, const std::vector<Scored>& scored, int keep,
                      int rollouts, SearchStats* stats) {
  size_t n = std::min(static_cast<size_t>(std::max(0, keep)), scored.size());
  if (n == 0) return Move::pass();
  std::vector<double> total(n, 0.0);
  std::vector<int> count(n, 0);
  size_t active = n;
  double t0 = clock_ms();
  int simulations = 0;
  int iterations = 0;
  bool pruned = false;
  for (int k = 0; k < rollouts; ++k) {
    for (size_t i = 0; i < active; ++i) {
      GameState sim = g.clone();
      sim.record_events = false;
      sim.rng.seed(104729ull * static_cast<uint64_t>(k + 1));
      _determinize(sim, side);
      apply(sim, side, scored[i].move);
      _follow_up(sim, side);
      if (sim.winner < 0) activate(sim, side);
      total[i] += _rollout(sim, side);
      count[i] += 1;
      ++simulations;
    }
    ++iterations;
    if (time_budget_ms <= 0) continue;
    double elapsed = clock_ms() - t0;
    if (elapsed > time_budget_ms && k + 1 >= MC_MIN_ROUNDS) break;
    if (k == 0) {
      double fit = time_budget_ms / std::max(0.001, elapsed / simulations);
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
    double value = total[i] / std::max(1, count[i]) + scored[i].score * 0.0001;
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
  }
  return scored[best].move;
}

Move AI::choose(const GameState& input, int side, int level, Rng* rng, SearchStats* stats) {
  GameState g = input.clone();
  g.record_events = false;
  std::vector<Move> moves = actions(g, side);
  std::vector<Scored> scored;
  scored.reserve(moves.size());
  for (const Move& m : moves) scored.push_back({score(g, side, m), m});
  std::stable_sort(scored.begin(), scored.end(),
                   [](const Scored& a, const Scored& b) { return a.score > b.score; });
  if (stats) *stats = SearchStats{};
  if (level <= 0) {
    size_t pool = 0;
    while (pool < scored.size() && pool < 4 && scored[pool].score >= scored[0].score - 4.0) ++pool;
    Rng fresh;
    Rng& r = rng ? *rng : fresh;
    return scored[static_cast<size_t>(r.randi_range(0, static_cast<int64_t>(pool) - 1))].move;
  }
  if (scored.size() == 1) {
    if (stats) stats->full = true;
    return scored[0].move;
  }
  const McLevel& mc = MC[std::min(level, 2)];
  return _monte_carlo(g, side, scored, mc.keep, mc.iterations, stats);
}

GameState AI::search_copy(const GameState& g) {
  GameState copy = g.clone();
  if (!copy.ai) {
    auto profile = std::make_shared<AiProfile>();
    profile->bias = bias;
    profile->weights = weights;
    copy.ai = std::move(profile);
  }
  return copy;
}

SearchJob::SearchJob(const GameState& g, int side, int level, uint64_t seed)
    : state_(AI::search_copy(g)), rng_(seed) {
  thread_ = std::thread([this, side, level] {
    move_ = AI::choose(state_, side, level, &rng_, &stats_);
    done_.store(true, std::memory_order_release);
  });
}

SearchJob::~SearchJob() {
  if (thread_.joinable()) thread_.join();
}

Move SearchJob::take() {
  if (thread_.joinable()) thread_.join();
  return move_;
}

}  // namespace vorlanes
