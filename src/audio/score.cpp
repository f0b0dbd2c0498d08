/*
 * Turns the text of a lead into notes and chord names into a root and a third, both by way of
 * pitch_class, which reads a letter and its accidental. parse_score cuts the text into bars and
 * each bar into steps, and keeps one running step count for the whole score. Unreadable text does
 * not end a parse: a bad step becomes a rest, a bad chord becomes C major.
 */
#include "audio/score.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace vorlanes {

namespace {
std::string_view trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\n' || s[a] == '\r')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\n' || s[b - 1] == '\r'))
    --b;
  return s.substr(a, b - a);
}

// Doubled spaces give empty pieces, which are dropped rather than counted as steps.
std::vector<std::string_view> tokens_of(std::string_view bar) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < bar.size()) {
    size_t j = bar.find(' ', i);
    if (j == std::string_view::npos) j = bar.size();
    std::string_view tok = trim(bar.substr(i, j - i));
    if (!tok.empty()) out.push_back(tok);
    i = j + 1;
  }
  return out;
}

// Letter with an optional accidental: semitone offset from C, or -100.
int pitch_class(std::string_view s, size_t& used) {
  used = 0;
  if (s.empty()) return -100;
  int semi = semitone_of(s[0]);
  if (semi < 0) return -100;
  used = 1;
  if (s.size() > 1 && s[1] == '#') {
    ++semi;
    used = 2;
  } else if (s.size() > 1 && s[1] == 'b') {
    // "Cb" comes out as -1, a valid offset, which is why failure is -100 and not -1.
    --semi;
    used = 2;
  }
  return semi;
}
}  // namespace

int semitone_of(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      return -1;
  }
}

int parse_note(std::string_view token) {
  size_t used = 0;
  int semi = pitch_class(token, used);
  if (semi == -100) return -1;
  std::string_view oct = token.substr(used);
  if (oct.empty() || oct.size() > 2) return -1;
  int octave = 0;
  for (char c : oct) {
    if (c < '0' || c > '9') return -1;
    octave = octave * 10 + (c - '0');
  }
  // MIDI octaves start at -1, hence the + 1: "C#5" is 1 + 12 * 6 = 73.
  return semi + 12 * (octave + 1);
}

std::vector<ScoreNote> parse_score(std::string_view lead) {
  std::vector<ScoreNote> notes;
  int pos = 0;
  size_t i = 0;
  while (i <= lead.size()) {
    size_t j = lead.find('|', i);
    if (j == std::string_view::npos) j = lead.size();
    std::string_view bar = trim(lead.substr(i, j - i));
    std::vector<std::string_view> toks = tokens_of(bar);
    if (toks.size() != 8) {
      std::string text(bar);
      std::fprintf(stderr, "Mesure de %d cases : %s\n", int(toks.size()), text.c_str());
    }
    for (std::string_view tok : toks) {
      if (tok == "-") {
        // A hold lengthens the last note only if that note reaches up to this step; after a rest
        // it stays silent, so "A4 - . -" gives one note of length 2.
        if (!notes.empty() && notes.back().start + notes.back().length == pos)
          ++notes.back().length;
      } else if (int m = parse_note(tok); m >= 0) {
        notes.push_back({pos, 1, m});
      }
      // "." and anything unreadable are rests.
      ++pos;
    }
    i = j + 1;
  }
  return notes;
}

Chord parse_chord(std::string_view name) {
  size_t used = 0;
  int semi = pitch_class(name, used);
  if (semi == -100) return {};
  Chord c;
  // "Cb" arrives as -1 and "B#" as 12; the double modulo brings them to 11 and 0.
  c.root = ((semi % 12) + 12) % 12;
  c.third = (!name.empty() && name.back() == 'm' && name.size() > used) ? 3 : 4;
  return c;
}

double midi_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace vorlanes
