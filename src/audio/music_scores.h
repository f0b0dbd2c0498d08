#pragma once
// The three tracks of the music, written as short scores.
#include <array>
#include <string_view>

namespace vorlanes {

struct TrackScore {
  std::string_view name;
  int bpm;
  std::array<std::string_view, 16> chords;  // one per bar
  std::string_view lead;                    // 16 bars of 8 steps
  bool heavy;                               // the extra fifths and kicks of the dragon
};

extern const std::array<TrackScore, 3> TRACKS;

// Samples per step (an eighth note) at a tempo: always even.
int step_samples(int bpm);

}  // namespace vorlanes
