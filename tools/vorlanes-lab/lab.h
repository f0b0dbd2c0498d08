#pragma once
// vorlanes-lab: each subcommand lives in its own file and registers itself here.
// A subcommand prints plain "name: value" lines (or JSON lines where it says so),
// returns 0 on success and 1 after a clear message on standard error.
#include <functional>
#include <string>
#include <vector>

namespace lab {

using Args = std::vector<std::string>;
using Command = std::function<int(const Args&)>;

struct Registrar {
  Registrar(const char* name, const char* usage, Command fn);
};

// Argument helpers: "--name value" options.
bool has_flag(const Args& a, const std::string& name);
// The text after `name`, or `def`; sets `ok` false when the option is present without a value.
std::string opt(const Args& a, const std::string& name, const std::string& def, bool& ok);
// An integer option; sets `ok` false on a missing or malformed value.
long long opt_int(const Args& a, const std::string& name, long long def, bool& ok);
// Every argument must be a known option (with a value unless it is a flag).
bool check_options(const Args& a, const std::vector<std::string>& with_value,
                   const std::vector<std::string>& flags, std::string& bad);

int fail(const std::string& message);

// The value at fraction p (0 to 1) of the sorted values, 0 for none.
double percentile(std::vector<double> values, double p);

}  // namespace lab

#define LAB_CONCAT2(a, b) a##b
#define LAB_CONCAT(a, b) LAB_CONCAT2(a, b)
#define LAB_COMMAND(name, usage, fn) \
  static ::lab::Registrar LAB_CONCAT(lab_registrar_, __LINE__)(name, usage, fn)
