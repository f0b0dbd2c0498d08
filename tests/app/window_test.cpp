// The real game in a window on a virtual display: its title is the headless frame, scaled.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <thread>

#include "game.h"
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
  return static_cast<bool>(f.read(reinterpret_cast<char*>(out.rgb.data()), static_cast<std::streamsize>(out.rgb.size())));
}

bool have(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

pid_t start(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  pid_t pid = fork();
  if (pid == 0) {
    for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  return pid;
}

void stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(20000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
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
  for (const char* tool : {"Xvfb", "xdotool", "xwd", "convert"})
    if (!have(tool)) GTEST_SKIP() << tool << " is not installed: the window test was skipped";
  // A display number that no other server holds.
  int n = 70 + getpid() % 200;
  while (access(("/tmp/.X" + std::to_string(n) + "-lock").c_str(), F_OK) == 0) ++n;
  const std::string display = ":" + std::to_string(n);
  pid_t xvfb = start({"Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}, {});
  const std::string env = "DISPLAY=" + display;
  bool up = false;
  for (int i = 0; i < 100 && !up; ++i, usleep(50000))
    up = std::system(("DISPLAY=" + display + " xdotool getdisplaygeometry >/dev/null 2>&1").c_str()) == 0;
  ASSERT_TRUE(up) << "the virtual display did not start";
  pid_t wm = have("openbox") ? start({"openbox"}, {env}) : 0;
  pid_t game = start({VORLANES_EXE}, {env, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "HOME=" + dir,
                                      "XDG_DATA_HOME=" + dir + "/data"});
  std::string wid;
  for (int i = 0; i < 200 && wid.empty(); ++i, usleep(50000))
    wid = run(env + " xdotool search --onlyvisible --name '^Vorlanes$' 2>/dev/null | head -1");
  ASSERT_FALSE(wid.empty()) << "no game window";
  run(env + " xdotool mousemove --window " + wid + " 5 5");  // off the menu: no button is hovered
  usleep(1500000);  // the title settles: the menu's focus frame, the first painted frames
  const std::string shot = dir + "/shot.ppm";
  run(env + " xwd -silent -id " + wid + " | convert xwd:- " + shot);
  stop(game);
  stop(wm);
  stop(xvfb);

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
