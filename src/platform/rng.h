#pragma once
// The one random generator of everything that must repeat: PCG32 (XSH RR).
// Its seed and position are saved as 64-bit integers and restored exactly.
#include <cstdint>

namespace vorlanes {

class Rng {
 public:
  Rng();  // unseeded: seeded from the clock
  explicit Rng(uint64_t seed_value);

  // Resets the position too.
  void seed(uint64_t seed_value);
  void randomize();
  uint64_t get_seed() const { return seed_; }
  uint64_t get_state() const { return state_; }
  void set_state(uint64_t state) { state_ = state; }

  uint32_t next_u32();
  // An integer in [a, b], both inclusive; a when b < a.
  int64_t randi_range(int64_t a, int64_t b);
  // A real in [0, 1).
  double randf();

  bool operator==(const Rng&) const = default;

 private:
  uint64_t seed_ = 0;
  uint64_t state_ = 0;
};

}  // namespace vorlanes
