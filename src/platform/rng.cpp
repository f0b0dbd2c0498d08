#include "platform/rng.h"

#include <atomic>
#include <chrono>

namespace vorlanes {

namespace {
constexpr uint64_t kMul = 6364136223846793005ULL;
constexpr uint64_t kInc = 1442695040888963407ULL;  // odd: the one stream we use

// Two generators made in the same clock tick still differ; atomic, since search threads
// and the main thread make generators at once.
std::atomic<uint64_t> seed_counter{0};

uint64_t clock_seed() {
  auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  uint64_t n = seed_counter.fetch_add(1, std::memory_order_relaxed) + 1;
  uint64_t x = static_cast<uint64_t>(t) ^ (n * 0x9E3779B97F4A7C15ULL);
  // splitmix finaliser, so nearby clock values give unrelated seeds
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBULL;
  x ^= x >> 31;
  return x >> 1;  // stays a non-negative 64-bit integer when saved
}
}  // namespace

Rng::Rng() { randomize(); }
Rng::Rng(uint64_t seed_value) { seed(seed_value); }

void Rng::seed(uint64_t seed_value) {
  seed_ = seed_value;
  state_ = 0;
  next_u32();
  state_ += seed_value;
  next_u32();
}

void Rng::randomize() { seed(clock_seed()); }

uint32_t Rng::next_u32() {
  uint64_t old = state_;
  state_ = old * kMul + kInc;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int64_t Rng::randi_range(int64_t a, int64_t b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a) + 1;
  if (span > 0xFFFFFFFFULL) {
    uint64_t hi = next_u32();
    uint64_t r = (hi << 32) | next_u32();
    return a + static_cast<int64_t>(span == 0 ? r : r % span);
  }
  // Multiply and shift, rejecting the few values that would favour some results.
  uint32_t s = static_cast<uint32_t>(span);
  uint64_t m = static_cast<uint64_t>(next_u32()) * s;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < s) {
    uint32_t threshold = (0u - s) % s;
    while (low < threshold) {
      m = static_cast<uint64_t>(next_u32()) * s;
      low = static_cast<uint32_t>(m);
    }
  }
  return a + static_cast<int64_t>(m >> 32);
}

double Rng::randf() { return next_u32() * (1.0 / 4294967296.0); }

}  // namespace vorlanes
