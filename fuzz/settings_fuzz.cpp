// Arbitrary bytes as the settings file "vorlanes.cfg", read as the game reads it at start-up:
// reading never crashes and never loses the player's file (a good one is left as it is, a
// damaged one is moved aside whole), what was read is written back, and the written file reads
// again as a good file giving the same fields, and writes again to the same bytes.
#include <cstdint>
#include <string>

#include "app/shell/settings.h"
#include "fuzz_game.h"

using namespace vorlanes;
using fuzz::must;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = fuzz::fresh_data_dir() + std::string(SettingsStore::FILE_NAME);
  fuzz::spit(path, bytes);

  SettingsStore store(path);
  Settings read;
  const SettingsLoad first = store.load(read, 4242);
  must(first.file != SettingsFile::Missing, "a file that is there was taken for missing");
  if (first.file == SettingsFile::Ok) {
    must(first.moved_to.empty(), "a good file was moved aside");
    must(fuzz::slurp(path) == bytes, "reading changed a good file");
  } else {
    must(!first.moved_to.empty(), "a damaged file was not moved aside");
    must(!files::exists(path), "a damaged file stayed in place");
    must(fuzz::slurp(first.moved_to) == bytes, "the damaged file was not kept whole");
  }

  must(store.save(read), "the fields read could not be written back");
  const std::string written = fuzz::slurp(path);

  SettingsStore again(path);
  Settings reread;
  const SettingsLoad second = again.load(reread, 777);
  must(second.file == SettingsFile::Ok, "a file the game wrote reads as damaged");
  must(SettingsStore::to_sections(reread) == SettingsStore::to_sections(read),
       "a file the game wrote reads back to other fields");
  must(again.save(reread) && fuzz::slurp(path) == written,
       "writing the fields read back gives other bytes");
  return 0;
}
