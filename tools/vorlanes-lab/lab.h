#pragma once
// vorlanes-lab: each subcommand lives in its own file and registers itself here.
// A subcommand prints plain "name: value" lines (or JSON lines where it says so),
// returns 0 on success and 1 after a clear message on standard error.
#include <functional>
#include <string>
#include <vector>

namespace vorlanes {
class Image;
}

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
// A whole text read as a finite real between -1e9 and 1e9 (nothing may follow the number).
bool parse_real(const std::string& s, double& out);
// Every argument must be a known option (with a value unless it is a flag).
bool check_options(const Args& a, const std::vector<std::string>& with_value,
                   const std::vector<std::string>& flags, std::string& bad);

int fail(const std::string& message);

// The value at fraction p (0 to 1) of the sorted values, 0 for none.
double percentile(std::vector<double> values, double p);
// The process's peak resident memory so far, in MiB.
double peak_rss_mb();

// A scene of the "render" command: paints into `img` (640 × 360, opaque black at first) from its
// own options. Returns SCENE_WRITE to have the image written to --out, SCENE_DONE when it has
// printed what it had to (no image is written), or 1 after lab::fail.
constexpr int SCENE_WRITE = 0, SCENE_DONE = 2;
using Scene = std::function<int(const Args&, vorlanes::Image& img)>;
struct SceneRegistrar {
  // `with_value` and `flags`: the scene's own options besides --scene, --out and --scale.
  SceneRegistrar(const char* name, const char* usage, std::vector<std::string> with_value,
                 std::vector<std::string> flags, Scene fn);
};

}  // namespace lab

#define LAB_CONCAT2(a, b) a##b
#define LAB_CONCAT(a, b) LAB_CONCAT2(a, b)
#define LAB_COMMAND(name, usage, fn) \
  static ::lab::Registrar LAB_CONCAT(lab_registrar_, __LINE__)(name, usage, fn)
#define LAB_SCENE(name, usage, with_value, flags, fn) \
  static ::lab::SceneRegistrar LAB_CONCAT(lab_scene_, __LINE__)(name, usage, with_value, flags, fn)
