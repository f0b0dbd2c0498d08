/*
 * Stream and signal measurements for the audio tests, working on plain sample vectors.
 */
#pragma once
// Small helpers shared by the audio tests.
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio_mixer.h"

namespace vorlanes::test {

inline AudioStreamPtr constant_stream(int16_t value, size_t samples, bool loop) {
  auto s = std::make_shared<AudioStream>();
  s->pcm.assign(samples, value);
  s->loop = loop;
  return s;
}

// Frequency from the zero crossings of a stretch of samples.
inline double crossing_hz(const std::vector<int16_t>& pcm, size_t from, size_t to, int rate) {
  // Zero counts as positive, so a wave that touches zero without going below it adds no crossing.
  int crossings = 0;
  long first = -1, last = -1;
  for (size_t i = from + 1; i < to && i < pcm.size(); ++i) {
    if ((pcm[i - 1] < 0) != (pcm[i] < 0)) {
      if (first < 0) first = long(i);
      last = long(i);
      ++crossings;
    }
  }
  if (crossings < 3) return 0.0;
  // n crossings span n - 1 half periods. Crossings at samples 10, 35 and 60 at 22050 Hz give 2 / 2
  // / (50 / 22050) = 441 Hz.
  return (crossings - 1) / 2.0 / (double(last - first) / rate);
}

// The range is not clipped to the vector, so to must not exceed v.size(); an empty range gives 0.
inline double rms(const std::vector<float>& v, size_t from, size_t to) {
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) sum += double(v[i]) * v[i];
  return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

}  // namespace vorlanes::test
