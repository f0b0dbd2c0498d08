// Network matches between separate processes: two labs on the loopback, two labs in two network
// namespaces joined by a virtual cable, a lab whose state is tampered with, a killed lab, and a
// raw peer on the wire that sends the controller whatever it likes.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "game.h"
#include "platform/net_peer.h"
#include "scripted_peer.h"
#include "temp_home.h"

namespace vorlanes {
namespace {

using Clock = std::chrono::steady_clock;
using test::Game;

// A child process whose standard output is read line by line.
struct Child {
  pid_t pid = -1;
  int out = -1;
  std::string text;
  int status = -1;

  explicit Child(const std::vector<std::string>& argv) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(fds[1], 1);
      close(fds[0]);
      close(fds[1]);
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) dup2(null, 2);
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
    close(fds[1]);
    out = fds[0];
    fcntl(out, F_SETFL, O_NONBLOCK);
  }
  ~Child() {
    if (pid > 0 && status < 0) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
    if (out >= 0) close(out);
  }
  void read_some() {
    char buf[4096];
    for (;;) {
      const ssize_t n = read(out, buf, sizeof buf);
      if (n <= 0) break;
      text.append(buf, size_t(n));
    }
  }
  bool has(const std::string& s) {
    read_some();
    return text.find(s) != std::string::npos;
  }
  // Waits for the end until the deadline; false (and the child killed) after it.
  bool wait(Clock::time_point deadline) {
    while (status < 0) {
      read_some();
      if (waitpid(pid, &status, WNOHANG) == pid) break;
      if (Clock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        read_some();
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    read_some();
    return WIFEXITED(status);
  }
  void kill_now() {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  // The "name: value" lines of the output.
  std::map<std::string, std::string> lines() const {
    std::map<std::string, std::string> out;
    size_t start = 0;
    while (start < text.size()) {
      size_t nl = text.find('\n', start);
      if (nl == std::string::npos) nl = text.size();
      const std::string line = text.substr(start, nl - start);
      const size_t colon = line.find(": ");
      if (colon != std::string::npos) out[line.substr(0, colon)] = line.substr(colon + 2);
      start = nl + 1;
    }
    return out;
  }
};

uint16_t test_port(int k) { return uint16_t(30000 + (getpid() * 17 + k * 389) % 25000); }

std::vector<std::string> lab_args(std::vector<std::string> extra) {
  std::vector<std::string> a = {VORLANES_LAB, "play", "--mode",  "lan", "--timeout-ms", "1000",
                                "--speed",    "20",   "--level", "0",   "--budget",     "10"};
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

Clock::time_point in_seconds(int s) { return Clock::now() + std::chrono::seconds(s); }

class NetMatchTest : public test::TempHome {};

void expect_same_match(Child& host, Child& client) {
  auto h = host.lines(), c = client.lines();
  EXPECT_EQ(h["panel"], "none") << host.text;
  EXPECT_EQ(c["panel"], "none") << client.text;
  ASSERT_NE(h["winner"], "-1") << host.text;
  EXPECT_EQ(h["winner"], c["winner"]);
  EXPECT_EQ(h["seed"], c["seed"]);
  EXPECT_EQ(h["turns"], c["turns"]);
  EXPECT_EQ(h["end_reason"], c["end_reason"]);
  ASSERT_FALSE(h["checksum"].empty()) << host.text;
  EXPECT_EQ(h["checksum"], c["checksum"]);
}

TEST_F(NetMatchTest, TwoProcessesOnTheLoopbackPlayAWholeMatchInStep) {
  const std::string port = std::to_string(test_port(1));
  Child host(lab_args({"--host", "--port", port}));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Child client(lab_args({"--join", "127.0.0.1", "--port", port}));
  ASSERT_TRUE(host.wait(in_seconds(300))) << host.text;
  ASSERT_TRUE(client.wait(in_seconds(60))) << client.text;
  EXPECT_EQ(WEXITSTATUS(host.status), 0);
  EXPECT_EQ(WEXITSTATUS(client.status), 0);
  expect_same_match(host, client);
}

// Runs `cmd` through the shell; true when it succeeded.
bool sh(const std::string& cmd) { return std::system((cmd + " >/dev/null 2>&1").c_str()) == 0; }

TEST_F(NetMatchTest, TwoHostsInSeparateNetworkNamespacesPlayInStep) {
  if (geteuid() != 0 || !sh("command -v ip"))
    GTEST_SKIP() << "needs root and ip(8) to make network namespaces";
  const std::string a = "vlna" + std::to_string(getpid()), b = "vlnb" + std::to_string(getpid());
  const std::string va = "vla" + std::to_string(getpid() % 100000),
                    vb = "vlb" + std::to_string(getpid() % 100000);
  struct Cleanup {
    std::string a, b;
    ~Cleanup() {
      sh("ip netns del " + a);
      sh("ip netns del " + b);
    }
  } cleanup{a, b};
  const int net = 1 + getpid() % 250;
  const std::string ha = "10.213." + std::to_string(net) + ".1",
                    hb = "10.213." + std::to_string(net) + ".2";
  const bool made = sh("ip netns add " + a) && sh("ip netns add " + b) &&
                    sh("ip link add " + va + " type veth peer name " + vb) &&
                    sh("ip link set " + va + " netns " + a) &&
                    sh("ip link set " + vb + " netns " + b) &&
                    sh("ip -n " + a + " addr add " + ha + "/24 dev " + va) &&
                    sh("ip -n " + b + " addr add " + hb + "/24 dev " + vb) &&
                    sh("ip -n " + a + " link set " + va + " up") &&
                    sh("ip -n " + b + " link set " + vb + " up") &&
                    sh("ip -n " + a + " link set lo up") && sh("ip -n " + b + " link set lo up");
  if (!made) GTEST_SKIP() << "this machine does not allow network namespaces here";
  const std::string port = std::to_string(test_port(2));
  auto in = [](const std::string& ns, std::vector<std::string> args) {
    args.insert(args.begin(), {"ip", "netns", "exec", ns});
    return args;
  };
  Child host(in(a, lab_args({"--host", "--port", port})));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  Child client(in(b, lab_args({"--join", ha, "--port", port})));
  ASSERT_TRUE(host.wait(in_seconds(300))) << host.text;
  ASSERT_TRUE(client.wait(in_seconds(60))) << client.text;
  expect_same_match(host, client);
  // The host told the client which address to join: its own on the cable.
  EXPECT_EQ(WEXITSTATUS(host.status), 0);
}

TEST_F(NetMatchTest, AChecksumMismatchStopsBothSides) {
  const std::string port = std::to_string(test_port(3));
  Child host(lab_args({"--host", "--port", port, "--corrupt-at", "3"}));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Child client(lab_args({"--join", "127.0.0.1", "--port", port}));
  ASSERT_TRUE(host.wait(in_seconds(300))) << host.text;
  ASSERT_TRUE(client.wait(in_seconds(60))) << client.text;
  const std::string hp = host.lines()["panel"], cp = client.lines()["panel"];
  EXPECT_TRUE((hp == "DÉSYNCHRONISATION" && cp == "CONNEXION PERDUE") ||
              (hp == "CONNEXION PERDUE" && cp == "DÉSYNCHRONISATION"))
      << host.text << client.text;
  EXPECT_EQ(host.lines()["winner"], "-1");
}

TEST_F(NetMatchTest, AKilledPeerIsSeenLostWithinTheTimeout) {
  const std::string port = std::to_string(test_port(4));
  Child host(lab_args({"--host", "--port", port, "--stall-after", "3"}));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Child client(lab_args({"--join", "127.0.0.1", "--port", port}));
  const auto until = in_seconds(120);
  while (!host.has("stalled:") && Clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(host.has("stalled:")) << host.text;
  // Quiet after its third move, waiting on its fourth.
  EXPECT_TRUE(host.has("stalled: 3\n")) << host.text;
  host.kill_now();
  // The timeout is 1 s; the client ends on the lost screen well within a few.
  ASSERT_TRUE(client.wait(Clock::now() + std::chrono::seconds(4))) << client.text;
  EXPECT_EQ(client.lines()["panel"], "CONNEXION PERDUE") << client.text;
}

// A raw peer on the wire hosts the controller as its client and sends it a table of hostile
// packets: nothing crashes, what is malformed is dropped, and the controller goes on.
TEST_F(NetMatchTest, AHostilePeerOnTheWireNeverBringsTheControllerDown) {
  Game g;
  Main& m = *g.main;
  NetOptions big{.timeout_ms = 1000, .max_packet = 1 << 20};
  std::unique_ptr<NetPeer> raw;
  uint16_t port = 0;
  for (int k = 10; k < 40 && !raw; ++k) raw = net_host(port = test_port(k), big).peer;
  ASSERT_NE(raw, nullptr);
  int lost = 0, connects = 0;
  raw->on.connected = [&](int) { ++connects; };
  raw->on.lost = [&] { ++lost; };
  m.net.net_port = port;
  m.net.net_options.timeout_ms = 1000;
  m._lan_join("127.0.0.1");
  auto pump = [&](auto done, int ms = 3000) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end && !done()) {
      raw->poll();
      g.host.step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  ASSERT_TRUE(pump([&] { return connects == 1 && m.net.net_peer->connected(); }));

  const std::string huge(100 * 1024, 'x');
  const std::vector<Record> hostile = {
      {{"t", 7}},
      {{"t", "start"}, {"seed", -5}, {"mood", "jour"}},
      {{"t", "start"}, {"seed", 12}, {"mood", "lune"}},
      {{"t", "start"}, {"seed", "douze"}, {"mood", "jour"}},
      {{"t", "start"},
       {"seed", 12},
       {"mood", test::nested_arrays(int(RecordLimits::DEPTH) - 4)}},  // read, then refused
      {{"t", "start"},
       {"seed", 12},
       {"mood",
        test::nested_arrays(3 * int(RecordLimits::DEPTH))}},  // too deep: dropped by the peer
      {{"t", "start"},
       {"seed", 12},
       {"mood", "jour"},
       {"pad", huge}},           // oversized: dropped by the peer
      Record::array({1, 2, 3}),  // no object: dropped by the peer
  };
  for (const Record& r : hostile) ASSERT_TRUE(raw->send(r));
  ASSERT_TRUE(
      pump([&] { return m.net.net_ignored + m.net.net_peer->refused() >= int(hostile.size()); }));
  EXPECT_EQ(m.net.net_peer->refused(), 3);
  EXPECT_FALSE(m.net.net_match);

  // A good start, then a start mid-match and a flood of emotes: the match goes on.
  raw->send({{"t", "start"}, {"seed", 77}, {"mood", "brume"}});
  ASSERT_TRUE(pump([&] { return m.net.net_match && m.game_id != m.net.net_begin_gid; }));
  EXPECT_EQ(m.net.net_seed, 77);
  const int ignored = m.net.net_ignored;
  raw->send({{"t", "start"}, {"seed", 78}, {"mood", "jour"}});
  for (int i = 0; i < 200; ++i) raw->send({{"t", "emote"}, {"i", i % 4}});
  // The start, and all emotes but the one shown and the few that wait their turn.
  const int refused = 1 + 200 - 1 - int(NetSession::EMOTES_WAITING_MAX);
  ASSERT_TRUE(pump([&] { return m.net.net_ignored >= ignored + refused; }));
  EXPECT_EQ(m.net.net_ignored, ignored + refused);
  EXPECT_EQ(m.net.net_peer->dropped(), 0);
  EXPECT_EQ(m.net.net_seed, 77);
  EXPECT_FALSE(m.panel_shown());

  // A malformed move ends the match as out of step, and the raw peer sees the connection go.
  raw->send({{"t", "act"}, {"kind", "play"}, {"idx", "0"}, {"sum", 0}});
  ASSERT_TRUE(pump([&] { return lost == 1; }));
  EXPECT_TRUE(m.panel_is(PanelKind::NetDesync));
  EXPECT_FALSE(m._net_open());
  raw->close();
}

}  // namespace
}  // namespace vorlanes
