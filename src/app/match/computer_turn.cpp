// The computer's turn: its search on its own thread, polled once a frame, and its move given
// to the one path of every move.
#include <algorithm>
#include <cmath>

#include "app/main.h"
#include "art/art.h"
#include "audio/music.h"
#include "opponent/ai.h"
#include "platform/format.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "rules/cards.h"
#include "rules/moves.h"
#include "views/card_view.h"
#include "views/castle_view.h"
#include "views/match_look.h"
#include "views/room_view.h"

namespace vorlanes {

// ---- the searches ----

void Main::_stop_searches() {
  // Each job stops its search (which ends within one simulation) and joins its thread as it goes.
  for (auto& job : ai_jobs) job->stop();
  ai_jobs.clear();
}

Task<std::optional<Move>> Main::_think(int side) {
  const MatchToken token = _token();
  const uint64_t seed = ai_rng.next_u32();
  auto job = std::make_shared<SearchJob>(state, side, _ai_level(side), seed, ai_settings);
  ai_jobs.push_back(job);
  std::weak_ptr<SearchJob> weak = job;
  job.reset();
  // Polled once a frame, also while the game is paused; leaving the match drops the job.
  for (;;) {
    if (!_live(token)) co_return std::nullopt;
    std::shared_ptr<SearchJob> j = weak.lock();
    if (!j) co_return std::nullopt;
    if (j->done()) {
      Move m = j->take();
      std::erase(ai_jobs, j);
      co_return m;
    }
    j.reset();
    co_await next_frame();
  }
}

Task<void> Main::_ai_turn(int side) {
  const MatchToken token = _token();
  _msg("L'ennemi réfléchit…");
  co_await _wait(0.35);
  if (!_live(token) || state.winner >= 0) co_return;
  std::optional<Move> chosen = co_await _think(side);
  if (!chosen || !_live(token)) co_return;
  // A result that came in during a pause waits for the resume.
  while (tree()->paused()) {
    co_await next_frame();
    if (!_live(token)) co_return;
  }
  // The computer's move takes the path of every move (under the instrument the computer may
  // play this machine's side of a network match: its move then goes to the other machine
  // first, as a player's does). One the rules refuse is answered by the pass, which they take
  // only when the side has no play.
  const Applied applied = co_await _apply_move(side, *chosen, Driver::computer);
  if (applied == Applied::refused && chosen->kind == Move::Kind::play)
    co_await _apply_move(side, Move::pass(), Driver::computer);
}

}  // namespace vorlanes
