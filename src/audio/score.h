#pragma once
// The tiny score language of the music: bars of eight steps separated by "|",
// each step a note ("A4", "C#5", "Bb3"), a hold "-" or a rest ".".
#include <string>
#include <string_view>
#include <vector>

namespace vorlanes {

struct ScoreNote {
  int start = 0;   // step
  int length = 1;  // steps
  int midi = 69;

  bool operator==(const ScoreNote&) const = default;
};

// Semitone of a note letter within its octave (C 0 ... B 11), or -1.
int semitone_of(char letter);

// MIDI number of a note token such as "A4" (69), "C5" (72), "F#3"; -1 when
// the token is not a note.
int parse_note(std::string_view token);

// The notes of a lead. A bar of another count than eight steps is reported on
// the error output and used unchanged, so the rest of the score shifts with it.
std::vector<ScoreNote> parse_score(std::string_view lead);

struct Chord {
  int root = 0;   // 0..11
  int third = 4;  // 3 for minor, 4 for major

  bool operator==(const Chord&) const = default;
};

// "Am" -> (9, 3), "Eb" -> (3, 4); a name that is not a chord gives C major.
Chord parse_chord(std::string_view name);

// Frequency in Hz of a MIDI number (A4 = 69 = 440 Hz).
double midi_hz(double midi);

}  // namespace vorlanes
