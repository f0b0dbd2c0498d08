/*
 * Assembles and dismantles the game's nodes on a host, and gives tools a temporary home folder.
 */
#include "app/game_nodes.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "audio/music.h"
#include "audio/sfx.h"

namespace vorlanes {

GameNodes add_game(Host& host, AudioMixer& mixer) {
  GameNodes g;
  Node& root = host.tree().root();
  g.sfx = root.add<Sfx>(mixer);
  g.music = root.add<Music>(mixer);
  g.sfx->pause_mode = g.music->pause_mode = PauseMode::Always;
  host.tree().provide(g.sfx);
  host.tree().provide(g.music);
  // Built last: Services holds references to both sound nodes.
  g.main = root.add<Main>(Services{host, *g.sfx, *g.music, mixer});
  return g;
}

void remove_game(Host& host) {
  Node& root = host.tree().root();
  while (root.child_count() > 0) root.remove_child(root.child(root.child_count() - 1));
}

HeadlessGame::HeadlessGame(bool touch, bool mobile) {
  host.touch = touch;
  host.mobile = mobile;
  const GameNodes g = add_game(host, mixer);
  sfx = g.sfx, music = g.music, main = g.main;
  host.step(2);
}

// The nodes go while mixer and host, destroyed after this body, still exist.
HeadlessGame::~HeadlessGame() { remove_game(host); }

ScratchHome::ScratchHome(const std::string& name) {
  std::string pattern = "/tmp/" + name + "-XXXXXX";
  // mkdtemp rewrites the X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  // On failure dir stays empty and HOME is unchanged.
  if (!mkdtemp(buf.data())) return;
  dir = buf.data();
  setenv("HOME", dir.c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
}

ScratchHome::~ScratchHome() {
  std::error_code ec;
  // With ec, a failed removal does not throw from the destructor.
  if (!dir.empty()) std::filesystem::remove_all(dir, ec);
}

}  // namespace vorlanes
