/*
 * Synthesises the score's tracks as looping 16-bit streams. For each track render_track clears the
 * shared loop-long buffers, an arrange function adds tones to them, and normalised turns a buffer
 * into a stream. The lead is drawn into a buffer of its own and reaches the mix through echo,
 * while the battle arrangement also fills a drum buffer that becomes a separate stream. Tones wrap
 * at the loop's end, so a late note rings on over the beginning. Buffers and random generator are
 * members, so one renderer must not run two renders at once.
 */
#include "audio/music_render.h"

#include <algorithm>
#include <cmath>

#include "audio/score.h"

namespace vorlanes {

namespace {
constexpr double TWO_PI = 6.283185307179586;
constexpr int ATTACK = 88;        // 4 ms rise
constexpr int MAX_RELEASE = 264;  // 12 ms fall at most

// Seen before every note and every pass over a whole track, so that a cancelled render (the
// program quitting) ends within one note.
bool cancelled(const std::atomic<bool>& cancel) { return cancel.load(std::memory_order_relaxed); }
}  // namespace

void MusicRenderer::reset_buffers(int64_t length) {
  // A negative length counts as zero and leaves the buffers empty, which _tone and echo then skip.
  for (auto& b : buffers_) b.assign(size_t(std::max<int64_t>(0, length)), 0.0);
}

// Exponentials and sines are stepped by constant factors and rotations rather
// than evaluated per sample: the render has about seven million tone samples.
// The tone runs in spans (rise, body, fall; split again at the loop's end) so
// that the inner loops carry no envelope or wrap tests.
template <Wave W>
void MusicRenderer::tone_wave(std::vector<double>& buf, int64_t start, int64_t length,
                              double frequency, double volume, double decay, double sustain,
                              double duty, double vibrato) {
  const int64_t n = int64_t(buf.size());
  // Brings any start into the loop, negative ones too: with n = 100, a start of -10 becomes 90.
  int64_t at = ((start % n) + n) % n;
  const double inv_rate = 1.0 / RATE;
  // The decaying part falls to 1/e after `decay` seconds; with a decay of 0 only the first sample
  // has it.
  const double decay_step = decay > 0.0 ? std::exp(-inv_rate / decay) : 0.0;
  const int64_t rel = std::min<int64_t>(MAX_RELEASE, length / 2);
  // The wave's average is taken off so that the pulse carries no constant offset: duty 0.25 gives
  // levels 1.5 and -0.5, and 0.25 * 1.5 - 0.75 * 0.5 = 0.
  const double pulse_hi = 1.0 - (2.0 * duty - 1.0), pulse_lo = -1.0 - (2.0 * duty - 1.0);
  const int64_t vib_from = 12 * RATE / 100 + 1;  // the first i with t > 0.12 s
  // Vibrato sine at 5.5 Hz, and the kick's glide e^(-30 t).
  const double vw = TWO_PI * 5.5 * inv_rate;
  const double vc = std::cos(vw), vs = std::sin(vw);
  double vsin = 0.0, vcos = 1.0;  // sin and cos of 2*pi*5.5*t
  const double glide_step = std::exp(-30.0 * inv_rate);
  double glide = 1.0;
  // The snare's tone: sin(2*pi*phase) with a steady frequency, as a rotation.
  const double sw = TWO_PI * frequency * inv_rate;
  const double sc = std::cos(sw), ss = std::sin(sw);
  double ssin = 0.0, scos = 1.0;
  // The envelope starts at the full volume and sinks towards volume * sustain.
  const double amp = volume * (1.0 - sustain), floor_amp = volume * sustain;

  double ph = 0.0;
  double dec = 1.0;
  double prev_r = 0.0, noise = 0.0;
  // One sample of the wave times the volume and the decaying envelope.
  auto next = [&](int64_t i) -> double {
    double f = frequency;
    if constexpr (W == Wave::KICK) {
      // The pitch slides down to 45 Hz: a kick started at 160 Hz is near 87 Hz after 1/30 s.
      f = 45.0 + (frequency - 45.0) * glide;
      glide *= glide_step;
    } else if constexpr (W == Wave::PULSE || W == Wave::TRI) {
      if (vibrato > 0.0) {
        if (i >= vib_from) f = frequency * (1.0 + vibrato * vsin);
        // Kept aside because the next line still needs the old vsin. The sine turns from the first
        // sample on, even while the pitch is still held steady.
        const double s2 = vsin * vc + vcos * vs;
        vcos = vcos * vc - vsin * vs;
        vsin = s2;
      }
    }
    (void)i;
    ph += f * inv_rate;
    if (ph >= 1.0) {
      ph -= 1.0;
      // Needed only when the frequency is so high that one sample spans more than a whole cycle.
      if (ph >= 1.0) ph -= std::floor(ph);
    }
    double v;
    if constexpr (W == Wave::PULSE) {
      v = ph < duty ? pulse_hi : pulse_lo;
    } else if constexpr (W == Wave::TRI || W == Wave::KICK) {
      // A triangle from 1 at phase 0 down to -1 at phase 0.5 and back.
      v = std::fabs(4.0 * ph - 2.0) - 1.0;
    } else if constexpr (W == Wave::HAT) {
      const double r = rng_.randf() * 2.0 - 1.0;
      // The difference of neighbouring random values weakens the low frequencies, which leaves a
      // bright hiss.
      v = r - prev_r;
      prev_r = r;
    } else {  // SNARE
      const double r = rng_.randf() * 2.0 - 1.0;
      // Moving halfway to each new random value smooths the noise, so it sounds duller than the
      // hat.
      noise += (r - noise) * 0.5;
      const double s2 = ssin * sc + scos * ss;
      scos = scos * sc - ssin * ss;
      ssin = s2;
      v = 1.3 * noise + 0.35 * ssin;
    }
    const double out = v * (floor_amp + amp * dec);
    dec *= decay_step;
    return out;
  };

  const int64_t rise_end = std::min<int64_t>(ATTACK, length);
  // The first falling sample is already one step below full: with length 1000 and rel 264 the fall
  // begins at 737 with 263/264 and ends at 999 with 1/264.
  const int64_t fall_from = std::max(rise_end, length - rel + 1);
  double* data = buf.data();
  int64_t i = 0;
  // A span [i, end) in pieces that stop at the loop's end.
  auto span = [&](int64_t end, auto shape) {
    while (i < end) {
      // With n = 1000 and at = 900, a span of 200 samples is written as 100 up to the end and 100
      // from the start. Samples must be made in order, since each call of next moves the wave's
      // state on.
      const int64_t stop = std::min(end, i + (n - at));
      double* out = data + at;
      for (; i < stop; ++i) *out++ += next(i) * shape(i);
      at = (at + (out - (data + at))) % n;
    }
  };
  span(rise_end, [](int64_t k) { return double(k) / ATTACK; });
  span(fall_from, [](int64_t) { return 1.0; });
  span(length, [&](int64_t k) { return double(length - k) / double(rel); });
}

void MusicRenderer::_tone(Buffer buffer, int64_t start, int64_t length, double frequency, Wave wave,
                          double volume, double decay, double sustain, double duty,
                          double vibrato) {
  std::vector<double>& buf = buffers_[int(buffer)];
  // An empty buffer would make the wrap in tone_wave divide by zero.
  if (buf.empty() || length <= 0) return;
  switch (wave) {
    case Wave::PULSE:
      tone_wave<Wave::PULSE>(buf, start, length, frequency, volume, decay, sustain, duty, vibrato);
      break;
    case Wave::TRI:
      tone_wave<Wave::TRI>(buf, start, length, frequency, volume, decay, sustain, duty, vibrato);
      break;
    case Wave::HAT:
      tone_wave<Wave::HAT>(buf, start, length, frequency, volume, decay, sustain, duty, vibrato);
      break;
    case Wave::SNARE:
      tone_wave<Wave::SNARE>(buf, start, length, frequency, volume, decay, sustain, duty, vibrato);
      break;
    case Wave::KICK:
      tone_wave<Wave::KICK>(buf, start, length, frequency, volume, decay, sustain, duty, vibrato);
      break;
  }
}

AudioStreamPtr MusicRenderer::normalised(const std::vector<double>& buf, double peak) {
  double top = 0.0;
  for (double s : buf) top = std::max(top, std::fabs(s));
  // The loudest sample lands on `peak`: a top of 1.7 with peak 0.85 gives a gain of 0.5. The lower
  // bound keeps the gain finite for a silent buffer.
  const double gain = peak / std::max(0.001, top);
  auto out = std::make_shared<AudioStream>();
  out->loop = true;
  out->pcm.resize(buf.size());
  for (size_t i = 0; i < buf.size(); ++i)
    out->pcm[i] = int16_t(int(std::clamp(buf[i] * gain, -1.0, 1.0) * 32767.0));
  return out;
}

void MusicRenderer::echo(int64_t delay, double amount) {
  std::vector<double>& mix = buffer(Buffer::MIX);
  const std::vector<double>& lead = buffer(Buffer::LEAD);
  const int64_t n = int64_t(lead.size());
  if (n == 0) return;
  const int64_t d = ((delay % n) + n) % n;
  for (int64_t i = 0; i < n; ++i) {
    int64_t j = i - d;
    if (j < 0) j += n;
    // Reads only the untouched lead, so there is one repeat and no feedback. This is also how the
    // lead itself gets into the mix, so its notes must be finished before.
    mix[size_t(i)] += lead[size_t(i)] + amount * lead[size_t(j)];
  }
}

bool MusicRenderer::arrange_title(const TrackScore& track, int step,
                                  const std::atomic<bool>& cancel) {
  for (const ScoreNote& note : parse_score(track.lead)) {
    if (cancelled(cancel)) return false;
    _tone(Buffer::LEAD, int64_t(note.start) * step, int64_t(note.length) * step, midi_hz(note.midi),
          Wave::TRI, 0.34, 0.5, 0.55, 0.5, 0.006);
  }
  if (cancelled(cancel)) return false;
  echo(3 * int64_t(step), 0.35);
  // Indexes into the four chord notes below, up and back down. It has eight entries, so a bar may
  // not have more steps than that.
  static constexpr int ARP_ORDER[8] = {0, 1, 2, 3, 2, 1, 2, 1};
  for (int bar = 0; bar < BARS; ++bar) {
    if (cancelled(cancel)) return false;
    const Chord c = parse_chord(track.chords[size_t(bar)]);
    const int r = c.root, q = c.third;
    const int64_t s0 = int64_t(bar) * STEPS_PER_BAR * step;
    _tone(Buffer::MIX, s0, 4 * int64_t(step), midi_hz(36 + r), Wave::TRI, 0.3, 0.8, 0.6);
    _tone(Buffer::MIX, s0 + 4 * int64_t(step), 4 * int64_t(step), midi_hz(43 + r), Wave::TRI, 0.26,
          0.8, 0.6);
    // Root, fifth, octave and the third above it.
    const int arp[4] = {48 + r, 55 + r, 60 + r, 60 + r + q};
    for (int k = 0; k < STEPS_PER_BAR; ++k)
      _tone(Buffer::MIX, s0 + int64_t(k) * step, step, midi_hz(arp[ARP_ORDER[k]]), Wave::PULSE,
            0.07, 0.18, 0.25, 0.125);
  }
  return true;
}

bool MusicRenderer::arrange_battle(const TrackScore& track, int step,
                                   const std::atomic<bool>& cancel) {
  const bool heavy = track.heavy;
  for (const ScoreNote& note : parse_score(track.lead)) {
    if (cancelled(cancel)) return false;
    _tone(Buffer::LEAD, int64_t(note.start) * step, int64_t(note.length) * step, midi_hz(note.midi),
          Wave::PULSE, 0.15, 0.3, 0.45, 0.25, 0.005);
  }
  if (cancelled(cancel)) return false;
  echo(3 * int64_t(step), 0.25);
  const int half = step / 2;
  for (int bar = 0; bar < BARS; ++bar) {
    if (cancelled(cancel)) return false;
    const Chord c = parse_chord(track.chords[size_t(bar)]);
    const int r = c.root, q = c.third;
    // Roots above 6 go down an octave, which keeps bass and arpeggio in a narrow range: root 6
    // gives bass 44, root 7 gives 33.
    const int low = r > 6 ? 12 : 0;
    const int bass = 38 + r - low;
    const int a = 60 + r - low;
    const int arp[4] = {a, a + q, a + 7, a + 12};
    // The last bar of each eight ends in a snare roll, two strokes a step from step 4 on, instead
    // of the single stroke on step 6.
    const bool fill = bar % 8 == 7;
    const int64_t bar_start = int64_t(bar) * STEPS_PER_BAR * step;
    for (int k = 0; k < STEPS_PER_BAR; ++k) {
      const int64_t s = bar_start + int64_t(k) * step;
      const bool odd = k % 2 == 1;
      // The band: bass in octaves, the fifths of the heavy track, the arpeggio, a soft hat.
      _tone(Buffer::MIX, s, step, midi_hz(odd ? bass + 12 : bass), Wave::TRI, 0.34, 0.12, 0.35);
      if (heavy && (k == 0 || k == 4))
        _tone(Buffer::MIX, s, 2 * int64_t(step), midi_hz(bass + 7), Wave::PULSE, 0.06, 0.2, 0.3,
              0.5);
      // Two chord notes per step, so the four-note figure takes an even and an odd step.
      _tone(Buffer::MIX, s, half, midi_hz(arp[odd ? 2 : 0]), Wave::PULSE, 0.05, 0.08, 0.2, 0.125);
      _tone(Buffer::MIX, s + half, half, midi_hz(arp[odd ? 3 : 1]), Wave::PULSE, 0.05, 0.08, 0.2,
            0.125);
      _tone(Buffer::MIX, s, half, 0.0, Wave::HAT, odd ? 0.08 : 0.05, 0.025, 0.0);
      // The drum layer.
      const bool kick =
          k == 0 || k == 4 || (k == 5 && bar % 2 == 1) || (heavy && (k == 3 || k == 7));
      if (kick) _tone(Buffer::DRUMS, s, step, 160.0, Wave::KICK, 0.55, 0.12, 0.0);
      if (fill && k >= 4) {
        _tone(Buffer::DRUMS, s, half, 190.0, Wave::SNARE, 0.22, 0.08, 0.0);
        _tone(Buffer::DRUMS, s + half, half, 190.0, Wave::SNARE, 0.26, 0.08, 0.0);
      } else if (k == 2 || k == 6) {
        _tone(Buffer::DRUMS, s, step, 190.0, Wave::SNARE, 0.3, 0.12, 0.0);
      }
      _tone(Buffer::DRUMS, s + half, half, 0.0, Wave::HAT, 0.04, 0.02, 0.0);
    }
    if (bar % 8 == 0)
      _tone(Buffer::DRUMS, bar_start, int64_t(STEPS_PER_BAR) * step, 0.0, Wave::HAT, 0.12, 0.5,
            0.0);
  }
  return true;
}

bool MusicRenderer::render_track(const TrackScore& track, const std::atomic<bool>& cancel,
                                 MusicStreams& out) {
  const int step = step_samples(track.bpm);
  // Sized to the whole loop, the same for band and drums, so their streams stay aligned when
  // started together.
  reset_buffers(int64_t(step) * STEPS_PER_BAR * BARS);
  const std::string name(track.name);
  if (name == "title") {
    if (!arrange_title(track, step, cancel) || cancelled(cancel)) return false;
    out[name] = normalised(buffer(Buffer::MIX), 0.85);
    return true;
  }
  if (!arrange_battle(track, step, cancel) || cancelled(cancel)) return false;
  out[name] = normalised(buffer(Buffer::MIX), 0.8);
  // The band is already in `out` here, but render_all throws the whole set away on a false return.
  if (cancelled(cancel)) return false;
  out[name + "_drums"] = normalised(buffer(Buffer::DRUMS), 0.7);
  return true;
}

MusicStreams MusicRenderer::render_all(const std::atomic<bool>& cancel) {
  // A fixed seed makes the noise the same on every full render. It is set once for the whole set,
  // so a longer or added noise tone shifts the noise of everything rendered after it.
  rng_.seed(1234);
  MusicStreams out;
  for (const TrackScore& track : TRACKS) {
    // Returns an empty set rather than a partial one; the player takes empty as nothing to hand
    // back.
    if (cancelled(cancel) || !render_track(track, cancel, out)) return {};
  }
  // Swapping with an empty vector gives the memory back, which clear() would keep as capacity.
  for (auto& b : buffers_) std::vector<double>().swap(b);  // the buffers are not kept
  return out;
}

}  // namespace vorlanes
