#pragma once
// The game's nodes on a host: the two sound nodes, which keep playing in the pause and are
// provided to the tree, then the controller. The program, the tools and the tests all put the
// game together this way.
#include <string>

#include "app/main.h"
#include "platform/audio_mixer.h"
#include "platform/headless_host.h"

namespace vorlanes {

class Music;
class Sfx;

struct GameNodes {
  Sfx* sfx = nullptr;
  Music* music = nullptr;
  Main* main = nullptr;
};

GameNodes add_game(Host& host, AudioMixer& mixer);
// Takes every node off the tree, the newest first: the nodes go before the mixer they play into.
void remove_game(Host& host);

// The whole game on the headless host, two frames in.
struct HeadlessGame {
  explicit HeadlessGame(bool touch = false, bool mobile = false);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  AudioMixer mixer;
  HeadlessHost host;
  Sfx* sfx = nullptr;
  Music* music = nullptr;
  Main* main = nullptr;
};

// A throwaway home folder for the run of a tool: HOME and XDG_DATA_HOME point into it, so the
// player's settings and saved game are never touched; it is removed at the end. `dir` is empty
// when no folder could be made.
struct ScratchHome {
  explicit ScratchHome(const std::string& name = "vorlanes");
  ~ScratchHome();
  ScratchHome(const ScratchHome&) = delete;
  ScratchHome& operator=(const ScratchHome&) = delete;
  std::string dir;
};

}  // namespace vorlanes
