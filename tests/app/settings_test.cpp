// The settings file: what each kind of file gives at start-up, what is written back, and that
// a damaged file is never written over.
#include "app/shell/settings.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>

#include "game.h"
#include "opponent/puzzles.h"
#include "platform/date.h"
#include "platform/files.h"
#include "platform/kv_file.h"
#include "temp_home.h"

namespace vorlanes {
namespace {

using test::TempHome;

// These tests write settings files with chosen content into a temporary folder, load them through
// SettingsStore and compare the resulting fields, the reported file state and what is left on
// disk. One table covers missing, valid, out-of-range and damaged files; the later tests cover
// saving, truncation, failed writes and a writer killed midway. The daily try counter is checked
// first as a plain function, then through a running game that loads and saves its own file. The
// tests of this fixture share only the folder's layout: the file, and the copy put aside next to
// it under the suffix .abime.
class SettingsFileTest : public TempHome {
 protected:
  std::string path() const { return dir + "/vorlanes.cfg"; }
  // Each call builds a new store, so nothing carries over from an earlier load. The 4242 is the
  // seed a fresh campaign gets when the file holds none, which is why the checks look for it in
  // campaign.seed.
  SettingsLoad load(Settings& s) {
    SettingsStore store(path());
    return store.load(s, 4242);
  }
};

// One row of the table: the bytes put on disk, the state that load must report and the checks on
// the fields. For Missing the text is not written at all.
struct FileCase {
  const char* name;
  std::string text;
  SettingsFile file;
  std::function<void(const Settings&)> check;
};

// Puts the lines under the [jeu] header and ends them with a newline, so a row can append a
// further section straight after it.
std::string jeu(const std::string& lines) { return "[jeu]\n" + lines + "\n"; }

TEST_F(SettingsFileTest, EachKindOfFileGivesUsableFields) {
  // 200000 opening brackets and no closing one: a reader that recursed once per bracket without a
  // limit could exhaust the stack here.
  const std::string deep(200000, '[');
  const FileCase cases[] = {
      {"a first start without a file", "", SettingsFile::Missing,
       [](const Settings& s) {
         EXPECT_EQ(s.level, 1);
         EXPECT_TRUE(s.sound_on);
         EXPECT_EQ(s.speed_i, 0);
         EXPECT_DOUBLE_EQ(s.volume, 0.8);
         EXPECT_TRUE(s.shake_on);
         EXPECT_EQ(s.lords_beaten, 0);
         EXPECT_TRUE(s.feats.empty());
         EXPECT_EQ(s.my_power, -1);
         EXPECT_EQ(s.campaign.seed, 4242);
       }},
      {"values in range",
       jeu("niveau=2\nson=false\nvitesse=2\nvolume=0.35\nsecousses=false\nparties=12\n"
           "siege=4\npouvoir=3\nciel=\"brume\"\nenigmes_hasard=5\nplein_ecran=true\n"
           "defi={\"date\":\"2024-05-01\",\"tours\":9,\"essais\":2}") +
           "[conquete]\nvaincus=4\n[bilan]\nFacile=[1,2]\nNormal=[3,1]\nDifficile=[0,2]\n",
       SettingsFile::Ok,
       [](const Settings& s) {
         EXPECT_EQ(s.level, 2);
         EXPECT_FALSE(s.sound_on);
         EXPECT_EQ(s.speed_i, 2);
         EXPECT_DOUBLE_EQ(s.volume, 0.35);
         EXPECT_FALSE(s.shake_on);
         EXPECT_EQ(s.games_done, 12);
         EXPECT_EQ(s.siege_best, 4);
         EXPECT_EQ(s.my_power, 3);
         EXPECT_EQ(s.quick_mood, "brume");
         EXPECT_EQ(s.random_solved, 5);
         EXPECT_TRUE(s.fullscreen);
         EXPECT_EQ(rec_int(s.daily_best, "tours"), 9);
         EXPECT_EQ(s.lords_beaten, 4);
         EXPECT_EQ(s.record[1][0], 3);
         EXPECT_EQ(s.record[2][1], 2);
       }},
      {"out of range is clamped",
       jeu("niveau=7\nvitesse=-3\nvolume=1.5\npouvoir=-5\nciel=\"pluie\"\nparties=-4") +
           "[conquete]\nvaincus=99\n",
       SettingsFile::Ok,
       [](const Settings& s) {
         // Each field goes to the nearest end of its own range: 7 becomes 2, -3 becomes 0, 1.5
         // becomes 1.0 and 99 lords become 6.
         EXPECT_EQ(s.level, 2);
         EXPECT_EQ(s.speed_i, 0);
         EXPECT_DOUBLE_EQ(s.volume, 1.0);
         EXPECT_EQ(s.my_power, -1);
         // A word has no nearest value, so an unknown mood falls back to the empty string instead.
         EXPECT_EQ(s.quick_mood, "");
         EXPECT_EQ(s.games_done, 0);
         EXPECT_EQ(s.lords_beaten, 6);
       }},
      {"wrong types get defaults",
       jeu("niveau=\"2\"\nson=1\nvolume=\"fort\"\nhauts_faits=5\ndefi=[1]\nparties=3.7\nciel=4\n"
           "enigmes={\"a\":1}\nsiege=1e300") +
           "[campagne]\netat=[]\n[bilan]\nNormal=[1,2,3]\nFacile=\"3-1\"\nDifficile=[2.0,\"x\"]\n",
       SettingsFile::Ok,
       [](const Settings& s) {
         // The file says "2" in quotes. A string is not converted to a number, so the default 1
         // stands; likewise son=1 is not taken for a boolean.
         EXPECT_EQ(s.level, 1);
         EXPECT_TRUE(s.sound_on);
         EXPECT_DOUBLE_EQ(s.volume, 0.8);
         EXPECT_TRUE(s.feats.empty());
         EXPECT_TRUE(s.daily_best.is_object() && s.daily_best.empty());
         // A fractional number still counts as a number and loses its fraction: 3.7 gives 3.
         EXPECT_EQ(s.games_done, 3);
         EXPECT_EQ(s.quick_mood, "");
         EXPECT_TRUE(s.puzzles_solved.empty());
         // 1e300 does not fit in an integer, so it has to be bounded before the conversion; it
         // ends at the ceiling for counts.
         EXPECT_EQ(s.siege_best, 1'000'000'000);
         EXPECT_EQ(s.campaign.seed, 4242);  // no campaign read: a new one
         // A pair of the wrong length is refused whole, so [1,2,3] gives zeros and not its first
         // two values.
         EXPECT_EQ(s.record[1], (std::array<int64_t, 2>{0, 0}));
         EXPECT_EQ(s.record[0], (std::array<int64_t, 2>{0, 0}));
         // With the right length each element is judged alone: 2.0 is kept as 2 and "x" becomes 0.
         EXPECT_EQ(s.record[2], (std::array<int64_t, 2>{2, 0}));
       }},
      {"unknown and repeated medal and puzzle ids are dropped",
       jeu("hauts_faits=[\"victoire\",\"inconnu\",\"victoire\",\"cimes\",7]\n"
           "enigmes=[\"zzz\"]"),
       SettingsFile::Ok,
       [](const Settings& s) {
         // The first occurrence keeps its place. The second "victoire", the unknown id and the
         // number 7 are dropped without making the file unreadable.
         EXPECT_EQ(s.feats, (std::vector<std::string>{"victoire", "cimes"}));
         EXPECT_TRUE(s.puzzles_solved.empty());
       }},
      {"an older file counts beaten lords under etape", "[conquete]\netape=3\n", SettingsFile::Ok,
       [](const Settings& s) { EXPECT_EQ(s.lords_beaten, 3); }},
      {"a value nested too deep", jeu("niveau=2\nhauts_faits=" + deep), SettingsFile::Unreadable,
       [](const Settings& s) {
         // The line before the bad one still counts: Unreadable describes the file, and the fields
         // that could be read are filled in all the same.
         EXPECT_EQ(s.level, 2);
         EXPECT_TRUE(s.feats.empty());
       }},
      {"bytes that are no text", std::string("\x00\xff\xfe[jeu\n=\x80\x81\n", 12),
       SettingsFile::Unreadable, [](const Settings& s) { EXPECT_EQ(s.level, 1); }},
      {"a text with a bad byte", jeu("ciel=\"br\xc3\"\nniveau=0"), SettingsFile::Unreadable,
       [](const Settings& s) {
         // The byte c3 opens a two-byte UTF-8 sequence, but a quote follows it. Only that line is
         // lost; niveau=0 on the next one is read.
         EXPECT_EQ(s.quick_mood, "");
         EXPECT_EQ(s.level, 0);
       }},
      {"the daily record's counts past any bound",
       jeu("defi={\"date\":\"2024-05-01\",\"tours\":-3,\"essais\":9223372036854775807,\"autre\":"
           "1}"),
       SettingsFile::Ok,
       [](const Settings& s) {
         // The two known counts are bounded, -3 to 0 and the largest integer to 1'000'000'000,
         // while the key "autre" passes through unchanged.
         EXPECT_EQ(
             s.daily_best,
             (Record{
                 {"date", "2024-05-01"}, {"tours", 0}, {"essais", 1'000'000'000}, {"autre", 1}}));
       }},
      {"an empty file", "\n", SettingsFile::Ok, [](const Settings& s) { EXPECT_EQ(s.level, 1); }},
      // One flipped byte in a section's name: its progress is kept whole in the copy put
      // aside, never lost to the next write.
      {"a damaged section name",
       "[j\xffu]\nparties=37\nhauts_faits=[\"victoire\"]\nsiege=6\n[conquete]\nvaincus=2\n",
       SettingsFile::Unreadable,
       [](const Settings& s) {
         // The lines under the broken header belong to no known section, so parties=37 is not
         // read; reading picks up again at [conquete].
         EXPECT_EQ(s.games_done, 0);
         EXPECT_EQ(s.lords_beaten, 2);
       }},
      {"a NUL byte inside a line", jeu(std::string("siege=4\0pouvoir=2", 17) + "\nniveau=0"),
       SettingsFile::Unreadable,
       [](const Settings& s) {
         // The 17 bytes are 7 for siege=4, the NUL and 9 for pouvoir=2. The length is given
         // because a plain C string would end at the NUL. Neither half of the line may be taken as
         // a value.
         EXPECT_EQ(s.siege_best, 0);
         EXPECT_EQ(s.my_power, -1);
         EXPECT_EQ(s.level, 0);
       }},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path());
    // The copy from an earlier row has to go too, or the next damaged file would be put aside
    // under a numbered name and the check on moved_to would fail.
    std::filesystem::remove(path() + ".abime");
    if (c.file != SettingsFile::Missing) spit(path(), c.text);
    Settings s;
    SettingsLoad r = load(s);
    EXPECT_EQ(r.file, c.file);
    c.check(s);
    if (c.file == SettingsFile::Unreadable) {
      EXPECT_EQ(r.moved_to, path() + ".abime");
      // The copy must match byte for byte, bad bytes included, and the original path must be free
      // so that the next save starts a new file.
      EXPECT_EQ(slurp(r.moved_to), c.text);
      EXPECT_FALSE(files::exists(path()));
    }
  }
}

// A file with progress, as the game writes it.
Settings some_progress() {
  Settings s;
  s.level = 2, s.sound_on = false, s.speed_i = 1, s.volume = 0.55, s.shake_on = false,
  s.games_done = 31;
  s.feats = {"cimes", "victoire"};
  s.daily_best = Record{{"date", "2024-06-02"}, {"tours", 11}, {"essais", 3}};
  s.siege_best = 7, s.my_power = 2, s.quick_mood = "nuit", s.random_solved = 4, s.fullscreen = true;
  // The ids come from the real list because loading drops unknown ones; made-up ids would not
  // survive the round trip.
  s.puzzles_solved = {Puzzles::LIST()[3].id, Puzzles::LIST()[0].id};
  s.lords_beaten = 5;
  s.record = {{{1, 2}, {3, 4}, {5, 6}}};
  s.campaign = CampaignState::create(987);
  return s;
}

// Compares the form that gets written, so a field that to_sections leaves out would not be noticed
// here.
void expect_same(const Settings& a, const Settings& b) {
  EXPECT_EQ(SettingsStore::to_sections(a).dump(), SettingsStore::to_sections(b).dump());
}

TEST_F(SettingsFileTest, WhatIsWrittenReadsBackTheSame) {
  Settings s = some_progress();
  SettingsStore store(path());
  ASSERT_TRUE(store.save(s));
  Settings back;
  // A second store reads the file, with seed 1. The saved campaign was created from 987, so a
  // campaign lost on the way would show up as a difference.
  EXPECT_EQ(SettingsStore(path()).load(back, 1).file, SettingsFile::Ok);
  expect_same(s, back);
  // Sections and keys in their order.
  std::string text = slurp(path());
  // rfind with position 0 can match only at the very start, so a result of 0 means the text begins
  // with these lines.
  EXPECT_EQ(
      text.rfind(
          "[jeu]\nniveau=2\nson=false\nvitesse=1\nvolume=0.55\nsecousses=false\nparties=31\n", 0),
      0u);
  EXPECT_LT(text.find("[jeu]"), text.find("[conquete]"));
  EXPECT_LT(text.find("[conquete]"), text.find("[campagne]"));
  EXPECT_LT(text.find("[campagne]"), text.find("[bilan]"));
  EXPECT_NE(text.find("\nFacile=[1,2]\nNormal=[3,4]\nDifficile=[5,6]\n"), std::string::npos);
}

TEST_F(SettingsFileTest, ATruncatedFileIsMovedAsideAndItsProgressKept) {
  Settings s = some_progress();
  ASSERT_TRUE(SettingsStore(path()).save(s));
  std::string whole = slurp(path());
  // The cut falls 35 characters into the value after "etat=". Whatever stands before it, [jeu] and
  // [conquete], is complete and must survive.
  size_t cut = whole.find("etat=") + 40;  // in the middle of the campaign record
  spit(path(), whole.substr(0, cut));

  Settings back;
  SettingsStore store(path());
  SettingsLoad r = store.load(back, 1);
  EXPECT_EQ(r.file, SettingsFile::Unreadable);
  EXPECT_EQ(back.level, 2);
  EXPECT_EQ(back.feats, s.feats);
  EXPECT_EQ(back.lords_beaten, 5);
  ASSERT_FALSE(r.moved_to.empty());
  // The first change writes a new file; the damaged one stays untouched beside it, and a
  // second damaged file does not replace it.
  ASSERT_TRUE(store.save(back));
  EXPECT_EQ(slurp(r.moved_to), whole.substr(0, cut));
  // Overwrites the file just saved. The name .abime is already taken by the first copy, so this
  // one must go to .abime-2.
  spit(path(), "garbage");
  Settings again;
  SettingsLoad r2 = SettingsStore(path()).load(again, 1);
  EXPECT_EQ(r2.moved_to, path() + ".abime-2");
  EXPECT_EQ(slurp(r.moved_to), whole.substr(0, cut));
}

TEST_F(SettingsFileTest, AWriteThatCannotHappenSaysSo) {
  Settings s = some_progress();
  EXPECT_FALSE(SettingsStore(dir + "/no/such/folder/vorlanes.cfg").save(s));
  // A folder in place of the file: the rename fails and nothing is left behind.
  std::filesystem::create_directory(path());
  EXPECT_FALSE(SettingsStore(path()).save(s));
  // The one entry allowed is the folder created above. A temporary file left by either failed save
  // would make it two.
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST_F(SettingsFileTest, AWriterKilledAtAnyPointLeavesTheOldFileOrTheNew) {
  // Two versions, large enough that a write takes a while.
  Settings a = some_progress(), b = some_progress();
  b.level = 0, b.games_done = 99;
  for (int i = 0; i < 200; ++i) a.feats.push_back("victoire"), b.puzzles_solved.push_back("x");
  const std::string ta = dump_kv(SettingsStore::to_sections(a)),
                    tb = dump_kv(SettingsStore::to_sections(b));
  // A whole version is in place before the first writer starts, so a child killed before it has
  // written anything still leaves valid content.
  ASSERT_TRUE(files::write_whole(path(), ta));
  // The fixed seed repeats the same series of delays on each run; where the kill lands in the
  // writing still depends on scheduling.
  std::mt19937 gen(7);
  int torn = 0, seen_b = 0;
  for (int round = 0; round < 150; ++round) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child never leaves this loop, so it cannot run on into the parent's checks; only the
      // signal ends it. It writes tb first, then alternates.
      for (int k = 0;; ++k) files::write_whole(path(), k % 2 ? ta : tb);
    }
    usleep(std::uniform_int_distribution<int>(0, 4000)(gen));
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that no write is under way during the read below
    // and writers of two rounds never overlap.
    waitpid(pid, &status, 0);
    std::string now = slurp(path());
    if (now != ta && now != tb) ++torn;
    if (now == tb) ++seen_b;
  }
  EXPECT_EQ(torn, 0);
  EXPECT_GT(seen_b, 0);  // the writer did get through
}

TEST(SettingsDaily, EachStartCountsOneTryUpToTheBound) {
  const int64_t big = INT64_MAX;
  struct Case {
    const char* name;
    Record before;
    Record after;
  };
  const Case cases[] = {
      {"the first daily ever", Record::object(),
       Record{{"date", "2025-03-04"}, {"tours", 0}, {"essais", 1}}},
      {"another try the same day", Record{{"date", "2025-03-04"}, {"tours", 6}, {"essais", 3}},
       Record{{"date", "2025-03-04"}, {"tours", 6}, {"essais", 4}}},
      {"a new day", Record{{"date", "2025-03-03"}, {"tours", 6}, {"essais", 3}},
       Record{{"date", "2025-03-04"}, {"tours", 0}, {"essais", 1}}},
      {"a count at the largest integer",
       Record{{"date", "2025-03-04"}, {"tours", 0}, {"essais", big}},
       Record{{"date", "2025-03-04"}, {"tours", 0}, {"essais", 1'000'000'000}}},
      {"a count of no number", Record{{"date", "2025-03-04"}, {"essais", "x"}},
       Record{{"date", "2025-03-04"}, {"essais", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record daily = c.before;
    // The date passed in plays the part of today: an equal stored date adds one try, another date
    // starts again at no turns and one try. The text "x" counts as 0, so it becomes 1, and the
    // absent "tours" is not added.
    count_daily_try(daily, "2025-03-04");
    EXPECT_EQ(daily, c.after);
  }
}

// The game itself: a stored count at the largest integer is read bounded, and the day's start
// writes the bound back, never a count that wrapped around.
TEST_F(SettingsFileTest, TheDailyStartWritesABoundedCount) {
  const std::string file = dir + "/data/vorlanes/vorlanes.cfg";
  std::filesystem::create_directories(dir + "/data/vorlanes");
  // Must be on disk before the Game is built, since loading happens at its start-up. Today's date
  // makes the start below another try of the same day, which keeps the old count in play.
  spit(file,
       jeu("defi={\"date\":\"" + local_date() + "\",\"tours\":0,\"essais\":9223372036854775807}"));
  test::Game g;
  Main& m = *g.main;
  EXPECT_EQ(rec_int(m.daily_best, "essais"), 1'000'000'000);
  m._start_daily();
  g.host.step(30);
  ASSERT_EQ(m.mode, Mode::Daily);
  EXPECT_EQ(rec_int(m.daily_best, "essais"), 1'000'000'000);
  Settings back;
  // Reads the file again through a new store, which shows that the start of the daily saved its
  // count and did not only change it in memory.
  SettingsStore(file).load(back, 1);
  EXPECT_EQ(rec_int(back.daily_best, "essais"), 1'000'000'000);
}

TEST(SettingsText, RecordLine) {
  // A level without any game is left out, and with none played there is no text at all, not even
  // the heading. One loss is enough to list a level, as 0-2 shows.
  EXPECT_EQ(record_text({{{0, 0}, {0, 0}, {0, 0}}}), "");
  EXPECT_EQ(record_text({{{0, 0}, {3, 1}, {0, 2}}}),
            "\n\nTon bilan (victoires-défaites) : Normal 3-1 · Difficile 0-2.");
}

}  // namespace
}  // namespace vorlanes
