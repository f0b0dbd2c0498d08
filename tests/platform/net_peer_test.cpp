/*
 * Drives the network peer over real loopback sockets, from opening and ordinary messages to
 * closing, floods, malformed bytes and a killed process. The fixture holds one host and usually
 * one client; their callbacks fill counters and lists while pump() polls both until a condition
 * holds. A test that brings a further peer or a raw ENet client has to service it too, inside the
 * pump's condition or in its own loop. Losses are found by a one-second timeout, which the waiting
 * times must exceed.
 */
#include "platform/net_peer.h"

#include <enet/enet.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/record.h"

namespace vorlanes {
namespace {

using Clock = std::chrono::steady_clock;

TEST(NetAddress, OnlyDottedIpv4LiteralsAreAccepted) {
  struct Case {
    const char* text;
    std::optional<uint32_t> want;
  };
  const Case cases[] = {
      {"127.0.0.1", 0x7F000001u},
      {"192.168.1.20", 0xC0A80114u},
      {"0.0.0.0", 0u},
      {"255.255.255.255", 0xFFFFFFFFu},
      {"", std::nullopt},
      {"localhost", std::nullopt},
      {"256.1.1.1", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1.2.3.4.5", std::nullopt},
      {"1.2.3.4 ", std::nullopt},
      {" 1.2.3.4", std::nullopt},
      {"1..3.4", std::nullopt},
      {"1.2.3.0004", std::nullopt},
      {"-1.2.3.4", std::nullopt},
      {"1.2.3.4;rm -rf", std::nullopt},
      {"::1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_ipv4(c.text), c.want) << c.text;
}

TEST(NetAddress, JoinRefusesANameWithoutResolvingIt) {
  // A refused address is reported in the result, as a null peer with a text, and not later through
  // on.failed.
  auto opened = net_join("example.invalid", 24816);
  EXPECT_EQ(opened.peer, nullptr);
  EXPECT_FALSE(opened.error.empty());
}

TEST(NetAddress, OfflinePeerNeitherSendsNorReceives) {
  auto p = offline_peer();
  EXPECT_FALSE(p->open());
  EXPECT_FALSE(p->connected());
  EXPECT_FALSE(p->send(Record{{"t", "emote"}}));
  // Both calls must simply return on a peer that was never open.
  p->poll();
  p->close();
}

// A host and a client in this process, polled in turn.
class Loopback : public ::testing::Test {
 protected:
  // Tries up to 50 ports, since one may be taken. The process id spreads runs at the same time
  // apart, and the remainder keeps the port within 31000 to 50999: id 1000 tries 38000, then
  // 38131.
  void SetUp() override {
    for (int i = 0; i < 50 && !host; ++i) {
      port = uint16_t(31000 + (getpid() * 7 + i * 131) % 20000);
      auto h = net_host(port, opt);
      host = std::move(h.peer);
    }
    ASSERT_NE(host, nullptr);
    host->on.connected = [this](int) { ++host_connects; };
    host->on.lost = [this] { ++host_lost; };
    host->on.message = [this](const Record& m) { host_got.push_back(m); };
  }

  // A peer from net_join has only begun to connect. This waits until both sides have reported the
  // connection, so a test can send straight afterwards.
  void join() {
    auto c = net_join("127.0.0.1", port, opt);
    ASSERT_NE(c.peer, nullptr) << c.error;
    client = std::move(c.peer);
    client->on.connected = [this](int) { ++client_connects; };
    client->on.lost = [this] { ++client_lost; };
    client->on.failed = [this] { ++client_failed; };
    client->on.message = [this](const Record& m) { client_got.push_back(m); };
    ASSERT_TRUE(pump([&] { return host_connects == 1 && client_connects == 1; }));
  }

  // Polls both sides about every millisecond until done() holds or the time is up. The condition
  // runs after each round and may do work of its own, such as servicing a third peer.
  template <class F>
  bool pump(F done, int ms = 3000) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
      // Checked in every round, because a callback may have reset the host in the round before.
      if (host) host->poll();
      if (client) client->poll();
      if (done()) return true;
      usleep(1000);
    }
    return done();
  }

  // Below the 3 s that pump() waits by default, so a loss is reported before the pump gives up.
  NetOptions opt{.timeout_ms = 1000};
  uint16_t port = 0;
  std::unique_ptr<NetPeer> host, client;
  int host_connects = 0, host_lost = 0, client_connects = 0, client_lost = 0, client_failed = 0;
  std::vector<Record> host_got, client_got;
};

TEST_F(Loopback, MessagesArriveWholeAndInOrderBothWays) {
  join();
  EXPECT_TRUE(host->is_server());
  EXPECT_FALSE(client->is_server());
  for (int i = 0; i < 20; ++i)
    ASSERT_TRUE(client->send(Record{
        {"t", "act"}, {"kind", "play"}, {"idx", i}, {"target", {{"side", 1}, {"slot", i % 6}}}}));
  ASSERT_TRUE(host->send(Record{{"t", "start"}, {"seed", 2147483647}, {"mood", "crépuscule"}}));
  ASSERT_TRUE(pump([&] { return host_got.size() == 20 && client_got.size() == 1; }));
  // idx shows the order, and slot, which runs 0 to 5 over and over, shows that nested objects
  // arrive whole.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(host_got[i]["idx"], i);
    EXPECT_EQ(host_got[i]["target"]["slot"], i % 6);
  }
  EXPECT_EQ(client_got[0]["mood"], "crépuscule");
  EXPECT_EQ(client_got[0]["seed"], 2147483647);
}

TEST_F(Loopback, TooBigAMessageIsNotSent) {
  join();
  // The padding alone is NET_MAX_PACKET bytes, so the keys and quotes around it push the message
  // over the limit.
  EXPECT_FALSE(client->send(Record{{"t", "emote"}, {"pad", std::string(NET_MAX_PACKET, 'x')}}));
}

TEST_F(Loopback, ClosingIsSeenAsLostAndFreesThePort) {
  join();
  client->close();
  EXPECT_FALSE(client->open());
  EXPECT_FALSE(client->send(Record{{"t", "emote"}}));
  ASSERT_TRUE(pump([&] { return host_lost == 1; }));
  EXPECT_EQ(client_lost, 0);  // no callback after one's own close
  // Destroying the host has to free the port at once, as the next line opens the same one.
  host.reset();
  auto again = net_host(port, opt);
  EXPECT_NE(again.peer, nullptr) << again.error;
}

TEST_F(Loopback, PortInUseFailsWithAText) {
  auto second = net_host(port, opt);
  EXPECT_EQ(second.peer, nullptr);
  EXPECT_FALSE(second.error.empty());
}

TEST_F(Loopback, ACallbackMayDestroyThePeerMidPoll) {
  join();
  // Destroys the peer while its own poll() is running, so poll() must not touch the peer once this
  // callback has returned.
  host->on.message = [this](const Record&) { host.reset(); };
  // Several messages go out so that more can be waiting when the first one destroys the host.
  for (int i = 0; i < 5; ++i) client->send(Record{{"i", i}});
  ASSERT_TRUE(pump([&] { return host == nullptr; }));
  ASSERT_TRUE(pump([&] { return client_lost == 1; }));
}

TEST_F(Loopback, ASecondClientIsTurnedAway) {
  join();
  auto other = net_join("127.0.0.1", port, opt);
  ASSERT_NE(other.peer, nullptr);
  int other_connects = 0, other_failed = 0;
  other.peer->on.connected = [&](int) { ++other_connects; };
  other.peer->on.failed = [&] { ++other_failed; };
  // Being turned away may show as failed or as lost, and either counts.
  other.peer->on.lost = [&] { ++other_failed; };
  ASSERT_TRUE(pump([&] {
    other.peer->poll();
    return other_failed > 0;
  }));
  // The second client never reached the host's callback, and the first kept its place.
  EXPECT_EQ(host_connects, 1);
  EXPECT_TRUE(client->connected());
}

TEST_F(Loopback, NobodyListeningFailsWithinTheTimeout) {
  const uint16_t free_port = port;
  // SetUp could open this port and the reset frees it, so nobody listens there. net_join still
  // returns a peer; the failure comes later through on.failed.
  host.reset();
  auto c = net_join("127.0.0.1", free_port, opt);
  ASSERT_NE(c.peer, nullptr);
  client = std::move(c.peer);
  client->on.failed = [this] { ++client_failed; };
  ASSERT_TRUE(pump([&] { return client_failed == 1; }, 4000));
  EXPECT_FALSE(client->connected());
}

// A raw ENet client that sends whatever bytes it likes.
struct RawClient {
  ENetHost* h = nullptr;
  ENetPeer* p = nullptr;
  explicit RawClient(uint16_t port) {
    // No address means a host that only connects out: one peer, two channels, no bandwidth limit.
    h = enet_host_create(nullptr, 1, 2, 0, 0);
    ENetAddress a{};
    enet_address_set_host_ip(&a, "127.0.0.1");
    a.port = port;
    // Only starts the attempt; service() must run until the other side has accepted.
    p = enet_host_connect(h, &a, 2, 0);
  }
  ~RawClient() { enet_host_destroy(h); }
  void service() {
    ENetEvent ev;
    // A wait of 0 makes each call return at once, and the loop drains what is there. A received
    // packet belongs to the caller, who must destroy it.
    while (enet_host_service(h, &ev, 0) > 0)
      if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
  }
  void send(const std::string& bytes, uint8_t channel = 0) {
    queue(bytes, channel);
    enet_host_flush(h);
  }
  // Queued only: many go out together at the next service.
  void queue(const std::string& bytes, uint8_t channel = 0) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet takes the packet over only when the send returns 0; otherwise it is still ours to
    // destroy.
    if (enet_peer_send(p, channel, packet) != 0) enet_packet_destroy(packet);
  }
};

TEST_F(Loopback, HostileBytesAreDroppedAndTheConnectionGoesOn) {
  RawClient raw(port);
  ASSERT_TRUE(pump([&] {
    raw.service();
    return host_connects == 1;
  }));
  const std::vector<std::pair<std::string, uint8_t>> hostile = {
      {"", 0},
      {"not json", 0},
      {"[1,2,3]", 0},
      {"42", 0},
      {"\"t\"", 0},
      {"{\"t\":\"act\"", 0},
      {"{\"t\":\"\xff\xfe\"}", 0},
      {std::string(8000, '[') + std::string(8000, ']'), 0},
      {"{\"t\":\"act\",\"pad\":\"" + std::string(NET_MAX_PACKET, 'x') + "\"}", 0},
      // An object nested past the bound of every outside record.
      {"{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}", 0},
  };
  for (const auto& [bytes, channel] : hostile) raw.send(bytes, channel);
  raw.send("{\"t\":\"act\"}", 1);  // a channel the host never opened: ENet does not even send it
  // An object, however odd inside, is the game's to type-check.
  raw.send("{\"a\":[[[]],{\"\":null}]}");
  raw.send("{\"t\":\"emote\",\"i\":1}");
  // Reliable packets on one channel arrive in order, so once the emote is here every hostile entry
  // before it has been dealt with. The odd object has no "t" and does not end the wait.
  ASSERT_TRUE(pump([&] {
    raw.service();
    return !host_got.empty() && host_got.back().is_object() && host_got.back().contains("t");
  }));
  EXPECT_EQ(host_got.back()["t"], "emote");
  EXPECT_LE(host_got.size(), 2u);
  // Exactly one refusal per hostile entry: neither the odd object nor the message on channel 1
  // adds to the count.
  EXPECT_EQ(host->refused(), int(hostile.size()));
  EXPECT_TRUE(host->connected());
}

TEST_F(Loopback, AFloodIsHandedOverAFewMessagesAPoll) {
  join();
  // Sent in one burst. One poll hands over only a part, so pump() has to go on until all 200 are
  // through, with none lost or swapped.
  for (int i = 0; i < 200; ++i) client->send(Record{{"i", i}});
  ASSERT_TRUE(pump([&] { return host_got.size() == 200; }));
  for (int i = 0; i < 200; ++i) ASSERT_EQ(host_got[i]["i"], i);
}

// More than may wait at once, in one go: what the owner calls expendable is dropped, what it
// needs comes through in order, and no poll hands over more than its share.
TEST_F(Loopback, AFloodPastTheCapLosesTheExpendableMessagesFirst) {
  RawClient raw(port);
  ASSERT_TRUE(pump([&] {
    raw.service();
    return host_connects == 1;
  }));
  host->on.expendable = [](const Record& m) { return m.contains("spare"); };
  // Three times what may wait, so that some messages have to be dropped.
  const int total = 3 * NET_MAX_WAITING;
  std::vector<int> needed;
  for (int i = 0; i < total; ++i) {
    // One message in 50 is needed: i = 49, 99, 149 and so on.
    const bool spare = i % 50 != 49;
    if (!spare) needed.push_back(i);
    raw.queue(spare ? "{\"spare\":1,\"i\":" + std::to_string(i) + "}"
                    : "{\"i\":" + std::to_string(i) + "}");
  }
  enet_host_flush(raw.h);
  size_t most = 0;
  const auto end = Clock::now() + std::chrono::seconds(3);
  // Each message ends up either handed over or dropped, so the two counts together show when the
  // flood is over; the clock ends the loop if they fall short.
  while (int(host_got.size()) + host->dropped() < total && Clock::now() < end) {
    raw.service();
    const size_t before = host_got.size();
    host->poll();
    // The growth of host_got across one poll() is that poll's share, and the largest is kept for
    // the check against NET_MAX_PER_POLL.
    most = std::max(most, host_got.size() - before);
    usleep(1000);
  }
  ASSERT_EQ(int(host_got.size()) + host->dropped(), total);
  EXPECT_GT(host->dropped(), 0);
  EXPECT_LE(most, size_t(NET_MAX_PER_POLL));
  std::vector<int> got_needed;
  int last = -1;
  for (const Record& m : host_got) {
    const int i = m["i"].get<int>();
    // Dropped spares leave gaps, so the numbers need only rise; the needed ones are compared in
    // full below.
    EXPECT_GT(i, last) << "in order";
    last = i;
    if (!m.contains("spare")) got_needed.push_back(i);
  }
  EXPECT_EQ(got_needed, needed);
  EXPECT_TRUE(host->connected());
}

TEST_F(Loopback, AKilledPeerIsSeenLostWithinTheTimeout) {
  // The child writes one byte here once it is connected, so that it is not killed before that.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child must not return from this block, or it would go on running the tests as a second
  // process. It ends by _exit or by the signal.
  if (child == 0) {
    host.release();  // the parent's socket: leave it alone
    auto c = net_join("127.0.0.1", port, opt);
    if (!c.peer) _exit(1);
    bool up = false;
    c.peer->on.connected = [&](int) { up = true; };
    for (int i = 0; i < 3000 && !up; ++i) {
      c.peer->poll();
      usleep(1000);
    }
    if (write(ready[1], "x", 1) != 1) _exit(2);
    // Keeps the connection alive until the kill, so that the loss comes from the kill and not from
    // silence before it.
    for (;;) {
      c.peer->poll();
      usleep(1000);
    }
  }
  // With this end closed, a child that exits early makes the read below return 0 instead of
  // blocking for good.
  close(ready[1]);
  ASSERT_TRUE(pump([&] { return host_connects == 1; }));
  char x;
  ASSERT_EQ(read(ready[0], &x, 1), 1);
  close(ready[0]);
  // SIGKILL cannot be caught, so the child sends no goodbye and only the timeout can tell the
  // host.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  // The timeout is 1 s; the pump gives it a generous margin, nothing more.
  ASSERT_TRUE(pump([&] { return host_lost == 1; }, 5000));
}

}  // namespace
}  // namespace vorlanes
