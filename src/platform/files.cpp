#include "platform/files.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace vorlanes::files {

std::string data_dir() {
  char* p = SDL_GetPrefPath("", "vorlanes");
  if (!p) return {};
  std::string dir = p;
  SDL_free(p);
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

std::string data_path(std::string_view name) {
  std::string dir = data_dir();
  return dir.empty() ? std::string() : dir + std::string(name);
}

bool exists(const std::string& path) {
  if (path.empty()) return false;
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

namespace {

std::string folder_of(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// The writer's temporary name: the file's own name, ".tmp-" and the six letters or digits
// that mkstemp puts in place of its X's.
constexpr std::string_view TEMP_MARK = ".tmp-";
constexpr size_t TEMP_LETTERS = 6;

bool is_temp_of(std::string_view entry, std::string_view name) {
  if (entry.size() != name.size() + TEMP_MARK.size() + TEMP_LETTERS) return false;
  if (entry.substr(0, name.size()) != name ||
      entry.substr(name.size(), TEMP_MARK.size()) != TEMP_MARK)
    return false;
  for (char c : entry.substr(name.size() + TEMP_MARK.size())) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

}  // namespace

void remove_stale_temporaries(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string_view name =
      std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  if (name.empty()) return;
  DIR* dir = ::opendir(folder_of(path).c_str());
  if (!dir) return;
  const int dfd = ::dirfd(dir);
  const time_t now = ::time(nullptr);
  while (const dirent* e = ::readdir(dir)) {
    if (!is_temp_of(e->d_name, name)) continue;
    struct stat st;
    // Only a regular file of ours that nobody has written to for a while: a write in progress
    // elsewhere touches its temporary at every step and renames it within moments.
    if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || now - st.st_mtime < TEMP_STALE_S)
      continue;
    ::unlinkat(dfd, e->d_name, 0);
  }
  ::closedir(dir);
}

ReadResult read_whole(const std::string& path, size_t max_bytes) {
  ReadResult r;
  if (path.empty()) return r;
  remove_stale_temporaries(path);
  // Non-blocking, so that a named pipe or a device in place of the file is refused at once by
  // the check below instead of waiting in `open` for a writer; reading a regular file is
  // never held up by the flag.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    r.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
    return r;
  }
  r.status = ReadStatus::Ok;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<unsigned long long>(st.st_size) > max_bytes) {
    r.status = ReadStatus::Unreadable;
  } else {
    char buf[16384];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        r.status = ReadStatus::Unreadable;
        break;
      }
      if (n == 0) break;
      if (r.text.size() + static_cast<size_t>(n) > max_bytes) {
        r.status = ReadStatus::Unreadable;
        break;
      }
      r.text.append(buf, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  if (r.status != ReadStatus::Ok) r.text.clear();
  return r;
}

namespace {

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool write_whole(const std::string& path, std::string_view text) {
  // Without a name the temporary file would land in the current folder.
  if (path.empty()) return false;
  remove_stale_temporaries(path);
  std::string tmp = path + std::string(TEMP_MARK) + std::string(TEMP_LETTERS, 'X');
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;
  ::fchmod(fd, 0644);
  bool ok = write_all(fd, text) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  int dir = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) ::fsync(dir), ::close(dir);
  return true;
}

bool remove(const std::string& path) {
  return path.empty() || ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::string move_aside(const std::string& path) {
  if (path.empty()) return {};
  for (int i = 1; i <= 999; ++i) {
    std::string aside = path + ".abime" + (i == 1 ? std::string() : "-" + std::to_string(i));
    // link then unlink never replaces an existing file, unlike rename.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      ::unlink(path.c_str());
      return aside;
    }
    if (errno == EEXIST) continue;
    // A file system without hard links: a rename to a name still free.
    if (exists(aside)) continue;
    return ::rename(path.c_str(), aside.c_str()) == 0 ? aside : std::string();
  }
  return {};
}

}  // namespace vorlanes::files
