#pragma once
// The network session of one controller: the peer and its callbacks, the one message between
// the two machines and its checks, the queue of the other machine's moves with its flood cap,
// the held start of a rematch, the rematch request, the emotes' pace and the queue of those
// received, the checksum that goes with each move sent, the generator of the host's seeds and
// skies, and the pump that answers the peer while the game is paused.
//
// Both machines run the whole rules engine from one seed; only the players' actions travel,
// each with the checksum of the sender's state before it. Whatever the other machine sends is
// checked field by field before it is used: a message of an unknown kind or of the wrong shape
// is ignored, and a move that cannot be read stops the match as out of step, since the sender
// has already applied it on its side.
//
// The screens, lines and bubbles it leads to are the controller's, which the session tells
// through `Owner`; it reads from it where the controller's match stands.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/constants.h"
#include "platform/net_peer.h"
#include "platform/record.h"
#include "platform/rng.h"
#include "rules/target.h"

namespace vorlanes {

class Node;

// What the session tells its controller.
enum class NetEvent : uint8_t {
  failed,          // the client's connection attempt failed
  lost_waiting,    // the other machine left before any match began
  lost,            // it left in the middle of a match, with nothing of it left to play
  left_after_end,  // it left once the match was decided
  out_of_step,     // the two games differ: the session has closed
  rematch_asked,   // the client asks this host for a rematch
};

// A move of the other machine as it was checked on arrival: the move itself, and the checksum
// of the sender's state before it.
struct NetMove {
  Move move;
  int64_t sum = 0;
  bool operator==(const NetMove&) const = default;
};

class NetSession {
 public:
  // Received moves waiting beyond this mean a peer that floods: the match stops as out of step.
  static constexpr size_t NET_QUEUE_MAX = 64;
  // The least game time between two emotes, sent or shown.
  static constexpr double EMOTE_EVERY = 2.0;
  // Received emotes waiting for their bubble beyond this mean a peer that floods: dropped.
  static constexpr size_t EMOTES_WAITING_MAX = 4;

  // The controller, as the session sees it.
  class Owner {
   public:
    // Where the controller's match stands.
    struct Match {
      bool lan = false;      // the match shown is a network match
      int game_id = 0;       // the controller's match generation
      bool fading = false;   // a transition is under way
      bool decided = false;  // the match shown has a winner
    };
    virtual ~Owner() = default;
    virtual Match net_now() const = 0;
    virtual double net_time() const = 0;        // the game clock, which paces the emotes
    virtual int64_t net_state_sum() const = 0;  // the checksum of this machine's state
    // A network match of that seed and sky is to begin (the controller calls begin()).
    virtual void net_begin(int64_t seed, const std::string& mood) = 0;
    virtual void net_event(NetEvent e) = 0;
    virtual void net_emote(int index) = 0;  // the other player's emote, an index into EMOTES
  };

  // `pump_home` receives, with the first peer, the node that polls the session while the
  // game is paused.
  NetSession(Owner& owner, Node& pump_home);
  NetSession(const NetSession&) = delete;
  NetSession& operator=(const NetSession&) = delete;

  // ---- the connection
  // Opens this machine as the host on `net_port`, or as a client of the IPv4 literal `ip`
  // (no name is ever looked up), after closing any peer: none, or the platform's text of why
  // it failed.
  std::optional<std::string> host();
  std::optional<std::string> join(const std::string& ip);
  // The peer becomes this machine's one: its callbacks reach the session, the match context
  // of the last one is forgotten.
  void install(std::unique_ptr<NetPeer> peer);
  // Closes the peer, if any, and leaves the machine on the offline peer.
  void close();
  bool open() const;
  bool is_server() const;
  // Once a frame (and from the pump while paused): the peer's callbacks and messages, then the
  // next received emote when its turn has come.
  void poll();

  // ---- the peer's callbacks
  void on_connected(int id);
  void on_lost();
  void on_failed();

  // ---- the match
  // The host's start of a match: a seed and a sky of the session's own generator, sent to
  // the client, then begun here.
  void start();
  // The session's part of a match's beginning: its seed and sky, an empty queue, no
  // rematch asked; `game_id` is the controller's before its new game.
  void begin(int64_t seed, std::string mood, int game_id);
  // The controller's turn loop of the match `game_id` has reached its end panel: a held
  // start begins the next match, with the moves that came after it.
  void match_over(int game_id);
  // Every message of the other machine.
  void receive(const Record& m);
  // This machine's move (a Move record), with the checksum of the state before it; only in
  // a network match with an open peer.
  void send_move(const Record& move);
  // The oldest move of the other machine not yet played, if any.
  std::optional<NetMove> take_move();
  // The two games differ: the queue is dropped, the peer closed, and the controller told.
  void out_of_step();
  // The client's request for a rematch.
  void ask_rematch();
  // Sends this player's emote unless one went out less than EMOTE_EVERY ago; whether it went.
  bool send_emote(int index);

  // ---- the session's state (read by the controller, the lab and the tests)
  std::shared_ptr<NetPeer> net_peer;  // the machine's peer: the offline one when closed
  std::vector<NetMove> net_queue;     // received moves not yet played, oldest first
  bool net_gone = false;              // the peer left while moves were still queued
  int64_t net_seed = 0;               // the seed and sky of the network match
  std::string net_mood = "jour";
  bool rematch_asked = false;    // the host received the client's request after this match
  uint16_t net_port = NET_PORT;  // the port hosted and joined (the lab and the tests move it)
  NetOptions net_options;        // the peer's timeouts and packet cap
  bool net_match = false;        // a network match was started on this connection
  int net_begin_gid = -1;        // the controller's game_id when the last start began
  int net_live_gid = -1;         // game_id of the network match whose turn loop still runs
  double emote_next = 0;         // the game time before which no emote is sent
  double emote_in_next = 0;      // the game time before which a received emote is not shown
  std::deque<int> emotes_in;     // received emotes not shown yet, oldest first
  int net_ignored = 0;           // received messages ignored or refused on this connection
  Node* net_pump = nullptr;      // polls the peer while the game is paused
  // A "start" refused in the middle of this machine's match (the other machine, ahead, has
  // already begun the next one) is kept with the moves that follow it, and begins as soon as
  // this match's turn loop reaches its end. A later "start" replaces it.
  struct HeldStart {
    int64_t seed = 0;
    std::string mood;
    std::vector<NetMove> acts;
  };
  std::optional<HeldStart> net_held;
  Rng net_rng;  // the host's seeds and skies: never the rules' generator

 private:
  // Forgets the match context of the connection (at each install and close).
  void forget_match();
  // The oldest received emote, once the last one shown has had its time.
  void show_emote();

  Owner& owner_;
  Node& pump_home_;
};

}  // namespace vorlanes
