/*
 * Checks the text side of the music: a lead line becomes notes with a start step, a length in
 * steps and a MIDI number, and note and chord names become numbers. Malformed input gives a
 * defined result in each case, be it -1, a default chord or a message on stderr.
 */
#include "audio/score.h"

#include <gtest/gtest.h>

using namespace vorlanes;

namespace {

// In the first case A4 sounds at step 0 and two holds stretch it to length 3, so C5 starts at step
// 3. A bar line takes no step: Bb3 at step 7 is held through steps 8 and 9.
TEST(Score, NotesHoldsAndRests) {
  struct Case {
    const char* lead;
    std::vector<ScoreNote> notes;
  } cases[] = {
      {"A4 - - C5 E5 - D5 C5", {{0, 3, 69}, {3, 1, 72}, {4, 2, 76}, {6, 1, 74}, {7, 1, 72}}},
      // A hold after a rest adds nothing; the rest still takes its step.
      {"C4 . - - D#4 Eb4 - .", {{0, 1, 60}, {4, 1, 63}, {5, 2, 63}}},
      // Holds run across the bar line.
      {"G3 . . . . . . Bb3 | - - . . . . . .", {{0, 1, 55}, {7, 3, 58}}},
      {"  . . . . . . . .  ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_score(c.lead), c.notes) << c.lead;
}

// The accidental is added after the octave is fixed, so it can cross into the next one: B3 is 59
// and B#3 is 60, C5 is 72 and Cb5 is 71.
TEST(Score, NoteNumbers) {
  EXPECT_EQ(parse_note("A4"), 69);
  EXPECT_EQ(parse_note("C5"), 72);
  EXPECT_EQ(parse_note("B#3"), 60);
  EXPECT_EQ(parse_note("Cb5"), 71);
  EXPECT_EQ(parse_note("C#6"), 85);
  EXPECT_EQ(parse_note("H4"), -1);
  EXPECT_EQ(parse_note("A"), -1);
  EXPECT_EQ(parse_note("A4x"), -1);
  EXPECT_NEAR(midi_hz(69), 440.0, 1e-9);
  EXPECT_NEAR(midi_hz(81), 880.0, 1e-9);
  EXPECT_NEAR(midi_hz(60), 261.6256, 1e-3);
}

TEST(Score, ShortBarIsReportedAndShiftsTheRest) {
  testing::internal::CaptureStderr();
  auto notes = parse_score("A4 . . . . . . | C5 . . . . . . .");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "Mesure de 7 cases : A4 . . . . . .\n");
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[1].start, 7);  // one step early: the short bar is used unchanged
}

// A chord is its root from 0 to 11 and its third, 3 for minor and 4 for major. Roots wrap within
// the octave (B# is 0, Cb is 11), and an unknown root gives {0, 4} even with an m after it.
TEST(Score, ChordNames) {
  struct Case {
    const char* name;
    Chord chord;
  } cases[] = {{"Am", {9, 3}}, {"Eb", {3, 4}}, {"Gm", {7, 3}},  {"D", {2, 4}}, {"Bb", {10, 4}},
               {"Cm", {0, 3}}, {"B#", {0, 4}}, {"Cb", {11, 4}}, {"", {0, 4}},  {"xm", {0, 4}}};
  for (const Case& c : cases) EXPECT_EQ(parse_chord(c.name), c.chord) << c.name;
}

}  // namespace
