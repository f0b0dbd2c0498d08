#pragma once
// The instrument's and the tests' driver of whole matches: every side is played by the
// computer's own driver, and the two-player hand-off is answered at once. Not a game feature:
// the game never sets `autoplay`.
#include <string>

namespace vorlanes {

class Main;

struct AutoplayOptions {
  std::string mode = "libre";  // "libre", "defi", "siege", "enigme", "duo", "conquete"
  int level = 0;               // the computer level of the quick duel
  long long seed = 1;          // the set-up, the skies and doctrines, the searches' seeds
  int speed_i = 0;             // index into Main::speeds
};

// Sets the mode's context as its menu would and starts the match through the portcullis.
// False (with the reason) for a mode that cannot be started here.
bool autoplay_start(Main& m, const AutoplayOptions& o, std::string* error);
// Once a frame: answers the screens a person would answer (the two-player hand-off).
void autoplay_frame(Main& m);
// The match's turn loop has reached its end.
bool autoplay_over(const Main& m);

}  // namespace vorlanes
