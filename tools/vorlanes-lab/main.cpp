// The command-line instrument beside the game: measures, renders and replays.
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "lab.h"

namespace lab {

namespace {
// Sends the first command-line argument to the function registered under that name. Registrar
// objects fill one shared map during static initialization, before main looks the name up, passes
// on the arguments after it and returns the command's result as the exit status. The other
// functions are helpers for the commands: the option readers print nothing and report through a
// flag or a text, and the command turns that into a message with fail.
struct Entry {
  std::string usage;
  Command fn;
};
// A local static is built on first use, so registrars in other files can run in any order; a map
// at namespace scope might not exist yet.
std::map<std::string, Entry>& registry() {
  static std::map<std::string, Entry> r;
  return r;
}
}  // namespace

Registrar::Registrar(const char* name, const char* usage, Command fn) {
  // A name registered twice keeps the entry that ran last.
  registry()[name] = Entry{usage, std::move(fn)};
}

bool has_flag(const Args& a, const std::string& name) {
  for (const auto& s : a)
    if (s == name) return true;
  return false;
}

// The first occurrence wins, and the next argument is its value even if it looks like an option.
// ok is only ever set to false, so one flag, started at true, can gather several calls.
std::string opt(const Args& a, const std::string& name, const std::string& def, bool& ok) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == name) {
      if (i + 1 >= a.size()) {
        ok = false;
        return def;
      }
      return a[i + 1];
    }
  }
  return def;
}

long long opt_int(const Args& a, const std::string& name, long long def, bool& ok) {
  bool present_ok = true;
  std::string s = opt(a, name, "", present_ok);
  if (!present_ok) {
    ok = false;
    return def;
  }
  // An empty value counts as an absent option.
  if (s.empty()) return def;
  char* end = nullptr;
  // strtoll reports overflow through errno and does not clear it, so an old error would refuse a
  // good number.
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || end == s.c_str() || *end != '\0') {
    ok = false;
    return def;
  }
  return v;
}

bool check_options(const Args& a, const std::vector<std::string>& with_value,
                   const std::vector<std::string>& flags, std::string& bad) {
  for (size_t i = 0; i < a.size(); ++i) {
    bool known = false;
    for (const auto& w : with_value) {
      if (a[i] == w) {
        if (i + 1 >= a.size()) {
          bad = a[i] + " needs a value";
          return false;
        }
        // Steps over the value, so that it is not itself checked as an option.
        ++i;
        known = true;
        break;
      }
    }
    if (known) continue;
    for (const auto& f : flags)
      if (a[i] == f) known = true;
    if (!known) {
      bad = "unknown argument: " + a[i];
      return false;
    }
  }
  return true;
}

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t i = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(i, values.size() - 1)];
}

double peak_rss_mb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// out is written even when the result is false, so use it only after true.
bool parse_real(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == 0 && std::isfinite(out) && out > -1e9 && out < 1e9;
}

int fail(const std::string& message) {
  std::fprintf(stderr, "vorlanes-lab: %s\n", message.c_str());
  return 1;
}

}  // namespace lab

static void usage() {
  std::fprintf(stderr, "usage: vorlanes-lab COMMAND [options]\ncommands:\n");
  for (const auto& [name, e] : lab::registry())
    std::fprintf(stderr, "  %s %s\n", name.c_str(), e.usage.c_str());
}

int main(int argc, char** argv) {
  if (argc < 2) {
    usage();
    return 1;
  }
  auto it = lab::registry().find(argv[1]);
  if (it == lab::registry().end()) {
    std::fprintf(stderr, "vorlanes-lab: unknown command: %s\n", argv[1]);
    usage();
    return 1;
  }
  lab::Args args(argv + 2, argv + argc);
  return it->second.fn(args);
}
