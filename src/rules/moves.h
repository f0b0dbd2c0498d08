#pragma once
// The one way a move enters a match, and the one description of a turn's shape with the
// driver that walks it.
#include <string_view>
#include <vector>

#include "rules/game_state.h"

namespace vorlanes {

// Why a move was refused; `none` for a move that was played.
enum class Refusal : uint8_t {
  none,
  no_such_side,   // the side is neither 0 nor 1
  match_over,     // the match already has a winner
  not_your_turn,  // the other side's turn is running
  no_such_card,   // the hand index is outside the hand
  too_dear,       // the card costs more than the side's gold
  bad_target,     // the target is not one that targets_for offers
  must_play,      // a pass while the side still has a playable card
};

// "too_dear", "bad_target", ...: the refusal's key, for logs and the lab.
std::string_view refusal_key(Refusal r);

struct MoveResult {
  Refusal refusal = Refusal::none;
  Events events;  // what the move caused; empty when refused
  bool played() const { return refusal == Refusal::none; }
};

// Whether the move would be played now, without playing it.
Refusal check_move(const GameState& g, int side, const Move& m);

// The entry of every move of a match (the local player, the computer, the network peer,
// the lab and the tests): a refused move changes nothing and says why.
MoveResult play_move(GameState& g, int side, const Move& m);

// The fast path of callers that drew the move from targets_for themselves (the search,
// random play): no checks.
inline Events play_trusted_move(GameState& g, int side, const Move& m) {
  return m.kind == Move::Kind::play ? g.play_trusted(side, m.idx, m.target) : g.pass_turn(side);
}

// The plays the side can make now (each card and target), or none: then it must pass.
// `out` is cleared and reused, so a caller in a loop allocates once.
void legal_moves(const GameState& g, int side, std::vector<Move>& out);

// The activation phase of one side, one room action at a time: the activation order is taken
// when the phase begins, and each room's actions only when its turn comes, so that they
// reflect what the rooms before it did; the phase ends after the last room or at a winner.
// It holds no reference into the state, which each step is given.
class Activation {
 public:
  Activation(const GameState& g, int side) : side_(side), order_(g.activation_order(side)) {}
  // No room takes part (the side has only its throne, rooms being built or sabotaged ones).
  bool empty() const { return order_.empty(); }
  // Moves on to the next room action; false once the phase is over.
  bool next(const GameState& g) {
    if (g.winner >= 0) return false;
    while (next_act_ >= acts_.size()) {
      if (next_room_ >= order_.size()) return false;
      room_ = order_[next_room_++];
      g.room_acts_into(side_, room_, acts_);
      next_act_ = 0;
    }
    act_ = next_act_++;
    return true;
  }
  // The room whose action was moved on to, and whether it is that room's first.
  int32_t room() const { return room_; }
  bool first() const { return act_ == 0; }
  // Carries that action out.
  Events act(GameState& g) const { return g.do_act(side_, room_, acts_[act_]); }

 private:
  int side_;
  IdList order_;
  RoomActions acts_;
  size_t next_room_ = 0;  // into order_
  size_t next_act_ = 0;   // into acts_
  int32_t room_ = -1;
  size_t act_ = 0;
};

// The whole activation phase of one side at once, its events in order.
Events activate(GameState& g, int side);

// ---- the turn driver

// The shape of a turn. A match turn takes every play again that a card grants and ends
// with the redraw; a playout half-turn takes one play and leaves the redraw mark to the
// side's next turn start. `trusted` skips the move checks for moves drawn from targets_for.
struct TurnShape {
  bool replays = true;
  bool redraw = true;
  bool trusted = false;
};
constexpr TurnShape MATCH_TURN{true, true, false};
constexpr TurnShape TRUSTED_TURN{true, true, true};
constexpr TurnShape PLAYOUT_TURN{false, false, true};

// One side's turn, step by step: the turn start, then the side's actions (again as long as a
// card grants another and the shape takes replays), then the activation phase, then the
// redraw. A winner ends the turn where it stands: every later step is skipped. This is the
// one description of a turn's shape: the driver below walks it at once, the match
// controller's turn loop with its drivers and animations between the steps. It holds no
// reference into the state, which each step is given.
class TurnStepper {
 public:
  enum class Step : uint8_t {
    start,       // the turn start is due: start(), or resume() for a turn begun before a save
    action,      // the side acts (one move, or none when its driver gives none): then acted()
    activation,  // its rooms act (an Activation walked, or activate()): then activated()
    redraw,      // the new hand is due: redraw()
    done,        // the turn is over
    decided,     // the match has a winner: the turn stopped there
  };

  explicit TurnStepper(int side, TurnShape shape = MATCH_TURN) : side_(side), shape_(shape) {}
  int side() const { return side_; }
  Step step() const { return step_; }

  // The turn start's events.
  Events start(GameState& g) {
    Events e = g.start_turn(side_);
    step_ = g.winner >= 0 ? Step::decided : Step::action;
    return e;
  }
  // A turn whose start was taken before the match was saved: no start again.
  void resume(const GameState& g) { step_ = g.winner >= 0 ? Step::decided : Step::action; }
  // After an action: the side acts again when a card granted it (the mark is taken), unless
  // `may_replay` is false (a refused move ends the side's actions).
  void acted(GameState& g, bool may_replay = true) {
    const bool again = shape_.replays && may_replay && g.take_again(side_);
    step_ = g.winner >= 0 ? Step::decided : again ? Step::action : Step::activation;
  }
  void activated(const GameState& g) {
    step_ = g.winner >= 0 ? Step::decided : shape_.redraw ? Step::redraw : Step::done;
  }
  void redraw(GameState& g) {
    g.redraw(side_);
    step_ = Step::done;
  }

 private:
  int side_;
  TurnShape shape_;
  Step step_ = Step::start;
};

enum class TurnPhase : uint8_t { start, play, refused, activation, end };

// What the driver tells its observer after each phase. `move` is the move of a play or of
// a refusal; `events` are the phase's events (none for a refusal and for the end).
struct TurnStep {
  TurnPhase phase;
  const Events& events;
  const Move* move = nullptr;
  Refusal refusal = Refusal::none;
  // An observer that follows only the events takes the step as its events.
  operator const Events&() const { return events; }
};

// One side's whole turn as the stepper shapes it: the plays are those that `pick(g, side)`
// gives. A refused move is answered by a pass, which the rules take only when the side has
// no play; either way its plays end. `see(step)` follows every phase and stops the turn by
// returning false; the driver then returns false.
template <class Pick, class See>
bool play_turn(GameState& g, int side, Pick&& pick, See&& see, TurnShape shape = MATCH_TURN) {
  using Step = TurnStepper::Step;
  TurnStepper turn(side, shape);
  {
    Events e = turn.start(g);
    if (!see(TurnStep{TurnPhase::start, e})) return false;
  }
  while (turn.step() == Step::action) {
    Move m = pick(static_cast<const GameState&>(g), side);
    bool may_replay = true;
    if (shape.trusted) {
      Events e = play_trusted_move(g, side, m);
      if (!see(TurnStep{TurnPhase::play, e, &m})) return false;
    } else {
      MoveResult r = play_move(g, side, m);
      if (r.played()) {
        if (!see(TurnStep{TurnPhase::play, r.events, &m})) return false;
      } else {
        if (!see(TurnStep{TurnPhase::refused, r.events, &m, r.refusal})) return false;
        Move pass = Move::pass();
        r = play_move(g, side, pass);
        if (r.played() && !see(TurnStep{TurnPhase::play, r.events, &pass})) return false;
        may_replay = false;
      }
    }
    turn.acted(g, may_replay);
  }
  if (turn.step() == Step::activation) {
    Events e = activate(g, side);
    turn.activated(g);
    if (!see(TurnStep{TurnPhase::activation, e})) return false;
  }
  if (turn.step() == Step::redraw) turn.redraw(g);
  return see(TurnStep{TurnPhase::end, Events{}});
}

// Turns from `first_side` on, sides alternating, until a winner, `half_turn_limit` turns
// or a stop by `see`. Returns the turns played to their end.
template <class Pick, class See>
int play_match(GameState& g, int first_side, int half_turn_limit, Pick&& pick, See&& see,
               TurnShape shape = MATCH_TURN) {
  int side = first_side;
  int half = 0;
  for (; g.winner < 0 && half < half_turn_limit; ++half, side = 1 - side)
    if (!play_turn(g, side, pick, see, shape)) return half;
  return half;
}

// An observer that follows nothing.
inline bool see_nothing(const TurnStep&) { return true; }

// A whole match between two players that pick uniformly among their legal moves, moves
// drawn from `chooser`. `see` (may be empty) follows every phase and stops the match by
// returning false. Returns the turns played to their end.
template <class See>
int play_random_match(GameState& g, Rng& chooser, int first_side, int half_turn_limit, See&& see) {
  std::vector<Move> moves;
  moves.reserve(64);
  auto pick = [&](const GameState& s, int side) {
    legal_moves(s, side, moves);
    if (moves.empty()) return Move::pass();
    return moves[static_cast<size_t>(
        chooser.randi_range(0, static_cast<int64_t>(moves.size()) - 1))];
  };
  return play_match(g, first_side, half_turn_limit, pick, see, TRUSTED_TURN);
}
inline int play_random_match(GameState& g, Rng& chooser, int first_side, int half_turn_limit) {
  return play_random_match(g, chooser, first_side, half_turn_limit, see_nothing);
}

}  // namespace vorlanes
