// The real game in a window on a virtual display: its title is the headless frame, scaled.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "game.h"
#include "platform/ui/containers.h"
#include "temp_home.h"

namespace vorlanes {
namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
  Rgba8 at(int x, int y) const {
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
    return {p[0], p[1], p[2], 255};
  }
};

bool read_ppm(const std::string& path, Picture& out) {
  std::ifstream f(path, std::ios::binary);
  auto field = [&f]() {
    std::string t;
    while (f >> t && t[0] == '#') std::getline(f, t);  // comments run to the end of their line
    return t;
  };
  std::string magic = field();
  try {
    out.w = std::stoi(field()), out.h = std::stoi(field());
    if (magic != "P6" || std::stoi(field()) != 255) return false;
  } catch (...) {
    return false;
  }
  f.get();
  out.rgb.resize(static_cast<size_t>(out.w) * out.h * 3);
  return static_cast<bool>(f.read(reinterpret_cast<char*>(out.rgb.data()),
                                  static_cast<std::streamsize>(out.rgb.size())));
}

bool have(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Under CI (CI=true) the tools are installed by scripts/test: a missing one is a failure there,
// not a skip, or the window would never be opened.
bool in_ci() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

pid_t start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::string& log = "/dev/null") {
  pid_t pid = fork();
  if (pid == 0) {
    for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
    std::freopen(log.c_str(), "w", stdout);
    std::freopen(log.c_str(), "a", stderr);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  return pid;
}

// Asks the process to end (SIGTERM), waits up to `patience_ms`, then kills it. The exit status,
// or -1 when it had to be killed.
int stop(pid_t pid, int patience_ms = 1000) {
  if (pid <= 0) return -1;
  kill(pid, SIGTERM);
  int status = 0;
  for (int waited = 0; waited < patience_ms; waited += 20) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    usleep(20000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

std::string run(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

class WindowTest : public test::TempHome {};

TEST_F(WindowTest, TheTitleInTheWindowIsTheHeadlessFrameScaled) {
  for (const char* tool : {"Xvfb", "xdotool", "xwd", "convert"}) {
    if (have(tool)) continue;
    if (in_ci())
      FAIL() << tool << " is not installed (scripts/test installs it): the window test cannot run";
    GTEST_SKIP() << tool << " is not installed: the window test was skipped";
  }
  // The server picks a free display itself and writes its number to a pipe.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t xvfb = fork();
  if (xvfb == 0) {
    close(fds[0]);
    std::freopen("/dev/null", "w", stderr);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  ASSERT_FALSE(number.empty()) << "the virtual display did not start";
  const std::string display = ":" + number;
  const std::string env = "DISPLAY=" + display;
  bool up = false;
  for (int i = 0; i < 100 && !up; ++i, usleep(50000))
    up = std::system((env + " xdotool getdisplaygeometry >/dev/null 2>&1").c_str()) == 0;
  ASSERT_TRUE(up) << "the virtual display did not start";
  pid_t wm = have("openbox") ? start({"openbox"}, {env}) : 0;
  // A window mapped while the manager is still starting can stay unmapped: wait for it.
  for (int i = 0; wm && i < 100; ++i, usleep(50000))
    if (std::system((env + " xdotool get_num_desktops >/dev/null 2>&1").c_str()) == 0) break;
  // The leaks that LeakSanitizer finds when a sanitized game leaves a real display are the
  // system's display libraries' own: the game's are looked for by the headless tests.
  pid_t game = start({VORLANES_EXE},
                     {env, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "HOME=" + dir,
                      "XDG_DATA_HOME=" + dir + "/data", "ASAN_OPTIONS=detect_leaks=0"},
                     dir + "/game.log");
  std::string wid;
  bool exited = false;
  for (int i = 0; i < 600 && wid.empty() && !exited; ++i, usleep(50000)) {
    wid = run(env + " xdotool search --onlyvisible --name '^Vorlanes$' 2>/dev/null | head -1");
    exited = waitpid(game, nullptr, WNOHANG) == game;
  }
  if (wid.empty()) {
    if (exited) game = 0;
    stop(game), stop(wm), stop(xvfb);
    FAIL() << "no game window" << (exited ? " (the game ended): " : ": ")
           << slurp(dir + "/game.log");
  }
  run(env + " xdotool mousemove --window " + wid + " 5 5");  // off the menu: no button is hovered
  usleep(1500000);  // the title settles: the menu's focus frame, the first painted frames
  const std::string shot = dir + "/shot.ppm";
  run(env + " xwd -silent -id " + wid + " | convert xwd:- " + shot);
  // Asked to quit as the system asks it (the window's close button comes to the same request),
  // the game ends by itself and cleanly.
  const int status = stop(game, 10000);
  stop(wm);
  stop(xvfb);
  EXPECT_EQ(status, 0) << "the game did not end cleanly when asked to quit: "
                       << slurp(dir + "/game.log");

  Picture pic;
  ASSERT_TRUE(read_ppm(shot, pic));
  ASSERT_EQ(pic.w % 640, 0);
  const int k = pic.w / 640;
  ASSERT_GE(k, 1);
  ASSERT_EQ(pic.h, 360 * k);

  // Every k × k block is one colour: the screen was scaled by a whole factor, without smoothing.
  int mixed = 0;
  for (int y = 0; y < 360; y += 3)
    for (int x = 0; x < 640; x += 3)
      if (!(pic.at(x * k, y * k) == pic.at(x * k + k - 1, y * k + k - 1))) ++mixed;
  EXPECT_LT(mixed, 20);

  // The menu column (its buttons are opaque and the same on every start) matches the headless
  // title pixel for pixel; the battlefield around it is alive and differs from start to start.
  test::Game g;
  g.host.step(3);
  const Image& f = g.host.frame();
  const UiControl* col = g.main->menu_screens.at("home");
  Rect2 r = col->global_rect();
  int same = 0, total = 0;
  for (int y = static_cast<int>(r.y) + 14; y < static_cast<int>(r.y + r.h); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
      ++total;
      Rgba8 a = f.get(x, y), b = pic.at(x * k + k / 2, y * k + k / 2);
      if (a.r == b.r && a.g == b.g && a.b == b.b) ++same;
    }
  ASSERT_GT(total, 10000);
  EXPECT_GT(same, total * 97 / 100) << same << " of " << total << " pixels of the menu match";
}

}  // namespace
}  // namespace vorlanes
