#pragma once
// The real controller on the headless host, with its two sound nodes on a silent mixer.
#include <ostream>

#include "app/game_nodes.h"
#include "audio/music.h"
#include "audio/sfx.h"

namespace vorlanes {

// A mode shows by its key in the tests' messages.
inline void PrintTo(Mode mode, std::ostream* os) { *os << mode_key(mode); }

namespace test {

using Game = HeadlessGame;

}  // namespace test
}  // namespace vorlanes
