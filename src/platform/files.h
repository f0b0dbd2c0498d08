#pragma once
// Files of the player: the per-user data folder, reading a whole file with a size cap, writing
// one whole and safely (a temporary file in the same folder, flushed, then renamed over the old
// one, so a crash leaves the old file or the new one), deleting, and moving a damaged file aside.
#include <cstddef>
#include <string>
#include <string_view>

namespace vorlanes::files {

// The game's folder for the player's files, ending with a '/', made when missing; the empty
// text when the system gives none (a read-only or full home).
std::string data_dir();
// A file of that name in the data folder; the empty text when there is no folder, never a
// file of the current folder.
std::string data_path(std::string_view name);

// The empty path names no file: it exists never, reads as missing, is never written, and
// removing it or moving it aside does nothing.
bool exists(const std::string& path);

enum class ReadStatus { Ok, Missing, Unreadable };
struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  std::string text;
};
// The whole file; Unreadable when it cannot be opened or read, is no regular file (a named pipe
// is refused without waiting for a writer), or is larger than max_bytes.
ReadResult read_whole(const std::string& path, size_t max_bytes);

// Replaces the file with `text` through a temporary file in its folder; false (and the old file
// untouched) when any step fails.
bool write_whole(const std::string& path, std::string_view text);

// A writer killed between its temporary file and the rename leaves "NAME.tmp-XXXXXX" beside
// the file. Reading or writing the file removes those of its own name and our pattern that are
// regular files of this user untouched for TEMP_STALE_S seconds; a write in progress in another
// process is left alone.
constexpr long TEMP_STALE_S = 10;
void remove_stale_temporaries(const std::string& path);

// Deletes the file; true when it is gone (also when there was none).
bool remove(const std::string& path);

// Renames a damaged file to a free name beside it ("NAME.abime", then "NAME.abime-2", ...),
// never over another file; the new path, or the empty text when it could not be moved.
std::string move_aside(const std::string& path);

}  // namespace vorlanes::files
