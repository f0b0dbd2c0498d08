#pragma once
// The real controller on the headless host, with its two sound nodes on a silent mixer.
#include "app/game_nodes.h"
#include "audio/music.h"
#include "audio/sfx.h"

namespace vorlanes::test {

using Game = HeadlessGame;

}  // namespace vorlanes::test
