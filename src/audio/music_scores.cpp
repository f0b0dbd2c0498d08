#include "audio/music_scores.h"

namespace vorlanes {

// "title": a slow ballad in A minor for the triangle lead; two phrases that end
// on the dominant, then a rise through the relative major and a long home note.
// "battle": a driving G minor march for the pulse lead, arpeggio leaps and a
// climb to D6 before the turnaround.
// "dragon": D minor with the harmonic-minor C# of the A chord, wide leaps
// that climb over the heavy bass.
const std::array<TrackScore, 3> TRACKS = {{
    {"title",
     84,
     {"Am", "G", "F", "E", "Am", "G", "F", "E", "F", "G", "C", "Am", "Dm", "E", "Am", "Am"},
     "A4 - - C5 E5 - D5 C5 | B4 - - G4 D5 - B4 G4 | A4 - C5 - F5 - E5 D5 | E5 - - - B4 - G#4 - |"
     "A4 - - C5 E5 - A5 G5 | G5 - - F5 D5 - B4 D5 | C5 - A4 - F4 - A4 C5 | B4 - G#4 - E4 - - . |"
     "C5 - F5 - A5 - G5 F5 | B4 - D5 G5 - F5 E5 D5 | E5 - - - C5 - E5 G5 | A5 - - G5 E5 - C5 - |"
     "F5 - - E5 D5 - A4 - | G#4 - B4 - E5 - D5 B4 | C5 - - B4 A4 - E4 - | A4 - - - - - . .",
     false},
    {"battle",
     132,
     {"Gm", "F", "Eb", "D", "Gm", "F", "Eb", "D", "Cm", "Gm", "Cm", "D", "Eb", "F", "D", "D"},
     "G4 - D5 - G5 - F5 D5 | F5 - C5 - A4 C5 F5 - | Eb5 - G5 - Bb5 - G5 Eb5 | F#5 - - - D5 - A4 - |"
     "G4 - D5 - G5 - A5 Bb5 | A5 - F5 - C5 - F5 A5 | G5 - Eb5 - Bb4 - Eb5 G5 | F#5 - E5 - D5 - C5 "
     "A4 |"
     "G4 - C5 - Eb5 - D5 C5 | D5 - - Bb4 G4 - Bb4 D5 | Eb5 - - D5 C5 - G5 - | F#5 - - - A5 - F#5 "
     "D5 |"
     "G5 - - F5 Eb5 - Bb4 - | A4 - C5 - F5 - A5 - | F#5 - A5 - D6 - A5 F#5 | D5 - C5 - Bb4 - A4 -",
     false},
    {"dragon",
     150,
     {"Dm", "Dm", "Bb", "Bb", "Gm", "Gm", "A", "A", "Dm", "C", "Bb", "A", "Gm", "Bb", "A", "A"},
     "D5 - F5 - A5 - F5 D5 | A4 - - D5 E5 F5 E5 D5 | Bb4 - D5 - F5 - D5 Bb4 | F5 - G5 - F5 - D5 - |"
     "G4 - Bb4 - D5 - G5 - | G5 - F5 D5 Bb4 - G4 - | A4 - C#5 - E5 - A5 - | A5 - G5 - E5 - C#5 - |"
     "D5 - - - F5 - A5 - | G5 - - E5 C5 - E5 G5 | F5 - - D5 Bb4 - D5 F5 | E5 - - C#5 A4 - C#5 E5 |"
     "D5 - G5 - Bb5 - A5 G5 | F5 - - - Bb5 - F5 D5 | E5 - A5 - C#6 - A5 E5 | C#5 - - - A4 - - .",
     true},
}};

int step_samples(int bpm) {
  if (bpm <= 0) bpm = 120;
  return int(22050.0 * 30.0 / bpm / 2.0) * 2;
}

}  // namespace vorlanes
