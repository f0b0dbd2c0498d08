// The player's two files when something else stands in their place or beside them: a named
// pipe is refused at once as an unreadable file, and the game starts normally around it; the
// temporaries a killed writer left behind go when the game next reads or writes that file;
// with no data folder at all the game plays without them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <future>
#include <map>

#include "app/match/savegame.h"
#include "app/shell/settings.h"
#include "game.h"
#include "platform/files.h"
#include "platform/kv_file.h"
#include "platform/ui/button.h"
#include "temp_home.h"

namespace vorlanes {
namespace {

using test::Game;

class PlayerFilesTest : public test::TempHome {
 protected:
  std::string folder() const { return dir + "/data/vorlanes"; }
  std::string settings_file() const { return folder() + "/vorlanes.cfg"; }
  std::string save_file() const { return folder() + "/partie.cfg"; }
  void make_fifo(const std::string& path) {
    std::filesystem::create_directories(folder());
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path;
  }
  // The entries of a folder with their bytes.
  static std::map<std::string, std::string> folder_files(const std::string& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
      out[e.path().filename().string()] = slurp(e.path().string());
    return out;
  }
  static bool is_fifo(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
  }
};

// Runs `read` and tells whether it came back by itself. A reader that waits in `open` for a
// writer is let go by one, so that the fault fails the test instead of hanging it.
bool returns_without_a_writer(const std::string& fifo, const std::function<void()>& read) {
  auto done = std::async(std::launch::async, read);
  if (done.wait_for(std::chrono::seconds(60)) == std::future_status::ready) return true;
  const int w = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  done.wait();
  if (w >= 0) ::close(w);
  return false;
}

TEST_F(PlayerFilesTest, ANamedPipeInPlaceOfEitherFileIsRefusedAtOnce) {
  struct Case {
    const char* name;
    std::string path;
    std::function<void()> read_and_check;
  };
  const Case cases[] = {
      {"the settings file", settings_file(),
       [this] {
         Settings s;
         SettingsStore store(settings_file());
         SettingsLoad r = store.load(s, 77);
         EXPECT_EQ(r.file, SettingsFile::Unreadable);
         EXPECT_EQ(s.level, 1);
         EXPECT_EQ(s.campaign.seed, 77);
         // Put aside as any unreadable file, and the first change writes a real file.
         EXPECT_EQ(r.moved_to, settings_file() + ".abime");
         EXPECT_TRUE(is_fifo(r.moved_to));
         EXPECT_TRUE(store.save(s));
         EXPECT_EQ(files::read_whole(settings_file(), SettingsStore::MAX_BYTES).status,
                   files::ReadStatus::Ok);
       }},
      {"the saved game", save_file(),
       [this] {
         SavedGame g = savegame::read(save_file());
         EXPECT_TRUE(g.exists);
         EXPECT_TRUE(g.damaged);
         EXPECT_FALSE(g.resumable);
         EXPECT_EQ(savegame::lab_line(g)["action"], "delete");
         EXPECT_TRUE(is_fifo(save_file()));  // reading never changes it
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make_fifo(c.path);
    EXPECT_TRUE(returns_without_a_writer(c.path, c.read_and_check));
  }
}

TEST_F(PlayerFilesTest, TheGameStartsNormallyBesideNamedPipes) {
  make_fifo(settings_file());
  make_fifo(save_file());
  // Only once both readers are known to return does the game read them itself.
  for (const std::string& path : {settings_file(), save_file()})
    ASSERT_TRUE(returns_without_a_writer(path, [&] { files::read_whole(path, 1 << 20); })) << path;
  Game g;
  Main& m = *g.main;
  g.host.step(2);
  EXPECT_EQ(m.settings_load.file, SettingsFile::Unreadable);
  EXPECT_TRUE(m.menu_root->visible);
  EXPECT_FALSE(m.menu_buttons["Continuer"]->visible);
  // "Continuer" reached another way (the campaign map's) deletes it as a damaged save.
  m._continue_game();
  EXPECT_FALSE(files::exists(save_file()));
  EXPECT_FALSE(m.panel_shown());
}

TEST_F(PlayerFilesTest, AKilledWritersTemporariesGoWhenTheGameNextReadsOrWritesTheFile) {
  enum class Kind { file, folder, link };
  struct Entry {
    const char* name;
    Kind kind;
    bool old;
    const char* removed_by;  // "settings read", "save write" or nullptr for never
  };
  const Entry entries[] = {
      {"vorlanes.cfg.tmp-a1B2c3", Kind::file, true, "settings read"},
      {"partie.cfg.tmp-Q1w2E3", Kind::file, true, "save write"},
      {"vorlanes.cfg.tmp-Zz9Yy8", Kind::file, false, nullptr},  // a write in progress elsewhere
      {"partie.cfg.tmp-Zz9Yy8", Kind::file, false, nullptr},
      {"vorlanes.cfg.tmp-a1B2c", Kind::file, true, nullptr},  // not six letters
      {"vorlanes.cfg.tmp-a1B2c3d", Kind::file, true, nullptr},
      {"vorlanes.cfg.tmp-a1B2c!", Kind::file, true, nullptr},
      {"vorlanes.cfx.tmp-a1B2c3", Kind::file, true, nullptr},  // another file's
      {"autre.cfg.tmp-a1B2c3", Kind::file, true, nullptr},
      {"vorlanes.cfg.abime", Kind::file, true, nullptr},
      {"vorlanes.cfg.tmp-D1r2e3", Kind::folder, true, nullptr},  // no regular file
      {"vorlanes.cfg.tmp-L1n2k3", Kind::link, true, nullptr},
  };
  std::filesystem::create_directories(folder());
  const std::string target = dir + "/elsewhere";
  spit(target, "x");
  const timespec long_ago[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
  for (const Entry& e : entries) {
    const std::string path = folder() + "/" + e.name;
    if (e.kind == Kind::file) spit(path, "half a file");
    if (e.kind == Kind::folder) std::filesystem::create_directory(path);
    if (e.kind == Kind::link) std::filesystem::create_symlink(target, path);
    if (e.old) {
      ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), long_ago, AT_SYMLINK_NOFOLLOW), 0) << e.name;
    }
  }
  ::utimensat(AT_FDCWD, target.c_str(), long_ago, 0);
  auto expect_left = [&](std::initializer_list<std::string> gone_by) {
    for (const Entry& e : entries) {
      const bool gone =
          e.removed_by && std::find(gone_by.begin(), gone_by.end(), e.removed_by) != gone_by.end();
      struct stat st;
      EXPECT_EQ(::lstat((folder() + "/" + e.name).c_str(), &st) != 0, gone) << e.name;
    }
  };

  Settings s;
  SettingsStore(settings_file()).load(s, 1);
  expect_left({"settings read"});
  GameState g;
  g.setup(5);
  ASSERT_TRUE(savegame::write(save_file(), g.to_dict(), SaveContext{}));
  expect_left({"settings read", "save write"});
  EXPECT_TRUE(files::exists(target));
}

// A home where no data folder can be made (its place is a file): the game reads no settings
// and no saved game from the folder it was started in, offers nothing to continue, and a
// whole turn of a quick duel, with its saves and the settings it writes, leaves that folder
// as it was.
TEST_F(PlayerFilesTest, WithNoDataFolderTheGamePlaysOnWithoutThePlayersFiles) {
  spit(dir + "/blocked", "a file where the data folder would go");
  setenv("XDG_DATA_HOME", (dir + "/blocked/data").c_str(), 1);
  const std::string here = dir + "/started_here";
  std::filesystem::create_directories(here);
  struct Cwd {
    std::filesystem::path before = std::filesystem::current_path();
    ~Cwd() { std::filesystem::current_path(before); }
  } cwd;
  std::filesystem::current_path(here);
  GameState planted;
  planted.setup(7);
  planted.turn_count = 7;
  SaveContext c;
  spit(here + "/partie.cfg", savegame::dump(planted.to_dict(), c));
  spit(here + "/vorlanes.cfg", "[jeu]\nniveau=0\nparties=37\n");
  const auto before = folder_files(here);
  ASSERT_TRUE(savegame::read("partie.cfg").resumable);  // a save, were it read

  EXPECT_EQ(files::data_dir(), "");
  EXPECT_EQ(files::data_path("partie.cfg"), "");
  EXPECT_EQ(settings_path(), "");
  {
    Game g;
    Main& m = *g.main;
    m.ai_settings.time_budget_ms = 1;
    g.host.set_dt(1.0 / 20);
    g.host.step(2);
    EXPECT_EQ(m.game_save, "");
    EXPECT_EQ(m.settings_load.file, SettingsFile::Missing);
    EXPECT_EQ(m.level, 1);
    EXPECT_EQ(m.games_done, 0);
    EXPECT_FALSE(m.menu_buttons["Continuer"]->visible);
    m._continue_game();
    EXPECT_FALSE(m.fading);
    // A quick duel to the player's second turn: each of its turns saves, and the options
    // and progress are written as they change.
    m._start_free();
    for (int f = 0; f < 4000 && (m.fading || !m.player_turn || m.state.turn_count < 3); ++f) {
      if (m.player_turn && !m.busy && !m.fading && m.state.turn_count < 3) {
        const Castle& mine = m.state.castles[0];
        for (int i = 0; i < static_cast<int>(mine.hand.size()); ++i) {
          if (!m.state.can_play(0, i)) continue;
          m.spawn(m._play(i, m.state.targets_for(0, mine.hand[i])[0]));
          break;
        }
      }
      g.host.step(1);
    }
    EXPECT_GE(m.state.turn_count, 3);
    EXPECT_FALSE(m._save_settings());
    EXPECT_FALSE(m._has_save());
  }
  EXPECT_EQ(folder_files(here), before);
  EXPECT_FALSE(std::filesystem::exists(dir + "/blocked/data"));
}

}  // namespace
}  // namespace vorlanes
